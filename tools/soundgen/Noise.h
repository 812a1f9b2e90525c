// Noise.h: a small seeded generator of white noise, so every sound comes out the same on every run.
#pragma once

#include <cstdint>

class Noise {
 public:
  explicit Noise(std::uint64_t seed) : state_(seed) {}

  // The next value, uniform in [-1, 1).
  double Next();
  // The next value, uniform in [0, 1).
  double Unit() { return (Next() + 1.0) / 2.0; }

 private:
  std::uint64_t state_;
};
