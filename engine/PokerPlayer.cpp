// PokerPlayer.cpp: dealing, replacing, sorting and evaluating a player's hand.
#include "engine/PokerPlayer.h"

#include <array>
#include <cassert>
#include <cstddef>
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

namespace {

// The quicksort on a plain zero-based array. A two-card range is finished directly, with the
// result the partition would give: equal cards change places.
void QuickSortByValue(TCardCode* cards, int lo, int hi) {
  if (hi - lo == 1) {
    if (!(cards[lo].Value < cards[hi].Value)) std::swap(cards[lo], cards[hi]);
    return;
  }
  int i = lo;
  int j = hi;
  const uint8_t pivot = cards[(lo + hi) / 2].Value;
  do {
    while (cards[i].Value < pivot) ++i;
    while (pivot < cards[j].Value) --j;
    if (i <= j) {
      std::swap(cards[i], cards[j]);
      ++i;
      --j;
    }
  } while (i <= j);
  if (lo < j) QuickSortByValue(cards, lo, j);
  if (i < hi) QuickSortByValue(cards, i, hi);
}

// The quicksort's result depends only on how the five values compare with one another, and
// "how many of the others are lower" captures that for each card. So for the hand itself we look
// up what the quicksort does for that pattern instead of running it; the table is filled by
// running the quicksort once on every pattern.
class THandSortTable {
 public:
  THandSortTable() {
    for (int key = 0; key < Patterns; ++key) {
      // The suit byte carries each card's dealt place through the sort.
      TCardCode cards[5];
      for (int k = 0, rest = key; k < 5; ++k, rest /= 5) {
        cards[k] = TCardCode{static_cast<uint8_t>(k), static_cast<uint8_t>(rest % 5)};
      }
      QuickSortByValue(cards, 0, 4);
      uint16_t order = 0;
      for (int k = 4; k >= 0; --k) order = static_cast<uint16_t>(order << 3 | cards[k].Suit);
      Orders[static_cast<std::size_t>(key)] = order;
    }
  }

  void Sort(TCardCode* hand) const {
    int lower[5] = {0, 0, 0, 0, 0};
    for (int a = 0; a < 5; ++a) {
      for (int b = a + 1; b < 5; ++b) {
        lower[a] += hand[b].Value < hand[a].Value;
        lower[b] += hand[a].Value < hand[b].Value;
      }
    }
    const int key = lower[0] + 5 * (lower[1] + 5 * (lower[2] + 5 * (lower[3] + 5 * lower[4])));
    const TCardCode dealt[5] = {hand[0], hand[1], hand[2], hand[3], hand[4]};
    uint16_t order = Orders[static_cast<std::size_t>(key)];
    for (int k = 0; k < 5; ++k, order >>= 3) hand[k] = dealt[order & 7u];
  }

 private:
  static constexpr int Patterns = 5 * 5 * 5 * 5 * 5;
  std::array<uint16_t, Patterns> Orders{};  // the source card of each sorted position, 3 bits each
};

const THandSortTable& HandSortTable() {
  static const THandSortTable table;
  return table;
}

}  // namespace

void TPokerPlayer::SortCards(int lo, int hi) {
  assert(lo >= 1 && hi <= 10 && "SortCards sorts positions within 1..10");
  if (lo == 1 && hi == 5) {
    HandSortTable().Sort(FCards.begin());
  } else {
    // Zero-based from here on; the middle element is the same one, (lo + hi) div 2.
    QuickSortByValue(FCards.begin(), lo - 1, hi - 1);
  }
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

  // The straight-flush-draw test starts with the four-flush test, so one four-flush test
  // serves both, with the same FDiscardPos.
  const bool fourFlush = FourFlushTest();
  if (fourFlush && StraightFlushDrawRun()) {
    FSecondRank = DrawCode::StraightFlush;
  } else if (fourFlush) {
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
  // If four cards share a suit, only one card is off it: when the first two differ, one of
  // them is that card and the third card has the four's suit.
  const uint8_t suit = CardSuit(1) == CardSuit(2) ? CardSuit(1) : CardSuit(3);
  int same = 0;
  int offSuit = 0;
  for (int p = 1; p <= 5; ++p) {
    const bool inSuit = CardSuit(p) == suit;
    same += inSuit;
    offSuit += inSuit ? 0 : p;  // the sum is the one off-suit position when four match
  }
  if (same != 4) return false;
  FDiscardPos = offSuit;
  return true;
}

// With an ace on top cards 1..4 are tested even when the off-suit card lies among them.
bool TPokerPlayer::StraightFlushDrawTest() { return FourFlushTest() && StraightFlushDrawRun(); }

// The rest of the straight-flush-draw test, once the four-flush test has found the off-suit card.
bool TPokerPlayer::StraightFlushDrawRun() const {
  if (FDiscardPos == 5 || CardValue(5) == CardValues::Ace) return Run(1, 4);
  if (FDiscardPos == 1) return Run(2, 5);
  return false;
}

bool TPokerPlayer::FlushTest() const {
  const uint8_t suit = CardSuit(1);
  return ((CardSuit(2) ^ suit) | (CardSuit(3) ^ suit) | (CardSuit(4) ^ suit) | (CardSuit(5) ^ suit)) == 0;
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
