// HistoryRecorder.h: THistoryRecorder, the table listener that makes each ended hand a record of play.
#pragma once

#include <optional>

#include "app/TableEvents.h"
#include "history/HandHistory.h"
#include "history/HandRecord.h"

// Gathers a hand's record from the deal to its end and hands it to the history when the hand
// ends; a hand that has not ended (the window closed during it) is never recorded.
class THistoryRecorder : public TTableListener {
 public:
  explicit THistoryRecorder(THandHistory& history) : history_(history) {}

  void OnHandDealt(const THandDealt& dealt) override;
  void OnBettingAction(const TBettingAction& action) override;
  void OnUserDraw(const TUserDraw& draw) override;
  void OnComputerDraw(const TComputerDraw& draw) override;
  void OnHandEnded(const THandEnded& ended) override;

 private:
  THandHistory& history_;
  std::optional<THandRecord> hand_;  // the hand under way
};
