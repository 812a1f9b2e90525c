// LayoutText.h: the readable text form of a layout and its conversion to and from the binary form.
//
// The conversion is purely syntactic: it knows no classes and no properties,
// only the shape of objects and the kinds of values.
//
//   object FormX: TFormX
//     Color = clGreen
//     Font.Style = [fsBold, fsItalic]
//     Caption = 'It''s'#13'here'
//     object Card1: TCard
//       Left = 40
//       ImageOut = {424D...}
//     end
//   end
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The largest layout file, text or binary, that the tools read; the table's
// layout with its stored pictures is under 0.5 MB.
inline constexpr std::size_t kMaxLayoutFileBytes = 64 << 20;

// Raises EReadError naming the line and what was expected.
std::vector<std::uint8_t> ObjectTextToBinary(std::string_view text);
// Raises EReadError for a stream that is not a well-formed binary layout.
std::string ObjectBinaryToText(std::span<const std::uint8_t> bytes);
