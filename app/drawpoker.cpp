// drawpoker.cpp: the program entry: reads the command line and the settings, then opens the
// table window and runs it until it closes.
#include <algorithm>
#include <iostream>
#include <optional>
#include <span>
#include <string>

#include <SDL.h>

#include "app/CommandLine.h"
#include "app/Main.h"
#include "app/Settings.h"
#include "core/SysUtils.h"
#include "graphics/Resources.h"
#include "runtime/Random.h"
#include "sdl/SdlBackend.h"
#include "ui/Application.h"

namespace {

// What a command line the program cannot run with exits with, as other command-line tools do.
constexpr int kUsageError = 2;

// Before there is a window, errors go to standard error under the program's name.
std::unique_ptr<TBackend> OpenDisplay() {
  try {
    return OpenSdlBackend();
  } catch (const Exception& error) {
    throw Exception("drawpoker: " + error.Message());
  }
}

// The SDL the program runs with, which may be newer than the one it was built with.
std::string SdlVersion() {
  SDL_version version;
  SDL_GetVersion(&version);
  return std::to_string(version.major) + "." + std::to_string(version.minor) + "." + std::to_string(version.patch);
}

}  // namespace

int main(int argc, char** argv) {
  // The command line comes first, before any window or font: --help and --version need no display.
  TCommandLine line;
  try {
    line = ParseCommandLine(std::span<const char* const>(argv + 1, argv + argc));
  } catch (const ECommandLineError& error) {
    std::cerr << "drawpoker: " << error.Message() << " (drawpoker --help lists the options)\n";
    return kUsageError;
  }
  if (line.Help) {
    std::cout << UsageText();
    return 0;
  }
  if (line.Version) {
    std::cout << VersionText();
    return 0;
  }
  if (line.Seed) FixRandomSeed(line.Seed);

  // The command line's choices hold for this run only; the settings file keeps the player's own.
  TSettings settings = TSettings::LoadForUser(std::cerr);
  const bool handNames = settings.Bool("hand_names") && !line.NoNames;
  // --scale, else the player's choice, else 0: the backend chooses by the display. Either way
  // the backend keeps the window to what the screen holds.
  const int startScale = line.Scale.value_or(settings.Whole("scale").value_or(0));

  return RunApplication(OpenDisplay, [&](TApplication& application) {
    // The built-in icon's magenta corners are see-through.
    application.Icon.LoadFromBytes(FindResource("MAINICON"));
    application.Icon.Transparent = true;
    application.Icon.SetTransparentColor(clFuchsia);
    application.StartScale = startScale;
    auto* table = application.CreateForm<TFormDrawPoker>();
    table->ShowHandNames = handNames;
    table->WindowSystemLibraries = {{"SDL2", SdlVersion()}};
    table->OnScaleChosen = [&settings](int scale) {
      const TWholeSettingKey key = "scale";
      settings.SetWhole(key, scale > 0 ? std::optional<int>(std::min(scale, key.Row().Max)) : std::nullopt);
      settings.Save(std::cerr);
    };
    application.Title = "Zindle's DrawPoker";
  });
}
