// CardText.h: cards as short codes, "KH QS 7C 4D 2H": value 2..9 T J Q K A, then suit S D C H.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "history/HandRecord.h"

std::string CardCode(const THistoryCard& card);
// The codes of the cards in the given order, one space between them.
std::string CardCodes(std::span<const THistoryCard> cards);
// The same cards from the highest value down (equal values keep their order), as players read a hand.
std::string CardCodesHighFirst(std::span<const THistoryCard> cards);

// Reads codes as CardCodes writes them: exactly one space between codes, nothing before or
// after; an empty text is no cards. Anything else, or more than `most` cards, is nullopt.
std::optional<std::vector<THistoryCard>> ParseCardCodes(std::string_view text, std::size_t most);
