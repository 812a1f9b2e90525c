// drawpoker.cpp: the program entry: reads the command line and the settings, then opens the
// table window and runs it until it closes.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <utility>

#include <SDL.h>

#include "app/CardArt.h"
#include "app/CommandLine.h"
#include "app/HandLogWindow.h"
#include "app/HistoryCommands.h"
#include "app/HistoryRecorder.h"
#include "app/IdleMemory.h"
#include "app/Main.h"
#include "app/OpponentChoice.h"
#include "app/Settings.h"
#include "app/SoundBoard.h"
#include "app/SoundCues.h"
#include "app/StartEnvironment.h"
#include "app/TableBuild.h"
#include "app/TableMenu.h"
#include "app/TableSpeech.h"
#include "app/TableWindow.h"
#include "app/Version.h"
#include "app/XdgFiles.h"
#include "history/RecordText.h"
#include "platform/backend/sdl/SdlAudio.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/SysUtils.h"
#include "platform/graphics/Resources.h"
#include "platform/ui/Application.h"
#include "runtime/Random.h"
#include "speech/SpeechDispatcher.h"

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

// A key's handler that keeps each new state of the switch `key` (sound, speech) in the settings
// file at once; a save that fails is told on standard error, and play goes on.
std::function<void(bool)> KeepSwitch(TSettings& settings, TBoolSettingKey key) {
  return [&settings, key](bool on) {
    settings.SetBool(key, on);
    settings.Save(std::cerr);
  };
}

// The window system makes the table's window while the table is still being built; it is
// shown once the first hand is dealt. Should that fail, the window is made then, as it was
// before, and the building reports what is wrong.
void PrepareTableWindow(TBackend& backend, std::optional<TScale> scale) {
  try {
    backend.PrepareWindow(TableWindowRequest(scale));
  } catch (const Exception&) {
  }
}

// The SDL the program runs with, which may be newer than the one it was built with.
std::string SdlVersion() {
  SDL_version version;
  SDL_GetVersion(&version);
  return std::to_string(version.major) + "." + std::to_string(version.minor) + "." + std::to_string(version.patch);
}

// --history FILE, else the XDG place; nothing when there is no folder to keep it in.
std::optional<std::string> HistoryFile(const TCommandLine& line) {
  if (line.History) return line.History;
  const auto file = HistoryFilePath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  return file ? std::optional<std::string>(file->string()) : std::nullopt;
}

// --stats and --export, which read the record of play and need no display.
int RunHistoryCommands(const TCommandLine& line) {
  const std::optional<std::string> file = HistoryFile(line);
  int status = 0;
  if (line.Stats) status = PrintHistoryStatistics(file, std::cout, std::cerr);
  if (line.Export && status == 0) status = ExportHistory(file, *line.Export, std::cout, std::cerr);
  return status;
}

void ReportHistory(const std::string& message) { std::cerr << "drawpoker: " << message << std::endl; }

std::unique_ptr<TSpeechSink> OpenSpeech(TSpeechProblemHandler onProblem) {
  return std::make_unique<TSpeechDispatcher>("drawpoker", std::move(onProblem));
}

// DRAWPOKER_HAND_LOG_COPY names a file that each new line of the hand log is added to, so
// that the end-to-end tests read what the log window shows.
void CopyHandLogFor(THandLogWindow& handLog) {
  const char* file = std::getenv("DRAWPOKER_HAND_LOG_COPY");
  if (!file || !*file) return;
  // The first deal came before: its lines first.
  std::ofstream copy(file, std::ios::app);
  for (const std::string& line : handLog.Log().Lines()) copy << line << '\n';
  handLog.Log().OnLineAdded = [path = std::string(file)](const std::string& line) {
    std::ofstream(path, std::ios::app) << line << '\n';
  };
}

