// SysUtils.h: the platform's exception kinds and decimal conversion.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Root of every error the platform raises. Message() is the text shown to the user.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// A picture's bytes are not a bitmap we can read ("Bitmap image is not valid").
class EInvalidGraphic : public Exception {
 public:
  explicit EInvalidGraphic(const std::string& detail = {});
};

// A sound's bytes are not a sound we can play ("Sound is not valid: ...").
class EInvalidSound : public Exception {
 public:
  explicit EInvalidSound(const std::string& detail);
};

// A named resource is not built into the program ("Resource X not found").
class EResNotFound : public Exception {
 public:
  explicit EResNotFound(std::string_view name);
};

// An object was used as a class it is not ("Invalid class typecast").
class EInvalidCast : public Exception {
 public:
  EInvalidCast() : Exception("Invalid class typecast") {}
};

// A value outside its allowed range.
class ERangeError : public Exception {
 public:
  using Exception::Exception;
};

// An operation that the object's current state does not allow,
// e.g. "Control 'Card1' has no parent window".
class EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
};

// A stored layout could not be read; the message names what was wrong.
class EReadError : public Exception {
 public:
  using Exception::Exception;
};

// Text is not a decimal integer.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// No font could be found for a family name.
class EFontError : public Exception {
 public:
  using Exception::Exception;
};

// A file could not be opened for reading ("Cannot open file "x"").
class EFOpenError : public Exception {
 public:
  using Exception::Exception;
};

// A file could not be created or written ("Cannot create file "x"").
class EFCreateError : public Exception {
 public:
  using Exception::Exception;
};

// Whether two texts are equal without regard to ASCII case ("Caption" and
// "CAPTION"), as names in layouts and font names are matched.
bool SameText(std::string_view a, std::string_view b);
// The order that agrees with SameText, for maps whose keys match without regard to case.
struct TTextLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

// Decimal text of a value: a leading minus when negative, nothing else.
std::string IntToStr(std::int64_t value);

// Reads a whole string as a decimal 32-bit integer (optional sign); raises
// EConvertError ("'x' is not a valid integer value") otherwise.
std::int32_t StrToInt(std::string_view text);

// Reads text that is nothing but decimal digits (no sign, no spaces) and fits 64 bits;
// nothing otherwise. For numbers typed by a person, where "-1", "+2" or "3x" are mistakes.
std::optional<std::uint64_t> ParseWholeNumber(std::string_view text);
