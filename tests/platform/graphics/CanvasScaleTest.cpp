// CanvasScaleTest.cpp: a canvas drawing at a zoom step: edges where the step puts them, shapes
// and text drawn at the device's pixels instead of enlarged, pictures enlarged or placed as made.
#include <gtest/gtest.h>

#include <string>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "tests/platform/graphics/MixedBlocks.h"

namespace {

TScale Step(const char* text) { return TScale::Parse(text).value(); }

// A surface of a 100 x 60 form drawn at `scale`, with a canvas for the control at (10, 5).
struct TScaledSurface {
  explicit TScaledSurface(TScale s) : scale(s), surface(s.Device(100), s.Device(60)), canvas(&surface) {
    canvas.SetTarget(&surface, {10, 5}, {10, 5, 90, 55}, scale);
  }
  TScale scale;
  TBitmap surface;
  TCanvas canvas;
};

TEST(CanvasScale, FilledRectanglesOfNeighboursMeetAtEveryStep) {
  for (const char* text : {"1.25", "1.5", "1.75", "2", "2.5", "3"}) {
    SCOPED_TRACE(text);
    TScaledSurface s(Step(text));
    s.surface.Canvas().Brush.Color = clWhite;
    s.surface.Canvas().FillRect({0, 0, s.surface.Width(), s.surface.Height()});
    // Three columns side by side in canvas coordinates, in three colours.
    const TColor colours[] = {clRed, clLime, clBlue};
    for (int i = 0; i < 3; ++i) {
      s.canvas.Brush.Color = colours[i];
      s.canvas.FillRect({i * 7, 0, i * 7 + 7, 10});
    }
    // Every device pixel of the 21 x 10 block has one of the three colours: no gap, and each
    // column is where the step puts its edges.
    for (int y = s.scale.Device(5); y < s.scale.Device(15); ++y)
      for (int x = s.scale.Device(10); x < s.scale.Device(31); ++x) {
        const int column = (s.scale.Form(x) - 10) / 7;
        ASSERT_EQ(s.surface.GetPixel(x, y), colours[column]) << x << "," << y;
      }
    EXPECT_EQ(s.surface.GetPixel(s.scale.Device(31), s.scale.Device(5)), clWhite);
    EXPECT_EQ(s.surface.GetPixel(s.scale.Device(10) - 1, s.scale.Device(5)), clWhite);
  }
}

TEST(CanvasScale, EllipsesAndTextAreDrawnAtTheDevicesPixelsNotEnlarged) {
  TScaledSurface s(Step("2"));
  s.surface.Canvas().Brush.Color = clGreen;
  s.surface.Canvas().FillRect({0, 0, 200, 120});
  s.canvas.Brush.Color = clYellow;
  s.canvas.Pen.Color = clGray;
  s.canvas.Ellipse(0, 0, 31, 31);
  const TRect ball{20, 10, 82, 72};
  for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
    EXPECT_TRUE(HasMixedBlocks(s.surface, ball, dx, dy)) << "alignment " << dx << "," << dy;

  s.canvas.Brush.Style = bsClear;
  s.canvas.Font.SetName("Arial");
  s.canvas.Font.SetHeight(-12);
  s.canvas.Font.SetColor(clBlack);
  const int width = s.canvas.TextWidth("Raise 20");
  s.canvas.TextOut(35, 10, "Raise 20");
  const TRect text{90, 30, 90 + 2 * width, 30 + 2 * s.canvas.TextHeight("Raise 20")};
  for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
    EXPECT_TRUE(HasMixedBlocks(s.surface, text, dx, dy)) << "alignment " << dx << "," << dy;
  // The text is measured at its own size, so the layout holds at every step.
  TBitmap plain(100, 60);
  plain.Canvas().Font = s.canvas.Font;
  EXPECT_EQ(width, plain.Canvas().TextWidth("Raise 20"));
}

TEST(CanvasScale, APictureOfTheFormsSizeIsEnlargedAndOneAtTheScaleIsPlacedAsItIs) {
  TScaledSurface s(Step("1.5"));
  TBitmap small(4, 2);
  small.Canvas().Brush.Color = clRed;
  small.Canvas().FillRect({0, 0, 2, 2});
  small.Canvas().Brush.Color = clBlue;
  small.Canvas().FillRect({2, 0, 4, 2});
  s.canvas.Draw(0, 0, small);
  // Form pixels 10..11 are red and 12..13 blue: device 15..17 red, 18..20 blue.
  EXPECT_EQ(s.surface.GetPixel(15, 8), clRed);
  EXPECT_EQ(s.surface.GetPixel(17, 8), clRed);
  EXPECT_EQ(s.surface.GetPixel(18, 8), clBlue);
  EXPECT_EQ(s.surface.GetPixel(20, 8), clBlue);
  EXPECT_EQ(s.surface.GetPixel(21, 8), clWhite);

  TBitmap device(3, 1);
  device.Canvas().Brush.Color = clLime;
  device.Canvas().FillRect({0, 0, 3, 1});
  s.canvas.DrawDevice(20, 20, device);
  const int x = Step("1.5").Device(30), y = Step("1.5").Device(25);
  EXPECT_EQ(s.surface.GetPixel(x, y), clLime);
  EXPECT_EQ(s.surface.GetPixel(x + 2, y), clLime);
  EXPECT_EQ(s.surface.GetPixel(x + 3, y), clWhite);
  EXPECT_EQ(s.surface.GetPixel(x, y + 1), clWhite);
}

TEST(CanvasScale, TheClipAndTheChangedAreasStayInTheFormsCoordinates) {
  TScaledSurface s(Step("1.25"));
  std::vector<TRect> changed;
  s.canvas.OnChange = [&](const TRect& rect) { changed.push_back(rect); };
  EXPECT_EQ(s.canvas.ClipRect(), (TRect{0, 0, 80, 50}));
  s.canvas.Brush.Color = clRed;
  s.canvas.FillRect({3, 3, 7, 9});
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0], (TRect{13, 8, 17, 14}));
  // Drawn through the device's pixels (a picture made at the scale, an ellipse, a line), the
  // change is still told in the form's coordinates, which is what the form presents.
  TBitmap device(s.scale.Device(10), s.scale.Device(10));
  changed.clear();
  s.canvas.DrawDevice(20, 20, device);
  s.canvas.Ellipse(40, 0, 50, 10);
  s.canvas.MoveTo(0, 40);
  s.canvas.LineTo(30, 40);
  ASSERT_EQ(changed.size(), 3u);
  EXPECT_EQ(changed[0], (TRect{30, 25, 40, 35}));
  EXPECT_EQ(changed[1], (TRect{50, 5, 60, 15}));
  EXPECT_EQ(changed[2].Top, 45);
  EXPECT_EQ(changed[2].Left, 10);
  EXPECT_LE(changed[2].Right, 41);
  // Nothing is drawn outside the control's clip, however far the rectangle reaches.
  s.canvas.FillRect({-20, -20, 200, 200});
  EXPECT_EQ(s.surface.GetPixel(s.scale.Device(10) - 1, s.scale.Device(20)), clWhite);
  EXPECT_EQ(s.surface.GetPixel(s.scale.Device(90), s.scale.Device(20)), clWhite);
  EXPECT_EQ(s.surface.GetPixel(s.scale.Device(90) - 1, s.scale.Device(55) - 1), clRed);
}

}  // namespace

