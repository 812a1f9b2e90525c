// HistoryTestSupport.cpp: the helpers of the history's tests.
#include "tests/history/HistoryTestSupport.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "history/SqliteDatabase.h"

namespace {

constexpr std::uint32_t kOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

bool Capabilities(__user_cap_data_struct (&data)[2]) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  return syscall(SYS_capget, &header, data) == 0;
}

bool SetCapabilities(__user_cap_data_struct (&data)[2]) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  return syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

TKeepToPermissions::TKeepToPermissions() {
  if (geteuid() != 0) return;
  __user_cap_data_struct data[2]{};
  if (!Capabilities(data)) throw std::runtime_error("cannot read the process's capabilities");
  saved_[0] = data[0].effective;
  data[0].effective &= ~kOverrides;
  if (!SetCapabilities(data)) throw std::runtime_error("cannot give up the file overrides");
  dropped_ = true;
}

TKeepToPermissions::~TKeepToPermissions() {
  if (!dropped_) return;
  __user_cap_data_struct data[2]{};
  if (Capabilities(data)) {
    data[0].effective = saved_[0];
    SetCapabilities(data);
  }
}

void ExecuteSql(const std::string& path, const std::string& sql) {
  TSqliteDatabase db(path, true, true);
  db.Execute(sql.c_str());
}

std::int64_t QueryNumber(const std::string& path, const std::string& sql) {
  TSqliteDatabase db(path, false, false);
  return db.QueryInteger(sql.c_str());
}

std::vector<std::string> QueryRows(const std::string& path, const std::string& sql) {
  TSqliteDatabase db(path, false, false);
  sqlite3_stmt* raw = nullptr;
  sqlite3_prepare_v2(db.Handle(), sql.c_str(), -1, &raw, nullptr);
  std::vector<std::string> rows;
  while (sqlite3_step(raw) == SQLITE_ROW) {
    std::string row;
    for (int column = 0; column < sqlite3_column_count(raw); ++column) {
      if (column) row += '|';
      const unsigned char* text = sqlite3_column_text(raw, column);
      row += text ? reinterpret_cast<const char*>(text) : "NULL";
    }
    rows.push_back(row);
  }
  sqlite3_finalize(raw);
  return rows;
}

namespace {

THistoryCard Card(std::uint8_t value, std::uint8_t suit) { return THistoryCard{suit, value}; }

}  // namespace

THandRecord SampleHand(std::int32_t handNo, TWinner winner, std::optional<TSide> foldedBy, std::int32_t bankroll,
                       bool drawn) {
  THandRecord hand;
  char ended[32];
  std::snprintf(ended, sizeof ended, "2026-12-22T10:%02d:%02d.000Z", handNo / 60 % 60, handNo % 60);
  hand.Ended = ended;
  hand.HandNo = handNo;
  hand.Opener = handNo % 2 == 0 ? TSide::Computer : TSide::User;
  const auto value = [&](int i) { return static_cast<std::uint8_t>((handNo + i) % 13); };
  for (int i = 0; i < 10; ++i) {
    hand.User.Dealt[static_cast<std::size_t>(i)] = Card(value(i), 0);
    hand.Computer.Dealt[static_cast<std::size_t>(i)] = Card(value(i), 3);
  }
  for (int i = 0; i < 5; ++i) {
    hand.User.Final[static_cast<std::size_t>(i)] = Card(value(i + 5), 1);
    hand.Computer.Final[static_cast<std::size_t>(i)] = Card(value(i + 5), 2);
  }
  hand.User.HandName = "two pair, kings and fives";
  hand.Computer.HandName = "queen high";
  hand.User.Strength = 2000 + static_cast<std::uint32_t>(handNo);
  hand.Computer.Strength = 100;
  hand.Actions = {{1, TSide::Computer, THistoryActionKind::Bet, 20, 40},
                  {1, TSide::User, THistoryActionKind::Raise, 40, 80},
                  {1, TSide::Computer, THistoryActionKind::Call, 20, 100}};
  if (!drawn) {
    hand.Actions.push_back({1, foldedBy.value_or(TSide::User), THistoryActionKind::Fold, 0, 100});
  } else {
    hand.User.Discards = std::vector<THistoryCard>{hand.User.Dealt[1], hand.User.Dealt[3]};
    hand.Computer.Discards = std::vector<THistoryCard>{};
    hand.Actions.push_back({2, TSide::Computer, THistoryActionKind::Pass, 0, 100});
    hand.Actions.push_back({2, TSide::User, THistoryActionKind::Bet, 50, 150});
    if (foldedBy) hand.Actions.push_back({2, *foldedBy, THistoryActionKind::Fold, 0, 150});
  }
  hand.Pot = hand.Actions.back().Pot;
  hand.Winner = winner;
  hand.FoldedBy = foldedBy;
  hand.Bankroll = bankroll;
  return hand;
}
