// StatisticsForm.cpp: TStatisticsForm: two columns of figures, each over its chart.
#include "app/StatisticsForm.h"

#include <utility>

namespace {

// The longest hand name ("full house, sevens over queens") takes about 180 pixels: the figures'
// column holds it on one line.
constexpr int kColumnWidth = 340;
constexpr int kLabelWidth = 150;
constexpr int kChartHeight = 190;

}  // namespace

TStatisticsForm::TStatisticsForm(const TStatisticsFigures& figures) : TTextDialog("Zindle's DrawPoker statistics") {
  StartColumn(kColumnWidth);
  this_run_chart_ = Figures("This run", figures.ThisRun, "Your bankroll, hand by hand");
  StartColumn(kColumnWidth);
  if (figures.AllRuns) {
    const std::int64_t runs = figures.AllRuns->Runs;
    all_runs_chart_ = Figures("All runs (" + std::to_string(runs) + (runs == 1 ? " run)" : " runs)"), *figures.AllRuns,
                              "The net result of all runs, hand by hand");
  } else {
    Heading("All runs");
    Paragraph("The record of play is not being kept, so only this run can be shown.");
    if (!figures.Problem.empty()) Paragraph("Why: " + figures.Problem + ".");
  }
  AddButton("Close", mrOk);
  Finish();
}

TBankrollChart* TStatisticsForm::Figures(const std::string& heading, const THistoryStatistics& statistics,
                                         const std::string& chartTitle) {
  Heading(heading);
  for (const auto& [label, value] : StatisticsLines(statistics)) Row(label, value, kLabelWidth);
  Heading(chartTitle);
  auto* chart = new TBankrollChart(this);
  chart->SetSeries(statistics.Bankroll);
  Place(chart, kChartHeight);
  return chart;
}
