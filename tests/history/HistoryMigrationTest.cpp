// HistoryMigrationTest.cpp: a history of version 1 or 2 is brought up to date in place, or read as if
// it were, and an old file that cannot be brought up to date is left as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history/HistoryError.h"
#include "history/HistorySchema.h"
#include "history/HistoryStore.h"
#include "tests/history/HistoryTestSupport.h"

namespace {

using TRows = std::vector<std::string>;

// The tables of version 1 as that version made them, with two runs: one result of every kind.
const std::string kVersion1 = R"sql(
CREATE TABLE runs (id INTEGER PRIMARY KEY, started_at TEXT NOT NULL);
CREATE TABLE hands (
  id INTEGER PRIMARY KEY,
  run_id INTEGER NOT NULL REFERENCES runs (id),
  hand_no INTEGER NOT NULL,
  opener TEXT NOT NULL,
  user_cards TEXT NOT NULL,
  computer_cards TEXT NOT NULL,
  user_hand TEXT NOT NULL,
  pot INTEGER NOT NULL,
  result TEXT NOT NULL,
  bankroll INTEGER NOT NULL
);
PRAGMA application_id = 1148342379;
PRAGMA user_version = 1;
INSERT INTO runs VALUES (1, '2026-03-01T20:00:00Z'), (2, '2026-03-02T21:30:00Z');
INSERT INTO hands VALUES
  (1, 1, 0, 'computer', '2S 5D 9C JH KS', '3S 3D 8C TH AS', 'king high', 40, 'lost', -30),
  (2, 1, 1, 'user', '4S 4D 9C 9H KS', '3C 6D 8S TD QS', 'two pair, nines and fours', 60, 'won', 10),
  (3, 1, 2, 'computer', '2H 3H 7H 8H KH', '5C 6C 7D 8D 9S', 'king-high flush', 80, 'folded', -40),
  (4, 2, 0, 'computer', 'AS AD 4C 6H 9S', 'AC AH 4D 6S 9D', 'a pair of aces', 20, 'split', 0),
  (5, 2, 1, 'user', 'QS QD QC 2H 7S', '4C 5D 8S TD JS', 'three of a kind, queens', 50, 'computer folded', 30);
)sql";

void MakeVersion1(const std::string& path, const std::string& extra = "") { ExecuteSql(path, kVersion1 + extra); }

// The tables of version 2 as that version made them, with two runs of one hand each and an action.
const std::string kVersion2 = R"sql(
CREATE TABLE runs (
  id         INTEGER PRIMARY KEY,
  started_at TEXT NOT NULL,   -- UTC, ISO 8601
  version    TEXT,            -- the program's version; NULL for runs kept by version 1
  seed       INTEGER          -- the seed of the deals, when one was given
) STRICT;

CREATE TABLE hands (
  id                INTEGER PRIMARY KEY,
  run_id            INTEGER NOT NULL REFERENCES runs (id),
  hand_no           INTEGER NOT NULL CHECK (hand_no >= 0),  -- 0 for a run's first hand
  ended_at          TEXT,     -- UTC, ISO 8601; NULL for hands kept by version 1
  opener            TEXT NOT NULL CHECK (opener IN ('user', 'computer')),
  user_dealt        TEXT,     -- the ten cards dealt, hand then reserve; NULL from version 1
  computer_dealt    TEXT,
  user_discards     TEXT,     -- the cards thrown away; '' for none; NULL when there was no draw
  computer_discards TEXT,
  user_final        TEXT NOT NULL,  -- the five cards at the end
  computer_final    TEXT NOT NULL,
  user_hand         TEXT,     -- the final hands' names
  computer_hand     TEXT,
  user_strength     INTEGER,  -- the greater holds the better hand; NULL from version 1
  computer_strength INTEGER,
  pot               INTEGER NOT NULL,  -- before it was paid out
  winner            TEXT NOT NULL CHECK (winner IN ('user', 'computer', 'split')),
  folded_by         TEXT CHECK (folded_by IN ('user', 'computer')),
  bankroll          INTEGER NOT NULL,  -- the user's, once the pot was settled
  UNIQUE (run_id, hand_no)
) STRICT;

