// drawpoker.cpp: the program entry: opens the table window and runs it until it closes.
#include "app/Main.h"
#include "graphics/Resources.h"
#include "sdl/SdlBackend.h"
#include "ui/Application.h"

int main() {
  return RunApplication(OpenSdlBackend, [](TApplication& application) {
    // The built-in icon's magenta corners are see-through.
    application.Icon.LoadFromBytes(FindResource("MAINICON"));
    application.Icon.Transparent = true;
    application.Icon.SetTransparentColor(clFuchsia);
    application.CreateForm<TFormDrawPoker>();
    application.Title = "Zindle's DrawPoker";
  });
}
