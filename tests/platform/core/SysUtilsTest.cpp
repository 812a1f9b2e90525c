// SysUtilsTest.cpp: decimal conversion and the platform's error messages.
#include <gtest/gtest.h>

#include <string>

#include "core/SysUtils.h"

namespace {

TEST(IntToStrTest, PlainDecimal) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(-10), "-10");
  EXPECT_EQ(IntToStr(200), "200");
  EXPECT_EQ(IntToStr(-2147483648LL), "-2147483648");
}

TEST(StrToIntTest, AcceptsSignedDecimal) {
  EXPECT_EQ(StrToInt("0"), 0);
  EXPECT_EQ(StrToInt("42"), 42);
  EXPECT_EQ(StrToInt("-42"), -42);
  EXPECT_EQ(StrToInt("+42"), 42);
  EXPECT_EQ(StrToInt("2147483647"), 2147483647);
  EXPECT_EQ(StrToInt("-2147483648"), -2147483647 - 1);
}

TEST(StrToIntTest, RejectsAnythingElseNamingTheText) {
  for (const std::string text : {"", "+", "-", "abc", "12a", " 12", "12 ", "1.5", "+-5", "-+5", "++5", "--5",
                                 "2147483648", "-2147483649", "0x10"}) {
    try {
      StrToInt(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), "'" + text + "' is not a valid integer value");
    }
  }
}

TEST(ExceptionTest, MessagesNameWhatWasWrong) {
  EXPECT_EQ(EResNotFound("S13").Message(), "Resource S13 not found");
  EXPECT_EQ(EInvalidGraphic().Message(), "Bitmap image is not valid");
  EXPECT_EQ(EInvalidGraphic("truncated").Message(), "Bitmap image is not valid: truncated");
  EXPECT_EQ(EInvalidCast().Message(), "Invalid class typecast");
}

}  // namespace
