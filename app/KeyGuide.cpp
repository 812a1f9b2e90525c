// KeyGuide.cpp: the table's keys, one row each.
#include "app/KeyGuide.h"

namespace {

constexpr TKeyGuideRow kKeyGuide[] = {
    {"D", "Deal"},
    {"Return", "Draw"},
    {"P", "Pass"},
    {"B", "Bet"},
    {"C", "Call"},
    {"R", "Raise"},
    {"F", "Fold (Y or Return to confirm, N or Escape to go on)"},
    {"1 to 5", "hold or release card 1 to 5 (while you may draw)"},
    {"Left, Right", "choose the previous or next chip"},
};

}  // namespace

std::span<const TKeyGuideRow> KeyGuide() { return kKeyGuide; }
