// HemisphereImagesTest.cpp: the pixels of the round button's synthesised pictures.
//
// [SECTION] The pixels the look is defined by
// [SECTION] Bevel rings
// [SECTION] Geometry of the disks, the rings and the face pass
// [SECTION] Shading strength
// [SECTION] Caption
// [SECTION] Glyph
// [SECTION] Transparent face
// [SECTION] Guards and failures
#include "controls/hemibtn/HemisphereImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Numeric.h"
#include "platform/graphics/Canvas.h"
#include "tests/controls/hemibtn/PictureHelpers.h"

using namespace hemitest;

namespace {

struct TImages {
  TBitmap Up;
  TBitmap Down;
  TBitmap Mask;
};

std::unique_ptr<TImages> Build(const THemisphereAppearance& a) {
  auto images = std::make_unique<TImages>();
  BuildHemisphereImages(a, images->Up, images->Down, images->Mask);
  return images;
}

THemisphereAppearance Appearance(int w, int h) {
  THemisphereAppearance a;
  a.Width = w;
  a.Height = h;
  return a;
}

// A flat font colour that no shaded face or ring grey produces, drawn without
// antialiasing so text pixels can be told apart exactly.
TFont CaptionFont(TColor color = RGB(0x12, 0x34, 0x56)) {
  TFont f;
  f.SetName("Liberation Sans");
  f.SetHeight(-11);
  f.SetStyle(fsBold);
  f.SetColor(color);
  f.SetAntialiased(false);
  return f;
}

// Keeps copies of the work pictures a step hook was shown.
struct TWorkCopies {
  std::map<std::string, std::vector<std::uint32_t>> Pixels;
  void Keep(const std::string& name, const TBitmap* b) {
    if (b) Pixels[name] = PixelsOf(*b);
  }
};

double MeanGrey(const TBitmap& b, int x0, int y0, int x1, int y1) {
  double sum = 0;
  int count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const TColor c = b.GetPixel(x, y);
      if (c == clWhite || c == clBlack) continue;
      sum += GetRValue(c);
      ++count;
    }
  return count ? sum / count : 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// [SECTION] The pixels the look is defined by

TEST(HemisphereFace, BlueTableButtonCentreIsBrightUpAndDarkDown) {
  THemisphereAppearance a = Appearance(58, 56);
  a.FaceColor = clBlue;
  auto img = Build(a);
  EXPECT_EQ(img->Up.GetPixel(29, 28), RGB(0, 0, 255));
  EXPECT_EQ(img->Down.GetPixel(29, 28), RGB(0, 0, 108));

  // Red and green stay 0 over the whole face disk, in both pictures.
  auto face = Disk(58, 56, 2, 2, 56, 54);
  for (int y = 0; y < 56; ++y)
    for (int x = 0; x < 58; ++x) {
      if (!IsBlack(*face, x, y)) continue;
      for (const TBitmap* b : {&img->Up, &img->Down}) {
        const TColor c = b->GetPixel(x, y);
        ASSERT_EQ(GetRValue(c), 0) << x << "," << y;
        ASSERT_EQ(GetGValue(c), 0) << x << "," << y;
        ASSERT_GT(GetBValue(c), 0) << x << "," << y;
      }
    }
}

TEST(HemisphereFace, DefaultGreyButtonCentre) {
  auto img = Build(Appearance(25, 25));
  EXPECT_EQ(img->Up.GetPixel(13, 12), RGB(202, 202, 202));
  EXPECT_EQ(img->Down.GetPixel(13, 12), RGB(54, 54, 54));
}

TEST(HemisphereFace, UpperLeftBrighterUpAndDarkerDown) {
  auto img = Build(Appearance(58, 56));
  const TColor upperLeftUp = img->Up.GetPixel(15, 14);
  const TColor lowerRightUp = img->Up.GetPixel(43, 42);
  EXPECT_GT(GetRValue(upperLeftUp), 128);
  EXPECT_LT(GetRValue(lowerRightUp), 128);
  EXPECT_LT(GetRValue(img->Down.GetPixel(15, 14)), 128);
  EXPECT_GT(GetRValue(img->Down.GetPixel(43, 42)), 128);
}

TEST(HemisphereFace, SystemColourIsTakenFromItsRawBytes) {
  THemisphereAppearance a = Appearance(25, 25);
  a.FaceColor = clWindowText;  // 0xFF000008: red 8, green 0, blue 0 as raw bytes
  a.FaceShaded = false;
  auto img = Build(a);
  EXPECT_EQ(img->Up.GetPixel(13, 12), RGB(8, 0, 0));
}

// ---------------------------------------------------------------------------
// [SECTION] Bevel rings

TEST(HemisphereRing, GreysStayInRangeAndLightComesFromTheUpperLeft) {
  for (bool raised : {true, false}) {
    TBitmap ring(58, 56);
    DrawBevelRing(ring, 1, 1, 57, 55, 2, raised);
    int lo = 255, hi = 0, written = 0;
    for (std::uint32_t p : ring.Pixels()) {
      if (p == static_cast<std::uint32_t>(clWhite)) continue;
      ASSERT_TRUE(IsGrey(static_cast<TColor>(p)));
      lo = std::min(lo, GetRValue(static_cast<TColor>(p)));
      hi = std::max(hi, GetRValue(static_cast<TColor>(p)));
      ++written;
    }
    EXPECT_GT(written, 300);
    EXPECT_EQ(lo, 106);
    EXPECT_EQ(hi, 254);
    const double upperLeft = MeanGrey(ring, 0, 0, 29, 28);
    const double lowerRight = MeanGrey(ring, 29, 28, 58, 56);
    if (raised) {
      EXPECT_GT(upperLeft, 200);
      EXPECT_LT(lowerRight, 160);
    } else {
      EXPECT_LT(upperLeft, 160);
      EXPECT_GT(lowerRight, 200);
    }
  }
}

TEST(HemisphereRing, IsMirrorSymmetricInShapeAboutItsCentre) {
  TBitmap ring(58, 56);
  DrawBevelRing(ring, 1, 1, 57, 55, 2, true);
  // Centre (28.5, 27.5): column x mirrors to 57 - x, row y to 55 - y.
  for (int y = 0; y < 56; ++y)
    for (int x = 0; x < 58; ++x) {
      const bool here = ring.GetPixel(x, y) != clWhite;
      ASSERT_EQ(here, ring.GetPixel(57 - x, y) != clWhite) << x << "," << y;
      ASSERT_EQ(here, ring.GetPixel(x, 55 - y) != clWhite) << x << "," << y;
    }
}

TEST(HemisphereRing, BrushReachesTwoPixelsEachSideOfThePath) {
  // The path starts at (0, ry) = (0, 26.5), stamped at (0, 26); with brush
  // radius 2 the stamps of the first path points cover rows 0..4 of the middle
  // column, and by symmetry rows 51..55.
  TBitmap ring(58, 56);
  DrawBevelRing(ring, 1, 1, 57, 55, 2, true);
  for (int y = 0; y < 56; ++y) {
    const bool expected = y <= 4 || y >= 51;
    EXPECT_EQ(ring.GetPixel(29, y) != clWhite, expected) << y;
  }
}

TEST(HemisphereRing, RaisedAndLoweredAreMirrorImagesInGrey) {
  // Lowering negates the normal's tilt, which is the raised ring turned half way round.
  TBitmap raised(58, 56);
  TBitmap lowered(58, 56);
  DrawBevelRing(raised, 1, 1, 57, 55, 2, true);
  DrawBevelRing(lowered, 1, 1, 57, 55, 2, false);
  EXPECT_EQ(raised.GetPixel(8, 8), lowered.GetPixel(49, 47));
  EXPECT_NE(raised.GetPixel(8, 8), lowered.GetPixel(8, 8));
}

TEST(HemisphereRing, WritesOutsideThePictureAreDropped) {
  // A ring around the whole picture, partly outside it, must not fail.
  TBitmap ring(10, 10);
  DrawBevelRing(ring, -3, -3, 13, 13, 4, true);
  EXPECT_NE(PixelsOf(ring), PixelsOf(TBitmap(10, 10)));
}

// ---------------------------------------------------------------------------
// [SECTION] Geometry of the disks, the rings and the face pass

TEST(HemisphereGeometry, DefaultBevelDisksRingAndRowsVisited) {
  THemisphereAppearance a = Appearance(58, 56);
  a.FaceColor = clBlue;
  TWorkCopies seen;
  a.AfterStep = [&seen](int step, const THemisphereWorkPictures& w) {
    if (step == 3) {
      seen.Keep("bevel", w.BevelDisk);
      seen.Keep("face", w.FaceDisk);
    }
    if (step == 4) {
      seen.Keep("first", w.FirstRing);
      EXPECT_EQ(w.SecondRing, nullptr);
    }
    if (step == 5) seen.Keep("upface", w.UpFace);
  };
  auto img = Build(a);

  // Both disks are the filled ellipse (2, 2, 56, 54); the mask the whole box.
  EXPECT_EQ(seen.Pixels["bevel"], PixelsOf(*Disk(58, 56, 2, 2, 56, 54)));
  EXPECT_EQ(seen.Pixels["face"], PixelsOf(*Disk(58, 56, 2, 2, 56, 54)));
  EXPECT_EQ(PixelsOf(img->Mask), PixelsOf(*Disk(58, 56, 0, 0, 58, 56)));

  // The ring runs in the box (1, 1, 57, 55), lowered, and keeps only what lies
  // outside the bevel disk.
  TBitmap ring(58, 56);
  DrawBevelRing(ring, 1, 1, 57, 55, 2, false);
  auto bevel = Disk(58, 56, 2, 2, 56, 54);
  for (int y = 0; y < 56; ++y)
    for (int x = 0; x < 58; ++x) {
      const TColor expected = IsBlack(*bevel, x, y) ? clBlack : ring.GetPixel(x, y);
      ASSERT_EQ(static_cast<TColor>(seen.Pixels["first"][y * 58 + x]), expected) << x << "," << y;
    }

  // Rows j = 0..27 reach rows 1..55; row 0 is never visited. With fw = 56 the
  // middle row reaches columns 1..57, so column 0 stays white.
  const auto& upFace = seen.Pixels["upface"];
  const auto at = [&upFace](int x, int y) { return static_cast<TColor>(upFace[y * 58 + x]); };
  for (int x = 0; x < 58; ++x) EXPECT_EQ(at(x, 0), clWhite) << x;
  for (int y = 1; y < 56; ++y) EXPECT_NE(at(29, y), clWhite) << y;
  EXPECT_EQ(at(0, 28), clWhite);
  EXPECT_NE(at(1, 28), clWhite);
  EXPECT_NE(at(57, 28), clWhite);

  // In the result the face shows exactly inside the face disk, ring greys or
  // white outside it.
  for (int y = 0; y < 56; ++y)
    for (int x = 0; x < 58; ++x) {
      const TColor c = img->Up.GetPixel(x, y);
      if (IsBlack(*bevel, x, y))
        ASSERT_TRUE(GetRValue(c) == 0 && GetBValue(c) > 0) << x << "," << y;
      else
        ASSERT_TRUE(IsGrey(c) && GetRValue(c) >= 106) << x << "," << y;
    }
}

TEST(HemisphereGeometry, FacePassRowsAndColumnsFollowTheRings) {
  // Rows j = 0..floor((H - b x rings) / 2) reach rows 28 - j and 28 + j; the
  // middle row reaches columns 29 - n .. 29 + n with n = ceiling(fw / 2).
  struct TCase {
    int BevelWidth;
    THemisphereBevel Outer, Inner;
    int FirstRow, LastRow, FirstCol, LastCol;
  };
  const TCase cases[] = {
      {2, hbLowered, hbNone, 1, 55, 1, 57},    // rows 0..27 (row 28 has n = 0), fw 56
      {6, hbLowered, hbNone, 3, 53, 3, 55},    // rows 0..25, fw 52
      {3, hbLowered, hbRaised, 3, 53, 3, 55},  // two rings: rows 0..25, fw 52
      {2, hbNone, hbNone, 1, 55, 0, 57},       // no ring: fw 58 reaches column 0
  };
  for (const TCase& c : cases) {
    THemisphereAppearance a = Appearance(58, 56);
    a.BevelWidth = c.BevelWidth;
    a.BevelOuter = c.Outer;
    a.BevelInner = c.Inner;
    std::vector<std::uint32_t> upFace;
    a.AfterStep = [&upFace](int step, const THemisphereWorkPictures& w) {
      if (step == 5) upFace = PixelsOf(*w.UpFace);
    };
    Build(a);
    const auto written = [&upFace](int x, int y) { return upFace[static_cast<std::size_t>(y) * 58 + x] != 0xFFFFFFu; };
    for (int y = 0; y < 56; ++y)
      EXPECT_EQ(written(29, y), y >= c.FirstRow && y <= c.LastRow) << "b " << c.BevelWidth << " row " << y;
    for (int x = 0; x < 58; ++x)
      EXPECT_EQ(written(x, 28), x >= c.FirstCol && x <= c.LastCol) << "b " << c.BevelWidth << " column " << x;
  }
}

TEST(HemisphereGeometry, SquareDomeIsSymmetricAboutTheLightsDiagonal) {
  // The light comes equally from the left and from above, so on a square
  // button the shade at (x, y) is the shade at (y, x), odd sizes and even alike.
  for (int size : {25, 30, 31}) {
    THemisphereAppearance a = Appearance(size, size);
    a.BevelOuter = hbNone;
    a.FaceColor = RGB(90, 140, 200);
    auto img = Build(a);
    int compared = 0;
    for (const TBitmap* b : {&img->Up, &img->Down})
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
          if (b->GetPixel(x, y) == clWhite || b->GetPixel(y, x) == clWhite) continue;
          ASSERT_EQ(b->GetPixel(x, y), b->GetPixel(y, x)) << size << " at " << x << "," << y;
          ++compared;
        }
    EXPECT_GT(compared, size * size);
  }
}

