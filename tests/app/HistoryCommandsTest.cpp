// HistoryCommandsTest.cpp: --stats and --export on a history with hands, on none, and on a file
// that is not a history: their output, their one line of error, their exit status.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>
#include <string>

#include "app/HistoryCommands.h"
#include "history/HistoryStore.h"
#include "history/SqliteDatabase.h"
#include "runtime/testing/FileBytes.h"
#include "runtime/testing/TempFolder.h"
#include "tests/app/WithoutFileOverride.h"

namespace {

THandRecord Hand(std::int32_t number, TWinner winner, std::int32_t pot, std::int32_t bankroll, const char* name,
                 std::uint32_t strength) {
  THandRecord hand;
  hand.Ended = "2026-12-22T10:00:00.000Z";
  hand.HandNo = number;
  hand.Winner = winner;
  hand.Pot = pot;
  hand.Bankroll = bankroll;
  hand.User.HandName = name;
  hand.User.Strength = strength;
  hand.Computer.HandName = "king high";
  return hand;
}

std::int64_t CountHands(const std::string& path) {
  TSqliteDatabase db(path, false, false);
  return db.QueryInteger("SELECT count(*) FROM hands");
}

class HistoryCommandsTest : public ::testing::Test {
 protected:
  // Two runs: the first won two hands and lost one, the second split one.
  void MakeHistory() {
    THistoryStore store(path_, THistoryStore::TAccess::Keep);
    THistoryRun first{{"2026-12-22T09:00:00.000Z", "1.0.0", std::nullopt}};
    THistoryRun second{{"2026-12-22T11:00:00.000Z", "1.0.0", std::nullopt}};
    store.WriteHand(first, Hand(0, TWinner::User, 60, 20, "a pair of fives", 100));
    store.WriteHand(first, Hand(1, TWinner::User, 40, 40, "two pair, kings and fives", 200));
    store.WriteHand(first, Hand(2, TWinner::Computer, 80, 0, "ace high", 50));
    store.WriteHand(second, Hand(0, TWinner::Split, 20, 0, "a pair of aces", 150));
  }

