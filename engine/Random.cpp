// Random.cpp: the program's generator (a Mersenne twister) with rejection sampling for uniform draws.
#include "engine/Random.h"

#include <cassert>
#include <chrono>
#include <random>

namespace {

// Built on first use, so the deck's start-up seeding may run before or after this file's statics.
std::mt19937& Generator() {
  static std::mt19937 generator;
  return generator;
}

TRandomSource* CurrentSource = nullptr;

// Draws until the value falls below the largest multiple of n the generator can produce,
// so every remainder is equally likely.
int UniformBelow(int n) {
  constexpr uint64_t range = uint64_t{1} << 32;
  const uint64_t limit = range - range % static_cast<uint64_t>(n);
  uint64_t x;
  do {
    x = Generator()();
  } while (x >= limit);
  return static_cast<int>(x % static_cast<uint64_t>(n));
}

}  // namespace

void Randomize() {
  const auto wall = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  const auto mono = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  std::seed_seq seq{static_cast<uint32_t>(wall), static_cast<uint32_t>(wall >> 32),
                    static_cast<uint32_t>(mono), static_cast<uint32_t>(mono >> 32)};
  Generator().seed(seq);
}

void SeedRandom(uint32_t seed) { Generator().seed(seed); }

int Random(int n) {
  assert(n >= 1 && "Random needs n >= 1");
  if (CurrentSource != nullptr) {
    const int r = CurrentSource->Next(n);
    assert(r >= 0 && r < n && "a random source returned a value outside 0..n - 1");
    return r;
  }
  return UniformBelow(n);
}

TRandomSource* SetRandomSource(TRandomSource* source) {
  TRandomSource* previous = CurrentSource;
  CurrentSource = source;
  return previous;
}
