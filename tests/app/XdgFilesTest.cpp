// XdgFilesTest.cpp: where the record of play is kept by the XDG rule, and that no home is made up.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/XdgFiles.h"

namespace {

namespace fs = std::filesystem;

TEST(HistoryPath, FollowsTheXdgRuleAndNeedsAHomeThatExists) {
  const std::string home = ::testing::TempDir();  // a folder that exists
  const std::string missing = home + "/no-such-home-folder";
  struct TCase {
    const char* xdg;
    const char* home;
    std::optional<fs::path> expected;
  };
  const TCase cases[] = {
      {"/x/data", home.c_str(), fs::path("/x/data/drawpoker/history.sqlite3")},
      {"/x/data", missing.c_str(), fs::path("/x/data/drawpoker/history.sqlite3")},  // the folder is made
      {"/x/data", nullptr, fs::path("/x/data/drawpoker/history.sqlite3")},
      {nullptr, home.c_str(), fs::path(home) / ".local/share/drawpoker/history.sqlite3"},
      {"", home.c_str(), fs::path(home) / ".local/share/drawpoker/history.sqlite3"},
      {"data", home.c_str(), fs::path(home) / ".local/share/drawpoker/history.sqlite3"},  // relative: ignored
      {nullptr, missing.c_str(), std::nullopt},
      {nullptr, nullptr, std::nullopt},
      {"data", "home/ann", std::nullopt},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(HistoryFilePath(c.xdg, c.home), c.expected)
        << "XDG_DATA_HOME=" << (c.xdg ? c.xdg : "(unset)") << " HOME=" << (c.home ? c.home : "(unset)");
  }
}

}  // namespace
