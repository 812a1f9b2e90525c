// ResourcePagesTest.cpp: built-in bytes let go from memory come back unchanged, and bytes the program
// writes are never let go.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <numeric>
#include <string>

#include "graphics/Resources.h"

namespace {

constexpr std::size_t kBuiltInWords = std::size_t{48} * 1024;  // 192 kB

constexpr std::uint32_t PatternWord(std::size_t i) { return static_cast<std::uint32_t>(i * 2654435761u + 1); }

constexpr std::array<std::uint32_t, kBuiltInWords> MakeBuiltIn() {
  std::array<std::uint32_t, kBuiltInWords> words{};
  for (std::size_t i = 0; i < words.size(); ++i) words[i] = PatternWord(i);
  return words;
}

// In the program file, as the embedded resources are.
alignas(4096) constexpr std::array<std::uint32_t, kBuiltInWords> kBuiltIn = MakeBuiltIn();
// In memory the program writes.
alignas(4096) std::array<std::uint8_t, std::size_t{3} * 4096> written;

const TResourceEntry kEntries[] = {
    {"TEST_PAGES_BUILT_IN", reinterpret_cast<const unsigned char*>(kBuiltIn.data()), sizeof kBuiltIn},
    {"TEST_PAGES_WRITTEN", written.data(), written.size()},
};

// Counted from the page tables (the status file's figure may lag behind).
long ResidentKb() {
  std::ifstream rollup("/proc/self/smaps_rollup");
  for (std::string line; std::getline(rollup, line);)
    if (line.rfind("Rss:", 0) == 0) return std::stol(line.substr(4));
  return -1;
}

unsigned long Sum(std::span<const std::uint8_t> bytes) { return std::accumulate(bytes.begin(), bytes.end(), 0ul); }

TEST(ResourcePagesTest, LetGoBytesReadBackUnchangedAndWrittenOnesAreKept) {
  RegisterResources(kEntries);
  for (std::size_t i = 0; i < written.size(); ++i) written[i] = static_cast<std::uint8_t>(255 - i % 251);
  const std::span<const std::uint8_t> builtIn = FindResource("TEST_PAGES_BUILT_IN");
  const unsigned long sum = Sum(builtIn);  // every page read, so resident

  const long before = ResidentKb();
  ReleaseResourcePages();
  const long after = ResidentKb();
  EXPECT_LE(after, before - 96) << "the built-in pages left memory: " << before << " -> " << after << " kB";

  for (std::size_t i = 0; i < kBuiltIn.size(); ++i)
    if (kBuiltIn[i] != PatternWord(i)) {
      ADD_FAILURE() << "word " << i << " changed";
      break;
    }
  EXPECT_EQ(Sum(builtIn), sum);
  for (std::size_t i = 0; i < written.size(); ++i)
    if (written[i] != static_cast<std::uint8_t>(255 - i % 251)) {
      ADD_FAILURE() << "written byte " << i << " lost";
      break;
    }
}

}  // namespace