// A message to a standard error nobody reads any more (a pipe whose reader has gone, a closed
// terminal) is lost, not the game: the write fails instead of raising SIGPIPE. A standard stream
// the game was started without is /dev/null, so that no file the game opens takes its number
// and gets its messages.
void KeepStandardStreams() {
  std::signal(SIGPIPE, SIG_IGN);
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != fd) close(opened);
  }
}

}  // namespace

int main(int argc, char** argv) {
  KeepStandardStreams();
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
  if (line.Stats || line.Export) return RunHistoryCommands(line);
  if (line.Seed) FixRandomSeed(line.Seed);
  TStartEnvironment startEnvironment;

  // The folders are settled before anything can make one: the settings and the record keep to
  // the home there is now, and the sound's client makes nothing in the working folder nor under
  // a home that is not there.
  const std::optional<std::string> historyFile = HistoryFile(line);
  KeepXdgFoldersAbsolute();
  // At a zoom the cards are drawn by the card generator at the size they are shown.
  TCardArt::Install();
  // The command line's choices hold for this run only; the settings file keeps the player's own.
  TSettings settings = TSettings::LoadForUser(std::cerr);
  const bool handNames = settings.Bool("hand_names") && !line.NoNames;
  // --scale, else the player's choice, else nothing: the backend chooses by the display. Either
  // way the backend keeps the window to what the screen holds.
  const std::optional<TScale> startScale = line.Scale ? line.Scale : settings.Scale("scale");
  const bool speech = settings.Bool("speech") || line.Speech;
  // --no-sound silences this run; M turns the sound on or off and keeps the choice.
  const bool sound = settings.Bool("sound") && !line.NoSound;
  // --opponent for this run, else the player's choice; the classic computer needs nothing.
  std::string opponentName = line.Opponent.value_or(settings.Word("opponent"));
  // Seats the opponent at the table; it outlives the table's play, as the record does.
  std::unique_ptr<TOpponentChoice> opponent;
  // Each run in the record says which opponent it was played against.
  const auto runInfo = [&line, &opponentName] {
    return TRunInfo{"", kProgramVersion, line.Seed, ParseOpponent(opponentName).value_or(THistoryOpponent::Classic)};
  };

  // Both outlive the application: the table tells the cues until its window is gone, and the
  // board's device may only close once nothing can play any more.
  TSoundBoard board(NewSdlAudio(TSoundBoard::kSampleRate, "Zindle's DrawPoker"));
  TSoundCues cues(board, sound);
  cues.OnToggled = KeepSwitch(settings, "sound");

  // The record of play is opened once there is a window to play in, and outlives the table that
  // tells it the hands.
  std::unique_ptr<THandHistory> history;
  std::unique_ptr<THistoryRecorder> recorder;
  TIdleMemory idleMemory;
  TTableBuild build(startScale);
  const auto openDisplay = [&build, &startEnvironment, startScale] {
    std::unique_ptr<TBackend> backend;
    try {
      backend = OpenDisplay();
      PrepareTableWindow(*backend, startScale);
    } catch (...) {
      build.Join();
      throw;
    }
    build.Join();
    // SDL has opened the display and its input method, and no other thread runs yet.
    startEnvironment.Restore();
    return backend;
  };
  return RunApplication(openDisplay, [&](TApplication& application) {
    // The built-in icon's magenta corners are see-through.
    application.Icon.LoadFromBytes(FindResource("MAINICON"));
    application.Icon.Transparent = true;
    application.Icon.SetTransparentColor(clFuchsia);
    application.StartScale = startScale;
    auto* table = application.ShowForm(build.Take());
    table->ShowHandNames = handNames;
    opponent = std::make_unique<TOpponentChoice>(*table, opponentName);
    table->WindowSystemLibraries = {{"SDL2", SdlVersion()}};
    // Its thread starts after the window has opened, so that SQLite's start does not share the
    // processor with the first frame.
    // A run's record of play and the listener that tells it the hands: at start, and again for
    // each new run.
    const auto openRun = [&history, &recorder, &runInfo, table](const std::optional<std::string>& file) {
      if (file)
        history = std::make_unique<THandHistory>(*file, runInfo(), ReportHistory);
      else
        history = std::make_unique<THandHistory>("no folder for it: set XDG_DATA_HOME or HOME", ReportHistory,
                                                 runInfo().Opponent);
      table->History = history.get();
      recorder = std::make_unique<THistoryRecorder>(*history);
      table->AddListener(recorder.get());
    };
    // The file is opened on the history's own thread while the table starts: the window never
    // waits for it. A fault is told at the next deal, at a hand's end, or when the game ends.
    openRun(historyFile);
    // Owned by the table; the V key's choice is kept for the next run.
    auto* spoken = new TTableSpeech(*table, &application, OpenSpeech, speech, std::cerr);
    spoken->OnToggled = KeepSwitch(settings, "speech");
    // Owned by the table; L opens and closes it, and whether it was open is kept for the next run.
    auto* handLog = new THandLogWindow(*table, application, settings.Bool("hand_log"));
    handLog->OnOpenChanged = [&settings](bool open) {
      if (settings.Bool("hand_log") == open) return;
      settings.SetBool("hand_log", open);
      settings.Save(std::cerr);
    };
    CopyHandLogFor(*handLog);
    TTableMenuParts menuParts;
    menuParts.SoundOn = [&cues] { return cues.Enabled(); };
    menuParts.ToggleSound = [&cues] { cues.KeyReleased('M', 0); };
    menuParts.SpeechOn = [spoken] { return spoken->On(); };
    menuParts.ToggleSpeech = [spoken] { spoken->Toggle(); };
    menuParts.HandLogOpen = [handLog] { return handLog->Open(); };
    menuParts.ToggleHandLog = [handLog] {
      handLog->Toggle();
      if (handLog->OnOpenChanged) handLog->OnOpenChanged(handLog->Open());
    };
    menuParts.OnHandNamesChosen = KeepSwitch(settings, "hand_names");
    // Options > Classic or Expert opponent: the choice starts a new run and is kept for the next game.
    opponent->OnChanged = [&opponentName, &settings, spoken](const std::string& name) {
      opponentName = name;
      spoken->OpponentChanged(name);
      settings.SetWord("opponent", name);
      settings.Save(std::cerr);
    };
    menuParts.Opponent = [&opponent] { return opponent->Name(); };
    menuParts.ChooseOpponent = [&opponent](const std::string& name) { opponent->Choose(name); };
    // A new run in the record: the old run's history closes, and the new one opens as at start.
    table->OnNewRun = [&history, &recorder, &line, openRun, table, handLog] {
      table->RemoveListener(recorder.get());
      recorder.reset();
      table->History = nullptr;
      history.reset();
      openRun(HistoryFile(line));
      handLog->Log().Clear();
    };
    // The same CSV as --export, from the same record.
    menuParts.ExportRecord = [&line](const std::string& path, std::string& message) {
      std::ostringstream out, err;
      const bool written = ExportHistory(HistoryFile(line), path, out, err) == 0;
      message = written ? out.str() : err.str();
      while (!message.empty() && message.back() == '\n') message.pop_back();
      return written;
    };
    if (const char* home = std::getenv("HOME"); home && *home)
      menuParts.ExportFileName = std::string(home) + "/drawpoker-record.csv";
    auto menuBar = NewTableMenuBar(*table, menuParts);
    menuBar->OnSpoken = [spoken](const std::string& words) { spoken->SayAside(words); };
    table->SetMenuBar(std::move(menuBar));
    table->AddListener(&cues);
    table->AddListener(&idleMemory);
    table->AddKeyReleaseHandler([&cues](TKey key, TShiftState shift) { return cues.KeyReleased(key, shift); });
    // The device opens once the first frame is out, before the deal's first card.
    if (sound) board.PrepareSoon();
    table->OnScaleChosen = [&settings](TScale scale) {
      settings.SetScale("scale", scale);
      settings.Save(std::cerr);
    };
    application.Title = "Zindle's DrawPoker";
  });
}
