// ColorIdents.cpp: the table of named colours.
#include "streaming/ColorIdents.h"

#include <cctype>
#include <utility>

namespace {

constexpr std::pair<const char*, TColor> kColorNames[] = {
    {"clBlack", clBlack},
    {"clGreen", clGreen},
    {"clGray", clGray},
    {"clRed", clRed},
    {"clLime", clLime},
    {"clYellow", clYellow},
    {"clBlue", clBlue},
    {"clWhite", clWhite},
    {"clFuchsia", clFuchsia},
    {"clNone", clNone},
    {"clWindowText", clWindowText},
    {"clBtnFace", clBtnFace},
    {"clWindow", clWindow},
};

bool SameCaseless(const std::string& a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size() && b[i]; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return i == a.size() && !b[i];
}

}  // namespace

std::optional<std::string> ColorToIdent(TColor color) {
  for (const auto& [name, value] : kColorNames)
    if (value == color) return std::string(name);
  return std::nullopt;
}

std::optional<TColor> IdentToColor(const std::string& ident) {
  for (const auto& [name, value] : kColorNames)
    if (SameCaseless(ident, name)) return value;
  return std::nullopt;
}
