// KeyGuide.h: the keys of the table as a player reads them, for every text that lists them.
#pragma once

#include <span>
#include <string_view>

struct TKeyGuideRow {
  std::string_view Keys;    // as printed on the keyboard: "D", "1 to 5", "Ctrl+Plus"
  std::string_view Action;  // what they do, in a few words
};

// Every key the table answers, in the order a hand uses them. A new key is one row here.
std::span<const TKeyGuideRow> KeyGuide();