// The layout measures text at its own size; at a step the glyphs come from the font at the
// scaled size, whose hinting and rounding can make them wider or taller. They must stay in the
// box the layout gave the text (its cell at 1x, mapped to the device), or the control clips
// them; only where the 1x glyphs run past their cell (a pixel of an overhang) may the scaled
// ones run past it as far, at the scale.
struct TTextCase {
  const char* Name;
  int Height;
  bool Bold;
};

// Draws `text` with its cell's top left at (20, 10) on a white surface at `scale`; the cell at
// 1x, and the box of every pixel the text changed.
struct TDrawnText {
  TDrawnText(TScale scale, const TTextCase& font, const char* text)
      : surface(scale.Device(400), scale.Device(60)), canvas(&surface) {
    canvas.SetTarget(&surface, {0, 0}, {0, 0, 400, 60}, scale);
    canvas.Brush.Style = bsClear;
    canvas.Font.SetName(font.Name);
    canvas.Font.SetHeight(font.Height);
    if (font.Bold) canvas.Font.SetStyle(fsBold);
    canvas.Font.SetColor(clBlack);
    cell = {20, 10, 20 + canvas.TextWidth(text), 10 + canvas.TextHeight(text)};
    canvas.TextOut(20, 10, text);
    for (int y = 0; y < surface.Height(); ++y)
      for (int x = 0; x < surface.Width(); ++x)
        if (surface.GetPixel(x, y) != clWhite) ink = ink.Union({x, y, x + 1, y + 1});
  }
  TBitmap surface;
  TCanvas canvas;
  TRect cell{};
  TRect ink{};
};

TEST(CanvasScale, TextStaysInTheCellItWasMeasuredInAtEveryStep) {
  const TTextCase fonts[] = {{"Arial", -11, true},  {"Arial", -13, true},           {"MS Sans Serif", -11, false},
                             {"System", -13, true}, {"Arial", -21, true},           {"MS Sans Serif", -13, true},
                             {"Arial", -12, false}, {"Times New Roman", -16, false}};
  const char* texts[] = {"Bankroll: -120", "EQUAL HANDS SPLIT POT", "YOU WIN",  "changed 3",
                         "Raise 20",       "Computer wins 120",     "WWWWMMMM", "illlliiii",
                         "Pot: 1,230"};
  for (const TTextCase& font : fonts)
    for (const char* text : texts) {
      const TDrawnText plain(TScale(), font, text);
      const TRect& c = plain.cell;
      const auto past = [](int by) { return std::max(by, 0); };
      const int left = past(c.Left - plain.ink.Left), top = past(c.Top - plain.ink.Top);
      const int right = past(plain.ink.Right - c.Right), bottom = past(plain.ink.Bottom - c.Bottom);
      for (const char* step : {"1.25", "1.5", "1.75", "2", "2.5", "3", "3.5", "4"}) {
        SCOPED_TRACE(std::string(step) + " " + font.Name + " " + std::to_string(font.Height) + " " + text);
        const TScale s = Step(step);
        const TDrawnText scaled(s, font, text);
        ASSERT_EQ(scaled.cell, c);  // measured at its own size
        const TRect room{s.Device(c.Left) - s.Device(left), s.Device(c.Top) - s.Device(top),
                         s.Device(c.Right) + s.Device(right), s.Device(c.Bottom) + s.Device(bottom)};
        EXPECT_EQ(room.Intersect(scaled.ink), scaled.ink);
        // Fitted, not shrunk: the text still spans most of its cell.
        EXPECT_GE(scaled.ink.Width(), s.Device(plain.ink.Width()) * 3 / 4);
      }
    }
}
