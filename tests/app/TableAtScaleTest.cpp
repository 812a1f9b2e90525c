// TableAtScaleTest.cpp: the whole table drawn at a zoom step: its cards, round buttons and
// ticker drawn at the device's pixels rather than enlarged, and its controls' places at every step.
#include <gtest/gtest.h>

#include <string>

#include "app/CardArt.h"
#include "app/Main.h"
#include "platform/backend/headless/HeadlessApp.h"
#include "tests/platform/graphics/MixedBlocks.h"

namespace {

TScale Step(const char* text) { return TScale::Parse(text).value(); }

// The device rectangle a control's bounds cover at a step.
TRect DeviceBox(const TControl& control, TScale scale) {
  const TRect r = control.BoundsRect();
  return {scale.Device(r.Left), scale.Device(r.Top), scale.Device(r.Right), scale.Device(r.Bottom)};
}

// The table after its first deal, on a screen that holds it at `scale`, zoomed to it, with the
// cards drawn by the generator at their size.
TFormDrawPoker& OpenAt(THeadlessApp& app, TScale scale) {
  TFormDrawPoker& form = app.CreateForm<TFormDrawPoker>();
  app.AdvanceBy(11 * 200 + 100);
  const int width = scale.Device(form.ClientWidth()), height = scale.Device(form.ClientHeight());
  app.Backend().SetScreen(Bounds(0, 0, width, height), {Bounds(0, 0, width, height), 0});
  app.Backend().SetWindowScale(app.MainWindow(), scale);
  app.AdvanceBy(20);
  return form;
}

class TableAt : public ::testing::Test {
 protected:
  void SetUp() override { TCardArt::Install(); }
  void TearDown() override { TCard::SetArtSource(nullptr); }
};

TEST_F(TableAt, TwoCardsAButtonAndTheTickerAreNoEnlargementsOfTheirPictures) {
  THeadlessApp app;
  TFormDrawPoker& form = OpenAt(app, Step("2"));
  const TBitmap& screen = app.Surface();
  ASSERT_EQ(screen.Width(), 1048);
  ASSERT_EQ(screen.Height(), 1056);
  const std::pair<const char*, const TControl*> parts[] = {
      {"the user's first card", form.FCardControls[1]},
      {"a computer's card", form.FCardControls[6]},
      {"the 200 chip (never hidden by the computer's bet, whatever the deal)", form.FChips[5]},
      {"the ticker", form.Scroll},
  };
  for (const auto& [name, control] : parts) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(control->Visible());
    for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
      EXPECT_TRUE(HasMixedBlocks(screen, DeviceBox(*control, Step("2")), dx, dy)) << "alignment " << dx << "," << dy;
  }
  // The card's corners are the table's, at the device's pixels too.
  const TRect card = DeviceBox(*form.FCardControls[1], Step("2"));
  EXPECT_EQ(screen.GetPixel(card.Left, card.Top), ColorToRGB(form.Color()));
  EXPECT_EQ(screen.GetPixel(card.Right - 1, card.Bottom - 1), ColorToRGB(form.Color()));
  EXPECT_EQ(screen.GetPixel(card.Left + 20, card.Top + 60), clWhite);  // the face's paper
}

// The cards are drawn at the size their box takes at the step, which at 1.25 and 1.75 differs
// by a pixel from place to place; the picture fills it, up to the outline on every side.
TEST_F(TableAt, ACardFillsItsDeviceBoxAtFractionalSteps) {
  for (const char* step : {"1.25", "1.75", "3"}) {
    SCOPED_TRACE(step);
    THeadlessApp app;
    TFormDrawPoker& form = OpenAt(app, Step(step));
    for (int position : {1, 2, 3, 4, 5}) {
      const TRect box = DeviceBox(*form.FCardControls[position], Step(step));
      const int middleX = (box.Left + box.Right) / 2, middleY = (box.Top + box.Bottom) / 2;
      EXPECT_EQ(app.Surface().GetPixel(box.Left, middleY), clBlack) << position;
      EXPECT_EQ(app.Surface().GetPixel(box.Right - 1, middleY), clBlack) << position;
      EXPECT_EQ(app.Surface().GetPixel(middleX, box.Top), clBlack) << position;
      EXPECT_EQ(app.Surface().GetPixel(middleX, box.Bottom - 1), clBlack) << position;
      EXPECT_EQ(app.Surface().GetPixel(box.Left - 1, middleY), ColorToRGB(form.Color())) << position;
      EXPECT_EQ(app.Surface().GetPixel(box.Right, middleY), ColorToRGB(form.Color())) << position;
    }
  }
}

