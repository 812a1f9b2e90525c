// Showdown.h: which of two evaluated hands is the better, and the number that orders hands.
#pragma once

#include <cstdint>

#include "engine/PokerPlayer.h"

// A number for the player's sorted and evaluated hand: of two hands the better one has the
// greater number, and equal hands have equal ones. It packs what the comparison looks at in
// turn: the category, the key rank, then the cards the category is decided by.
std::uint32_t HandStrength(const TPokerPlayer& player);

// Returns a or b, whichever holds the better hand, or nullptr when the hands are equal.
// Both must be sorted and evaluated. Suits never break a tie.
const TPokerPlayer* BetterHand(const TPokerPlayer& a, const TPokerPlayer& b);
TPokerPlayer* BetterHand(TPokerPlayer& a, TPokerPlayer& b);