TEST(HemisphereGeometry, NoBevelClipsNothing) {
  THemisphereAppearance a = Appearance(25, 25);
  a.BevelOuter = hbNone;
  TWorkCopies seen;
  a.AfterStep = [&seen](int step, const THemisphereWorkPictures& w) {
    if (step == 3) {
      seen.Keep("bevel", w.BevelDisk);
      seen.Keep("face", w.FaceDisk);
    }
    if (step == 4) {
      EXPECT_EQ(w.FirstRing, nullptr);
    }
    if (step == 6) seen.Keep("upface", w.UpFace);
  };
  auto img = Build(a);
  const auto whole = PixelsOf(*Disk(25, 25, 0, 0, 25, 25));
  EXPECT_EQ(seen.Pixels["bevel"], whole);
  EXPECT_EQ(seen.Pixels["face"], whole);
  EXPECT_EQ(PixelsOf(img->Mask), whole);
  // Nothing is cut: the up image is the face pass as it stands, with no black,
  // and the pass reaches the top and bottom rows (rows up to floor(H / 2)).
  EXPECT_EQ(PixelsOf(img->Up), seen.Pixels["upface"]);
  for (std::uint32_t p : img->Up.Pixels()) ASSERT_NE(p, 0u);
  EXPECT_NE(img->Up.GetPixel(12, 0), clWhite);
  EXPECT_NE(img->Up.GetPixel(12, 24), clWhite);
  EXPECT_EQ(img->Up.GetPixel(0, 0), clWhite);
}

