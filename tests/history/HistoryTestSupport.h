// HistoryTestSupport.h: folders of their own, sample hands, raw SQL and file bytes for the history's tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "history/HandRecord.h"
#include "runtime/testing/FileBytes.h"
#include "runtime/testing/TempFolder.h"

// Root may write anything whatever the permissions say; while one of these lives the calling
// thread keeps to the permissions as any user does. Does nothing for other users.
class TKeepToPermissions {
 public:
  TKeepToPermissions();
  ~TKeepToPermissions();
  TKeepToPermissions(const TKeepToPermissions&) = delete;
  TKeepToPermissions& operator=(const TKeepToPermissions&) = delete;

 private:
  bool dropped_ = false;
  std::uint32_t saved_[2] = {0, 0};
};

// Runs SQL on the file with a connection of its own.
void ExecuteSql(const std::string& path, const std::string& sql);
std::int64_t QueryNumber(const std::string& path, const std::string& sql);
// Every row of a query, its columns joined by '|' (NULL as "NULL").
std::vector<std::string> QueryRows(const std::string& path, const std::string& sql);

// A hand that shows in every column: a bet, a raise and a call before the draw; then, when
// `drawn`, the draw, a pass and a bet, and the fold asked for; otherwise a fold before the draw
// (by `foldedBy`, or the user). Cards and the user's strength depend on `handNo`.
THandRecord SampleHand(std::int32_t handNo, TWinner winner, std::optional<TSide> foldedBy = std::nullopt,
                       std::int32_t bankroll = 0, bool drawn = true);
