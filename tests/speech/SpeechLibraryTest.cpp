// SpeechLibraryTest.cpp: libspeechd loaded on demand, and the problems told when it cannot be.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "speech/SpeechLibrary.h"

namespace {

TEST(SpeechLibrary, TheInstalledOneHasEveryCall) {
  const TSpeechLibrary& library = TSpeechLibrary::Get();
  ASSERT_TRUE(library.Loaded()) << library.Problem;
  EXPECT_NE(library.Open, nullptr);
  EXPECT_NE(library.Say, nullptr);
  EXPECT_NE(library.Cancel, nullptr);
  EXPECT_NE(library.Close, nullptr);
  EXPECT_EQ(&TSpeechLibrary::Get(), &library) << "loaded once for the whole run";
}

struct TUnusable {
  const char* Name;
  const char* Soname;
  const char* Told;  // a part of the problem told
};

void PrintTo(const TUnusable& unusable, std::ostream* out) { *out << unusable.Name; }

class UnusableSpeechLibrary : public ::testing::TestWithParam<TUnusable> {};

TEST_P(UnusableSpeechLibrary, TellsWhyAndKeepsNoCall) {
  const TSpeechLibrary library = TSpeechLibrary::Load(GetParam().Soname);
  EXPECT_FALSE(library.Loaded());
  EXPECT_NE(library.Problem.find(GetParam().Told), std::string::npos) << library.Problem;
  EXPECT_EQ(library.Open, nullptr);
  EXPECT_EQ(library.Say, nullptr);
  EXPECT_EQ(library.Cancel, nullptr);
  EXPECT_EQ(library.Close, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableSpeechLibrary,
    ::testing::Values(TUnusable{"NotInstalled", "libspeechd-not-installed.so.9",
                                "cannot be loaded: libspeechd-not-installed.so.9"},
                      // A library that loads but is not libspeechd: the first call missing is named.
                      TUnusable{"AnotherLibrary", "libm.so.6", "libm.so.6 has no spd_open2"}),
    [](const ::testing::TestParamInfo<TUnusable>& info) { return std::string(info.param.Name); });

}  // namespace