TEST(HemisphereGeometry, BothBevelsMakeTwoRingsAroundASmallerFace) {
  THemisphereAppearance a = Appearance(58, 56);
  a.BevelOuter = hbLowered;
  a.BevelInner = hbRaised;
  a.BevelWidth = 3;
  a.FaceColor = clBlue;
  TWorkCopies seen;
  a.AfterStep = [&seen](int step, const THemisphereWorkPictures& w) {
    if (step == 4) {
      seen.Keep("bevel", w.BevelDisk);
      seen.Keep("face", w.FaceDisk);
      seen.Keep("first", w.FirstRing);
      seen.Keep("second", w.SecondRing);
    }
  };
  auto img = Build(a);
  auto bevel = Disk(58, 56, 3, 3, 55, 53);
  auto face = Disk(58, 56, 6, 6, 52, 50);
  EXPECT_EQ(seen.Pixels["bevel"], PixelsOf(*bevel));
  EXPECT_EQ(seen.Pixels["face"], PixelsOf(*face));
  ASSERT_EQ(seen.Pixels.count("second"), 1u);

  // The outer ring lives outside the bevel disk, the inner one between the disks.
  for (int y = 0; y < 56; ++y)
    for (int x = 0; x < 58; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * 58 + x;
      if (IsBlack(*bevel, x, y)) {
        ASSERT_EQ(seen.Pixels["first"][i], 0u) << x << "," << y;
      }
      if (IsBlack(*face, x, y) || !IsBlack(*bevel, x, y)) {
        ASSERT_EQ(seen.Pixels["second"][i], 0u) << x << "," << y;
      }
    }

  // The inner ring is raised (lit upper left), the outer lowered (lit lower right).
  auto innerZone = std::make_unique<TBitmap>(58, 56);
  auto outerZone = std::make_unique<TBitmap>(58, 56);
  for (int y = 0; y < 56; ++y)
    for (int x = 0; x < 58; ++x) {
      if (IsBlack(*bevel, x, y) && !IsBlack(*face, x, y)) innerZone->SetPixel(x, y, img->Up.GetPixel(x, y));
      if (!IsBlack(*bevel, x, y)) outerZone->SetPixel(x, y, img->Up.GetPixel(x, y));
    }
  EXPECT_GT(MeanGrey(*innerZone, 0, 0, 29, 28), MeanGrey(*innerZone, 29, 28, 58, 56));
  EXPECT_LT(MeanGrey(*outerZone, 0, 0, 29, 28), MeanGrey(*outerZone, 29, 28, 58, 56));
  // The face shows only inside the face disk.
  for (int y = 0; y < 56; ++y)
    for (int x = 0; x < 58; ++x) {
      const TColor c = img->Up.GetPixel(x, y);
      ASSERT_EQ(IsBlack(*face, x, y), GetRValue(c) == 0 && GetBValue(c) > 0) << x << "," << y;
    }
}

