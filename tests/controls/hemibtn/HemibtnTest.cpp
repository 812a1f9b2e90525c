// HemibtnTest.cpp: THemisphereButton: writers, painting, presses, clicks and groups.
//
// [SECTION] Construction and size
// [SECTION] Writers
// [SECTION] Paint
// [SECTION] Presses
#include "controls/hemibtn/Hemibtn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Form.h"
#include "tests/controls/hemibtn/PictureHelpers.h"
#include "tests/platform/graphics/MixedBlocks.h"

using namespace hemitest;

namespace {

// Differs from the clGray default face and from the blue and yellow faces set below, so a pixel of
// this colour inside a button's bounds means the form shows through.
constexpr TColor kSurfaceColor = clGreen;

// Holds one 200 by 150 form and drives buttons through it. The helpers take coordinates relative
// to the button and add Left and Top, so a press takes the form's own route of finding the target
// and capturing the mouse, and a look is read back from the form's surface rather than from the
// button.
class ButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = std::make_unique<TForm>(nullptr);
    form_->SetClientWidth(200);
    form_->SetClientHeight(150);
    form_->SetColor(kSurfaceColor);
    // Clears what setting up the form marked, so that a later HasInvalidArea or TakeChangedRects
    // speaks of the test's own steps.
    Settle();
  }

  // Setting the bounds builds the button's first pictures, even when the size equals the creation
  // size. The button comes back painted and with nothing marked. Tests that reuse the same place
  // in a loop delete the button themselves.
  THemisphereButton& AddButton(int left, int top, int w, int h) {
    auto* b = new THemisphereButton(form_.get());
    b->SetParent(form_.get());
    b->SetBounds(left, top, w, h);
    Settle();
    return *b;
  }

  // Repaints what is marked and forgets what changed, as one pass of the loop does.
  void Settle() {
    // The order matters: painting can add changed rectangles of its own, so they are taken after
    // it.
    form_->PaintInvalidated();
    form_->TakeChangedRects();
  }

  TColor Screen(const THemisphereButton& b, int x, int y) {
    return form_->Surface().GetPixel(b.Left() + x, b.Top() + y);
  }

  // The look at the centre of the face: the down or the up picture.
  bool LooksDown(const THemisphereButton& b) {
    // The centre lies inside the ellipse, where the button's picture is shown. The answer means
    // something only if the two pictures differ at that pixel; where they agree, the result is
    // true for both states.
    const int x = b.Width() / 2;
    const int y = b.Height() / 2;
    const TColor shown = Screen(b, x, y);
    // Catches a centre that shows neither picture, such as a bare form or a stale drawing, which
    // the comparison below would report as merely up.
    EXPECT_TRUE(shown == b.ImageIn().GetPixel(x, y) || shown == b.ImageOut().GetPixel(x, y));
    return shown == b.ImageIn().GetPixel(x, y);
  }

  // The extra flags carry ssDouble for the second press of a double click. ssLeft is passed
  // whatever the button is, so the button argument is what tells a right press from a left one.
  void Press(THemisphereButton& b, int x, int y, TMouseButton button = mbLeft, TShiftState extra = 0) {
    form_->MouseDown(button, ssLeft | extra, b.Left() + x, b.Top() + y);
  }
  void Move(THemisphereButton& b, int x, int y) { form_->MouseMove(ssLeft, b.Left() + x, b.Top() + y); }
  // The shift state is 0 because the button is no longer held when a release is reported.
  void Release(THemisphereButton& b, int x, int y, TMouseButton button = mbLeft) {
    form_->MouseUp(button, 0, b.Left() + x, b.Top() + y);
  }
  void Click(THemisphereButton& b) {
    Press(b, b.Width() / 2, b.Height() / 2);
    Release(b, b.Width() / 2, b.Height() / 2);
  }

  // Records the button's events by name.
  void Record(THemisphereButton& b, std::vector<std::string>& log, const std::string& prefix = "") {
    // The handlers keep a reference to the log but their own copy of the prefix, which may be a
    // temporary. The log must therefore outlive the last event sent to the button.
    b.OnMouseDown = [&log, prefix](TObject*, TMouseButton, TShiftState, int, int) { log.push_back(prefix + "Down"); };
    b.OnMouseMove = [&log, prefix](TObject*, TShiftState, int, int) { log.push_back(prefix + "Move"); };
    b.OnMouseUp = [&log, prefix](TObject*, TMouseButton, TShiftState, int, int) { log.push_back(prefix + "Up"); };
    b.OnClick = [&log, prefix](TObject*) { log.push_back(prefix + "Click"); };
    b.OnDblClick = [&log, prefix](TObject*) { log.push_back(prefix + "DblClick"); };
  }

  std::unique_ptr<TForm> form_;
};

using Log = std::vector<std::string>;

}  // namespace

// ---------------------------------------------------------------------------
// [SECTION] Construction and size

TEST_F(ButtonTest, NewButtonHasTheCreationValuesAndNoPictures) {
  // With neither owner nor parent and no SetBounds, nothing has triggered a build, which is why
  // the mask and the picture are empty although the size is already 25 by 25.
  THemisphereButton b(nullptr);
  EXPECT_EQ(b.Width(), 25);
  EXPECT_EQ(b.Height(), 25);
  EXPECT_TRUE(b.ImageMask().Empty());
  EXPECT_TRUE(b.ImageOut().Empty());
  EXPECT_EQ(b.BevelOuter(), hbLowered);
  EXPECT_EQ(b.BevelInner(), hbNone);
  EXPECT_EQ(b.BevelWidth(), 2);
  EXPECT_EQ(b.BorderStyle(), bsNone);
  EXPECT_EQ(b.BorderColor(), clGray);
  EXPECT_EQ(b.FaceColor(), clGray);
  // clGray is 128 in each channel; the sum shows that the separate channel values are filled at
  // creation too, not just the colour.
  EXPECT_EQ(b.FaceRed() + b.FaceGreen() + b.FaceBlue(), 3 * 128);
  EXPECT_EQ(b.AttenControl(), 1.0);
  EXPECT_TRUE(b.FaceShaded() && b.GlyphShaded() && b.GlyphTransparent());
  EXPECT_FALSE(b.FaceTransparent() || b.GlyphMapped() || b.AllowAllUp() || b.Down() || b.GlyphValid());
  EXPECT_EQ(b.NumGlyphs(), 1);
  EXPECT_EQ(b.GlyphIndex(), 1);
  EXPECT_EQ(b.GroupIndex(), 0);
  EXPECT_TRUE(b.Caption().empty());
  EXPECT_TRUE(b.Enabled() && b.Visible());
}

