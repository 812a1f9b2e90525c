// SharedLibraryTest.cpp: a library loaded by name, its calls found, and the problems told.
#include <gtest/gtest.h>

#include <string>

#include "core/SharedLibrary.h"

namespace {

using TCosine = double (*)(double);

TEST(SharedLibrary, FindsCallsThatWork) {
  TSharedLibrary library("libm.so.6", "the maths library");
  TCosine cosine = nullptr;
  library.Find("cos", cosine);
  ASSERT_TRUE(library.Problem().empty()) << library.Problem();
  ASSERT_NE(cosine, nullptr);
  EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
}

TEST(SharedLibrary, AMissingLibraryIsNamedWithTheLoadersReason) {
  TSharedLibrary library("libnot-installed-anywhere.so.7", "the missing library");
  TCosine cosine = nullptr;
  library.Find("cos", cosine);
  EXPECT_EQ(cosine, nullptr);
  EXPECT_EQ(library.Problem().rfind("the missing library cannot be loaded: ", 0), 0u) << library.Problem();
  EXPECT_NE(library.Problem().find("libnot-installed-anywhere.so.7"), std::string::npos) << library.Problem();
}

TEST(SharedLibrary, TheFirstMissingCallIsNamedAndNothingAfterItIsFound) {
  TSharedLibrary library("libm.so.6", "the maths library");
  TCosine missing = nullptr;
  TCosine sine = nullptr;
  library.Find("no_such_call", missing).Find("sin", sine);
  EXPECT_EQ(library.Problem(), "libm.so.6 has no no_such_call");
  EXPECT_EQ(missing, nullptr);
  EXPECT_EQ(sine, nullptr) << "a library with a problem is closed again; nothing of it may be kept";
}

}  // namespace