// The face rows a press is decided by are the face disk the synthesis draws, pixel for pixel,
// for the bevels of every kind and the device sizes of the table's buttons.
TEST(HemisphereGeometry, FaceRowsAreTheSynthesisedFaceDisk) {
  struct TCase {
    int W, H, BevelWidth;
    THemisphereBevel Outer, Inner;
  };
  for (const TCase& c :
       {TCase{58, 56, 2, hbLowered, hbNone}, TCase{73, 70, 2, hbLowered, hbNone}, TCase{101, 98, 3, hbLowered, hbNone},
        TCase{38, 37, 2, hbRaised, hbRaised}, TCase{53, 52, 3, hbNone, hbLowered}, TCase{30, 30, 2, hbNone, hbNone},
        TCase{3, 9, 1, hbNone, hbNone}}) {
    SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H) + " bevel " + std::to_string(c.BevelWidth) +
                 " outer " + std::to_string(c.Outer) + " inner " + std::to_string(c.Inner));
    THemisphereAppearance a = Appearance(c.W, c.H);
    a.BevelWidth = c.BevelWidth;
    a.BevelOuter = c.Outer;
    a.BevelInner = c.Inner;
    TBitmap faceDisk;
    a.AfterStep = [&faceDisk](int step, const THemisphereWorkPictures& w) {
      if (step == 3) faceDisk.Assign(*w.FaceDisk);
    };
    auto img = Build(a);
    const std::vector<THemisphereFaceRow> rows = HemisphereFaceRows(a);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.H));
    int faces = 0;
    for (int y = 0; y < c.H; ++y)
      for (int x = 0; x < c.W; ++x) {
        const THemisphereFaceRow& row = rows[static_cast<std::size_t>(y)];
        const bool inRow = x >= row.Left && x < row.Right;
        faces += inRow;
        ASSERT_EQ(inRow, IsBlack(faceDisk, x, y)) << x << "," << y;
      }
    EXPECT_GT(faces, 0);
  }
  // Bevels that meet in the middle leave no face at all.
  THemisphereAppearance a = Appearance(30, 30);
  a.BevelInner = hbRaised;
  a.BevelWidth = 8;
  EXPECT_TRUE(HemisphereFaceRows(a).empty());
}

TEST(HemisphereGeometry, BorderOutlineLiesOnTheFaceEdge) {
  THemisphereAppearance a = Appearance(58, 56);
  a.BorderStyle = bsSingle;
  a.BorderColor = RGB(1, 200, 3);
  auto img = Build(a);
  TBitmap outline(58, 56);
  outline.Canvas().Pen.Color = a.BorderColor;
  outline.Canvas().Brush.Style = bsClear;
  outline.Canvas().Ellipse(2, 2, 56, 54);
  int onOutline = 0;
  for (int y = 0; y < 56; ++y)
    for (int x = 0; x < 58; ++x) {
      const bool expected = outline.GetPixel(x, y) == a.BorderColor;
      onOutline += expected;
      ASSERT_EQ(img->Up.GetPixel(x, y) == a.BorderColor, expected) << x << "," << y;
      ASSERT_EQ(img->Down.GetPixel(x, y) == a.BorderColor, expected) << x << "," << y;
    }
  EXPECT_GT(onOutline, 100);
}

