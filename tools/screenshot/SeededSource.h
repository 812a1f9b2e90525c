// SeededSource.h: TSeededSource, the game's draws from one generator seeded with a fixed value, for repeatable
// pictures.
#pragma once

#include <cstdint>
#include <random>

#include "runtime/Random.h"

// Each card control reseeds the program's generator from the clock while the layout is read, so
// a seed given to the generator would not reach the first deal; a source of our own keeps it.
class TSeededSource : public TRandomSource {
 public:
  explicit TSeededSource(std::uint32_t seed) : generator_(seed) {}
  int Next(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(generator_); }

 private:
  std::mt19937 generator_;
};
