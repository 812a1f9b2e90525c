// RandomTest.cpp: the program's generator and the scripted source the other tests rely on.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "runtime/Random.h"
#include "runtime/testing/ScriptedRandom.h"

// Checks the generator behind Random and the ways to control it. SeedRandom restarts a repeatable
// sequence, FixRandomSeed keeps Randomize from disturbing it, and SetRandomSource puts another
// source in its place. TScriptedRandom is such a source: it installs itself when built, answers
// each draw from a list of range and result pairs, and throws when the draws do not match. The
// source is shared by the whole program, so a test that replaces it must put the generator back.
TEST(Random, DrawsStayInRangeAndReachEveryValue) {
  SeedRandom(7);
  for (int n : {1, 2, 3, 6, 52}) {
    std::array<int, 52> seen{};
    // With 52 values each is expected about 38 times, and the fixed seed makes the outcome the
    // same on every run.
    for (int k = 0; k < 2000; ++k) {
      const int r = Random(n);
      ASSERT_GE(r, 0);
      ASSERT_LT(r, n);
      ++seen[static_cast<std::size_t>(r)];
    }
    for (int v = 0; v < n; ++v) EXPECT_GT(seen[static_cast<std::size_t>(v)], 0) << "n " << n << " never gave " << v;
  }
}

TEST(Random, SameSeedRepeatsTheSequence) {
  std::array<int, 20> first{};
  std::array<int, 20> second{};
  SeedRandom(12345);
  for (int& r : first) r = Random(1000);
  SeedRandom(12345);
  for (int& r : second) r = Random(1000);
  EXPECT_EQ(first, second);
}

TEST(Random, AFixedSeedOutlastsRandomize) {
  const auto draws = [](bool randomizeBetween) {
    std::array<int, 8> values{};
    for (int& r : values) {
      // Called before every draw, so a Randomize that still took effect would restart the sequence
      // eight times.
      if (randomizeBetween) Randomize();  // as every card made for the table does
      r = Random(1000000);
    }
    return values;
  };
  FixRandomSeed(2024);
  const auto fixed = draws(true);
  FixRandomSeed(2024);
  EXPECT_EQ(draws(true), fixed);
  SeedRandom(2024);
  EXPECT_EQ(draws(false), fixed) << "a fixed seed must give the plain seeded sequence";
  FixRandomSeed(std::nullopt);
  SeedRandom(2024);
  EXPECT_NE(draws(true), fixed) << "once lifted, Randomize seeds from the clock again";
}

TEST(Random, ASourceTakesOverAndNullRestoresTheGenerator) {
  struct TConstant : TRandomSource {
    int Next(int n) override { return n - 1; }
  } constant;
  SeedRandom(99);
  // Taken first as the reference: after reseeding, the generator must still give this number once
  // the source has come and gone.
  const int expected = Random(1000);
  SeedRandom(99);
  EXPECT_EQ(SetRandomSource(&constant), nullptr);
  EXPECT_EQ(Random(10), 9);
  EXPECT_EQ(Random(3), 2);
  // Returns the source being replaced. `constant` is local to this test, so it must not stay
  // installed after the end.
  EXPECT_EQ(SetRandomSource(nullptr), &constant);
  EXPECT_EQ(Random(1000), expected) << "the source must not have consumed the generator's numbers";
}

TEST(ScriptedRandom, HandsOutTheScriptInOrder) {
  TScriptedRandom script({{6, 5}, {3, 0}, {52, 17}});
  EXPECT_EQ(Random(6), 5);
  EXPECT_EQ(Random(3), 0);
  EXPECT_EQ(Random(52), 17);
  EXPECT_NO_THROW(script.Verify());
}

TEST(ScriptedRandom, FailsOnADrawBeyondTheScript) {
  TScriptedRandom script({{6, 1}});
  Random(6);
  // The script's only entry is used up by the draw before.
  EXPECT_THROW(Random(6), std::logic_error);
}

TEST(ScriptedRandom, FailsOnADrawWithAnotherN) {
  TScriptedRandom script({{6, 1}});
  // The script expects a draw from 6, so asking for 3 fails even though its result, 1, would fit.
  EXPECT_THROW(Random(3), std::logic_error);
}

TEST(ScriptedRandom, VerifyFailsWhenDrawsAreLeft) {
  TScriptedRandom script({{6, 1}, {3, 2}});
  Random(6);
  EXPECT_THROW(script.Verify(), std::logic_error);
}

// Random(3) can give 0 to 2, so a scripted 3 is refused on construction, before any draw.
TEST(ScriptedRandom, RejectsAResultOutsideItsRange) { EXPECT_THROW(TScriptedRandom({{3, 3}}), std::logic_error); }

TEST(ScriptedRandom, UninstallsItselfAtTheEnd) {
  { TScriptedRandom script; }
  SeedRandom(5);
  // Were the empty script still installed, this draw would throw.
  const int a = Random(1000000);
  SeedRandom(5);
  EXPECT_EQ(Random(1000000), a);
}
