// CardCode.h: one card as two bytes, the suit 0..3 and the value 0..12 (a two is 0, an ace 12).
#pragma once

#include <cstdint>

struct TCardCode {
  uint8_t Suit;   // 0 spades, 1 diamonds, 2 clubs, 3 hearts: the card control's suit ordinal
  uint8_t Value;  // 0 a two, 1 a three, ..., 8 a ten, 9 a jack, 10 a queen, 11 a king, 12 an ace

  friend constexpr bool operator==(const TCardCode&, const TCardCode&) = default;
};

static_assert(sizeof(TCardCode) == 2, "a card code is two bytes");
