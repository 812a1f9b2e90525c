// HistoryBench.cpp: what keeping the history costs (one hand's write, and what the table pays for
// it) and how quickly a history of 100,000 hands opens and gives its statistics.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/history/BenchFolder.h"
#include "bench/history/HistoryGenerator.h"
#include "history/HandHistory.h"
#include "history/HistoryStatistics.h"
#include "history/HistoryStore.h"

namespace {

// One hand's transaction as the writer thread makes it, the file growing as a long evening's
// would. The slowest writes matter as much as the mean: now and then a commit also copies the
// log back into the file and waits for the disk.
void WriteOneHand(benchmark::State& state) {
  const std::vector<THandRecord> hands = PlayHands(1000, 3);
  const std::string path = BenchFolder().File("write.sqlite3");
  std::filesystem::remove(path);
  THistoryStore store(path, THistoryStore::TAccess::Keep);
  THistoryRun run{{"2026-12-22T09:00:00.000Z", "bench", std::nullopt}};
  std::int32_t number = 0;
  std::vector<double> times;
  for (auto _ : state) {
    THandRecord hand = hands[static_cast<std::size_t>(number) % hands.size()];
    hand.HandNo = number++;
    const auto start = std::chrono::steady_clock::now();
    store.WriteHand(run, hand);
    times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  state.counters["p99_us"] = times[times.size() * 99 / 100];
  state.counters["worst_us"] = times.back();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(WriteOneHand)->Unit(benchmark::kMicrosecond);

// What the table itself pays at a hand's end: the record counted into this run's figures and
// handed to the writer thread.
void RecordOneHand(benchmark::State& state) {
  const std::vector<THandRecord> hands = PlayHands(1000, 3);
  const std::string path = BenchFolder().File("record.sqlite3");
  std::filesystem::remove(path);
  THandHistory history(path, {"", "bench", std::nullopt}, nullptr);
  std::int32_t number = 0;
  for (auto _ : state) {
    THandRecord hand = hands[static_cast<std::size_t>(number) % hands.size()];
    hand.HandNo = number++;
    history.Record(std::move(hand));
    // Hands come seconds apart; the writer is given the time (not measured) to keep up.
    if (number % 100 == 0) {
      state.PauseTiming();
      history.Flush(std::chrono::seconds(10));
      state.ResumeTiming();
    }
  }
  if (!history.Kept()) state.SkipWithError("the history was not kept");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RecordOneHand)->Unit(benchmark::kMicrosecond);

// Opening the file as the game does (on the writer thread) and reading every hand into the
// figures of all runs, as the statistics window's first opening does.
void OpenAndGatherStatistics100k(benchmark::State& state) {
  const std::string& path = History100k();
  std::int64_t hands = 0;
  for (auto _ : state) {
    THandHistory history(path, {"", "bench", std::nullopt}, nullptr);
    hands = history.AllRuns().value_or(THistoryStatistics{}).Hands;
  }
  if (hands != 100000) state.SkipWithError("the history does not hold 100,000 hands");
}
BENCHMARK(OpenAndGatherStatistics100k)->Unit(benchmark::kMillisecond);

// Opening alone: the tables checked, the statements prepared, the log mode set.
void OpenOnly100k(benchmark::State& state) {
  const std::string& path = History100k();
  for (auto _ : state) {
    THistoryStore store(path, THistoryStore::TAccess::Keep);
    benchmark::DoNotOptimize(store.OpenedVersion());
  }
}
BENCHMARK(OpenOnly100k)->Unit(benchmark::kMillisecond);

}  // namespace