// The layout stays in the table's own units, and the step maps every edge the same way: two
// controls apart at 1 are apart at every step, and each keeps its place in proportion.
TEST_F(TableAt, NoControlsOverlapAtAnyStep) {
  THeadlessApp app;
  TFormDrawPoker& form = OpenAt(app, Step("1"));
  for (std::optional<TScale> step = TScale(); step && step->Factor() <= 6; step = step->Next()) {
    SCOPED_TRACE(step->Text());
    for (int i = 0; i < form.ControlCount(); ++i)
      for (int j = i + 1; j < form.ControlCount(); ++j) {
        const TControl& a = *form.Controls(i);
        const TControl& b = *form.Controls(j);
        if (!a.BoundsRect().Intersect(b.BoundsRect()).IsEmpty()) continue;
        EXPECT_TRUE(DeviceBox(a, *step).Intersect(DeviceBox(b, *step)).IsEmpty()) << a.Name() << " and " << b.Name();
      }
  }
}

// Pointed at by the presented picture's pixels, as a player does: a click on the drawn rim of a
// chip's face chooses it, and one on the bevel ring just below the face does not, at both
// fractional steps, where the client pixels under those two say the opposite.
TEST_F(TableAt, AClickOnAChipsDrawnRimChoosesIt) {
  for (const char* step : {"1.25", "1.75"}) {
    SCOPED_TRACE(step);
    THeadlessApp app;
    TFormDrawPoker& form = OpenAt(app, Step(step));
    THemisphereButton& chip = *form.HemBtn200;  // never hidden by the computer's bet
    ASSERT_TRUE(chip.Visible());
    // The computer's opening may have made it the chosen chip already: its clicks are counted.
    int clicks = 0;
    const TNotifyEvent table = chip.OnClick;
    chip.OnClick = [&clicks, table](TObject* sender) {
      ++clicks;
      table(sender);
    };
    const TBitmap& screen = app.Surface();
    const TRect box = DeviceBox(chip, Step(step));
    const auto grey = [&screen](int x, int y) {
      const TColor c = screen.GetPixel(x, y);
      return GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c);
    };
    const auto face = [&](int x, int y) { return !grey(x, y) && screen.GetPixel(x, y) != ColorToRGB(form.Color()); };
    // The leftmost face pixel of the row above the middle, and the ring below the face's bottom
    // in the middle column.
    const int row = box.Top + box.Height() / 2 - 1, column = box.Left + box.Width() / 2;
    int rim = box.Left;
    while (rim < box.Right && !face(rim, row)) ++rim;
    int below = box.Bottom - 1;
    while (below > box.Top && !face(column, below - 1)) --below;
    ASSERT_LT(rim, box.Right);
    ASSERT_TRUE(grey(column, below));
    const TPoint ring{column, below};
    const TPoint rimFace{rim, row};
    for (const TPoint& p : {ring, rimFace}) {
      const TScale s = Step(step);
      const bool faceAt1x = chip.HitTest(s.Form(p.X) - chip.Left(), s.Form(p.Y) - chip.Top());
      ASSERT_NE(faceAt1x, p == rimFace) << p.X - box.Left << "," << p.Y - box.Top;
    }
    app.ClickPixel(ring.X, ring.Y);
    const int afterRing = clicks;
    EXPECT_EQ(afterRing, 0);
    app.ClickPixel(rimFace.X, rimFace.Y);
    EXPECT_EQ(clicks, afterRing + 1);
    EXPECT_EQ(chip.FaceColor(), clRed);
  }
}

}  // namespace
