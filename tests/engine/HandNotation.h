// HandNotation.h: cards written as text ("Ks 5h Tc"), decks that start with given cards, and
// players dealt a given hand, for the engine's tests.
#pragma once

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CardCode.h"
#include "engine/Pack.h"
#include "engine/PokerPlayer.h"

inline constexpr std::string_view ValueLetters = "23456789TJQKA";
inline constexpr std::string_view SuitLetters = "sdch";  // spades, diamonds, clubs, hearts

inline std::string CardText(const TCardCode& card) {
  std::string text;
  text += card.Value < ValueLetters.size() ? ValueLetters[card.Value] : '?';
  text += card.Suit < SuitLetters.size() ? SuitLetters[card.Suit] : '?';
  return text;
}

// Lets GoogleTest print cards in failure messages.
inline void PrintTo(const TCardCode& card, std::ostream* os) { *os << CardText(card); }

// "Ks 5h Tc" -> king of spades, five of hearts, ten of clubs.
inline std::vector<TCardCode> Cards(std::string_view text) {
  std::vector<TCardCode> cards;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == ' ') {
      ++at;
      continue;
    }
    if (at + 1 >= text.size()) throw std::invalid_argument("half a card in \"" + std::string(text) + "\"");
    const auto value = ValueLetters.find(text[at]);
    const auto suit = SuitLetters.find(text[at + 1]);
    if (value == std::string_view::npos || suit == std::string_view::npos) {
      throw std::invalid_argument("bad card \"" + std::string(text.substr(at, 2)) + "\"");
    }
    cards.push_back(TCardCode{static_cast<uint8_t>(suit), static_cast<uint8_t>(value)});
    at += 2;
  }
  return cards;
}

inline std::string CardsText(const TCardCode* begin, const TCardCode* end) {
  std::string text;
  for (const TCardCode* c = begin; c != end; ++c) {
    if (!text.empty()) text += ' ';
    text += CardText(*c);
  }
  return text;
}

// The hand cards 1..5 as text, in their order.
inline std::string HandText(const TPokerPlayer& player) {
  return CardsText(player.FCards.begin(), player.FCards.begin() + 5);
}

// A shuffled-looking deck: the given cards first, in order, then every other card in fresh order.
inline TPack PackStartingWith(const std::vector<TCardCode>& first) {
  TPack pack;
  const TPack fresh;
  std::vector<TCardCode> order = first;
  for (const TCardCode& card : fresh.FDeck) {
    if (std::find(first.begin(), first.end(), card) == first.end()) order.push_back(card);
  }
  if (order.size() != 52) throw std::invalid_argument("a card is given twice");
  std::copy(order.begin(), order.end(), pack.FDeck.begin());
  pack.FDealPos = 1;
  return pack;
}

// Deals the player the given five hand cards (in this dealing order) and reserve cards; without
// a reserve the next cards of a fresh deck follow.
inline void DealHand(TPokerPlayer& player, std::string_view hand, std::string_view reserve = "") {
  std::vector<TCardCode> first = Cards(hand);
  const std::vector<TCardCode> extra = Cards(reserve);
  first.insert(first.end(), extra.begin(), extra.end());
  TPack pack = PackStartingWith(first);
  player.Deal(pack);
}

// The hand as a multiset, ordered by value then suit, for comparing hands whose order does not matter.
inline std::string SortedHandText(const TPokerPlayer& player) {
  std::vector<TCardCode> hand(player.FCards.begin(), player.FCards.begin() + 5);
  std::sort(hand.begin(), hand.end(), [](const TCardCode& a, const TCardCode& b) {
    return a.Value != b.Value ? a.Value < b.Value : a.Suit < b.Suit;
  });
  return CardsText(hand.data(), hand.data() + hand.size());
}

inline std::string SortedCardsText(std::string_view text) {
  TPokerPlayer player;
  const std::vector<TCardCode> cards = Cards(text);
  if (cards.size() != 5) throw std::invalid_argument("a hand has five cards");
  std::copy(cards.begin(), cards.end(), player.FCards.begin());
  return SortedHandText(player);
}
