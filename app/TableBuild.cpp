// TableBuild.cpp: the table's form built beside the display's connection.
#include "app/TableBuild.h"

#include <utility>

#include "platform/core/Processors.h"
#include "platform/graphics/FontEngine.h"

TTableBuild::TTableBuild(std::optional<TScale> scale)
    : thread_([this, starter = CurrentProcessor(), scale] { Build(starter, scale); }) {}

TTableBuild::~TTableBuild() { Join(); }

void TTableBuild::Join() {
  if (thread_.joinable()) thread_.join();
}

std::unique_ptr<TFormDrawPoker> TTableBuild::Take() {
  Join();
  if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
  return std::move(table_);
}

void TTableBuild::Build(int starterProcessor, std::optional<TScale> scale) {
  // Started on the starter's processor, the two would take turns on it while the others
  // idle, and the display's connection would take as long as both together.
  LeaveProcessor(starterProcessor);
  try {
    TFontEngine& engine = TFontEngine::Instance();
    TFont font;
    font.SetName("Arial");
    engine.ResolvedFile(font);
    font.SetStyle(fsBold);
    engine.ResolvedFile(font);
    table_ = std::make_unique<TFormDrawPoker>(nullptr);
    // At 1 its megabyte of pixels is left to the first paint, once the window is shown: touched
    // here, beside SDL's start, the pages slowed that start by more than they cost the frame. At
    // a zoom asked for before the display, the surface is made here at that step: 10 MB at 3,
    // whose first touch took more than the rest of the first paint, and here it is done by the
    // time SDL has connected.
    if (scale && !scale->IsOne()) {
      table_->SetScale(*scale);
      table_->Surface();
    }
  } catch (...) {
    error_ = std::current_exception();
  }
}
