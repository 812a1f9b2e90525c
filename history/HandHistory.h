// HandHistory.h: THandHistory, the record of play a game keeps: faults never stop the game, each is told once.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "history/HandRecord.h"
#include "history/HistoryStatistics.h"

class THistoryStore;

// How long a write waits for another program's lock, in milliseconds: while the game is played
// (the table waits that long at most), and when it closes with hands still waiting.
struct THistoryLockWaits {
  int InPlay = 100;
  int AtEnd = 2000;
};

class THandHistory {
 public:
  using TReport = std::function<void(const std::string& message)>;

  // Opens (or creates) the history at `path` for a run starting now (its first hand writes it).
  // When that fails the game goes on without a history: `report` is told why, once, and Kept()
  // is false.
  THandHistory(const std::string& path, const TRunInfo& run, TReport report, THistoryLockWaits waits = {});
  // Writes any hand still waiting for another game's lock, waiting a little longer for it.
  ~THandHistory();
  THandHistory(const THandHistory&) = delete;
  THandHistory& operator=(const THandHistory&) = delete;

  bool Kept() const { return store_ != nullptr; }
  // Why the history is not kept; empty while it is.
  const std::string& Problem() const { return problem_; }

  // Writes an ended hand in one transaction, stamped with the time now when it has none. A lock
  // held by another program keeps the hand waiting for the next write; any other fault ends the
  // keeping (told once). Never throws.
  void Record(THandRecord hand);
  // Hands ended but not yet written (another program held the lock).
  std::size_t Waiting() const { return waiting_.size(); }

  // This run's figures, from the hands recorded, whether they could be kept or not.
  const THistoryStatistics& ThisRun() const { return this_run_.Statistics(); }
  // The figures of every run in the file, this one included; nullopt when it is not kept.
  std::optional<THistoryStatistics> AllRuns();

 private:
  void WriteWaiting();
  void Stop(const std::string& why);

  TReport report_;
  THistoryLockWaits waits_;
  std::unique_ptr<THistoryStore> store_;
  THistoryRun run_;
  std::vector<THandRecord> waiting_;
  std::string problem_;
  TStatisticsBuilder this_run_;
};
