// PokerPlayer.h: a player's ten dealt cards, the sort of the five hand cards and their classification.
#pragma once

#include <cstdint>

#include "engine/CardCode.h"
#include "engine/OneBasedArray.h"

class TPack;

// The evaluation records more than the showdown rank: where the pair, trips and quads lie in the
// sorted hand, which card to discard and, for a hand without a pair, what it can draw to. The
// computer's strategy decides from these fields, so the order in which the tests overwrite one
// another is part of the game.
class TPokerPlayer {
 public:
  virtual ~TPokerPlayer() = default;

  // Takes ten cards (hand 1..5, reserve 6..10), clears the hand's fields, sorts and evaluates.
  virtual void Deal(TPack& pack);

  // Hand card i (1..5) becomes reserve card i + 5, and FChanged counts it.
  void ReplaceCard(int i);

  uint8_t CardValue(int i) const { return FCards[i].Value; }
  uint8_t CardSuit(int i) const { return FCards[i].Suit; }

  // Quicksort of cards lo..hi by value with the middle card as pivot. Its exact steps decide
  // where cards of equal value land, and that decides which of them is the odd or discarded card.
  void SortCards(int lo, int hi);

  // Classifies hand cards 1..5, which must be sorted by SortCards(1, 5).
  void Evaluate();

  // What the other player puts in to call this player's last action: the raise part of a raise,
  // otherwise the whole bet.
  int32_t CallAmount() const { return FRaised ? FRaise : FBet; }

  TOneBasedArray<TCardCode, 10> FCards{};
  int32_t FDiscardPos = 0;  // the single card to replace (four-flush, four-card run, two pair)
  uint8_t FKeyRank = 0;     // value of the highest pair, of the trips or of the quads
  uint8_t FCategory = 0;    // hand category 0..8
  uint8_t FSecondRank = 0;  // lower pair, value of card 2 of a full house, or the draw code
  int32_t FBet = 0;         // amount put in with the last action
  int32_t FRaise = 0;       // raise part of the last action when it was a raise
  uint8_t FChanged = 0;     // hand cards replaced in the draw
  bool FRaised = false;
  bool FFolded = false;
  bool FCalled = false;
  bool FPassed = false;
  int32_t FPairPos = 0;   // the highest pair is at cards FPairPos - 1 and FPairPos; 1 for none
  int32_t FThreePos = 0;  // trips at cards FThreePos - 2..FThreePos; 2 when the scan found none
  int32_t FFourPos = 0;   // quads at cards FFourPos - 3..FFourPos; 3 when the scan found none

 private:
  void ResetForDeal();
  void EvaluatePaired();
  void EvaluateUnpaired();

  bool Run(int lo, int hi) const;
  bool Scan(int n, int32_t& position);
  bool TwoPairTest();
  bool FourFlushTest();
  bool StraightFlushDrawTest();
  bool StraightFlushDrawRun() const;
  bool FlushTest() const;
  bool StraightTest() const;
  bool OpenStraightDrawTest();
  uint8_t HighCardDrawCode() const;
};
