// TableBuild.h: the table's form built on a thread of its own while the display is connected.
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <thread>

#include "app/Main.h"

// Builds the table's form (its faces found, its layout read, its pictures decoded) on a
// thread of its own while SDL connects to the display, instead of after it; the window
// opens once both are done. The faces are the installed files when they are there, else
// found through the font configuration, whose loading takes long (very long with no font
// cache). Start it only once the program's own timers exist, and take the form before the
// application starts, so that nothing else touches the timers, the fonts or the class
// registry meanwhile. What the building raised is raised again by Take, for the
// application to report.
class TTableBuild {
 public:
  // `scale`: the step the window is asked to open at, when it is known before the display.
  explicit TTableBuild(std::optional<TScale> scale = std::nullopt);
  ~TTableBuild();
  TTableBuild(const TTableBuild&) = delete;
  TTableBuild& operator=(const TTableBuild&) = delete;

  // Waits for the building to end.
  void Join();
  // The built form, once the building has ended; raises what it raised.
  std::unique_ptr<TFormDrawPoker> Take();

 private:
  void Build(int starterProcessor, std::optional<TScale> scale);

  std::unique_ptr<TFormDrawPoker> table_;
  std::exception_ptr error_;
  std::thread thread_;  // last: it starts once the fields above exist
};