-- Everything the statistics read, in the order the hands were written: reading it instead of
-- the wide rows makes the statistics of a long history quick.
CREATE INDEX hands_results ON hands (id, run_id, winner, folded_by, pot, bankroll, user_strength);

CREATE TABLE actions (
  hand_id INTEGER NOT NULL REFERENCES hands (id) ON DELETE CASCADE,
  seq     INTEGER NOT NULL CHECK (seq >= 1),  -- the order they were taken in
  round   INTEGER NOT NULL CHECK (round IN (1, 2)),  -- before the draw, after it
  actor   TEXT NOT NULL CHECK (actor IN ('user', 'computer')),
  action  TEXT NOT NULL CHECK (action IN ('pass', 'bet', 'call', 'raise', 'fold')),
  amount  INTEGER NOT NULL,  -- what the action put into the pot
  pot     INTEGER NOT NULL,  -- the pot after it
  PRIMARY KEY (hand_id, seq)
) STRICT, WITHOUT ROWID;
PRAGMA application_id = 1148342379;
PRAGMA user_version = 2;
INSERT INTO runs VALUES (1, '2026-11-01T20:00:00.000Z', '1.4.0', NULL), (2, '2026-11-02T21:30:00.000Z', '1.4.0', 7);
INSERT INTO hands (id, run_id, hand_no, ended_at, opener, user_final, computer_final, user_hand, user_strength, pot,
                   winner, folded_by, bankroll) VALUES
  (1, 1, 0, '2026-11-01T20:01:00.000Z', 'computer', '2S 5D 9C JH KS', '3S 3D 8C TH AS', 'king high', 5, 40,
   'computer', NULL, -20),
  (2, 2, 0, '2026-11-02T21:31:00.000Z', 'user', '4S 4D 9C 9H KS', '3C 6D 8S TD QS', 'two pair, nines and fours', 900,
   30, 'user', 'computer', 10);
INSERT INTO actions VALUES (2, 1, 1, 'user', 'bet', 10, 30), (2, 2, 1, 'computer', 'fold', 0, 30);
)sql";

void MakeVersion2(const std::string& path, const std::string& extra = "") { ExecuteSql(path, kVersion2 + extra); }

// How a table's columns are declared: name, type, not null, default.
TRows ColumnsOf(const std::string& path, const std::string& table) {
  return QueryRows(path, "SELECT name, type, \"notnull\", dflt_value FROM pragma_table_info('" + table + "')");
}

std::vector<TStoredHand> StoredHands(THistoryStore& store) {
  std::vector<TStoredHand> hands;
  store.ForEachHand([&](const TStoredHand& hand) { hands.push_back(hand); });
  return hands;
}

// What version 1 kept of each hand, and how version 2 reads its result.
void ExpectVersion1Hands(THistoryStore& store) {
  const std::vector<TStoredHand> hands = StoredHands(store);
  ASSERT_EQ(hands.size(), 5u);
  struct TExpected {
    std::int64_t Run;
    TWinner Winner;
    std::optional<TSide> FoldedBy;
    std::int32_t Pot, Bankroll;
    std::string Name;
  };
  const TExpected expected[] = {
      {1, TWinner::Computer, std::nullopt, 40, -30, "king high"},
      {1, TWinner::User, std::nullopt, 60, 10, "two pair, nines and fours"},
      {1, TWinner::Computer, TSide::User, 80, -40, "king-high flush"},
      {2, TWinner::Split, std::nullopt, 20, 0, "a pair of aces"},
      {2, TWinner::User, TSide::Computer, 50, 30, "three of a kind, queens"},
  };
  for (std::size_t i = 0; i < hands.size(); ++i) {
    const TStoredHand& got = hands[i];
    EXPECT_EQ(got.Run, expected[i].Run) << i;
    EXPECT_FALSE(got.Complete) << i;
    EXPECT_EQ(got.Hand.Ended, "") << i;
    EXPECT_EQ(got.Hand.Winner, expected[i].Winner) << i;
    EXPECT_EQ(got.Hand.FoldedBy, expected[i].FoldedBy) << i;
    EXPECT_EQ(got.Hand.Pot, expected[i].Pot) << i;
    EXPECT_EQ(got.Hand.Bankroll, expected[i].Bankroll) << i;
    EXPECT_EQ(got.Hand.User.HandName, expected[i].Name) << i;
    EXPECT_TRUE(got.Hand.Actions.empty()) << i;
    EXPECT_FALSE(got.Hand.User.Discards) << i;
  }
  EXPECT_EQ(hands[0].Hand.User.Final[4], (THistoryCard{0, 11}));  // the king of spades
  EXPECT_EQ(hands[0].RunStarted, "2026-03-01T20:00:00Z");
}

