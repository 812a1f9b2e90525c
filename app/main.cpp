// main.cpp: the program entry: opens the table window and runs it until it closes.
#include <exception>
#include <iostream>

#include "app/Main.h"
#include "graphics/Resources.h"
#include "sdl/SdlBackend.h"
#include "ui/Application.h"

namespace {

// The window icon is built in; its magenta corners are see-through.
void LoadIcon(TBitmap& icon) {
  icon.LoadFromBytes(FindResource("MAINICON"));
  icon.Transparent = true;
  icon.SetTransparentColor(clFuchsia);
}

}  // namespace

int main() {
  std::unique_ptr<TBackend> backend;
  try {
    backend = OpenSdlBackend();
  } catch (const std::exception& e) {
    std::cerr << "drawpoker: cannot open a window: " << e.what() << "\n";
    return 1;
  }
  TApplication application(std::move(backend));
  try {
    LoadIcon(application.Icon);
    application.CreateForm<TFormDrawPoker>();
    application.Title = "Zindle's DrawPoker";
  } catch (const std::exception& e) {
    application.ShowException(e);
    return 1;
  }
  return application.Run();
}
