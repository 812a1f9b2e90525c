// Numeric.h: the rounding rules the pictures and colour fades are computed with.
#pragma once

#include <cstdint>

// a * b / c with an exact 64-bit product, rounded to the nearest integer with
// halves away from zero. Returns -1 when c is 0, as the platform does.
std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c);

// The integer part of x (toward zero), plus 1 when the fraction is positive.
std::int64_t Ceiling(double x);

// The integer part of x (toward zero), minus 1 when the fraction is negative.
std::int64_t Floor(double x);

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -15.5 -> -16).
// Inline and without a libm call: the button pictures round every pixel.
inline std::int64_t RoundHalfEven(double x);
// The same for NaN, infinities and magnitudes of 2^52 and more (already whole):
// NaN gives 0, the rest saturates to the 64-bit range.
std::int64_t RoundHalfEvenOutOfRange(double x);

// Two-argument arctangent in radians, in (-pi, pi].
double ArcTan2(double y, double x);

inline std::int64_t RoundHalfEven(double x) {
  constexpr double kWhole = 4503599627370496.0;  // 2^52: from here on every double is whole
  if (!(x > -kWhole && x < kWhole)) return RoundHalfEvenOutOfRange(x);
  const auto t = static_cast<std::int64_t>(x);  // toward zero
  const double f = x - static_cast<double>(t);  // exact below 2^52
  const std::int64_t odd = t & 1;
  // Without branches: the fractions come in no order a predictor could learn.
  return t + (f > 0.5) - (f < -0.5) + ((f == 0.5) & odd) - ((f == -0.5) & odd);
}