TEST(HistoryMigrationTest, KeepingBringsVersion1UpToDateAndGoesOn) {
  TTempFolder folder;
  const std::string path = folder.File("h.sqlite3");
  MakeVersion1(path);
  {
    THistoryStore store(path, THistoryStore::TAccess::Keep);
    EXPECT_EQ(store.OpenedVersion(), 1);
    ExpectVersion1Hands(store);
    THistoryRun run{{"2026-12-22T09:00:00.000Z", "1.0.0", std::nullopt}};
    store.WriteHand(run, SampleHand(0, TWinner::User, std::nullopt, 60));
    EXPECT_EQ(run.Id, 3);
  }
  EXPECT_EQ(QueryNumber(path, "PRAGMA user_version"), kHistorySchemaVersion);
  EXPECT_EQ(QueryRows(path, "PRAGMA integrity_check"), TRows{"ok"});
  EXPECT_EQ(QueryRows(path, "PRAGMA foreign_key_check"), TRows{});
  EXPECT_EQ(QueryRows(path, "SELECT name FROM sqlite_schema WHERE name LIKE '%v1%'"), TRows{});
  EXPECT_EQ(QueryRows(path, "SELECT id, version FROM runs ORDER BY id"), (TRows{"1|NULL", "2|NULL", "3|1.0.0"}));
  THistoryStore again(path, THistoryStore::TAccess::Keep);
  EXPECT_EQ(again.OpenedVersion(), kHistorySchemaVersion);
  EXPECT_EQ(StoredHands(again).size(), 6u);
}

TEST(HistoryMigrationTest, Version1RowsThatDoNotFitLeaveTheFileAsItWas) {
  TTempFolder folder;
  const std::string path = folder.File("h.sqlite3");
  MakeVersion1(path,
               "INSERT INTO hands VALUES (6, 2, 2, 'user', '2S 3S 4S 5S 6S', '7D 8D 9D TD JD', 'x', 20, "
               "'abandoned', 30);");
  const std::string before = FileBytes(path);
  try {
    THistoryStore store(path, THistoryStore::TAccess::Keep);
    ADD_FAILURE() << "a version 1 hand with an unknown result was taken";
  } catch (const EHistoryError& error) {
    EXPECT_EQ(error.Fault(), THistoryFault::Damaged);
    EXPECT_NE(error.Message().find("cannot be brought up to date"), std::string::npos) << error.Message();
  }
  EXPECT_EQ(FileBytes(path), before);
}

TEST(HistoryMigrationTest, Version1RunsWerePlayedAgainstTheClassicComputer) {
  TTempFolder folder;
  const std::string path = folder.File("h.sqlite3");
  MakeVersion1(path);
  { THistoryStore store(path, THistoryStore::TAccess::Keep); }
  EXPECT_EQ(QueryRows(path, "SELECT id, opponent FROM runs ORDER BY id"), (TRows{"1|classic", "2|classic"}));
}

