// PokerPlayer.cpp: dealing, replacing, sorting and evaluating a player's hand.
#include "engine/PokerPlayer.h"

#include <span>
#include <utility>

#include "engine/HandCategory.h"
#include "engine/Pack.h"

void TPokerPlayer::Deal(TPack& pack) {
  pack.DealFive(std::span<TCardCode, 5>(FCards.begin(), 5));
  pack.DealFive(std::span<TCardCode, 5>(FCards.begin() + 5, 5));
  ResetForDeal();
  SortCards(1, 5);
  Evaluate();
}

void TPokerPlayer::ResetForDeal() {
  FDiscardPos = 1;
  FCategory = 0;
  FKeyRank = 0;
  FSecondRank = 0;
  FBet = 0;
  FRaise = 0;
  FChanged = 0;
  FFolded = false;
  FCalled = false;
  FPassed = false;
  FRaised = false;
  FPairPos = 5;
  FThreePos = 5;
  FFourPos = 5;
}

void TPokerPlayer::ReplaceCard(int i) {
  FCards[i] = FCards[i + 5];
  ++FChanged;
}

void TPokerPlayer::SortCards(int lo, int hi) {
  int i = lo;
  int j = hi;
  const uint8_t pivot = FCards[(lo + hi) / 2].Value;
  do {
    while (FCards[i].Value < pivot) ++i;
    while (pivot < FCards[j].Value) --j;
    if (i <= j) {
      std::swap(FCards[i], FCards[j]);
      ++i;
      --j;
    }
  } while (i <= j);
  if (lo < j) SortCards(lo, j);
  if (i < hi) SortCards(i, hi);
}

// Each step may overwrite what an earlier one wrote; the order gives four of a kind category 7
// after passing through 2, 3 and 6, and a full house its trips in FKeyRank.
void TPokerPlayer::Evaluate() {
  FCategory = HandCategory::NoPair;
  FKeyRank = 0;
  if (Scan(2, FPairPos)) {
    EvaluatePaired();
  } else {
    EvaluateUnpaired();
  }
}

void TPokerPlayer::EvaluatePaired() {
  FCategory = HandCategory::OnePair;
  // Four cards of one suit never repeat a value, so only a one-pair hand gets here.
  if (StraightFlushDrawTest()) {
    FSecondRank = DrawCode::StraightFlush;
    return;
  }
  const bool twoPair = TwoPairTest();
  if (twoPair) FCategory = HandCategory::TwoPair;
  const bool three = Scan(3, FThreePos);
  if (three) FCategory = HandCategory::ThreeOfAKind;
  if (twoPair && three) FCategory = HandCategory::FullHouse;
  if (Scan(4, FFourPos)) FCategory = HandCategory::FourOfAKind;
}

void TPokerPlayer::EvaluateUnpaired() {
  const bool flush = FlushTest();
  const bool straight = StraightTest();
  if (flush) FCategory = HandCategory::Flush;
  if (straight) FCategory = HandCategory::Straight;
  if (flush && straight) FCategory = HandCategory::StraightFlush;
  if (FCategory != HandCategory::NoPair) return;

  if (StraightFlushDrawTest()) {
    FSecondRank = DrawCode::StraightFlush;
  } else if (FourFlushTest()) {
    FSecondRank = DrawCode::FourFlush;
  } else if (OpenStraightDrawTest()) {
    FSecondRank = DrawCode::OpenStraight;
  } else {
    FSecondRank = HighCardDrawCode();
  }
}

// Cards lo..hi are consecutive values without a repeat, checked from the top.
bool TPokerPlayer::Run(int lo, int hi) const {
  for (int p = hi; p > lo; --p) {
    if (CardValue(p) - CardValue(p - 1) != 1) return false;
  }
  return true;
}

// n of a kind, looked for from the top so that the pair scan finds the higher pair of two pair.
bool TPokerPlayer::Scan(int n, int32_t& position) {
  for (int a = 5; a >= n; --a) {
    bool same = true;
    for (int p = a - n + 1; p < a && same; ++p) same = CardValue(p) == CardValue(a);
    if (same) {
      position = a;
      FKeyRank = CardValue(a);
      return true;
    }
  }
  position = n - 1;
  return false;
}

bool TPokerPlayer::TwoPairTest() {
  int unpaired = 0;
  if (FPairPos == 4 && CardValue(2) == CardValue(1)) {
    unpaired = 5;
  } else if (FPairPos == 5 && CardValue(2) == CardValue(1)) {
    unpaired = 3;
  } else if (FPairPos == 5 && CardValue(2) == CardValue(3)) {
    unpaired = 1;
  } else {
    return false;
  }
  FSecondRank = CardValue(2);
  FDiscardPos = unpaired;
  return true;
}

// Exactly four cards of one suit; five of a suit is a flush, not a four-flush.
bool TPokerPlayer::FourFlushTest() {
  int count[4] = {0, 0, 0, 0};
  for (int p = 1; p <= 5; ++p) ++count[CardSuit(p)];
  int suit = 0;
  while (suit < 4 && count[suit] != 4) ++suit;
  if (suit == 4) return false;
  for (int p = 1; p <= 5; ++p) {
    if (CardSuit(p) != suit) FDiscardPos = p;
  }
  return true;
}

// With an ace on top cards 1..4 are tested even when the off-suit card lies among them.
bool TPokerPlayer::StraightFlushDrawTest() {
  if (!FourFlushTest()) return false;
  if (FDiscardPos == 5 || CardValue(5) == CardValues::Ace) return Run(1, 4);
  if (FDiscardPos == 1) return Run(2, 5);
  return false;
}

bool TPokerPlayer::FlushTest() const {
  for (int p = 2; p <= 5; ++p) {
    if (CardSuit(p) != CardSuit(1)) return false;
  }
  return true;
}

// A five-high straight sorts as two, three, four, five, ace.
bool TPokerPlayer::StraightTest() const {
  if (Run(1, 5)) return true;
  return CardValue(5) == CardValues::Ace && CardValue(4) == CardValues::Five && Run(1, 3);
}

// Four to a straight open at both ends; four to the ace-high straight does not count.
// FDiscardPos is written even when the test fails.
bool TPokerPlayer::OpenStraightDrawTest() {
  if (CardValue(5) - CardValue(4) >= 2) {
    FDiscardPos = 5;
    return Run(1, 4);
  }
  if (CardValue(5) == CardValues::Ace) return false;
  FDiscardPos = 1;
  return Run(2, 5);
}

// One high card when the second-highest is six to ten and the highest jack or better; two high
// cards when the second-highest is jack to king.
uint8_t TPokerPlayer::HighCardDrawCode() const {
  const uint8_t second = CardValue(4);
  const uint8_t top = CardValue(5);
  if (second >= CardValues::Six && second <= CardValues::Ten) {
    return top >= CardValues::Jack ? DrawCode::OneHighCard : DrawCode::Nothing;
  }
  if (second >= CardValues::Jack && second <= CardValues::King) return DrawCode::TwoHighCards;
  return DrawCode::Nothing;
}
