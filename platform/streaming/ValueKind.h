// ValueKind.h: the value kinds of the binary layout format, one byte before each value.
#pragma once

#include <cstdint>
#include <string>

enum class TValueKind : std::uint8_t {
  Null = 0,  // ends a list of properties, components, list items or set elements
  List = 1,
  Int8 = 2,
  Int16 = 3,
  Int32 = 4,
  Ident = 7,  // an enumeration member, a colour name or a method name
  False = 8,
  True = 9,
  Binary = 10,  // 32-bit little-endian count, then the bytes
  Set = 11,     // identifiers as short strings, an empty one ends the set
  LString = 12,
  Int64 = 19,
  Utf8String = 20,
  Double = 21,  // 8 bytes little-endian
  String = 6,   // 1-byte length
};

// The signature every binary layout starts with.
inline constexpr char kLayoutSignature[4] = {'T', 'P', 'F', '0'};

// Whether a byte is one of the kinds above (Null included).
bool IsKnownValueKind(std::uint8_t byte);
// "integer", "string", ... for messages.
std::string ValueKindName(TValueKind kind);