  TTempFolder temp_;
  const std::string& folder_ = temp_.Path();
  std::string path_ = temp_.File("history.sqlite3");
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(HistoryCommandsTest, StatsPrintAllRunsAndTheLastRun) {
  MakeHistory();
  EXPECT_EQ(PrintHistoryStatistics(path_, out_, err_), 0);
  EXPECT_EQ(err_.str(), "");
  EXPECT_EQ(out_.str(), "Record of play: " + path_ +
                            "\n\n"
                            "All runs (2 runs)\n"
                            "  Hands                   4\n"
                            "  Won                     2\n"
                            "  Lost                    1\n"
                            "  Split                   1\n"
                            "  Folds by you            0\n"
                            "  Folds by the computer   0\n"
                            "  Net result              0\n"
                            "  Biggest pot won         60\n"
                            "  Best hand held          two pair, kings and fives\n"
                            "  Longest winning streak  2\n"
                            "\n"
                            "Last run\n"
                            "  Hands                   1\n"
                            "  Won                     0\n"
                            "  Lost                    0\n"
                            "  Split                   1\n"
                            "  Folds by you            0\n"
                            "  Folds by the computer   0\n"
                            "  Net result              0\n"
                            "  Biggest pot won         none\n"
                            "  Best hand held          a pair of aces\n"
                            "  Longest winning streak  0\n");
}

// Each section of the figures: its title, then its label and value lines as "Hands=4".
std::vector<std::vector<std::string>> Sections(const std::string& text) {
  std::vector<std::vector<std::string>> sections;
  std::istringstream lines(text);
  std::string line;
  std::getline(lines, line);  // where the record is
  while (std::getline(lines, line)) {
    if (line.empty()) {
      sections.emplace_back();
    } else if (line.rfind("  ", 0) == 0) {
      const std::size_t gap = line.find("  ", 2);
      sections.back().push_back(line.substr(2, gap - 2) + "=" + line.substr(line.find_first_not_of(' ', gap)));
    } else {
      sections.back().push_back(line);
    }
  }
  return sections;
}

// With a run against the expert, the figures of each opponent's runs stand apart, after all runs'.
TEST_F(HistoryCommandsTest, StatsShowEachOpponentsRunsApart) {
  MakeHistory();
  {
    THistoryStore store(path_, THistoryStore::TAccess::Keep);
    THistoryRun expert{{"2026-12-22T12:00:00.000Z", "1.0.0", std::nullopt, THistoryOpponent::Expert}};
    store.WriteHand(expert, Hand(0, TWinner::User, 30, 10, "a pair of twos", 60));
    store.WriteHand(expert, Hand(1, TWinner::Computer, 90, -30, "jack high", 10));
  }
  EXPECT_EQ(PrintHistoryStatistics(path_, out_, err_), 0);
  EXPECT_EQ(err_.str(), "");
  const auto sections = Sections(out_.str());
  ASSERT_EQ(sections.size(), 4u) << out_.str();
  struct TExpected {
    const char* Title;
    const char* Hands;
    const char* Net;
    const char* Best;
  };
  const TExpected expected[] = {
      {"All runs (3 runs)", "Hands=6", "Net result=-30", "Best hand held=two pair, kings and fives"},
      {"All runs against the classic computer (2 runs)", "Hands=4", "Net result=0",
       "Best hand held=two pair, kings and fives"},
      {"All runs against the expert (1 run)", "Hands=2", "Net result=-30", "Best hand held=a pair of twos"},
      {"Last run, against the expert", "Hands=2", "Net result=-30", "Best hand held=a pair of twos"},
  };
  for (std::size_t i = 0; i < sections.size(); ++i) {
    ASSERT_EQ(sections[i].size(), 11u) << i;
    EXPECT_EQ(sections[i][0], expected[i].Title);
    EXPECT_EQ(sections[i][1], expected[i].Hands) << expected[i].Title;
    EXPECT_EQ(sections[i][7], expected[i].Net) << expected[i].Title;
    EXPECT_EQ(sections[i][9], expected[i].Best) << expected[i].Title;
  }
}

TEST_F(HistoryCommandsTest, StatsOfNoHistoryYetSayNothingIsRecordedAndMakeNoFile) {
  EXPECT_EQ(PrintHistoryStatistics(path_, out_, err_), 0);
  EXPECT_EQ(out_.str(), "No hand has been recorded yet: there is no record of play at " + path_ + ".\n");
  EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(HistoryCommandsTest, AFileThatIsNoHistoryIsOneLineOfErrorAndStatusOne) {
  std::ofstream(path_) << "not a database, and long enough to be read as a header by SQLite........................";
  for (const bool exporting : {false, true}) {
    std::ostringstream out, err;
    const int status =
        exporting ? ExportHistory(path_, folder_ + "/hands.csv", out, err) : PrintHistoryStatistics(path_, out, err);
    const std::string said = err.str();
    EXPECT_EQ(status, 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(said.rfind("drawpoker: cannot read the record of play: ", 0), 0u) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  }
  EXPECT_FALSE(std::filesystem::exists(folder_ + "/hands.csv"));
  EXPECT_EQ(PrintHistoryStatistics(std::nullopt, out_, err_), 1);
  EXPECT_EQ(err_.str(), "drawpoker: no folder for the record of play: set XDG_DATA_HOME or HOME\n");
}

TEST_F(HistoryCommandsTest, ExportWritesOneLinePerHandAndSaysHowMany) {
  MakeHistory();
  const std::string csv = folder_ + "/hands.csv";
  EXPECT_EQ(ExportHistory(path_, csv, out_, err_), 0);
  EXPECT_EQ(out_.str(), "Wrote 4 hands to " + csv + ".\n");
  std::ifstream in(csv);
  std::string line;
  int lines = 0;
  while (std::getline(in, line)) ++lines;
  EXPECT_EQ(lines, 1 + 4);
  EXPECT_EQ(ExportHistory(path_, folder_ + "/missing/hands.csv", out_, err_), 1);
  EXPECT_NE(err_.str().find("Cannot create file"), std::string::npos) << err_.str();
}

// What --export does to each kind of thing its path may name, and what it says.
struct TExportTargetCase {
  const char* Name;
  // Makes what stands at the path before the export; returns the path to give --export.
  std::function<std::string(const std::string& folder, const std::string& record)> Make;
  const char* Said;  // the end of the summary line
  // Checks what stands there after it.
  std::function<void(const std::string& folder, const std::string& given)> Check;
};

constexpr const char* kFirstCsvLine = "run,run_started,opponent,hand,";

bool HoldsTheExport(const std::string& path) { return FileBytes(path).rfind(kFirstCsvLine, 0) == 0; }

struct stat StatusOf(const std::string& path, bool follow = true) {
  struct stat status {};
  EXPECT_EQ(follow ? stat(path.c_str(), &status) : lstat(path.c_str(), &status), 0) << path;
  return status;
}

TEST_F(HistoryCommandsTest, ExportFollowsLinksReplacesFilesWholeAndWritesIntoAnythingElse) {
  MakeHistory();
  const TExportTargetCase cases[] = {
      {"a new file", [](const std::string& folder, const std::string&) { return folder + "/new.csv"; }, ".",
       [](const std::string& folder, const std::string& given) {
         EXPECT_TRUE(HoldsTheExport(given));
         const mode_t mask = umask(0);
         umask(mask);
         EXPECT_EQ(StatusOf(given).st_mode & 07777, 0666 & ~mask);
         EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "a part file is left";
       }},
      {"a private file",
       [](const std::string& folder, const std::string&) {
         WriteFileBytes(folder + "/old.csv", "old");
         chmod((folder + "/old.csv").c_str(), 0600);
         return folder + "/old.csv";
       },
       ", replacing the file that was there.",
       [](const std::string&, const std::string& given) {
         EXPECT_TRUE(HoldsTheExport(given));
         EXPECT_EQ(StatusOf(given).st_mode & 07777, 0600u);
       }},
      {"a link to a file",
       [](const std::string& folder, const std::string&) {
         WriteFileBytes(folder + "/target.csv", "old");
         std::filesystem::create_symlink("target.csv", folder + "/link.csv");
         return folder + "/link.csv";
       },
       ", replacing the file that was there.",
       [](const std::string& folder, const std::string& given) {
         EXPECT_TRUE(S_ISLNK(StatusOf(given, false).st_mode));
         EXPECT_TRUE(HoldsTheExport(folder + "/target.csv"));
       }},
      {"a link to nothing yet",
       [](const std::string& folder, const std::string&) {
         std::filesystem::create_symlink(folder + "/later.csv", folder + "/dangling.csv");
         return folder + "/dangling.csv";
       },
       ".",
       [](const std::string& folder, const std::string& given) {
         EXPECT_TRUE(S_ISLNK(StatusOf(given, false).st_mode));
         EXPECT_TRUE(HoldsTheExport(folder + "/later.csv"));
       }},
      {"a file with another name",
       [](const std::string& folder, const std::string&) {
         WriteFileBytes(folder + "/one.csv", "old");
         std::filesystem::create_hard_link(folder + "/one.csv", folder + "/two.csv");
         return folder + "/one.csv";
       },
       ".",
       [](const std::string& folder, const std::string& given) {
         EXPECT_EQ(StatusOf(given).st_ino, StatusOf(folder + "/two.csv").st_ino);
         EXPECT_TRUE(HoldsTheExport(folder + "/two.csv"));
       }},
  };
  for (const TExportTargetCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTempFolder target;
    const std::string given = c.Make(target.Path(), path_);
    std::ostringstream out, err;
    EXPECT_EQ(ExportHistory(path_, given, out, err), 0);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(out.str(), "Wrote 4 hands to " + given + c.Said + "\n");
    c.Check(target.Path(), given);
  }
}

// A FIFO is written into, as a shell's redirection would: the reader gets the whole export.
TEST_F(HistoryCommandsTest, ExportWritesIntoAFifo) {
  MakeHistory();
  const std::string fifo = folder_ + "/hands.fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  auto read = std::async(std::launch::async, [&fifo] { return FileBytes(fifo); });
  EXPECT_EQ(ExportHistory(path_, fifo, out_, err_), 0) << err_.str();
  EXPECT_EQ(read.get().rfind(kFirstCsvLine, 0), 0u);
  EXPECT_TRUE(S_ISFIFO(StatusOf(fifo).st_mode));
}

TEST_F(HistoryCommandsTest, ExportToStandardOutputWritesTheCsvAlone) {
  MakeHistory();
  EXPECT_EQ(ExportHistory(path_, "-", out_, err_), 0);
  EXPECT_EQ(err_.str(), "");
  const std::string csv = out_.str();
  EXPECT_EQ(csv.rfind(kFirstCsvLine, 0), 0u) << csv;
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 4);
  EXPECT_FALSE(std::filesystem::exists(folder_ + "/-"));
}

// Every refusal names its reason, and leaves what was there as it was.
TEST_F(HistoryCommandsTest, ExportRefusesTheRecordItselfAndSaysWhyNothingWasWritten) {
  MakeHistory();
  TSqliteDatabase holdsTheLog(path_, true, false);  // the log stays while a connection is open
  holdsTheLog.Execute("PRAGMA journal_mode = WAL; CREATE TABLE IF NOT EXISTS keep_log (x)");
  const std::string before = FileBytes(path_);
  std::filesystem::create_symlink(path_, folder_ + "/record-link");
  WriteFileBytes(folder_ + "/read-only.csv", "mine");
  chmod((folder_ + "/read-only.csv").c_str(), 0444);
  struct TRefusal {
    std::string Given;
    std::string Why;
  };
  const TRefusal refusals[] = {
      {path_, "is the record of play itself"},
      {folder_ + "/record-link", "is the record of play itself"},
      {path_ + "-wal", "is the record of play itself"},
      {folder_ + "/missing/hands.csv", std::strerror(ENOENT)},
      {folder_, std::strerror(EISDIR)},
      {folder_ + "/read-only.csv", std::strerror(EACCES)},
      {"/dev/full", std::strerror(ENOSPC)},
  };
  const TWithoutFileOverride asAnyUser;
  ASSERT_TRUE(asAnyUser.Works());
  for (const TRefusal& refusal : refusals) {
    SCOPED_TRACE(refusal.Given);
    std::ostringstream out, err;
    EXPECT_EQ(ExportHistory(path_, refusal.Given, out, err), 1);
    EXPECT_EQ(out.str(), "");
    const std::string said = err.str();
    EXPECT_NE(said.find(refusal.Why), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  }
  EXPECT_EQ(FileBytes(path_), before);
  EXPECT_EQ(FileBytes(folder_ + "/read-only.csv"), "mine");
  EXPECT_TRUE(S_ISCHR(StatusOf("/dev/full").st_mode));
  EXPECT_EQ(CountHands(path_), 4);
}

// Only a file that truly is not there is "nothing recorded yet"; anything else at the path, or a
// path that cannot be looked at, is one line of error and status 1, at once, with nothing made
// beside it.
TEST_F(HistoryCommandsTest, AHistoryThatIsNoRegularFileOrCannotBeReachedIsRefusedAtOnce) {
  const std::string fifo = folder_ + "/fifo.sqlite3";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string hidden = folder_ + "/hidden";
  std::filesystem::create_directory(hidden);
  chmod(hidden.c_str(), 0);
  struct TCase {
    std::string History;
    std::string Why;
  };
  const TCase cases[] = {
      {fifo, "is not a regular file"},
      {"/dev/zero", "is not a regular file"},
      {folder_, "is not a regular file"},
      {hidden + "/history.sqlite3", std::strerror(EACCES)},
      {folder_ + "/" + std::string(100000, 'h'), std::strerror(ENAMETOOLONG)},
  };
  const TWithoutFileOverride asAnyUser;
  ASSERT_TRUE(asAnyUser.Works());
  for (const TCase& c : cases) {
    for (const bool exporting : {false, true}) {
      SCOPED_TRACE(c.History.substr(0, 80) + (exporting ? " --export" : " --stats"));
      std::ostringstream out, err;
      const int status = exporting ? ExportHistory(c.History, folder_ + "/hands.csv", out, err)
                                   : PrintHistoryStatistics(c.History, out, err);
      const std::string said = err.str();
      EXPECT_EQ(status, 1);
      EXPECT_EQ(out.str(), "");
      EXPECT_NE(said.find(c.Why), std::string::npos) << said.substr(0, 200);
    }
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 2) << "something was made beside";
  EXPECT_FALSE(std::filesystem::exists("/dev/zero-journal"));
}

// Reading never writes: --stats and --export work wherever the file can be read, a folder that
// cannot be written included, and leave no log nor shared memory that was not there.
TEST_F(HistoryCommandsTest, ReadingWritesNothingBesideTheRecordAndNeedsNoWritableFolder) {
  MakeHistory();
  ASSERT_FALSE(std::filesystem::exists(path_ + "-wal"));
  const std::string before = FileBytes(path_);
  const std::string csv = temp_.File("elsewhere.csv");
  for (const bool readOnlyFolder : {false, true}) {
    SCOPED_TRACE(readOnlyFolder ? "a folder that cannot be written" : "a folder that can");
    TTempFolder kept;
    const std::string folder = kept.Path() + "/data";
    std::filesystem::create_directory(folder);
    const std::string record = folder + "/history.sqlite3";
    WriteFileBytes(record, before);
    if (readOnlyFolder) chmod(folder.c_str(), 0555);
    const TWithoutFileOverride asAnyUser;
    ASSERT_TRUE(asAnyUser.Works());
    std::ostringstream out, err;
    EXPECT_EQ(PrintHistoryStatistics(record, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("All runs (2 runs)"), std::string::npos) << out.str();
    EXPECT_EQ(ExportHistory(record, csv, out, err), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "something was made beside";
    EXPECT_EQ(FileBytes(record), before);
  }
}

}  // namespace