TEST_F(ButtonTest, SizeChangeRebuildsAndAMoveDoesNot) {
  THemisphereButton& b = AddButton(10, 10, 25, 25);
  EXPECT_EQ(b.ImageMask().Width(), 25);  // the first size change after creation builds
  EXPECT_EQ(b.ImageOut().GetPixel(13, 12), RGB(202, 202, 202));

  // The caption is drawn in the old colour while the new one waits in the font object. A rebuild
  // would bring the new colour into the picture, so equal pixels after the move prove that none
  // took place.
  b.SetCaption("x");
  b.Font().SetColor(RGB(0x12, 0x34, 0x56));  // in place: no rebuild yet
  const auto before = PixelsOf(b.ImageOut());
  b.SetBounds(40, 20, 25, 25);  // moved only
  EXPECT_EQ(PixelsOf(b.ImageOut()), before);
  b.SetBounds(40, 20, 30, 30);
  EXPECT_EQ(b.ImageMask().Width(), 30);
  EXPECT_NE(PixelsOf(b.ImageOut()), before);
}

// While loading, writers store their values but leave the pictures alone, and Loaded does not
// build either. The mask therefore stays 25 wide until RebuildImages, which then uses both the
// size and the blue stored during loading.
TEST_F(ButtonTest, LoadingRecordsTheSizeWithoutBuilding) {
  THemisphereButton& b = AddButton(10, 10, 25, 25);
  b.Loading();
  b.SetBounds(10, 10, 58, 56);
  b.SetFaceColor(clBlue);
  EXPECT_EQ(b.ImageMask().Width(), 25);
  b.Loaded();
  // The size was recorded: setting it again after loading is no change.
  b.SetBounds(10, 10, 58, 56);
  EXPECT_EQ(b.ImageMask().Width(), 25);
  b.RebuildImages();
  EXPECT_EQ(b.ImageOut().GetPixel(29, 28), RGB(0, 0, 255));
}

// ---------------------------------------------------------------------------
// [SECTION] Writers

namespace {

// One row per writer. The loop runs Prepare first, then each Ignored call, which must leave
// pictures and invalid area untouched, then Change, which must rebuild, and last asks Stored
// whether the value was kept.
struct TSetterCase {
  const char* Name;
  std::function<void(THemisphereButton&)> Prepare;  // may rebuild
  std::vector<std::function<void(THemisphereButton&)>> Ignored;
  std::function<void(THemisphereButton&)> Change;
  std::function<bool(const THemisphereButton&)> Stored;
};

// Stands in for an empty Prepare, since calling an empty std::function throws.
void Nothing(THemisphereButton&) {}

}  // namespace

