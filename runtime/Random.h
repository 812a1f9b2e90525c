// Random.h: the program's one pseudo-random generator, and the seam through which tests script its draws.
#pragma once

#include <cstdint>
#include <optional>

// A replacement for the program's generator; every Random(n) goes to Next(n) while one is set.
class TRandomSource {
 public:
  virtual ~TRandomSource() = default;
  // Returns an integer in 0..n - 1.
  virtual int Next(int n) = 0;
};

// Seeds the program's generator from the clock, unless the run's seed is fixed.
void Randomize();

// Fixes the run's seed: seeds the generator with it and makes later Randomize calls keep the
// sequence going instead of reseeding, so the same seed repeats a whole run (every deal and
// every choice of the computer). Nothing for a seed lets Randomize seed from the clock again.
void FixRandomSeed(std::optional<uint32_t> seed);

// Seeds the program's generator with a fixed value, so a run can be repeated.
void SeedRandom(uint32_t seed);

// A uniform integer in 0..n - 1 (n >= 1), without modulo bias.
int Random(int n);

// Routes every Random(n) through source; nullptr restores the program's generator.
// Returns the source that was set before.
TRandomSource* SetRandomSource(TRandomSource* source);
