// TableScaleBench.cpp: what a zoom step costs the table: the whole table drawn again at the next
// step (the buttons synthesised and the ticker's images made at it), and one ticker tick at a step.
#include <benchmark/benchmark.h>

#include "app/CardArt.h"
#include "app/Main.h"
#include "controls/card/Card.h"
#include "platform/backend/headless/HeadlessApp.h"

namespace {

TScale Step(const char* text) { return TScale::Parse(text).value(); }

// The table after its first deal, its form drawn at `scale`.
struct TTableAt {
  explicit TTableAt(TScale scale) : form((TCardArt::Install(), app.CreateForm<TFormDrawPoker>())) {
    app.AdvanceBy(11 * 200 + 100);
    form.SetScale(scale);
    form.PaintInvalidated();
    form.TakeChangedRects();
  }
  THeadlessApp app;
  TFormDrawPoker& form;
};

// From a step to the next and back, each a whole redraw at a step not drawn before: what the
// player waits for between Ctrl+Plus and the next frame, besides the window system's resize.
void BM_ZoomStepRedraw(benchmark::State& state, const char* from, const char* to) {
  TTableAt table(Step(from));
  bool up = true;
  for (auto _ : state) {
    table.form.SetScale(Step(up ? to : from));
    table.form.PaintInvalidated();
    benchmark::DoNotOptimize(table.form.TakeChangedRects());
    up = !up;
  }
}
BENCHMARK_CAPTURE(BM_ZoomStepRedraw, 3_to_3_5, "3", "3.5")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZoomStepRedraw, 1_to_1_25, "1", "1.25")->Unit(benchmark::kMillisecond);

// One tick of the bankroll ticker at a step, the cost the idle table pays fifty times a second.
void BM_TickerTickAt(benchmark::State& state, const char* scale) {
  TTableAt table(Step(scale));
  for (auto _ : state) {
    table.form.Scroll->Paint();
    benchmark::DoNotOptimize(table.form.TakeChangedRects());
  }
}
BENCHMARK_CAPTURE(BM_TickerTickAt, 1, "1");
BENCHMARK_CAPTURE(BM_TickerTickAt, 2, "2");
BENCHMARK_CAPTURE(BM_TickerTickAt, 3, "3");

}  // namespace

// One card's picture drawn by the generator at the size a step shows it, with nothing kept: what
// a card costs when it is not among the pictures kept.
void BM_CardPictureAt(benchmark::State& state, const char* scale) {
  const TScale step = Step(scale);
  const int width = step.Device(TCard::kWidth), height = step.Device(TCard::kHeight);
  int n = 0;
  for (auto _ : state) {
    TCardArt art;  // a new one each time, so that nothing is found kept
    benchmark::DoNotOptimize(art.Picture(n++ % 2 ? "H12" : "STD1", width, height));
  }
}
BENCHMARK_CAPTURE(BM_CardPictureAt, 2, "2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CardPictureAt, 4, "4")->Unit(benchmark::kMillisecond);

// The table's first paint at a step, as at the start: the form made from its layout, then drawn
// whole at the step, every button synthesised, card and text drawn at it for the first time.
void BM_FirstPaintAt(benchmark::State& state, const char* scale) {
  TCardArt::Install();
  for (auto _ : state) {
    THeadlessApp app;
    TFormDrawPoker& form = app.CreateForm<TFormDrawPoker>();
    form.SetScale(Step(scale));
    form.PaintInvalidated();
    benchmark::DoNotOptimize(form.TakeChangedRects());
  }
}
BENCHMARK_CAPTURE(BM_FirstPaintAt, 1, "1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstPaintAt, 2, "2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstPaintAt, 3, "3")->Unit(benchmark::kMillisecond);