// ---------------------------------------------------------------------------
// [SECTION] Shading strength

TEST(HemisphereShading, FlatSettingsGiveIdenticalUpAndDown) {
  TFont font = CaptionFont();
  struct TCase {
    const char* Name;
    double Atten;
    bool Shaded;
  };
  for (const TCase& c : {TCase{"AttenControl 0", 0.0, true}, TCase{"FaceShaded false", 1.0, false}}) {
    THemisphereAppearance a = Appearance(58, 56);
    a.AttenControl = c.Atten;
    a.FaceShaded = c.Shaded;
    a.FaceColor = clYellow;
    a.Caption = "Call";
    a.Font = &font;
    a.BorderStyle = bsSingle;
    auto img = Build(a);
    EXPECT_EQ(PixelsOf(img->Up), PixelsOf(img->Down)) << c.Name;
    EXPECT_EQ(img->Up.GetPixel(20, 20), clYellow) << c.Name;
  }
}

TEST(HemisphereShading, NegativeAttenControlSwapsUpAndDown) {
  TFont font = CaptionFont();
  THemisphereAppearance a = Appearance(58, 56);
  a.FaceColor = clRed;
  a.Caption = "Fold";
  a.Font = &font;
  auto normal = Build(a);
  a.AttenControl = -1.0;
  auto reversed = Build(a);
  EXPECT_EQ(PixelsOf(reversed->Up), PixelsOf(normal->Down));
  EXPECT_EQ(PixelsOf(reversed->Down), PixelsOf(normal->Up));
  EXPECT_EQ(PixelsOf(reversed->Mask), PixelsOf(normal->Mask));
}

// Shading of any strength clamps each component at 0 or 255: an infinite or
// huge AttenControl lights the up face fully where the light falls and darkens
// it fully away from it (the down face the other way round), and NaN shades nothing.
TEST(HemisphereShading, AttenControlOfAnySizeClampsTheFace) {
  struct TCase {
    double Atten;
    TColor LitUp;
    TColor LitDown;
  };
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const TCase cases[] = {{kInf, clWhite, clBlack},
                         {1e300, clWhite, clBlack},
                         {-kInf, clBlack, clWhite},
                         {std::numeric_limits<double>::quiet_NaN(), clGray, clGray}};
  for (const TCase& c : cases) {
    THemisphereAppearance a = Appearance(58, 56);
    a.AttenControl = c.Atten;
    auto img = Build(a);
    // (15, 14) faces the light, (43, 42) faces away from it.
    EXPECT_EQ(img->Up.GetPixel(15, 14), c.LitUp) << c.Atten;
    EXPECT_EQ(img->Down.GetPixel(15, 14), c.LitDown) << c.Atten;
    EXPECT_EQ(img->Up.GetPixel(43, 42), c.LitDown) << c.Atten;
    EXPECT_EQ(img->Down.GetPixel(43, 42), c.LitUp) << c.Atten;
  }
}

// ---------------------------------------------------------------------------
// [SECTION] Caption

TEST(HemisphereCaption, CentringRoundsHalvesToEven) {
  struct TCase {
    int W, H, Tw, Th;
    TPoint Expected;
  };
  const TCase cases[] = {
      {30, 30, 21, 13, {4, 8}},    // 3.5 and 7.5 go to the even neighbours
      {30, 30, 23, 13, {2, 8}},    // 2.5 gives 2, not 3
      {30, 30, 20, 12, {4, 8}},    // exact
      {58, 56, 25, 13, {16, 20}},  // 15.5 gives 16, 20.5 gives 20
      {25, 25, 40, 30, {-8, -4}},  // wider than the button: -8.5 gives -8, -3.5 gives -4
  };
  for (const TCase& c : cases) {
    const TPoint p = HemisphereCaptionOrigin(c.W, c.H, c.Tw, c.Th);
    EXPECT_EQ(p, c.Expected) << c.W << "x" << c.H << " text " << c.Tw << "x" << c.Th;
  }
}

TEST(HemisphereCaption, DrawnAtTheCentredOriginOnBothFaces) {
  TFont font = CaptionFont();
  THemisphereAppearance a = Appearance(30, 30);
  a.BevelOuter = hbNone;
  a.Caption = "100";
  a.Font = &font;
  auto img = Build(a);

  // The same text drawn alone at the origin the formula gives.
  TBitmap reference(30, 30);
  reference.Canvas().Font = font;
  reference.Canvas().Brush.Style = bsClear;
  const int tw = reference.Canvas().TextWidth(a.Caption);
  const int th = reference.Canvas().TextHeight(a.Caption);
  const TPoint at = HemisphereCaptionOrigin(30, 30, tw, th);
  reference.Canvas().TextOut(at.X, at.Y, a.Caption);
  int textPixels = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) {
      const bool text = reference.GetPixel(x, y) == font.Color();
      textPixels += text;
      ASSERT_EQ(img->Up.GetPixel(x, y) == font.Color(), text) << x << "," << y;
      ASSERT_EQ(img->Down.GetPixel(x, y) == font.Color(), text) << x << "," << y;
    }
  EXPECT_GT(textPixels, 10);
}

