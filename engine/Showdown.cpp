// Showdown.cpp: the comparison of two hands, category first, then key rank, then the cards
// each category is decided by, all packed into one number per hand.
#include "engine/Showdown.h"

#include <array>

#include "engine/HandCategory.h"

namespace {

// The unpaired cards of a one-pair hand, highest first.
std::array<int, 3> Kickers(const TPokerPlayer& p) {
  switch (p.FPairPos) {
    case 2: return {5, 4, 3};
    case 3: return {5, 4, 1};
    case 4: return {5, 2, 1};
    default: return {3, 2, 1};
  }
}

// The five-high straight (sorted two, three, four, five, ace) is the lowest straight: its top
// card is the five, not the ace.
std::uint32_t StraightTop(const TPokerPlayer& p) {
  if (p.CardValue(5) == CardValues::Ace && p.CardValue(4) == CardValues::Five) return CardValues::Five;
  return p.CardValue(5);
}

// The values that decide between hands of one category and key rank, the first deciding first.
// Every category has a fixed number of them, so their places in the number line up.
std::array<std::uint32_t, 5> TieBreak(const TPokerPlayer& p) {
  switch (p.FCategory) {
    case HandCategory::OnePair: {
      const auto k = Kickers(p);
      return {p.CardValue(k[0]), p.CardValue(k[1]), p.CardValue(k[2]), 0, 0};
    }
    case HandCategory::TwoPair: return {p.FSecondRank, p.CardValue(p.FDiscardPos), 0, 0, 0};
    case HandCategory::Straight:
    case HandCategory::StraightFlush: return {StraightTop(p), 0, 0, 0, 0};
    default:
      // No pair and flush by their cards from the top. Trips, full house and quads of equal
      // value cannot come from one deck; should they meet, the cards from the top decide,
      // which amounts to comparing what lies beside the equal trips or quads.
      return {p.CardValue(5), p.CardValue(4), p.CardValue(3), p.CardValue(2), p.CardValue(1)};
  }
}

}  // namespace

// Four bits for each of the category, the key rank and the five tie-break values (all below 16).
std::uint32_t HandStrength(const TPokerPlayer& player) {
  std::uint32_t strength = (std::uint32_t{player.FCategory} << 4) | player.FKeyRank;
  for (std::uint32_t value : TieBreak(player)) strength = (strength << 4) | value;
  return strength;
}

const TPokerPlayer* BetterHand(const TPokerPlayer& a, const TPokerPlayer& b) {
  const std::uint32_t sa = HandStrength(a);
  const std::uint32_t sb = HandStrength(b);
  if (sa > sb) return &a;
  if (sb > sa) return &b;
  return nullptr;
}

TPokerPlayer* BetterHand(TPokerPlayer& a, TPokerPlayer& b) {
  const TPokerPlayer* better = BetterHand(static_cast<const TPokerPlayer&>(a), static_cast<const TPokerPlayer&>(b));
  return better == &a ? &a : (better == &b ? &b : nullptr);
}
