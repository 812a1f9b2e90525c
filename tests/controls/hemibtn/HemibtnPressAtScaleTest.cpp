// HemibtnPressAtScaleTest.cpp: THemisphereButton pressed at fractional zoom steps, decided at the device pixel.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "controls/hemibtn/Hemibtn.h"
#include "platform/ui/Form.h"

namespace {

constexpr TColor kTable = clGreen;
// A flat face of a colour no ring grey, caption or table pixel has: where the surface shows it,
// the face is drawn.
constexpr TColor kFace = clRed;

TScale Step(const char* text) { return TScale::Parse(text).value(); }

// Round buttons at their places on the table: two of the 58 x 56 action buttons and two of
// the 30 x 30 chips, whose device boxes differ by a pixel from place to place.
struct TButtonPlace {
  const char* Name;
  int Left, Top, Width, Height;
};
constexpr TButtonPlace kDeal{"Deal", 38, 170, 58, 56};
constexpr TButtonPlace kFold{"Fold", 427, 385, 58, 56};
constexpr TButtonPlace kChip10{"chip 10", 59, 392, 30, 30};
constexpr TButtonPlace kChip20{"chip 20", 122, 392, 30, 30};

class PressAtScale : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = std::make_unique<TForm>(nullptr);
    form_->SetClientWidth(524);
    form_->SetClientHeight(528);
    form_->SetColor(kTable);
  }

  // The button at its place, flat in kFace, drawn on the form at the step.
  THemisphereButton& Place(const TButtonPlace& place, TScale scale) {
    auto* b = new THemisphereButton(form_.get());
    b->SetParent(form_.get());
    b->SetBounds(place.Left, place.Top, place.Width, place.Height);
    b->SetFaceShaded(false);
    b->SetFaceColor(kFace);
    b->OnClick = [this](TObject*) { ++clicks_; };
    form_->SetScale(scale);
    Settle();
    return *b;
  }

  void Settle() {
    form_->PaintInvalidated();
    form_->TakeChangedRects();
  }

  static TRect DeviceBox(const THemisphereButton& b, TScale s) {
    return {s.Device(b.Left()), s.Device(b.Top()), s.Device(b.Left() + b.Width()), s.Device(b.Top() + b.Height())};
  }

  // Mouse input at a device pixel of the surface, with the client point it shows, as the
  // backends send it.
  void Press(TPoint d) { form_->MouseDown(mbLeft, ssLeft, Scale().Form(d.X), Scale().Form(d.Y), d); }
  void Move(TPoint d) { form_->MouseMove(ssLeft, Scale().Form(d.X), Scale().Form(d.Y), d); }
  void Release(TPoint d) { form_->MouseUp(mbLeft, 0, Scale().Form(d.X), Scale().Form(d.Y), d); }
  bool Clicks(TPoint d) {
    const int before = clicks_;
    Press(d);
    Release(d);
    return clicks_ > before;
  }

  bool FaceShownAt(TPoint d) const { return form_->Surface().GetPixel(d.X, d.Y) == kFace; }
  TScale Scale() const { return form_->Scale(); }

  std::unique_ptr<TForm> form_;
  int clicks_ = 0;
};

// Every device pixel of the box, at both steps: a press and release there clicks exactly where
// the face is drawn, on the rim as in the middle, and nowhere on the bevel ring or the corners.
TEST_F(PressAtScale, EveryDevicePixelOfTheBoxClicksExactlyWhereTheFaceIsDrawn) {
  for (const char* step : {"1.25", "1.75"}) {
    for (const TButtonPlace& place : {kDeal, kFold, kChip10, kChip20}) {
      SCOPED_TRACE(std::string(place.Name) + " at " + step);
      SetUp();
      THemisphereButton& b = Place(place, Step(step));
      const TRect box = DeviceBox(b, Step(step));
      int faces = 0;
      std::vector<std::string> wrong;
      for (int y = box.Top; y < box.Bottom; ++y)
        for (int x = box.Left; x < box.Right; ++x) {
          const bool face = FaceShownAt({x, y});
          faces += face ? 1 : 0;
          if (Clicks({x, y}) != face)
            wrong.push_back(std::to_string(x - box.Left) + "," + std::to_string(y - box.Top) +
                            (face ? " (face)" : " (off the face)"));
        }
      // The picture shows a face, and a box with room around it.
      EXPECT_GT(faces, box.Width() * box.Height() / 2);
      EXPECT_LT(faces, box.Width() * box.Height());
      std::ostringstream first;
      for (std::size_t i = 0; i < wrong.size() && i < 8; ++i) first << wrong[i] << "; ";
      EXPECT_TRUE(wrong.empty()) << wrong.size() << " pixels of the box decided wrongly, e.g. " << first.str();
    }
  }
}