TEST(HemisphereCaption, WiderThanTheFaceIsCutAtTheDiskEdge) {
  TFont font = CaptionFont();
  THemisphereAppearance a = Appearance(30, 30);
  a.Caption = "WWWWWWWW";
  a.Font = &font;
  auto img = Build(a);
  auto face = Disk(30, 30, 2, 2, 28, 28);
  int inside = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x)
      if (img->Up.GetPixel(x, y) == font.Color()) {
        ASSERT_TRUE(IsBlack(*face, x, y)) << x << "," << y;
        ++inside;
      }
  EXPECT_GT(inside, 0);
}

// ---------------------------------------------------------------------------
// [SECTION] Glyph

namespace {

// A strip of `cells` cells of w x h; pixel (x, y) of cell c is RGB(10 + x, 20 + y, 40 * c).
std::unique_ptr<TBitmap> Strip(int cells, int w, int h) {
  auto strip = std::make_unique<TBitmap>(cells * w, h);
  for (int c = 0; c < cells; ++c)
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) strip->SetPixel(c * w + x, y, RGB(10 + x, 20 + y, 40 * (c + 1)));
  return strip;
}

}  // namespace

TEST(HemisphereGlyph, CellIsCentredOnTheControl) {
  auto strip = Strip(3, 8, 4);
  for (int index : {1, 2, 3}) {
    THemisphereAppearance a = Appearance(30, 30);
    a.Glyph = strip.get();
    a.GlyphValid = true;
    a.NumGlyphs = 3;
    a.GlyphIndex = index;
    a.GlyphShaded = false;
    a.GlyphTransparent = false;
    a.FaceShaded = false;
    auto img = Build(a);
    // gx = floor(4 + X - 15): columns 11..18; gy = floor(2 + Y - 15): rows 13..16.
    for (int y = 12; y <= 17; ++y)
      for (int x = 10; x <= 19; ++x) {
        const bool inCell = x >= 11 && x <= 18 && y >= 13 && y <= 16;
        const TColor expected = inCell ? RGB(10 + (x - 11), 20 + (y - 13), 40 * index) : clGray;
        ASSERT_EQ(img->Up.GetPixel(x, y), expected) << "cell " << index << " at " << x << "," << y;
        ASSERT_EQ(img->Down.GetPixel(x, y), expected) << "cell " << index << " at " << x << "," << y;
      }
  }
}

// A layout may hold any GlyphIndex (it is checked against NumGlyphs only
// outside loading): a cell past the strip's end reads as outside the strip,
// however far past it lies.
TEST(HemisphereGlyph, ACellFarPastTheStripReadsAsOneJustPastIt) {
  auto strip = Strip(2, 8, 4);
  THemisphereAppearance a = Appearance(30, 30);
  a.Glyph = strip.get();
  a.GlyphValid = true;
  a.NumGlyphs = 2;
  a.GlyphIndex = 3;
  auto justPast = Build(a);
  for (int index : {1000, std::numeric_limits<int>::max()}) {
    a.GlyphIndex = index;
    auto img = Build(a);
    EXPECT_EQ(PixelsOf(img->Up), PixelsOf(justPast->Up)) << index;
    EXPECT_EQ(PixelsOf(img->Down), PixelsOf(justPast->Down)) << index;
  }
}

TEST(HemisphereGlyph, InvalidGlyphIsIgnored) {
  auto strip = Strip(1, 8, 4);
  THemisphereAppearance a = Appearance(30, 30);
  auto plain = Build(a);
  a.Glyph = strip.get();
  a.GlyphValid = false;
  EXPECT_EQ(PixelsOf(Build(a)->Up), PixelsOf(plain->Up));
}

TEST(HemisphereGlyph, NumGlyphsBelowOneIsOneCell) {
  auto strip = Strip(2, 8, 4);
  THemisphereAppearance a = Appearance(30, 30);
  a.Glyph = strip.get();
  a.GlyphValid = true;
  a.GlyphShaded = false;
  a.GlyphTransparent = false;
  a.NumGlyphs = 1;
  auto one = Build(a);
  for (int n : {0, -2}) {
    a.NumGlyphs = n;
    EXPECT_EQ(PixelsOf(Build(a)->Up), PixelsOf(one->Up)) << n;
  }
}

TEST(HemisphereGlyph, TransparentColourIsTheStripsBottomLeftPixel) {
  // Two 6 x 6 cells: magenta keys the strip at (0, 5); cell 2's own bottom-left
  // is cyan and still shows; magenta pixels of cell 2 show the face.
  TBitmap strip(12, 6);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 12; ++x) strip.SetPixel(x, y, (x + y) % 2 ? clFuchsia : clLime);
  strip.SetPixel(0, 5, clFuchsia);
  strip.SetPixel(6, 5, RGB(0, 255, 255));
  THemisphereAppearance a = Appearance(30, 30);
  a.Glyph = &strip;
  a.GlyphValid = true;
  a.NumGlyphs = 2;
  a.GlyphIndex = 2;
  a.GlyphShaded = false;
  a.FaceShaded = false;
  auto img = Build(a);
  // gx = floor(3 + X - 15): cell columns at X 12..17, rows likewise.
  for (int gy = 0; gy < 6; ++gy)
    for (int gx = 0; gx < 6; ++gx) {
      const TColor g = strip.GetPixel(6 + gx, gy);
      const TColor expected = g == clFuchsia ? clGray : g;
      ASSERT_EQ(img->Up.GetPixel(12 + gx, 12 + gy), expected) << gx << "," << gy;
    }
  EXPECT_EQ(img->Up.GetPixel(12, 17), RGB(0, 255, 255));

  a.GlyphTransparent = false;
  auto opaque = Build(a);
  EXPECT_EQ(opaque->Up.GetPixel(13, 12), clFuchsia);
}

