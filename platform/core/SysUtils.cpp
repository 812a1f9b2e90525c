// SysUtils.cpp: exception messages and decimal conversion.
#include "core/SysUtils.h"

#include <charconv>

EInvalidGraphic::EInvalidGraphic(const std::string& detail)
    : Exception(detail.empty() ? "Bitmap image is not valid" : "Bitmap image is not valid: " + detail) {}

EResNotFound::EResNotFound(std::string_view name)
    : Exception("Resource " + std::string(name) + " not found") {}

std::string IntToStr(std::int64_t value) { return std::to_string(value); }

std::int32_t StrToInt(std::string_view text) {
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  std::int32_t value = 0;
  const char* end = digits.data() + digits.size();
  auto [ptr, ec] = std::from_chars(digits.data(), end, value);
  if (digits.empty() || ec != std::errc() || ptr != end)
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
  return value;
}
