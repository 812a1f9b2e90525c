// EngineBench.cpp: how fast the engine sorts and evaluates hands, and how long one whole hand takes.
#include <benchmark/benchmark.h>

#include <array>

#include "engine/ChipValue.h"
#include "engine/Computer.h"
#include "engine/Pack.h"
#include "engine/User.h"
#include "runtime/Random.h"

namespace {

constexpr int64_t AllHands = 2598960;

// Every five-card hand, dealt from a shuffled deck so the sort sees the cards out of order.
void SortAndEvaluateAllHands(benchmark::State& state) {
  SeedRandom(1);
  TPack pack;
  pack.Shuffle();
  const TOneBasedArray<TCardCode, 52> deck = pack.FDeck;
  TPokerPlayer player;
  int64_t categories = 0;
  for (auto _ : state) {
    for (int a = 1; a <= 52; ++a)
      for (int b = a + 1; b <= 52; ++b)
        for (int c = b + 1; c <= 52; ++c)
          for (int d = c + 1; d <= 52; ++d)
            for (int e = d + 1; e <= 52; ++e) {
              player.FCards[1] = deck[a];
              player.FCards[2] = deck[b];
              player.FCards[3] = deck[c];
              player.FCards[4] = deck[d];
              player.FCards[5] = deck[e];
              player.SortCards(1, 5);
              player.Evaluate();
              categories += player.FCategory;
            }
    benchmark::DoNotOptimize(categories);
  }
  state.SetItemsProcessed(state.iterations() * AllHands);
}
BENCHMARK(SortAndEvaluateAllHands)->Unit(benchmark::kMillisecond);

// What the table asks of the engine for one hand: shuffle, deal both players, the computer's
// draw and its opening bet.
void WholeHand(benchmark::State& state) {
  SeedRandom(2);
  ChipValue = 10;
  TPack pack;
  TUserPlayer user;
  TComputerPlayer computer;
  for (auto _ : state) {
    pack.Shuffle();
    user.Deal(pack);
    computer.Deal(pack);
    computer.FPotAtDraw = 20;
    computer.Draw();
    computer.OpenBet(user);
    benchmark::DoNotOptimize(computer.FBet);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(WholeHand);

}  // namespace