TEST_F(ButtonTest, WritersIgnoreNoChangesAndRebuildOnChanges) {
  using B = THemisphereButton;
  // The Ignored calls start from the creation values plus the caption "Bet" set by the loop, so a
  // changed default needs a changed row. Besides equal values they hold refused ones: BevelWidth
  // takes neither 0 nor -3, and with three glyphs GlyphIndex refuses 0, -1 and 4 but takes 3.
  const std::vector<TSetterCase> cases = {
      {"AttenControl",
       Nothing,
       {[](B& b) { b.SetAttenControl(1.0); }},
       [](B& b) { b.SetAttenControl(0.5); },
       [](const B& b) { return b.AttenControl() == 0.5; }},
      {"BevelInner",
       Nothing,
       {[](B& b) { b.SetBevelInner(hbNone); }},
       [](B& b) { b.SetBevelInner(hbRaised); },
       [](const B& b) { return b.BevelInner() == hbRaised; }},
      {"BevelOuter",
       Nothing,
       {[](B& b) { b.SetBevelOuter(hbLowered); }},
       [](B& b) { b.SetBevelOuter(hbRaised); },
       [](const B& b) { return b.BevelOuter() == hbRaised; }},
      {"BevelWidth",
       Nothing,
       {[](B& b) { b.SetBevelWidth(2); }, [](B& b) { b.SetBevelWidth(0); }, [](B& b) { b.SetBevelWidth(-3); }},
       [](B& b) { b.SetBevelWidth(4); },
       [](const B& b) { return b.BevelWidth() == 4; }},
      {"BorderColor",
       Nothing,
       {[](B& b) { b.SetBorderColor(clGray); }},
       [](B& b) { b.SetBorderColor(clRed); },
       [](const B& b) { return b.BorderColor() == clRed; }},
      {"BorderStyle",
       Nothing,
       {[](B& b) { b.SetBorderStyle(bsNone); }},
       [](B& b) { b.SetBorderStyle(bsSingle); },
       [](const B& b) { return b.BorderStyle() == bsSingle; }},
      {"Caption",
       Nothing,
       {[](B& b) { b.SetCaption("Bet"); }},
       [](B& b) { b.SetCaption("Call"); },
       [](const B& b) { return b.Caption() == "Call"; }},
      {"FaceColor",
       Nothing,
       {[](B& b) { b.SetFaceColor(clGray); }},
       [](B& b) { b.SetFaceColor(RGB(10, 20, 30)); },
       [](const B& b) {
         // Setting the colour must also split it into the three channel values, so all four are
         // checked.
         return b.FaceColor() == RGB(10, 20, 30) && b.FaceRed() == 10 && b.FaceGreen() == 20 && b.FaceBlue() == 30;
       }},
      {"FaceShaded",
       Nothing,
       {[](B& b) { b.SetFaceShaded(true); }},
       [](B& b) { b.SetFaceShaded(false); },
       [](const B& b) { return !b.FaceShaded(); }},
      {"FaceTransparent",
       Nothing,
       {[](B& b) { b.SetFaceTransparent(false); }},
       [](B& b) { b.SetFaceTransparent(true); },
       [](const B& b) { return b.FaceTransparent(); }},
      {"GlyphMapped",
       Nothing,
       {[](B& b) { b.SetGlyphMapped(false); }},
       [](B& b) { b.SetGlyphMapped(true); },
       [](const B& b) { return b.GlyphMapped(); }},
      {"GlyphShaded",
       Nothing,
       {[](B& b) { b.SetGlyphShaded(true); }},
       [](B& b) { b.SetGlyphShaded(false); },
       [](const B& b) { return !b.GlyphShaded(); }},
      {"GlyphTransparent",
       Nothing,
       {[](B& b) { b.SetGlyphTransparent(true); }},
       [](B& b) { b.SetGlyphTransparent(false); },
       [](const B& b) { return !b.GlyphTransparent(); }},
      {"GlyphIndex",
       [](B& b) { b.SetNumGlyphs(3); },
       {[](B& b) { b.SetGlyphIndex(1); }, [](B& b) { b.SetGlyphIndex(0); }, [](B& b) { b.SetGlyphIndex(-1); },
        [](B& b) { b.SetGlyphIndex(4); }},
       [](B& b) { b.SetGlyphIndex(3); },
       [](const B& b) { return b.GlyphIndex() == 3; }},
      {"NumGlyphs (no range check)",
       Nothing,
       {[](B& b) { b.SetNumGlyphs(1); }},
       [](B& b) { b.SetNumGlyphs(0); },
       [](const B& b) { return b.NumGlyphs() == 0; }},
  };
  int next = 0;
  for (const TSetterCase& c : cases) {
    THemisphereButton& b = AddButton(10 + (next % 4) * 45, 10 + (next / 4) * 35, 30, 30);
    ++next;
    b.SetCaption("Bet");
    // Needed in each row: without a caption the font colour used below would have nothing to show
    // itself in.
    c.Prepare(b);
    Settle();
    // A change of the font object in place does not rebuild, so a rebuild
    // shows up as the caption in the new colour.
    b.Font().SetColor(RGB(0x12, 0x34, 0x56));
    Settle();
    // Taken after the colour change, so these are the pictures still drawn in the old colour. Both
    // are kept because a rebuild may touch either one.
    const auto up = PixelsOf(b.ImageOut());
    const auto down = PixelsOf(b.ImageIn());
    for (const auto& ignored : c.Ignored) {
      ignored(b);
      EXPECT_EQ(PixelsOf(b.ImageOut()), up) << c.Name;
      EXPECT_EQ(PixelsOf(b.ImageIn()), down) << c.Name;
      // Covers a writer that leaves the pixels alone but still asks for a repaint.
      EXPECT_FALSE(form_->HasInvalidArea()) << c.Name;
    }
    c.Change(b);
    EXPECT_TRUE(c.Stored(b)) << c.Name;
    // Many changes show nothing by themselves, for example a border colour with no border or
    // GlyphMapped with no glyph. The caption's new colour makes the pictures differ in those rows
    // too.
    EXPECT_NE(PixelsOf(b.ImageOut()), up) << c.Name;
    EXPECT_TRUE(form_->HasInvalidArea()) << c.Name;
    Settle();
  }
}

TEST_F(ButtonTest, GlyphIndexAboveNumGlyphsIsAcceptedWhileLoading) {
  THemisphereButton& b = AddButton(10, 10, 30, 30);
  b.Loading();
  // NumGlyphs is still 1 here, so outside loading an index of 3 would be refused. The upper limit
  // has to be waived while loading, or a stored index would be lost to the order of the
  // properties.
  b.SetGlyphIndex(3);  // the layout holds GlyphIndex before NumGlyphs
  b.SetNumGlyphs(3);
  b.Loaded();
  EXPECT_EQ(b.GlyphIndex(), 3);
}

TEST_F(ButtonTest, GroupIndexIsAPlainField) {
  THemisphereButton& b = AddButton(10, 10, 30, 30);
  const auto up = PixelsOf(b.ImageOut());
  b.Font().SetColor(clRed);
  b.SetCaption("");  // no change
  b.SetGroupIndex(3);
  EXPECT_EQ(b.GroupIndex(), 3);
  EXPECT_EQ(PixelsOf(b.ImageOut()), up);
  // With an empty caption the red font cannot show in the pixels, so the invalid area is the real
  // sign that no rebuild happened.
  EXPECT_FALSE(form_->HasInvalidArea());
}

// SetDown switches between two finished pictures: at the centre of the blue face the up picture
// holds 255 and the down picture 108. It draws directly onto the form's surface, so no
// PaintInvalidated is needed in between.
TEST_F(ButtonTest, SetDownPaintsAtOnce) {
  THemisphereButton& b = AddButton(20, 20, 58, 56);
  b.SetFaceColor(clBlue);
  Settle();
  ASSERT_EQ(Screen(b, 29, 28), RGB(0, 0, 255));
  b.SetDown(true);
  // On the surface straight away, marked for presenting, not for repainting.
  EXPECT_EQ(Screen(b, 29, 28), RGB(0, 0, 108));
  EXPECT_FALSE(form_->HasInvalidArea());
  EXPECT_FALSE(form_->TakeChangedRects().empty());
  EXPECT_EQ(b.ImageOut().GetPixel(29, 28), RGB(0, 0, 255));  // no rebuild

  // Setting the same value paints nothing.
  form_->Surface().SetPixel(20 + 29, 20 + 28, clWhite);
  // The white pixel planted at the centre would be overwritten by any paint; it survives this call
  // and gives way to the next one, which does change the state.
  b.SetDown(true);
  EXPECT_EQ(Screen(b, 29, 28), clWhite);
  b.SetDown(false);
  EXPECT_EQ(Screen(b, 29, 28), RGB(0, 0, 255));
}