TEST(HemisphereGlyph, ShadedGlyphFollowsTheLight) {
  TBitmap glyph(30, 30);
  glyph.Canvas().Brush.Color = RGB(100, 100, 100);
  glyph.Canvas().FillRect({0, 0, 30, 30});
  THemisphereAppearance a = Appearance(30, 30);
  a.Glyph = &glyph;
  a.GlyphValid = true;
  a.GlyphTransparent = false;
  a.FaceShaded = false;  // only the glyph is shaded
  auto img = Build(a);
  // u = v = 0 at (15, 15): k = K, so 100 + round(57.735...) = 158 up, 42 down.
  EXPECT_EQ(img->Up.GetPixel(15, 15), RGB(158, 158, 158));
  EXPECT_EQ(img->Down.GetPixel(15, 15), RGB(42, 42, 42));
}

TEST(HemisphereGlyph, MappedCellWrapsFromRimToRim) {
  // Pixel (x, y) of the 64 x 64 cell is RGB(x, y, 0); the face is pure blue.
  TBitmap glyph(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) glyph.SetPixel(x, y, RGB(x, y, 0));
  THemisphereAppearance a = Appearance(58, 56);
  a.BevelOuter = hbNone;
  a.FaceColor = clBlue;
  a.FaceShaded = false;
  a.Glyph = &glyph;
  a.GlyphValid = true;
  a.GlyphMapped = true;
  a.GlyphShaded = false;
  a.GlyphTransparent = false;
  auto img = Build(a);
  const auto isGlyph = [](TColor c) { return GetBValue(c) == 0; };

  // Centre: atan2(1, 0) = pi / 2 gives the middle of the cell.
  EXPECT_EQ(img->Up.GetPixel(29, 28), RGB(31, 31, 0));

  // Along the middle row the columns run from the left rim to the right rim.
  std::vector<int> columns;
  for (int x = 0; x < 58; ++x)
    if (const TColor c = img->Up.GetPixel(x, 28); isGlyph(c)) columns.push_back(GetRValue(c));
  ASSERT_GT(columns.size(), 50u);
  EXPECT_LE(columns.front(), 2);
  EXPECT_GE(columns.back(), 60);
  EXPECT_TRUE(std::is_sorted(columns.begin(), columns.end()));

  // Down the middle column the rows run from the top rim to the bottom rim.
  std::vector<int> rows;
  for (int y = 0; y < 56; ++y)
    if (const TColor c = img->Up.GetPixel(29, y); isGlyph(c)) rows.push_back(GetGValue(c));
  ASSERT_GT(rows.size(), 50u);
  EXPECT_LE(rows.front(), 2);
  EXPECT_GE(rows.back(), 60);
  EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end()));
}

// ---------------------------------------------------------------------------
// [SECTION] Transparent face

TEST(HemisphereTransparentFace, MaskOpensOverTheFaceDisk) {
  THemisphereAppearance a = Appearance(58, 56);
  a.FaceTransparent = true;
  auto img = Build(a);
  auto whole = Disk(58, 56, 0, 0, 58, 56);
  auto face = Disk(58, 56, 2, 2, 56, 54);
  for (int y = 0; y < 56; ++y)
    for (int x = 0; x < 58; ++x) {
      const bool opaque = IsBlack(*whole, x, y) && !IsBlack(*face, x, y);
      ASSERT_EQ(IsBlack(img->Mask, x, y), opaque) << x << "," << y;
    }
  // The rings still show in the pictures.
  EXPECT_TRUE(IsGrey(img->Up.GetPixel(1, 28)));
}

TEST(HemisphereTransparentFace, CaptionAndGlyphStayOpaque) {
  TFont font = CaptionFont();
  TBitmap glyph(4, 4);
  glyph.Canvas().Brush.Color = clRed;
  glyph.Canvas().FillRect({0, 0, 4, 4});
  THemisphereAppearance a = Appearance(58, 56);
  a.FaceTransparent = true;
  a.Caption = "Raise";
  a.Font = &font;
  a.Glyph = &glyph;
  a.GlyphValid = true;
  a.GlyphTransparent = false;
  auto img = Build(a);
  TBitmap reference(58, 56);
  reference.Canvas().Font = font;
  reference.Canvas().Brush.Style = bsClear;
  const TPoint at = HemisphereCaptionOrigin(58, 56, reference.Canvas().TextWidth(a.Caption),
                                            reference.Canvas().TextHeight(a.Caption));
  reference.Canvas().TextOut(at.X, at.Y, a.Caption);
  auto face = Disk(58, 56, 2, 2, 56, 54);
  int textPixels = 0;
  for (int y = 0; y < 56; ++y)
    for (int x = 0; x < 58; ++x) {
      if (!IsBlack(*face, x, y)) continue;
      const bool text = reference.GetPixel(x, y) == font.Color();
      const bool glyphPixel = x >= 27 && x <= 30 && y >= 26 && y <= 29;  // floor(2 + X - 29) in 0..3
      textPixels += text;
      ASSERT_EQ(IsBlack(img->Mask, x, y), text || glyphPixel) << x << "," << y;
    }
  EXPECT_GT(textPixels, 10);
}

// ---------------------------------------------------------------------------
// [SECTION] Guards and failures

