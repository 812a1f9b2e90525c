// HandHistory.cpp: opening the history for a run, writing hands as they end, and the fault policy.
#include "history/HandHistory.h"

#include "history/HistoryError.h"
#include "history/HistoryStore.h"
#include "history/Timestamp.h"

namespace {

constexpr const char* kNotKept = "The history of play is not being kept: ";

THandResult ResultOf(const THandRecord& hand) {
  THandResult result;
  result.Winner = hand.Winner;
  result.FoldedBy = hand.FoldedBy;
  result.Pot = hand.Pot;
  result.Bankroll = hand.Bankroll;
  result.Strength = hand.User.Strength;
  result.HandName = hand.User.HandName;
  return result;
}

}  // namespace

THandHistory::THandHistory(const std::string& path, const TRunInfo& run, TReport report, THistoryLockWaits waits)
    : report_(std::move(report)), waits_(waits) {
  run_.Info = run;
  if (run_.Info.Started.empty()) run_.Info.Started = UtcTimestamp(std::chrono::system_clock::now());
  try {
    store_ = std::make_unique<THistoryStore>(path, THistoryStore::TAccess::Keep);
    store_->SetLockWait(waits_.InPlay);
  } catch (const EHistoryError& error) {
    Stop(error.Message());
  }
}

THandHistory::~THandHistory() {
  if (!store_ || waiting_.empty()) return;
  store_->SetLockWait(waits_.AtEnd);
  WriteWaiting();
  if (!waiting_.empty() && report_)
    report_(std::to_string(waiting_.size()) + " hands of this run could not be written: " + store_->Path() +
            " stayed locked by another program");
}

void THandHistory::Stop(const std::string& why) {
  store_.reset();
  waiting_.clear();
  problem_ = why;
  if (report_) report_(kNotKept + why);
}

void THandHistory::Record(THandRecord hand) {
  if (hand.Ended.empty()) hand.Ended = UtcTimestamp(std::chrono::system_clock::now());
  this_run_.Add(ResultOf(hand));
  if (!store_) return;
  waiting_.push_back(std::move(hand));
  WriteWaiting();
}

// The waiting hands go in order, each in its own transaction, so that a hand once written is
// never written again.
void THandHistory::WriteWaiting() {
  try {
    while (!waiting_.empty()) {
      store_->WriteHand(run_, waiting_.front());
      waiting_.erase(waiting_.begin());
    }
  } catch (const EHistoryError& error) {
    if (!error.Passing()) Stop(error.Message());
  }
}

std::optional<THistoryStatistics> THandHistory::AllRuns() {
  if (!store_) return std::nullopt;
  try {
    TStatisticsBuilder all;
    GatherStatistics(*store_, {&all});
    return all.Statistics();
  } catch (const EHistoryError& error) {
    if (error.Passing()) return std::nullopt;
    Stop(error.Message());
    return std::nullopt;
  }
}
