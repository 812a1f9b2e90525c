// Showdown.cpp: the comparison of two hands, category first, then key rank, then the cards
// each category is decided by.
#include "engine/Showdown.h"

#include <array>
#include <initializer_list>

#include "engine/HandCategory.h"

namespace {

// < 0 when a's hand is worse, > 0 when better, 0 when equal.
using TOrder = int;

TOrder Compare(int a, int b) { return (a > b) - (a < b); }

// Compares the values at the given hand positions, in the given order.
TOrder CompareAt(const TPokerPlayer& a, const TPokerPlayer& b, std::initializer_list<int> positions) {
  for (int p : positions) {
    if (const TOrder order = Compare(a.CardValue(p), b.CardValue(p)); order != 0) return order;
  }
  return 0;
}

TOrder CompareAllCards(const TPokerPlayer& a, const TPokerPlayer& b) { return CompareAt(a, b, {5, 4, 3, 2, 1}); }

// The unpaired cards of a one-pair hand, highest first.
std::array<int, 3> Kickers(const TPokerPlayer& p) {
  switch (p.FPairPos) {
    case 2: return {5, 4, 3};
    case 3: return {5, 4, 1};
    case 4: return {5, 2, 1};
    default: return {3, 2, 1};
  }
}

TOrder CompareOnePair(const TPokerPlayer& a, const TPokerPlayer& b) {
  const auto ka = Kickers(a);
  const auto kb = Kickers(b);
  for (int k = 0; k < 3; ++k) {
    if (const TOrder order = Compare(a.CardValue(ka[k]), b.CardValue(kb[k])); order != 0) return order;
  }
  return 0;
}

TOrder CompareTwoPair(const TPokerPlayer& a, const TPokerPlayer& b) {
  if (const TOrder order = Compare(a.FSecondRank, b.FSecondRank); order != 0) return order;
  return Compare(a.CardValue(a.FDiscardPos), b.CardValue(b.FDiscardPos));
}

// The five-high straight (sorted two, three, four, five, ace) is the lowest straight: its top
// card is the five, not the ace.
int StraightTop(const TPokerPlayer& p) {
  if (p.CardValue(5) == CardValues::Ace && p.CardValue(4) == CardValues::Five) return CardValues::Five;
  return p.CardValue(5);
}

TOrder CompareSameKey(const TPokerPlayer& a, const TPokerPlayer& b) {
  switch (a.FCategory) {
    case HandCategory::OnePair: return CompareOnePair(a, b);
    case HandCategory::TwoPair: return CompareTwoPair(a, b);
    case HandCategory::Straight:
    case HandCategory::StraightFlush: return Compare(StraightTop(a), StraightTop(b));
    default:
      // No pair and flush by their cards from the top. Trips, full house and quads of equal
      // value cannot come from one deck; should they meet, the cards from the top decide,
      // which amounts to comparing what lies beside the equal trips or quads.
      return CompareAllCards(a, b);
  }
}

TOrder CompareHands(const TPokerPlayer& a, const TPokerPlayer& b) {
  if (const TOrder order = Compare(a.FCategory, b.FCategory); order != 0) return order;
  if (const TOrder order = Compare(a.FKeyRank, b.FKeyRank); order != 0) return order;
  return CompareSameKey(a, b);
}

}  // namespace

const TPokerPlayer* BetterHand(const TPokerPlayer& a, const TPokerPlayer& b) {
  const TOrder order = CompareHands(a, b);
  if (order > 0) return &a;
  if (order < 0) return &b;
  return nullptr;
}

TPokerPlayer* BetterHand(TPokerPlayer& a, TPokerPlayer& b) {
  const TOrder order = CompareHands(a, b);
  if (order > 0) return &a;
  if (order < 0) return &b;
  return nullptr;
}
