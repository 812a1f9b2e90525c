// HandCategory.h: names for the hand categories, the draw codes and the card values the rules test.
#pragma once

#include <cstdint>

namespace HandCategory {
constexpr uint8_t NoPair = 0;
constexpr uint8_t OnePair = 1;
constexpr uint8_t TwoPair = 2;
constexpr uint8_t ThreeOfAKind = 3;
constexpr uint8_t Straight = 4;
constexpr uint8_t Flush = 5;
constexpr uint8_t FullHouse = 6;
constexpr uint8_t FourOfAKind = 7;
constexpr uint8_t StraightFlush = 8;
}  // namespace HandCategory

// What a hand without a pair can draw to; kept in FSecondRank.
namespace DrawCode {
constexpr uint8_t Nothing = 0;
constexpr uint8_t OneHighCard = 1;
constexpr uint8_t TwoHighCards = 2;
constexpr uint8_t FourFlush = 3;
constexpr uint8_t OpenStraight = 4;
constexpr uint8_t StraightFlush = 5;
}  // namespace DrawCode

namespace CardValues {
constexpr uint8_t Two = 0;
constexpr uint8_t Five = 3;
constexpr uint8_t Six = 4;
constexpr uint8_t Seven = 5;
constexpr uint8_t Eight = 6;
constexpr uint8_t Nine = 7;
constexpr uint8_t Ten = 8;
constexpr uint8_t Jack = 9;
constexpr uint8_t Queen = 10;
constexpr uint8_t King = 11;
constexpr uint8_t Ace = 12;
}  // namespace CardValues
