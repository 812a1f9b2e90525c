// HandName.cpp: names of cards and hands, read from the evaluation's category, key ranks and sorted cards.
#include "engine/HandName.h"

#include "engine/HandCategory.h"

namespace {

constexpr const char* kValueNames[] = {"two",  "three", "four", "five",  "six",  "seven", "eight",
                                       "nine", "ten",   "jack", "queen", "king", "ace"};
constexpr const char* kSuitNames[] = {"spades", "diamonds", "clubs", "hearts"};

// The card a straight is named by: its top card, except the five of the wheel (2 3 4 5 A), whose
// ace sorts last.
std::uint8_t StraightTop(const TPokerPlayer& player) {
  const bool wheel = player.CardValue(5) == CardValues::Ace && player.CardValue(4) == CardValues::Five;
  return wheel ? CardValues::Five : player.CardValue(5);
}

std::string High(std::uint8_t value) { return ValueName(value) + "-high "; }

// The pair of a full house: the sorted hand begins or ends with the trips.
std::uint8_t FullHousePair(const TPokerPlayer& player) {
  return player.CardValue(1) == player.FKeyRank ? player.CardValue(5) : player.CardValue(1);
}

}  // namespace

std::string ValueName(std::uint8_t value) { return value < 13 ? kValueNames[value] : "?"; }

std::string ValuePluralName(std::uint8_t value) {
  if (value >= 13) return "?";
  return value == CardValues::Six ? "sixes" : ValueName(value) + "s";
}

std::string SuitName(std::uint8_t suit) { return suit < 4 ? kSuitNames[suit] : "?"; }

std::string CardName(const TCardCode& card) { return ValueName(card.Value) + " of " + SuitName(card.Suit); }

std::string HandName(const TPokerPlayer& player) {
  const std::uint8_t key = player.FKeyRank;
  switch (player.FCategory) {
    case HandCategory::NoPair: return ValueName(player.CardValue(5)) + " high";
    case HandCategory::OnePair: return "a pair of " + ValuePluralName(key);
    case HandCategory::TwoPair:
      return "two pair, " + ValuePluralName(key) + " and " + ValuePluralName(player.FSecondRank);
    case HandCategory::ThreeOfAKind: return "three of a kind, " + ValuePluralName(key);
    case HandCategory::Straight: return High(StraightTop(player)) + "straight";
    case HandCategory::Flush: return High(player.CardValue(5)) + "flush";
    case HandCategory::FullHouse:
      return "full house, " + ValuePluralName(key) + " over " + ValuePluralName(FullHousePair(player));
    case HandCategory::FourOfAKind: return "four of a kind, " + ValuePluralName(key);
    case HandCategory::StraightFlush:
      return StraightTop(player) == CardValues::Ace ? "royal flush" : High(StraightTop(player)) + "straight flush";
    default: return "?";
  }
}