TEST(HemisphereGuard, SizesBelowTwoLeaveThePicturesUntouched) {
  const std::pair<int, int> sizes[] = {{1, 25}, {25, 1}, {0, 0}, {-4, 30}, {1, 1}};
  for (auto [w, h] : sizes) {
    TImages img;
    for (TBitmap* b : {&img.Up, &img.Down, &img.Mask}) {
      b->SetSize(3, 2);
      b->SetPixel(1, 1, clRed);
    }
    BuildHemisphereImages(Appearance(w, h), img.Up, img.Down, img.Mask);
    for (TBitmap* b : {&img.Up, &img.Down, &img.Mask}) {
      EXPECT_EQ(b->Width(), 3) << w << "x" << h;
      EXPECT_EQ(b->Height(), 2) << w << "x" << h;
      EXPECT_EQ(b->GetPixel(1, 1), clRed) << w << "x" << h;
    }
  }
  // Two pixels is enough to build.
  auto small = Build(Appearance(2, 2));
  EXPECT_EQ(small->Mask.Width(), 2);
}

// A bevel wider than the button covers it with rings whatever its width: it
// is drawn as one as wide as the button's larger side, at once and in no more
// memory than the pictures take, rather than with a brush of its own width.
TEST(HemisphereGuard, ABevelWiderThanTheButtonIsDrawnAsWideAsItsLargerSide) {
  struct TCase {
    int W;
    int H;
    THemisphereBevel Inner;
  };
  constexpr int kLimit = std::numeric_limits<int>::max();
  for (const TCase& c : {TCase{25, 25, hbNone}, TCase{58, 56, hbRaised}, TCase{12, 40, hbLowered}}) {
    THemisphereAppearance a = Appearance(c.W, c.H);
    a.BevelInner = c.Inner;
    a.BorderStyle = bsSingle;
    const int side = std::max(c.W, c.H);
    for (int sign : {1, -1}) {
      a.BevelWidth = sign * side;
      auto widest = Build(a);
      for (int width : {side + 1, 1000, 100000, kLimit}) {
        a.BevelWidth = sign * width;
        auto img = Build(a);
        EXPECT_EQ(PixelsOf(img->Up), PixelsOf(widest->Up)) << c.W << "x" << c.H << " " << a.BevelWidth;
        EXPECT_EQ(PixelsOf(img->Down), PixelsOf(widest->Down)) << c.W << "x" << c.H << " " << a.BevelWidth;
        EXPECT_EQ(PixelsOf(img->Mask), PixelsOf(widest->Mask)) << c.W << "x" << c.H << " " << a.BevelWidth;
      }
    }
  }
}

TEST(HemisphereGuard, WorkPicturesAreReleasedWhenAStepFails) {
  for (int failing = 2; failing <= 7; ++failing) {
    THemisphereAppearance a = Appearance(58, 56);
    a.BevelInner = hbRaised;  // both rings, so all seven work pictures exist
    int aliveAtFailure = -1;
    a.AfterStep = [failing, &aliveAtFailure](int step, const THemisphereWorkPictures&) {
      if (step != failing) return;
      aliveAtFailure = HemisphereWorkPicturesAlive();
      throw std::runtime_error("injected");
    };
    TImages img;
    EXPECT_THROW(BuildHemisphereImages(a, img.Up, img.Down, img.Mask), std::runtime_error) << failing;
    EXPECT_EQ(aliveAtFailure, failing < 4 ? 5 : 7) << failing;
    EXPECT_EQ(HemisphereWorkPicturesAlive(), 0) << failing;
  }
}

TEST(HemisphereGuard, SynthesisIsDeterministic) {
  TFont font = CaptionFont();
  THemisphereAppearance a = Appearance(58, 56);
  a.FaceColor = clLime;
  a.Caption = "Draw";
  a.Font = &font;
  a.BevelInner = hbRaised;
  a.BorderStyle = bsSingle;
  auto first = Build(a);
  // Building again over pictures that already hold something gives the same pixels.
  BuildHemisphereImages(a, first->Up, first->Down, first->Mask);
  auto second = Build(a);
  EXPECT_EQ(PixelsOf(first->Up), PixelsOf(second->Up));
  EXPECT_EQ(PixelsOf(first->Down), PixelsOf(second->Down));
  EXPECT_EQ(PixelsOf(first->Mask), PixelsOf(second->Mask));
}

TEST(HemisphereGuard, RingAndFaceRoundingMatchesThePlatformsRounding) {
  // The synthesis rounds with its own branch-free half-to-even; the results
  // must be the platform's. Compared through the pictures: a flat face of
  // every grey level shaded by k values whose products land on halves.
  for (int level : {1, 2, 3, 127, 128, 200, 255}) {
    THemisphereAppearance a = Appearance(25, 25);
    a.BevelOuter = hbNone;
    a.FaceColor = RGB(level, level, level);
    a.AttenControl = 0.5 / level / 0.5773502692;  // k = 0.5 / level at the centre: c x k = 0.5
    auto img = Build(a);
    const double k = (0.5773502692 * 1.0) * a.AttenControl;
    const int expectedUp = std::clamp<int>(static_cast<int>(RoundHalfEven(level * k)) + level, 0, 255);
    const int expectedDown = std::clamp<int>(static_cast<int>(RoundHalfEven(level * -k)) + level, 0, 255);
    EXPECT_EQ(GetRValue(img->Up.GetPixel(13, 12)), expectedUp) << level;
    EXPECT_EQ(GetRValue(img->Down.GetPixel(13, 12)), expectedDown) << level;
  }
}