TEST_F(ButtonTest, SetDownWithoutParentRaises) {
  THemisphereButton b(nullptr);
  b.SetName("HemBtnX");
  // A button with an empty mask paints nothing, so the pictures are built first to make SetDown
  // reach the point where it needs a parent to paint on.
  b.RebuildImages();
  EXPECT_THROW(b.SetDown(true), EInvalidOperation);
}

TEST_F(ButtonTest, SetFontAlwaysRebuildsAndAnInPlaceChangeNever) {
  THemisphereButton& b = AddButton(10, 10, 58, 56);
  b.SetCaption("Deal");
  Settle();
  const auto before = PixelsOf(b.ImageOut());
  b.Font().SetColor(clYellow);
  b.Font().SetStyle(fsBold);
  EXPECT_EQ(PixelsOf(b.ImageOut()), before);
  EXPECT_FALSE(form_->HasInvalidArea());

  // The copy already holds yellow and bold, so SetFont receives what the button's font object has.
  // The pictures change all the same, because they were still drawn with the old attributes.
  const TFont same = b.Font();  // identical attributes
  b.SetFont(same);
  EXPECT_NE(PixelsOf(b.ImageOut()), before);
  EXPECT_TRUE(form_->HasInvalidArea());
  const auto after = PixelsOf(b.ImageOut());
  Settle();
  // This time the pictures are up to date and come out identical, so the invalid area has to show
  // that the rebuild ran.
  b.SetFont(same);  // never compares
  EXPECT_TRUE(form_->HasInvalidArea());
  EXPECT_EQ(PixelsOf(b.ImageOut()), after);

  // The caption font is the button's own: the control's font is another object.
  EXPECT_NE(&b.Font(), &static_cast<TControl&>(b).Font());
}

// The glyph count is width over height when that divides evenly, and 1 otherwise: 64 by 16 gives 4
// and 48 by 16 gives 3, while 50 by 16 gives 1. A height of 0 also gives 1 and must not reach the
// division.
TEST_F(ButtonTest, SetGlyphCountsSquareCellsOfTheStrip) {
  THemisphereButton& b = AddButton(10, 10, 30, 30);
  struct TCase {
    int W, H, Cells;
  };
  for (const TCase& c : {TCase{64, 16, 4}, TCase{50, 16, 1}, TCase{16, 16, 1}, TCase{30, 0, 1}, TCase{48, 16, 3}}) {
    b.SetGlyphIndex(1);
    // Five matches none of the cases and index 2 is not the expected 1, so both values must be set
    // by SetGlyph itself. The count has to be raised first, or index 2 could be refused.
    b.SetNumGlyphs(5);
    b.SetGlyphIndex(2);
    TBitmap strip(c.W, c.H);
    b.SetGlyph(&strip);
    EXPECT_TRUE(b.GlyphValid());
    EXPECT_EQ(b.NumGlyphs(), c.Cells) << c.W << "x" << c.H;
    EXPECT_EQ(b.GlyphIndex(), 1) << c.W << "x" << c.H;
    EXPECT_EQ(b.Glyph().Width(), c.W);
    EXPECT_EQ(b.Glyph().Height(), c.H);
  }
}

TEST_F(ButtonTest, SetGlyphCopiesAndClears) {
  THemisphereButton& b = AddButton(10, 10, 30, 30);
  const auto plain = PixelsOf(b.ImageOut());
  TBitmap glyph(8, 8);
  glyph.Canvas().Brush.Color = clRed;
  glyph.Canvas().FillRect({0, 0, 8, 8});
  b.SetGlyph(&glyph);
  glyph.SetPixel(0, 0, clBlue);  // the button keeps its own copy
  EXPECT_EQ(b.Glyph().GetPixel(0, 0), clRed);
  EXPECT_EQ(b.Glyph().GetPixel(7, 7), clRed);
  // Drawn opaque, the one-colour glyph shows whichever colour would count as transparent.
  b.SetGlyphTransparent(false);
  const auto withGlyph = PixelsOf(b.ImageOut());
  EXPECT_NE(withGlyph, plain);

  // Its own glyph handed back is ignored.
  b.Font().SetColor(clRed);
  b.SetCaption("");
  Settle();
  // The call is recognised by the bitmap being the button's own, so there is neither a copy onto
  // itself nor a rebuild.
  b.SetGlyph(&b.Glyph());
  EXPECT_FALSE(form_->HasInvalidArea());

  // No bitmap: the glyph is ignored from now on but its pixels stay.
  b.SetGlyph(nullptr);
  EXPECT_FALSE(b.GlyphValid());
  EXPECT_EQ(b.Glyph().Width(), 8);
  // Two real changes force rebuilds and end with opaque drawing, in which the kept pixels would
  // show if GlyphValid were not respected.
  b.SetGlyphTransparent(true);
  b.SetGlyphTransparent(false);
  EXPECT_EQ(PixelsOf(b.ImageOut()), plain);
}

