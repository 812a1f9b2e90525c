// CardText.cpp: writing and strictly reading card codes.
#include "history/CardText.h"

#include <algorithm>

namespace {

constexpr std::string_view kValues = "23456789TJQKA";
constexpr std::string_view kSuits = "SDCH";

}  // namespace

std::string CardCode(const THistoryCard& card) {
  std::string code;
  code += card.Value < kValues.size() ? kValues[card.Value] : '?';
  code += card.Suit < kSuits.size() ? kSuits[card.Suit] : '?';
  return code;
}

std::string CardCodes(std::span<const THistoryCard> cards) {
  std::string text;
  for (const THistoryCard& card : cards) {
    if (!text.empty()) text += ' ';
    text += CardCode(card);
  }
  return text;
}

std::string CardCodesHighFirst(std::span<const THistoryCard> cards) {
  std::vector<THistoryCard> sorted(cards.begin(), cards.end());
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const THistoryCard& a, const THistoryCard& b) { return a.Value > b.Value; });
  return CardCodes(sorted);
}

std::optional<std::vector<THistoryCard>> ParseCardCodes(std::string_view text, std::size_t most) {
  std::vector<THistoryCard> cards;
  if (text.empty()) return cards;
  // n codes take 3n - 1 characters; checking the length first bounds the work on any text.
  if ((text.size() + 1) % 3 != 0 || (text.size() + 1) / 3 > most) return std::nullopt;
  for (std::size_t at = 0; at < text.size(); at += 3) {
    const auto value = kValues.find(text[at]);
    const auto suit = kSuits.find(text[at + 1]);
    if (value == std::string_view::npos || suit == std::string_view::npos) return std::nullopt;
    if (at + 2 < text.size() && text[at + 2] != ' ') return std::nullopt;
    cards.push_back(THistoryCard{static_cast<std::uint8_t>(suit), static_cast<std::uint8_t>(value)});
  }
  return cards;
}
