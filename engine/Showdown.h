// Showdown.h: which of two evaluated hands is the better.
#pragma once

#include "engine/PokerPlayer.h"

// Returns a or b, whichever holds the better hand, or nullptr when the hands are equal.
// Both must be sorted and evaluated. Suits never break a tie.
const TPokerPlayer* BetterHand(const TPokerPlayer& a, const TPokerPlayer& b);
TPokerPlayer* BetterHand(TPokerPlayer& a, TPokerPlayer& b);
