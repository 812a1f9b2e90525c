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
std::int64_t RoundHalfEven(double x);

// Two-argument arctangent in radians, in (-pi, pi].
double ArcTan2(double y, double x);
