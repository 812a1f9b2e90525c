// Random.cpp: the program's generator (a Mersenne twister) with unbiased draws in 0..n - 1.
#include "runtime/Random.h"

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
bool SeedFixed = false;

// Lemire's multiply-and-shift: the high half of x * n is uniform in 0..n - 1 once the low half
// is outside the few values that would favour some results; those are drawn again. Rarely
// needs a division, unlike taking a remainder.
int UniformBelow(int n) {
  const auto bound = static_cast<uint32_t>(n);
  uint64_t product = uint64_t{Generator()()} * bound;
  auto low = static_cast<uint32_t>(product);
  if (low < bound) {
    const uint32_t threshold = static_cast<uint32_t>(-bound) % bound;  // 2^32 mod n
    while (low < threshold) {
      product = uint64_t{Generator()()} * bound;
      low = static_cast<uint32_t>(product);
    }
  }
  return static_cast<int>(product >> 32);
}

}  // namespace

void Randomize() {
  if (SeedFixed) return;
  const auto wall = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  const auto mono = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  std::seed_seq seq{static_cast<uint32_t>(wall), static_cast<uint32_t>(wall >> 32), static_cast<uint32_t>(mono),
                    static_cast<uint32_t>(mono >> 32)};
  Generator().seed(seq);
}

void SeedRandom(uint32_t seed) { Generator().seed(seed); }

void FixRandomSeed(std::optional<uint32_t> seed) {
  SeedFixed = seed.has_value();
  if (seed) SeedRandom(*seed);
}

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
