// HistoryCommandsTest.cpp: --stats and --export on a history with hands, on none, and on a file
// that is not a history: their output, their one line of error, their exit status.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/HistoryCommands.h"
#include "history/HistoryStore.h"
#include "runtime/testing/TempFolder.h"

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

}  // namespace