// A write to any member of a nonzero group reaches its siblings under the same form, in both
// directions: a sets it for b, then b clears it for a. Group 0 means no group, so loose has no
// siblings although other buttons may share that number.
TEST_F(ButtonTest, AllowAllUpIsSharedByTheGroup) {
  THemisphereButton& a = AddButton(10, 10, 30, 30);
  THemisphereButton& b = AddButton(50, 10, 30, 30);
  THemisphereButton& other = AddButton(90, 10, 30, 30);
  THemisphereButton& loose = AddButton(130, 10, 30, 30);
  a.SetGroupIndex(1);
  b.SetGroupIndex(1);
  other.SetGroupIndex(2);
  a.SetAllowAllUp(true);
  EXPECT_TRUE(a.AllowAllUp());
  EXPECT_TRUE(b.AllowAllUp());
  EXPECT_FALSE(other.AllowAllUp());
  EXPECT_FALSE(loose.AllowAllUp());
  b.SetAllowAllUp(false);
  EXPECT_FALSE(a.AllowAllUp());

  // Group 0 changes only the button itself.
  loose.SetAllowAllUp(true);
  EXPECT_TRUE(loose.AllowAllUp());
  EXPECT_FALSE(a.AllowAllUp() || b.AllowAllUp() || other.AllowAllUp());

  // While loading, only the button itself.
  a.Loading();
  a.SetAllowAllUp(true);
  a.Loaded();
  EXPECT_TRUE(a.AllowAllUp());
  EXPECT_FALSE(b.AllowAllUp());
}

// The default outer bevel is 2 wide and the inner one absent, so a 58 by 56 button has semi-axes
// 29 - 2 = 27 and 28 - 2 = 26. The edge belongs to the face: at x 29, y 2 is 26 from the centre
// and counts, y 1 is 27 away and does not.
TEST_F(ButtonTest, HitTestIsTheEllipseInsideTheBevels) {
  THemisphereButton& b = AddButton(10, 10, 58, 56);
  struct TCase {
    int X, Y;
    bool Inside;
  };
  // Semi-axes 27 and 26 around (29, 28).
  for (const TCase& c : {TCase{29, 2, true}, TCase{29, 1, false}, TCase{0, 0, false}, TCase{57, 55, false},
                         TCase{29, 28, true}, TCase{2, 28, true}, TCase{1, 28, false}, TCase{56, 28, true},
                         TCase{57, 28, false}, TCase{29, 54, true}, TCase{29, 55, false}}) {
    EXPECT_EQ(b.HitTest(c.X, c.Y), c.Inside) << c.X << "," << c.Y;
  }
  // Two bevels of 3: semi-axes 23 and 22.
  b.SetBevelInner(hbRaised);
  // Both bevels now count with the same width, 6 in all, which gives 29 - 6 = 23 and 28 - 6 = 22.
  // So y 6 is the last row inside and y 5 is outside.
  b.SetBevelWidth(3);
  EXPECT_TRUE(b.HitTest(29, 6));
  EXPECT_FALSE(b.HitTest(29, 5));
  // No face left inside the bevels: nothing counts.
  b.SetBounds(10, 10, 12, 40);
  // Half the width is 6 and the bevels take all of it, leaving a horizontal semi-axis of 0 though
  // 14 remain vertically. Even the centre must be refused, without dividing by that zero.
  EXPECT_FALSE(b.HitTest(6, 20));
  b.SetBevelOuter(hbNone);
  b.SetBevelInner(hbNone);
  EXPECT_TRUE(b.HitTest(6, 20));
}

// Any width the writer takes, up to the largest int, builds pictures of the
// button's size; past the button's larger side they no longer change, and a
// press still finds no face inside such bevels.
TEST_F(ButtonTest, ABevelFarWiderThanTheButtonBuildsAtTheButtonsSize) {
  THemisphereButton& b = AddButton(10, 10, 58, 56);
  b.SetBevelInner(hbRaised);
  // 58 is the button's larger side, the width from which the pictures stop changing, so this
  // result serves as the reference.
  b.SetBevelWidth(58);
  const std::vector<std::uint32_t> widest = PixelsOf(b.ImageOut());
  // The last width is the largest 32-bit int; doubling it for two bevels, or adding it to a
  // coordinate, would overflow. Bevel arithmetic therefore has to limit the width before using it.
  for (int width : {59, 40000, 2147483647}) {
    b.SetBevelWidth(width);
    EXPECT_EQ(b.ImageOut().Width(), 58) << width;
    EXPECT_EQ(b.ImageMask().Height(), 56) << width;
    EXPECT_EQ(PixelsOf(b.ImageOut()), widest) << width;
    EXPECT_FALSE(b.HitTest(29, 28)) << width;
  }
}

// ---------------------------------------------------------------------------
// [SECTION] Paint

TEST_F(ButtonTest, PaintShowsThePictureInsideTheEllipseAndLeavesTheRest) {
  THemisphereButton& b = AddButton(30, 20, 58, 56);
  b.SetFaceColor(clBlue);
  for (bool down : {false, true}) {
    // A surface whose every pixel differs, so any stray write shows.
    TBitmap& s = form_->Surface();
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x) s.SetPixel(x, y, RGB(x, y, 77));
    // Must be taken before SetDown, which already paints in the second pass; later, the untouched
    // pixels could not be told from wrongly written ones.
    const auto screenBefore = PixelsOf(s);
    b.SetDown(down);  // paints when it changes
    // The first pass sets down to the value it has, which paints nothing, so the explicit call is
    // needed. In the second pass it paints again over the same picture and must give the same
    // result.
    b.Paint();
    const TBitmap& picture = down ? b.ImageIn() : b.ImageOut();
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x) {
        const int bx = x - b.Left();
        const int by = y - b.Top();
        const bool inside = bx >= 0 && by >= 0 && bx < 58 && by < 56 && IsBlack(b.ImageMask(), bx, by);
        // A black mask pixel means the picture shows; anywhere else the old surface pixel must
        // remain. The snapshot is stored row by row, 200 pixels to a row as wide as the form's
        // client area.
        const TColor expected = inside ? picture.GetPixel(bx, by)
                                       : static_cast<TColor>(screenBefore[static_cast<std::size_t>(y) * 200 + x]);
        // Asserting stops at the first wrong pixel instead of reporting up to 30000 of them.
        ASSERT_EQ(s.GetPixel(x, y), expected) << (down ? "down " : "up ") << x << "," << y;
      }
  }
  // After the builds and paints above, no temporary picture may still be alive.
  EXPECT_EQ(HemisphereWorkPicturesAlive(), 0);
}

