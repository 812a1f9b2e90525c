// ToolsTest.cpp: layoutc, bmpcheck and tablebake given what is not their input: exit status and message.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/graphics/BmpCodec.h"
#include "platform/streaming/LayoutText.h"
#include "runtime/testing/FileBytes.h"

namespace {

namespace fs = std::filesystem;

struct TRun {
  int Status = -1;
  std::string Out;
  std::string Err;
};

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

class ToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(::testing::TempDir()) / ("drawpoker-tools-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  TRun Run(const std::string& tool, const std::vector<std::string>& args) {
    std::string command = Quoted(tool);
    for (const std::string& a : args) command += " " + Quoted(a);
    command += " >" + Quoted(dir_ / "out") + " 2>" + Quoted(dir_ / "err");
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), FileBytes(dir_ / "out"),
            FileBytes(dir_ / "err")};
  }

  fs::path Write(const std::string& name, const std::string& bytes) {
    fs::path file = dir_ / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }
  fs::path Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    return Write(name, std::string(bytes.begin(), bytes.end()));
  }
  // A file one byte larger than `limit`, holding nothing but zeros (sparse).
  fs::path Oversized(const std::string& name, std::size_t limit) {
    fs::path file = Write(name, std::string());
    fs::resize_file(file, limit + 1);
    return file;
  }

  // The table's layout with the first `from` after `after` replaced by `to`.
  static std::string TableWith(const std::string& after, const std::string& from, const std::string& to) {
    std::string text = FileBytes(TABLE_LAYOUT);
    const std::size_t at = text.find(from, text.find(after));
    if (at == std::string::npos) throw std::runtime_error("no " + from + " after " + after);
    return text.replace(at, from.size(), to);
  }

  fs::path dir_;
};

// Each tool with its input where a file is not: the reason, and status 1.
TEST_F(ToolsTest, InputThatIsNoFileOrTooLargeIsAClearError) {
  struct TTool {
    std::string Path;
    std::vector<std::string> Before;  // arguments before the input
    std::size_t Limit;
    std::string Prefix;  // what comes before the message; {in} stands for the input
  };
  const TTool tools[] = {{BMPCHECK, {}, kMaxBmpFileBytes, ""},
                         {LAYOUTC, {}, kMaxLayoutFileBytes, "{in}: "},
                         {LAYOUTC, {"--to-text"}, kMaxLayoutFileBytes, "{in}: "},
                         {TABLEBAKE, {}, kMaxLayoutFileBytes, "tablebake: "}};
  const std::string missing = (dir_ / "missing.bin").string();
  const std::string folder = (dir_ / "folder").string();
  fs::create_directory(folder);
  const std::string large = Oversized("large.bin", kMaxLayoutFileBytes).string();
  for (const TTool& tool : tools) {
    const std::string larger = Oversized("larger.bin", tool.Limit).string();
    const std::pair<std::string, std::string> cases[] = {
        {missing, "Cannot open file \"" + missing + "\": No such file or directory"},
        {folder, "Cannot read file \"" + folder + "\": not a regular file"},
        {"/dev/zero", "Cannot read file \"/dev/zero\": not a regular file"},
        {larger, "File \"" + larger + "\" is larger than " + std::to_string(tool.Limit) + " bytes"},
    };
    for (const auto& [input, message] : cases) {
      std::vector<std::string> args = tool.Before;
      args.push_back(input);
      if (tool.Path != BMPCHECK) args.push_back((dir_ / "result").string());
      const TRun run = Run(tool.Path, args);
      std::string prefix = tool.Prefix;
      if (prefix == "{in}: ") prefix = input + ": ";
      EXPECT_EQ(run.Status, 1) << tool.Path << " " << input;
      EXPECT_EQ(run.Err, prefix + message + "\n") << tool.Path << " " << input;
      EXPECT_EQ(run.Out, "") << tool.Path << " " << input;
    }
  }
  EXPECT_EQ(Run(BMPCHECK, {large}).Status, 1);  // not a picture, but read whole
}

// The table's layout with settings at or beyond what its properties take.
TEST_F(ToolsTest, TablebakeAnswersEveryLayoutWithABakedTableOrItsReadError) {
  struct TCase {
    std::string After, From, To;
    int Status;
    std::string Err;  // how the message starts
  };
  const TCase cases[] = {
      {"ClientWidth", "ClientWidth = 524", "ClientWidth = 4294967297", 1,
       "tablebake: Invalid value 4294967297 for property ClientWidth of TFormDrawPoker: outside 0..8192\n"},
      {"ClientHeight", "ClientHeight = 528", "ClientHeight = 20000", 1,
       "tablebake: Invalid value 20000 for property ClientHeight of TFormDrawPoker: outside 0..8192\n"},
      {"object Card1", "Left = 40", "Left = 2147483647", 1,
       "tablebake: Invalid value 2147483647 for property Left of TCard: outside -16777216..16777216\n"},
      {"object HemBtnDeal", "Width = 58", "Width = 100000", 1,
       "tablebake: Invalid value 100000 for property Width of THemisphereButton: outside 0..8192\n"},
      {"object HemBtnDeal", "BevelWidth = 2", "BevelWidth = 2147483647", 0, ""},
      {"object HemBtnDeal", "AttenControl = 1.0", "AttenControl = Inf", 0, ""},
      {"object Scroll", "Text = 'Text'", "Text = '" + std::string(300000, '8') + "'", 1,
       "tablebake: The ticker's text and panel need a picture "},
  };
  for (const TCase& c : cases) {
    const fs::path in = Write("table.bin", ObjectTextToBinary(TableWith(c.After, c.From, c.To)));
    const fs::path out = dir_ / "baked.bin";
    fs::remove(out);
    const TRun run = Run(TABLEBAKE, {in.string(), out.string()});
    EXPECT_EQ(run.Status, c.Status) << c.To.substr(0, 40);
    EXPECT_EQ(run.Err.substr(0, c.Err.size()), c.Err) << c.To.substr(0, 40);
    EXPECT_EQ(run.Err.empty(), c.Status == 0) << run.Err;
    EXPECT_EQ(fs::exists(out), c.Status == 0) << c.To.substr(0, 40);
  }
}

// A layout's text form that would outgrow what layoutc reads back is refused.
TEST_F(ToolsTest, LayoutcRefusesATextFormLargerThanItReads) {
  std::vector<std::uint8_t> deep{'T', 'P', 'F', '0', 1, 'A', 0, 1, 'X'};
  deep.insert(deep.end(), 63, 1);
  deep.insert(deep.end(), 600000, 8);
  deep.insert(deep.end(), 65, 0);
  const fs::path in = Write("deep.bin", deep);
  const TRun run = Run(LAYOUTC, {"--to-text", in.string(), (dir_ / "deep.txt").string()});
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err.rfind(in.string() + ": Stream read error: the text form grows beyond 67108864 bytes at offset ", 0),
            0u)
      << run.Err;
}

}  // namespace
