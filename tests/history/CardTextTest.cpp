// CardTextTest.cpp: card codes written and read back strictly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history/CardText.h"

namespace {

TEST(CardTextTest, CodesNameValueThenSuit) {
  const std::vector<THistoryCard> hand{{3, 11}, {0, 10}, {2, 5}, {1, 2}, {3, 0}};
  EXPECT_EQ(CardCodes(hand), "KH QS 7C 4D 2H");
  EXPECT_EQ(CardCodes(std::vector<THistoryCard>{{1, 8}, {0, 12}}), "TD AS");
  EXPECT_EQ(CardCodes(std::vector<THistoryCard>{}), "");
}

TEST(CardTextTest, HighFirstKeepsEqualValuesInTheirOrder) {
  const std::vector<THistoryCard> sorted{{0, 0}, {1, 3}, {2, 3}, {3, 9}, {0, 12}};
  EXPECT_EQ(CardCodesHighFirst(sorted), "AS JH 5D 5C 2S");
}

TEST(CardTextTest, ReadsBackWhatItWrites) {
  const std::vector<THistoryCard> ten{{0, 0}, {1, 1},  {2, 2},  {3, 3},  {0, 8},
                                      {1, 9}, {2, 10}, {3, 11}, {0, 12}, {1, 12}};
  EXPECT_EQ(ParseCardCodes(CardCodes(ten), 10), ten);
  EXPECT_EQ(ParseCardCodes("", 5), std::vector<THistoryCard>{});
}

TEST(CardTextTest, RejectsAnythingElse) {
  for (const std::string& text :
       std::vector<std::string>{"KH QS 7C 4D 2H 3S", "kh", "K", "KH ", " KH", "KH  QS", "KH,QS", "1H", "10H", "KX",
                                "KHQS", "KH\tQS", std::string("KH\0QS", 5)}) {
    EXPECT_FALSE(ParseCardCodes(text, 5)) << "accepted \"" << text << "\"";
  }
}

}  // namespace