TEST_F(ButtonTest, PaintDoesNothingWhileLoadingOrWithoutAMask) {
  THemisphereButton& b = AddButton(30, 20, 58, 56);
  // A marker pixel: any paint of the button would cover it.
  form_->Surface().SetPixel(30 + 29, 20 + 28, clWhite);
  b.Loading();
  b.Paint();
  EXPECT_EQ(Screen(b, 29, 28), clWhite);
  b.Loaded();

  // A button never built nor loaded has an empty mask and paints nothing.
  auto* fresh = new THemisphereButton(form_.get());
  // SetBounds is left out on purpose of the case: it would build the pictures, as it does in
  // AddButton.
  fresh->SetParent(form_.get());
  Settle();
  const auto screenBefore = PixelsOf(form_->Surface());
  fresh->Paint();
  EXPECT_TRUE(fresh->ImageMask().Empty());
  EXPECT_EQ(PixelsOf(form_->Surface()), screenBefore);
}

TEST_F(ButtonTest, RepaintOfTheFormShowsTheButtonOnTheTable) {
  THemisphereButton& b = AddButton(30, 20, 30, 30);
  b.SetFaceColor(clYellow);
  Settle();
  EXPECT_EQ(Screen(b, 0, 0), kSurfaceColor);  // a corner shows the table
  EXPECT_EQ(Screen(b, 15, 15), b.ImageOut().GetPixel(15, 15));
  // A disabled button looks the same.
  const auto enabled = PixelsOf(form_->Surface());
  b.SetEnabled(false);
  Settle();
  EXPECT_EQ(PixelsOf(form_->Surface()), enabled);
}

// ---------------------------------------------------------------------------
// [SECTION] Presses

TEST_F(ButtonTest, PressesOffTheFaceAreIgnoredEntirely) {
  THemisphereButton& b = AddButton(10, 10, 58, 56);
  Log log;
  Record(b, log);
  Press(b, 29, 1);
  Release(b, 29, 1);
  Press(b, 1, 1);
  Release(b, 1, 1);
  EXPECT_EQ(log, (Log{"Up", "Up"}));  // releases are reported, the presses were not
  EXPECT_FALSE(b.Down());
  Press(b, 29, 2);
  EXPECT_EQ(log.back(), "Down");
  EXPECT_TRUE(b.Down());
}

TEST_F(ButtonTest, PressMoveOffMoveBackRelease) {
  THemisphereButton& b = AddButton(10, 10, 58, 56);
  Log log;
  Record(b, log);
  bool downDuringClick = false;
  // Replaces the recorded handler to look at the button from inside the click. An ungrouped button
  // must still be down, and drawn so, while OnClick runs; it rises afterwards, and OnMouseUp comes
  // last.
  b.OnClick = [&](TObject* sender) {
    log.push_back("Click");
    EXPECT_EQ(sender, &b);
    downDuringClick = b.Down() && LooksDown(b);
  };
  Press(b, 29, 28);
  EXPECT_TRUE(b.Down());
  EXPECT_TRUE(LooksDown(b));
  // Row 60 lies below the 56 rows of the button, so the move arrives only through the capture
  // taken by the press. The button rises at once but the press stays pending, which lets the move
  // back push it down again.
  Move(b, 29, 60);  // off the control, still captured
  EXPECT_FALSE(b.Down());
  EXPECT_FALSE(LooksDown(b));
  Move(b, 30, 28);
  EXPECT_TRUE(b.Down());
  EXPECT_TRUE(LooksDown(b));
  Release(b, 30, 28);
  EXPECT_TRUE(downDuringClick);
  EXPECT_FALSE(b.Down());
  EXPECT_FALSE(LooksDown(b));
  EXPECT_EQ(log, (Log{"Down", "Move", "Move", "Click", "Up"}));
}

// The move off the face has already raised the button, and the release there ends the press
// without OnClick. OnMouseUp is still reported.
TEST_F(ButtonTest, ReleaseOffTheFaceIsNoClick) {
  THemisphereButton& b = AddButton(10, 10, 58, 56);
  Log log;
  Record(b, log);
  Press(b, 29, 28);
  Move(b, 100, 100);
  Release(b, 100, 100);
  EXPECT_EQ(log, (Log{"Down", "Move", "Up"}));
  EXPECT_FALSE(b.Down());
  EXPECT_FALSE(LooksDown(b));
}

TEST_F(ButtonTest, RightPressFiresMouseDownOnly) {
  THemisphereButton& b = AddButton(10, 10, 58, 56);
  Log log;
  Record(b, log);
  // The press lies on the face, so OnMouseDown fires, but a button other than the left starts no
  // press: Down stays false and the release over the face is no click.
  Press(b, 29, 28, mbRight);
  Move(b, 100, 100);
  Release(b, 29, 28, mbRight);
  EXPECT_EQ(log, (Log{"Down", "Move", "Up"}));
  EXPECT_FALSE(b.Down());
}

TEST_F(ButtonTest, DoubleClickEventOrder) {
  THemisphereButton& b = AddButton(10, 10, 58, 56);
  Log log;
  Record(b, log);
  Press(b, 29, 28);
  Release(b, 29, 28);
  Press(b, 29, 28, mbLeft, ssDouble);
  Release(b, 29, 28);
  // The second press reports Down before DblClick, and its release counts as a full click, so a
  // handler for both events sees two clicks and one double click.
  EXPECT_EQ(log, (Log{"Down", "Click", "Up", "Down", "DblClick", "Click", "Up"}));
  // The button's events are the control's: a handler set through the control fires, once a click.
  TControl& base = b;
  int clicks = 0;
  // Assigning through the base class replaces the recording handler, because both names reach the
  // same event.
  base.OnClick = [&clicks](TObject*) { ++clicks; };
  Click(b);
  EXPECT_EQ(clicks, 1);
}