TEST(HistoryMigrationTest, KeepingGivesVersion2RunsTheClassicOpponentAndGoesOn) {
  TTempFolder folder;
  const std::string path = folder.File("h.sqlite3");
  const std::string fresh = folder.File("fresh.sqlite3");
  MakeVersion2(path);
  {
    THistoryStore store(path, THistoryStore::TAccess::Keep);
    EXPECT_EQ(store.OpenedVersion(), 2);
    THistoryRun run{{"2026-12-22T09:00:00.000Z", "1.5.0", std::nullopt, THistoryOpponent::Expert}};
    store.WriteHand(run, SampleHand(0, TWinner::User, std::nullopt, 60));
    EXPECT_EQ(run.Id, 3);
    const std::vector<TStoredHand> hands = StoredHands(store);
    ASSERT_EQ(hands.size(), 3u);
    EXPECT_EQ(hands[0].Opponent, THistoryOpponent::Classic);
    EXPECT_EQ(hands[1].Opponent, THistoryOpponent::Classic);
    EXPECT_EQ(hands[2].Opponent, THistoryOpponent::Expert);
    // What version 2 kept is all still there.
    EXPECT_EQ(hands[1].Hand.User.HandName, "two pair, nines and fours");
    EXPECT_EQ(hands[1].Hand.FoldedBy, TSide::Computer);
    EXPECT_EQ(hands[1].Hand.Actions.size(), 2u);
    EXPECT_EQ(hands[1].RunStarted, "2026-11-02T21:30:00.000Z");
  }
  EXPECT_EQ(QueryNumber(path, "PRAGMA user_version"), kHistorySchemaVersion);
  EXPECT_EQ(QueryRows(path, "PRAGMA integrity_check"), TRows{"ok"});
  EXPECT_EQ(QueryRows(path, "PRAGMA foreign_key_check"), TRows{});
  EXPECT_EQ(QueryRows(path, "SELECT id, version, seed, opponent FROM runs ORDER BY id"),
            (TRows{"1|1.4.0|NULL|classic", "2|1.4.0|7|classic", "3|1.5.0|NULL|expert"}));
  // The brought-up file's tables are declared as a new file's are.
  { THistoryStore made(fresh, THistoryStore::TAccess::Keep); }
  for (const char* table : {"runs", "hands", "actions"})
    EXPECT_EQ(ColumnsOf(path, table), ColumnsOf(fresh, table)) << table;
  THistoryStore again(path, THistoryStore::TAccess::Keep);
  EXPECT_EQ(again.OpenedVersion(), kHistorySchemaVersion);
  EXPECT_EQ(StoredHands(again).size(), 3u);
}

// Reading an older file finds its hands as that version kept them and changes not a byte.
TEST(HistoryMigrationTest, ReadingAnOlderVersionLeavesTheFileAsItIs) {
  struct TCase {
    int Version;
    void (*Make)(const std::string& path, const std::string& extra);
    void (*ExpectHands)(THistoryStore& store);
  };
  const TCase cases[] = {
      {1, MakeVersion1, ExpectVersion1Hands},
      {2, MakeVersion2,
       [](THistoryStore& store) {
         const std::vector<TStoredHand> hands = StoredHands(store);
         ASSERT_EQ(hands.size(), 2u);
         for (const TStoredHand& hand : hands) EXPECT_EQ(hand.Opponent, THistoryOpponent::Classic);
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE("version " + std::to_string(c.Version));
    TTempFolder folder;
    const std::string path = folder.File("h.sqlite3");
    c.Make(path, "");
    const std::string before = FileBytes(path);
    {
      THistoryStore store(path, THistoryStore::TAccess::Read);
      EXPECT_EQ(store.OpenedVersion(), c.Version);
      c.ExpectHands(store);
    }
    EXPECT_EQ(FileBytes(path), before);
  }
}

// An opponent that is no word of ours is a damaged file, told as one, on reading it.
TEST(HistoryMigrationTest, AnUnknownOpponentIsADamagedRun) {
  TTempFolder folder;
  const std::string path = folder.File("h.sqlite3");
  {
    THistoryStore store(path, THistoryStore::TAccess::Keep);
    THistoryRun run{{"2026-12-22T09:00:00.000Z", "1.5.0", std::nullopt}};
    store.WriteHand(run, SampleHand(0, TWinner::User, std::nullopt, 60));
  }
  ExecuteSql(path, "PRAGMA ignore_check_constraints = ON; UPDATE runs SET opponent = 'nobody';");
  THistoryStore store(path, THistoryStore::TAccess::Read);
  try {
    StoredHands(store);
    ADD_FAILURE() << "a run against an unknown opponent was read";
  } catch (const EHistoryError& error) {
    EXPECT_EQ(error.Fault(), THistoryFault::Damaged);
    EXPECT_NE(error.Message().find("an opponent"), std::string::npos) << error.Message();
  }
  // The statistics read the run's opponent too.
  EXPECT_THROW(store.ForEachResult(0, [](const THandOutcome&) {}), EHistoryError);
}

}  // namespace