// Rim pixels where the client pixel the device pixel shows says otherwise than the drawing: a
// face pixel whose client pixel lies outside the 1x face, and a bevel pixel whose client pixel
// lies inside it. Each is named by its place in the button's device box.
struct TRimPixel {
  const char* Step;
  TButtonPlace Place;
  TPoint Pixel;
  bool Face;
};
constexpr TRimPixel kRimPixels[] = {
    {"1.25", kDeal, {31, 2}, true},     {"1.25", kDeal, {68, 47}, false},   {"1.25", kDeal, {36, 68}, false},
    {"1.25", kChip10, {2, 16}, true},   {"1.25", kChip10, {36, 18}, false}, {"1.75", kDeal, {44, 3}, true},
    {"1.75", kDeal, {99, 49}, false},   {"1.75", kFold, {98, 50}, false},   {"1.75", kChip10, {5, 16}, true},
    {"1.75", kChip10, {49, 26}, false},
};

TEST_F(PressAtScale, RimPixelsThatTheClientPixelGetsWrongClickAsDrawn) {
  for (const TRimPixel& c : kRimPixels) {
    SCOPED_TRACE(std::string(c.Place.Name) + " at " + c.Step + ", pixel " + std::to_string(c.Pixel.X) + "," +
                 std::to_string(c.Pixel.Y));
    SetUp();
    const TScale s = Step(c.Step);
    THemisphereButton& b = Place(c.Place, s);
    const TRect box = DeviceBox(b, s);
    const TPoint d{box.Left + c.Pixel.X, box.Top + c.Pixel.Y};
    ASSERT_EQ(FaceShownAt(d), c.Face);
    // What the 1x face says of the client pixel this device pixel shows: the other answer.
    ASSERT_NE(b.HitTest(s.Form(d.X) - b.Left(), s.Form(d.Y) - b.Top()), c.Face);
    EXPECT_EQ(Clicks(d), c.Face);
  }
}

// The pressed look follows the pointer across the drawn rim, and the release decides there too.
TEST_F(PressAtScale, ThePressedLookFollowsTheDrawnFace) {
  const TScale s = Step("1.75");
  THemisphereButton& b = Place(kDeal, s);
  const TRect box = DeviceBox(b, s);
  const TPoint centre{(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2};
  const TPoint rimFace{box.Left + 44, box.Top + 3};    // face, its client pixel outside the 1x face
  const TPoint rimBevel{box.Left + 99, box.Top + 49};  // bevel, its client pixel inside the 1x face
  Press(centre);
  ASSERT_TRUE(b.Down());
  Move(rimFace);
  EXPECT_TRUE(b.Down());
  Move(rimBevel);
  EXPECT_FALSE(b.Down());
  Move(rimFace);
  EXPECT_TRUE(b.Down());
  Move(rimBevel);
  Release(rimBevel);
  EXPECT_EQ(clicks_, 0);
  EXPECT_FALSE(b.Down());
  // A press that starts on the bevel is no press at all; one on the rim's face clicks.
  std::vector<std::string> log;
  b.OnMouseDown = [&log](TObject*, TMouseButton, TShiftState, int, int) { log.push_back("Down"); };
  Press(rimBevel);
  EXPECT_FALSE(b.Down());
  Release(rimBevel);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(Clicks(rimFace));
  EXPECT_EQ(log, std::vector<std::string>{"Down"});
}

// Bevels that swallow the whole face take no press at a step either, as at 1.
TEST_F(PressAtScale, NoFaceInsideTheBevelsTakesNoPress) {
  THemisphereButton& b = Place(kChip10, Step("1.75"));
  b.SetBevelInner(hbRaised);
  b.SetBevelWidth(9);
  Settle();
  const TRect box = DeviceBox(b, Step("1.75"));
  for (int y = box.Top; y < box.Bottom; ++y)
    for (int x = box.Left; x < box.Right; ++x) EXPECT_FALSE(Clicks({x, y})) << x - box.Left << "," << y - box.Top;
}

}  // namespace