// Ways a held press loses its release: each takes the button away while pressed and gives it back.
struct TLostRelease {
  const char* name;
  std::function<void(TForm&, THemisphereButton&)> takeAway;
  std::function<void(TForm&, THemisphereButton&)> giveBack;
};
// Each row ends the press in a different place: visibility, enabling, the parent link and the
// form's capture. The last needs no giveBack, since the button itself was not taken away.
const TLostRelease kLostReleases[] = {
    {"hidden", [](TForm&, THemisphereButton& b) { b.SetVisible(false); },
     [](TForm&, THemisphereButton& b) { b.SetVisible(true); }},
    {"disabled", [](TForm&, THemisphereButton& b) { b.SetEnabled(false); },
     [](TForm&, THemisphereButton& b) { b.SetEnabled(true); }},
    {"taken off the form", [](TForm&, THemisphereButton& b) { b.SetParent(nullptr); },
     [](TForm& f, THemisphereButton& b) { b.SetParent(&f); }},
    {"a modal window took the mouse", [](TForm& f, THemisphereButton&) { f.CancelMouseCapture(); },
     [](TForm&, THemisphereButton&) {}},
};

// The button ends up up, drawn up, and neither the lost release nor a later press elsewhere
// released over it makes a click.
TEST_F(ButtonTest, APressThatLosesItsReleaseEndsUpWithoutAClick) {
  for (const TLostRelease& c : kLostReleases) {
    SCOPED_TRACE(c.name);
    THemisphereButton& b = AddButton(10, 10, 58, 56);
    Log log;
    Record(b, log);
    Press(b, 29, 28);
    ASSERT_TRUE(b.Down());
    c.takeAway(*form_, b);
    // Depending on the row, this release may not reach the button at all, so raising it cannot be
    // left to the release handling.
    Release(b, 29, 28);
    c.giveBack(*form_, b);
    Settle();
    EXPECT_FALSE(b.Down());
    EXPECT_FALSE(LooksDown(b));

    // This press belongs to the form, as 150, 120 lies outside the button. Moving over the button
    // and releasing there must not revive the earlier press.
    form_->MouseDown(mbLeft, ssLeft, 150, 120);  // the empty form
    Move(b, 29, 28);
    EXPECT_FALSE(b.Down());
    Release(b, 29, 28);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Click"), 0);
    EXPECT_FALSE(b.Down());
    Click(b);  // and it still works
    EXPECT_EQ(std::count(log.begin(), log.end(), "Click"), 1);
    // The handlers refer to this pass's log, so the button has to go before the log does; it would
    // also share its place with the next one.
    delete &b;
  }
}

// A button freed while pressed leaves nothing behind: the release over the button beneath it is
// no click of that one.
TEST_F(ButtonTest, AButtonFreedWhilePressedLeavesNoClickBehind) {
  THemisphereButton& under = AddButton(10, 10, 58, 56);
  // Added later at the same bounds, it lies above the first button and receives the press.
  auto* top = &AddButton(10, 10, 58, 56);
  Log log;
  Record(under, log);
  Press(*top, 29, 28);
  // The form still holds the capture for this button, so its destruction must end that capture or
  // the next move would go to a freed object.
  delete top;
  Move(under, 30, 28);
  Release(under, 30, 28);
  // The move and the release now reach the button beneath, but without a press of its own it
  // neither goes down nor clicks.
  EXPECT_EQ(log, (Log{"Move", "Up"}));
  EXPECT_FALSE(under.Down());
}

// Clicking a grouped button leaves it down and raises the sibling that was down, repainting both
// at once. A click on the button already down raises it only if AllowAllUp is set; OnClick fires
// either way.
TEST_F(ButtonTest, GroupedButtonsLatch) {
  for (bool allowAllUp : {false, true}) {
    THemisphereButton& a = AddButton(10, 10, 58, 56);
    THemisphereButton& b = AddButton(80, 10, 58, 56);
    a.SetGroupIndex(1);
    b.SetGroupIndex(1);
    a.SetAllowAllUp(allowAllUp);
    Log log;
    Record(a, log, "a");
    Record(b, log, "b");

    Click(a);
    EXPECT_TRUE(a.Down());
    EXPECT_TRUE(LooksDown(a));
    Click(b);
    EXPECT_FALSE(a.Down());
    EXPECT_FALSE(LooksDown(a));
    EXPECT_TRUE(b.Down());
    EXPECT_TRUE(LooksDown(b));
    log.clear();
    Click(b);
    EXPECT_EQ(log, (Log{"bDown", "bClick", "bUp"}));
    EXPECT_EQ(b.Down(), !allowAllUp) << allowAllUp;
    EXPECT_EQ(LooksDown(b), !allowAllUp) << allowAllUp;
    EXPECT_FALSE(a.Down());

    // Down set in code changes only that button.
    a.SetDown(true);
    EXPECT_TRUE(a.Down());
    // SetDown does not apply the group's rule: without AllowAllUp, b stays latched, so both
    // buttons are now down together.
    EXPECT_EQ(b.Down(), !allowAllUp);
    delete &a;
    delete &b;
  }
}

// A latched button does not follow the mouse off its face, as an ungrouped one does, and a release
// out there leaves the latch as it was.
TEST_F(ButtonTest, MovesOfALatchedButtonDoNotChangeItsLook) {
  THemisphereButton& b = AddButton(10, 10, 58, 56);
  b.SetGroupIndex(1);
  Click(b);
  ASSERT_TRUE(b.Down());
  Press(b, 29, 28);
  Move(b, 100, 100);
  EXPECT_TRUE(b.Down());
  Release(b, 100, 100);
  EXPECT_TRUE(b.Down());
}

