// CardPicturesKeptTest.cpp: the card pictures drawn at a zoom's size, and how many of them are kept.
#include <gtest/gtest.h>

#include <string>

#include "app/CardArt.h"

namespace {

constexpr std::size_t Bytes(int width, int height) { return std::size_t(width) * std::size_t(height) * 4; }

std::string Face(int i) { return "H" + std::to_string(i % 13 + 1); }

// At 1.5 a card is 106 x 144: a whole table's worth fits, and the count is the limit.
TEST(CardPicturesKept, SmallPicturesAreKeptATablesWorth) {
  TCardArt art;
  for (int i = 0; i < 13; ++i) ASSERT_NE(art.Picture(Face(i), 106, 144), nullptr);
  const TBitmap* back = art.Picture("STD1", 106, 144);
  EXPECT_EQ(art.KeptBytes(), TCardArt::kKept * Bytes(106, 144));
  // The back was kept through the faces asked after it.
  for (int i = 0; i < 3; ++i) art.Picture(Face(i), 106, 144);
  EXPECT_EQ(art.Picture("STD1", 106, 144), back);
  EXPECT_EQ(art.KeptBytes(), TCardArt::kKept * Bytes(106, 144));
}

// At 4 a card is 284 x 384 (436 kB): the bytes are the limit, and the last used stay.
TEST(CardPicturesKept, LargePicturesAreKeptWithinTheBytes) {
  TCardArt art;
  const TBitmap* back = art.Picture("STD1", 284, 384);
  for (int i = 0; i < 8; ++i) {
    ASSERT_NE(art.Picture(Face(i), 284, 384), nullptr);
    EXPECT_LE(art.KeptBytes(), TCardArt::kKeptBytes) << i;
    // The back, shown on five cards, is asked for between the faces.
    EXPECT_EQ(art.Picture("STD1", 284, 384), back) << i;
  }
  EXPECT_EQ(art.KeptBytes(), TCardArt::kKeptBytes / Bytes(284, 384) * Bytes(284, 384));
}

TEST(CardPicturesKept, APictureLargerThanTheBytesIsKeptAlone) {
  TCardArt art;
  art.Picture("STD1", 284, 384);
  ASSERT_NE(art.Picture("S1", 800, 1100), nullptr);
  EXPECT_EQ(art.KeptBytes(), Bytes(800, 1100));
  art.Picture("STD1", 284, 384);
  EXPECT_EQ(art.KeptBytes(), Bytes(284, 384));
}

TEST(CardPicturesKept, SizesTheGeneratorWillNotDrawKeepNothing) {
  TCardArt art;
  EXPECT_EQ(art.Picture("STD1", 7, 96), nullptr);
  EXPECT_EQ(art.Picture("STD1", 71, 4097), nullptr);
  EXPECT_EQ(art.Picture("NOSUCH", 106, 144), nullptr);
  EXPECT_EQ(art.KeptBytes(), 0u);
}

}  // namespace
