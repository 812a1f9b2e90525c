// Pack.cpp: the deck; its module seeds the program's generator when the program starts.
#include "engine/Pack.h"

#include <utility>

#include "runtime/Random.h"

namespace {

// The generator is seeded from the clock before anything can shuffle.
struct TSeedAtStartUp {
  TSeedAtStartUp() { Randomize(); }
} SeedAtStartUp;

}  // namespace

TPack::TPack() {
  for (int i = 1; i <= 52; ++i) {
    FDeck[i] = TCardCode{static_cast<uint8_t>((i - 1) % 4), static_cast<uint8_t>((i - 1) / 4)};
  }
}

// Fisher-Yates: position i swaps with a uniform position among i..52, one draw per position.
// Swapping with any of the 52 would make some orders more likely than others.
void TPack::Shuffle() {
  for (int i = 1; i <= 52; ++i) {
    const int j = i + Random(53 - i);
    std::swap(FDeck[i], FDeck[j]);
  }
  FDealPos = 1;
}

void TPack::DealFive(std::span<TCardCode, 5> five) {
  for (int k = 0; k < 5; ++k) {
    five[static_cast<std::size_t>(k)] = FDeck[FDealPos + k];
  }
  FDealPos += 5;
}
