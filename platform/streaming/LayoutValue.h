// LayoutValue.h: TLayoutValue, one value of a binary layout read without knowing its property.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "streaming/ByteReader.h"
#include "streaming/ByteWriter.h"
#include "streaming/ValueKind.h"

struct TLayoutValue {
  TValueKind Kind = TValueKind::Null;
  std::int64_t Integer = 0;           // Int8 .. Int64
  double Double = 0;                  // Double
  std::string Text;                   // strings, identifiers, binary bytes
  std::vector<std::string> Elements;  // Set
  std::vector<TLayoutValue> Items;    // List

  bool IsInteger() const;
  bool IsString() const;
};

// Lists may nest; deeper nesting than this is refused rather than recursed into.
inline constexpr int kMaxLayoutNesting = 64;

// Reads the kind byte and the value after it. Raises EReadError for an
// unknown kind (naming it and its offset) and for anything truncated.
TLayoutValue ReadLayoutValue(TByteReader& in, int depth = 0);
// Writes the value as it was read, kind byte included.
void WriteLayoutValue(TByteWriter& out, const TLayoutValue& value);
