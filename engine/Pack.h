// Pack.h: the deck of 52 cards, its shuffle and the dealing of five cards at a time.
#pragma once

#include <cstdint>
#include <span>

#include "engine/CardCode.h"
#include "engine/OneBasedArray.h"

class TPack {
 public:
  // Fresh order: card i has suit (i - 1) mod 4 and value (i - 1) div 4, the ace of suit 3 last.
  // Creation does not shuffle; no card may be dealt before the first Shuffle.
  TPack();

  // Permutes the order the deck is in (each order equally likely) and starts dealing from the top.
  void Shuffle();

  // Copies the next five cards into five in order and moves past them. The caller takes at most
  // 52 cards between two shuffles.
  void DealFive(std::span<TCardCode, 5> five);

  TOneBasedArray<TCardCode, 52> FDeck{};
  int32_t FDealPos = 0;
};
