// MouseTest.cpp: mouse dispatch and the base click rules, driven with synthetic events.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/platform/ui/TestControls.h"

namespace {

using Calls = std::vector<std::string>;

// Two patches side by side and one on top of the left one's right half.
class MouseTest : public ::testing::Test {
 protected:
  void SetUp() override { MakeClean(form, 200, 100, clGreen); }
  // Declared before the patches because their initialisers pass its address; the patches are then
  // built in the order written, which puts `top` above `left` where they overlap.
  TForm form{nullptr};
  TPatch* left = new TPatch(&form, &form, Bounds(10, 10, 40, 40), clRed);
  TPatch* right = new TPatch(&form, &form, Bounds(100, 10, 40, 40), clBlue);
  TPatch* top = new TPatch(&form, &form, Bounds(30, 10, 20, 20), clYellow);
};

TEST_F(MouseTest, APressAndReleaseInsideIsAClickBeforeMouseUp) {
  int clicks = 0;
  left->OnClick = TNotifyEvent([&](TObject* sender) {
    EXPECT_EQ(sender, left);
    ++clicks;
  });
  // The form turns client positions into control positions: `left` starts at 10,10, so 15,20
  // arrives as 5,10 and the release at 16,21 as 6,11.
  form.MouseDown(mbLeft, ssLeft, 15, 20);
  form.MouseUp(mbLeft, 0, 16, 21);
  EXPECT_EQ(left->calls, (Calls{"down 5,10 b0", "click", "up 6,11 b0"}));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(right->calls.empty());
}

// The first press captures the mouse, and the capture outlives the left release because the right
// button is still down. Until then positions over `right` go to `left`: 110,20 becomes 100,10 and
// 2,3 becomes -8,-7.
TEST_F(MouseTest, ThePressedControlKeepsTheMouseUntilEveryButtonIsUp) {
  form.MouseDown(mbLeft, ssLeft, 15, 20);
  EXPECT_EQ(form.MouseCapture(), left);
  form.MouseMove(ssLeft, 110, 20);  // over `right`, still to `left`
  form.MouseMove(ssLeft, 2, 3);     // left of `left`: negative coordinates
  form.MouseDown(mbRight, ssLeft | ssRight, 120, 20);
  form.MouseUp(mbLeft, ssRight, 120, 20);  // released outside: no click
  EXPECT_EQ(form.MouseCapture(), left);
  form.MouseUp(mbRight, 0, 120, 20);
  EXPECT_EQ(form.MouseCapture(), nullptr);
  // With the capture gone the same spot belongs to `right` again, which sees 120 - 100 = 20 across
  // and 20 - 10 = 10 down.
  form.MouseMove(0, 120, 20);
  EXPECT_EQ(left->calls,
            (Calls{"down 5,10 b0", "move 100,10", "move -8,-7", "down 110,10 b1", "up 110,10 b0", "up 110,10 b1"}));
  EXPECT_EQ(right->calls, (Calls{"move 20,10"}));
}

TEST_F(MouseTest, ADoubleClickCarriesTheFlagAndBothReleasesClick) {
  form.MouseDown(mbLeft, ssLeft, 15, 20);
  form.MouseUp(mbLeft, 0, 15, 20);
  // ssDouble on the second press makes "dblclick" come before that press's own "down"; its release
  // still adds an ordinary click.
  form.MouseDown(mbLeft, ssLeft | ssDouble, 15, 20);
  form.MouseUp(mbLeft, 0, 15, 20);
  EXPECT_EQ(left->calls,
            (Calls{"down 5,10 b0", "click", "up 5,10 b0", "dblclick", "down 5,10 b0 dbl", "click", "up 5,10 b0"}));
}

TEST_F(MouseTest, OnlyTheLeftButtonClicks) {
  form.MouseDown(mbRight, ssRight, 15, 20);
  form.MouseUp(mbRight, 0, 15, 20);
  EXPECT_EQ(left->calls, (Calls{"down 5,10 b1", "up 5,10 b1"}));
}

TEST_F(MouseTest, TheTopmostControlTakesThePress) {
  // `top` covers 30 to 50 across and 10 to 30 down, so 35,15 hits it, 35,35 passes below it to
  // `left`, and 60,15 falls in the gap before `right`.
  EXPECT_EQ(form.ControlAtPos(35, 15), top);
  EXPECT_EQ(form.ControlAtPos(35, 35), left);
  EXPECT_EQ(form.ControlAtPos(60, 15), nullptr);
  form.MouseDown(mbLeft, ssLeft, 35, 15);
  form.MouseUp(mbLeft, 0, 35, 15);
  EXPECT_EQ(top->calls, (Calls{"down 5,5 b0", "click", "up 5,5 b0"}));
  EXPECT_TRUE(left->calls.empty());
}

TEST_F(MouseTest, HiddenAndDisabledControlsReceiveNothing) {
  top->SetVisible(false);
  form.MouseDown(mbLeft, ssLeft, 35, 15);  // falls through to `left`
  form.MouseUp(mbLeft, 0, 35, 15);
  right->SetEnabled(false);
  form.MouseMove(0, 110, 20);
  form.MouseDown(mbLeft, ssLeft, 110, 20);
  form.MouseUp(mbLeft, 0, 110, 20);
  EXPECT_TRUE(top->calls.empty());
  EXPECT_TRUE(right->calls.empty());
  EXPECT_EQ(left->calls, (Calls{"down 25,5 b0", "click", "up 25,5 b0"}));
}

TEST_F(MouseTest, AControlHiddenWhilePressedGetsNoMoreEvents) {
  form.MouseDown(mbLeft, ssLeft, 15, 20);
  left->SetVisible(false);
  form.MouseMove(ssLeft, 16, 20);
  form.MouseUp(mbLeft, 0, 16, 20);
  EXPECT_EQ(left->calls, (Calls{"down 5,10 b0"}));
  // The release is not delivered to the hidden control, yet it must still end the capture.
  EXPECT_EQ(form.MouseCapture(), nullptr);
}

TEST_F(MouseTest, AFreedControlLosesTheCapture) {
  form.MouseDown(mbLeft, ssLeft, 15, 20);
  delete left;
  // The fixture's pointer would dangle after the delete, so its record of calls can no longer be
  // checked.
  left = nullptr;
  EXPECT_EQ(form.MouseCapture(), nullptr);
  form.MouseUp(mbLeft, 0, 15, 20);  // nothing to deliver to; must not crash
  EXPECT_TRUE(right->calls.empty());
}

// ---------------------------------------------------------------------------
// At a zoom step a mouse event may carry the surface's device pixel beside the client point.

TScale Step(const char* text) { return TScale::Parse(text).value(); }

// A patch that takes presses only on the left half of the device box it is drawn in, and
// records the device pixels it was asked about: where its shape at the device's pixels and the
// client pixel under the pointer disagree, the answer shows which one decided.
class TDevicePatch : public TPatch {
 public:
  using TPatch::TPatch;
  bool HitTestDevice(int x, int y, TScale scale) const override {
    asked.push_back(TPoint{x, y});
    const int width = scale.Device(Left() + Width()) - scale.Device(Left());
    return 2 * x < width && y >= 0;
  }
  mutable std::vector<TPoint> asked;
};

class DeviceMouseTest : public ::testing::Test {
 protected:
  void SetUp() override { MakeClean(form, 200, 100, clGreen); }
  // A press and release at a device pixel of the surface, with the client point it shows.
  void ClickAt(TPoint device) {
    const TScale s = form.Scale();
    form.MouseDown(mbLeft, ssLeft, s.Form(device.X), s.Form(device.Y), device);
    form.MouseUp(mbLeft, 0, s.Form(device.X), s.Form(device.Y), device);
  }
  int Clicks(const TPatch& patch) const {
    return static_cast<int>(std::count(patch.calls.begin(), patch.calls.end(), "click"));
  }
  TForm form{nullptr};
  // At 1.75 its box is device pixels 22..65 by 15..58 (44 wide: the left half is 0..21).
  TDevicePatch* shaped = new TDevicePatch(&form, &form, Bounds(13, 9, 25, 25), clRed);
  TPatch* plain = new TPatch(&form, &form, Bounds(101, 9, 25, 25), clBlue);
};

TEST_F(DeviceMouseTest, TheControlDecidesAtTheDevicePixelOfItsOwnBox) {
  form.SetScale(Step("1.75"));
  ClickAt({22 + 22, 30});  // client x 25, control x 12: inside its rectangle, but right of the half
  EXPECT_EQ(Clicks(*shaped), 0);
  ClickAt({22 + 21, 30});
  EXPECT_EQ(Clicks(*shaped), 1);
  // Press and release each asked, at the pixel relative to the box's top left.
  ASSERT_EQ(shaped->asked.size(), 3u);  // the press that missed follows no release
  EXPECT_EQ(shaped->asked[0], (TPoint{22, 15}));
  EXPECT_EQ(shaped->asked[1], (TPoint{21, 15}));
  EXPECT_EQ(shaped->asked[2], (TPoint{21, 15}));
  // The handlers still see client coordinates.
  EXPECT_EQ(shaped->calls.back(), "up 12,8 b0");
}

TEST_F(DeviceMouseTest, WithoutAMatchingDevicePixelTheClientPointDecides) {
  // At 1 there is nothing finer than the client pixel.
  form.MouseDown(mbLeft, ssLeft, 30, 20, TPoint{30, 20});
  form.MouseUp(mbLeft, 0, 30, 20, TPoint{30, 20});
  // At 1.75 a device pixel that does not show the client point is no pixel of this event.
  form.SetScale(Step("1.75"));
  form.MouseDown(mbLeft, ssLeft, 30, 20, TPoint{30, 20});
  form.MouseUp(mbLeft, 0, 30, 20, TPoint{30, 20});
  // And an event in client coordinates alone.
  form.MouseDown(mbLeft, ssLeft, 30, 20);
  form.MouseUp(mbLeft, 0, 30, 20);
  EXPECT_TRUE(shaped->asked.empty());
  EXPECT_EQ(Clicks(*shaped), 3);  // the whole rectangle, as HitTest has it
}

// A rectangle keeps its rectangle at the device's pixels: a release captured by it clicks on
// the last device pixel of its box and not on the first one past it, on every side.
TEST_F(DeviceMouseTest, ARectangleClicksExactlyInsideItsDeviceBox) {
  for (const char* step : {"1.25", "1.75"}) {
    SCOPED_TRACE(step);
    const TScale s = Step(step);
    form.SetScale(s);
    const TRect box{s.Device(101), s.Device(9), s.Device(126), s.Device(34)};
    const TPoint middle{(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2};
    struct TCase {
      TPoint Release;
      bool Clicks;
    };
    for (const TCase& c : {TCase{{box.Right - 1, middle.Y}, true}, TCase{{box.Right, middle.Y}, false},
                           TCase{{box.Left, middle.Y}, true}, TCase{{box.Left - 1, middle.Y}, false},
                           TCase{{middle.X, box.Top}, true}, TCase{{middle.X, box.Top - 1}, false},
                           TCase{{middle.X, box.Bottom - 1}, true}, TCase{{middle.X, box.Bottom}, false}}) {
      const int before = Clicks(*plain);
      form.MouseDown(mbLeft, ssLeft, s.Form(middle.X), s.Form(middle.Y), middle);
      form.MouseUp(mbLeft, 0, s.Form(c.Release.X), s.Form(c.Release.Y), c.Release);
      EXPECT_EQ(Clicks(*plain) - before, c.Clicks ? 1 : 0) << c.Release.X << "," << c.Release.Y;
    }
  }
}

}  // namespace