TEST_F(ButtonTest, DisabledButtonIgnoresPresses) {
  THemisphereButton& b = AddButton(10, 10, 58, 56);
  Log log;
  Record(b, log);
  b.SetEnabled(false);
  Settle();
  // Straight to the control, past the form's own check.
  b.HandleMouseDown(mbLeft, ssLeft, 29, 28);
  EXPECT_FALSE(b.Down());
  b.HandleMouseUp(mbLeft, 0, 29, 28);
  EXPECT_EQ(log, (Log{"Up"}));
  log.clear();
  Click(b);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(b.Down());
}

// ---------------------------------------------------------------------------
// [SECTION] At a scale

// Drawn at 2, the button is synthesised at twice its size, not enlarged from its 1x pictures,
// which stay as they are; pressed, it shows its down picture at the scale too.
TEST_F(ButtonTest, AtAScaleTheButtonIsSynthesisedAtTheDeviceSize) {
  THemisphereButton& b = AddButton(21, 17, 48, 46);
  b.SetFaceColor(clYellow);
  b.SetCaption("Bet");
  Settle();
  std::vector<std::uint32_t> up(b.ImageOut().Pixels().begin(), b.ImageOut().Pixels().end());
  form_->SetScale(TScale::Whole(2));
  Settle();
  const TRect box{42, 34, 42 + 96, 34 + 92};
  for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
    EXPECT_TRUE(HasMixedBlocks(form_->Surface(), box, dx, dy)) << "alignment " << dx << "," << dy;
  EXPECT_TRUE(std::equal(up.begin(), up.end(), b.ImageOut().Pixels().begin(), b.ImageOut().Pixels().end()));
  // The face's centre and the table's green around it, at the device's pixels.
  EXPECT_EQ(form_->Surface().GetPixel(42 + 2, 34 + 2), kSurfaceColor);
  const TColor upCentre = form_->Surface().GetPixel(42 + 30, 34 + 30);
  b.SetDown(true);
  EXPECT_NE(form_->Surface().GetPixel(42 + 30, 34 + 30), upCentre);
  EXPECT_EQ(form_->Surface().GetPixel(42 + 2, 34 + 2), kSurfaceColor);
}

// At 1.25 and 1.75 the button fills the device box its bounds map to: its ellipse touches
// the box's edges and nothing is drawn past them.
TEST_F(ButtonTest, AtFractionalStepsTheButtonFillsItsDeviceBox) {
  THemisphereButton& b = AddButton(13, 9, 25, 25);
  b.SetFaceColor(clRed);
  for (const char* step : {"1.25", "1.75"}) {
    SCOPED_TRACE(step);
    const TScale scale = TScale::Parse(step).value();
    form_->SetScale(scale);
    Settle();
    const int left = scale.Device(13), top = scale.Device(9);
    const int right = scale.Device(38), bottom = scale.Device(34);
    const int middleX = (left + right) / 2, middleY = (top + bottom) / 2;
    EXPECT_NE(form_->Surface().GetPixel(left, middleY), kSurfaceColor);
    EXPECT_NE(form_->Surface().GetPixel(right - 1, middleY), kSurfaceColor);
    EXPECT_NE(form_->Surface().GetPixel(middleX, top), kSurfaceColor);
    EXPECT_NE(form_->Surface().GetPixel(middleX, bottom - 1), kSurfaceColor);
    EXPECT_EQ(form_->Surface().GetPixel(left - 1, middleY), kSurfaceColor);
    EXPECT_EQ(form_->Surface().GetPixel(right, middleY), kSurfaceColor);
    EXPECT_EQ(form_->Surface().GetPixel(left, top), kSurfaceColor);  // a corner of the box
  }
}

// A glyph is a picture made at 1x: at 2 the button around it is synthesised at the device size,
// and only the glyph's own pixels are enlarged, its colours and its key exact, the cell the
// index names shown.
TEST_F(ButtonTest, AtAScaleOnlyTheGlyphIsEnlarged) {
  THemisphereButton& b = AddButton(21, 17, 48, 46);
  b.SetFaceColor(clYellow);
  b.SetGlyphShaded(false);
  b.SetGlyphTransparent(true);
  // Two cells of 10 x 10: blue, then red; the first column of each is the key colour (the
  // strip's bottom-left pixel, white), so the face shows through it.
  TBitmap strip(20, 10);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) strip.SetPixel(x, y, x % 10 == 0 ? clWhite : x < 10 ? clBlue : clRed);
  b.SetGlyph(&strip);
  ASSERT_EQ(b.NumGlyphs(), 2);
  form_->SetScale(TScale::Whole(2));
  Settle();
  const TRect box{42, 34, 42 + 96, 34 + 92};
  for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
    EXPECT_TRUE(HasMixedBlocks(form_->Surface(), box, dx, dy)) << "alignment " << dx << "," << dy;
  // The cell, 20 x 20 device pixels, centred on the face: its key column is face, the rest blue.
  const int left = 42 + 48 - 10, top = 34 + 46 - 10;
  for (int y = top; y < top + 20; ++y) {
    EXPECT_NE(form_->Surface().GetPixel(left, y), clBlue) << y;
    EXPECT_NE(form_->Surface().GetPixel(left + 1, y), clBlue) << y;
    for (int x = left + 2; x < left + 20; ++x) ASSERT_EQ(form_->Surface().GetPixel(x, y), clBlue) << x << "," << y;
  }
  EXPECT_NE(form_->Surface().GetPixel(left + 20, top + 10), clBlue);
  b.SetGlyphIndex(2);
  Settle();
  EXPECT_EQ(form_->Surface().GetPixel(left + 10, top + 10), clRed);
}
