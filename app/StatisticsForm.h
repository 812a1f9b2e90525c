// StatisticsForm.h: TStatisticsForm, the statistics window: this run and all runs, each with its bankroll chart.
#pragma once

#include <optional>
#include <string>

#include "app/BankrollChart.h"
#include "app/TextDialog.h"
#include "history/HistoryStatistics.h"

// What the window shows: this run's figures, and all runs' or why they cannot be shown.
struct TStatisticsFigures {
  THistoryStatistics ThisRun;
  std::optional<THistoryStatistics> AllRuns;
  std::string Problem;  // why the record of play is not kept, when it is not
};

class TStatisticsForm : public TTextDialog {
 public:
  explicit TStatisticsForm(const TStatisticsFigures& figures);

  TBankrollChart* ThisRunChart() const { return this_run_chart_; }
  // The chart of all runs, or nullptr when their figures cannot be shown.
  TBankrollChart* AllRunsChart() const { return all_runs_chart_; }

 private:
  TBankrollChart* Figures(const std::string& heading, const THistoryStatistics& statistics,
                          const std::string& chartTitle);

  TBankrollChart* this_run_chart_ = nullptr;
  TBankrollChart* all_runs_chart_ = nullptr;
};
