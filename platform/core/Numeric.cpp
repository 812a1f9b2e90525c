// Numeric.cpp: rounding helpers shared by the picture synthesis and the colour fades.
#include "core/Numeric.h"

#include <cmath>
#include <cstdlib>

std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c) {
  if (c == 0) return -1;
  const std::int64_t product = static_cast<std::int64_t>(a) * b;
  const bool negative = (product < 0) != (c < 0);
  const std::int64_t num = std::llabs(product);
  const std::int64_t den = std::llabs(static_cast<std::int64_t>(c));
  const std::int64_t rounded = (num + den / 2) / den;  // halves away from zero
  return static_cast<std::int32_t>(negative ? -rounded : rounded);
}

std::int64_t Ceiling(double x) {
  const double t = std::trunc(x);
  return static_cast<std::int64_t>(t) + ((x - t) > 0 ? 1 : 0);
}

std::int64_t Floor(double x) {
  const double t = std::trunc(x);
  return static_cast<std::int64_t>(t) - ((x - t) < 0 ? 1 : 0);
}

std::int64_t RoundHalfEven(double x) {
  // nearbyint follows the current rounding mode, which is round-to-nearest-even
  // unless someone changed it; std::remainder-based rounding does not depend on it.
  const double r = x - std::remainder(x, 1.0);
  return static_cast<std::int64_t>(r);
}

double ArcTan2(double y, double x) { return std::atan2(y, x); }
