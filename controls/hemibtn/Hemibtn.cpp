// Hemibtn.cpp: THemisphereButton: settings, stored pictures, painting, presses and groups.
//
// [SECTION] Class info
// [SECTION] Construction and pictures
// [SECTION] Property writers
// [SECTION] Stored pictures
// [SECTION] Paint
// [SECTION] Presses
#include "hemibtn/Hemibtn.h"

#include <algorithm>
#include <span>
#include <vector>

#include "graphics/Canvas.h"
#include "hemibtn/WorkPicture.h"

// ---------------------------------------------------------------------------
// [SECTION] Class info

const TClassInfo& THemisphereButton::StaticClassInfo() {
  using C = THemisphereButton;
  static const std::vector<std::string> bevels{"hbNone", "hbLowered", "hbRaised"};
  static const std::vector<std::string> borders{"bsNone", "bsSingle"};
  // None of the button's own values has a default: the layout records them all.
  static const TClassInfo info =
      TClassBuilder<C>("THemisphereButton", &TGraphicControl::StaticClassInfo())
          .Bool(
              "AllowAllUp", [](const C& c) { return c.AllowAllUp(); }, [](C& c, bool v) { c.SetAllowAllUp(v); })
          .Double(
              "AttenControl", [](const C& c) { return c.AttenControl(); }, [](C& c, double v) { c.SetAttenControl(v); })
          .Enum(
              "BevelInner", bevels, [](const C& c) { return c.BevelInner(); },
              [](C& c, std::int64_t v) { c.SetBevelInner(static_cast<THemisphereBevel>(v)); })
          .Enum(
              "BevelOuter", bevels, [](const C& c) { return c.BevelOuter(); },
              [](C& c, std::int64_t v) { c.SetBevelOuter(static_cast<THemisphereBevel>(v)); })
          .Int(
              "BevelWidth", [](const C& c) { return c.BevelWidth(); },
              [](C& c, std::int64_t v) { c.SetBevelWidth(static_cast<int>(v)); })
          .Color(
              "BorderColor", [](const C& c) { return c.BorderColor(); }, [](C& c, TColor v) { c.SetBorderColor(v); })
          .Enum(
              "BorderStyle", borders, [](const C& c) { return c.BorderStyle(); },
              [](C& c, std::int64_t v) { c.SetBorderStyle(static_cast<TBorderStyle>(v)); })
          .String(
              "Caption", [](const C& c) { return c.Caption(); }, [](C& c, const std::string& v) { c.SetCaption(v); })
          .Bool(
              "Down", [](const C& c) { return c.Down(); }, [](C& c, bool v) { c.SetDown(v); })
          .Color(
              "FaceColor", [](const C& c) { return c.FaceColor(); }, [](C& c, TColor v) { c.SetFaceColor(v); })
          .Bool(
              "FaceShaded", [](const C& c) { return c.FaceShaded(); }, [](C& c, bool v) { c.SetFaceShaded(v); })
          .Bool(
              "FaceTransparent", [](const C& c) { return c.FaceTransparent(); },
              [](C& c, bool v) { c.SetFaceTransparent(v); })
          .Font("Font", [](C& c) -> TFont& { return c.Font(); })
          .Int(
              "GlyphIndex", [](const C& c) { return c.GlyphIndex(); },
              [](C& c, std::int64_t v) { c.SetGlyphIndex(static_cast<int>(v)); })
          .Bool(
              "GlyphMapped", [](const C& c) { return c.GlyphMapped(); }, [](C& c, bool v) { c.SetGlyphMapped(v); })
          .Bool(
              "GlyphShaded", [](const C& c) { return c.GlyphShaded(); }, [](C& c, bool v) { c.SetGlyphShaded(v); })
          .Bool(
              "GlyphTransparent", [](const C& c) { return c.GlyphTransparent(); },
              [](C& c, bool v) { c.SetGlyphTransparent(v); })
          .Int(
              "GroupIndex", [](const C& c) { return c.GroupIndex(); },
              [](C& c, std::int64_t v) { c.SetGroupIndex(static_cast<int>(v)); })
          .Int(
              "NumGlyphs", [](const C& c) { return c.NumGlyphs(); },
              [](C& c, std::int64_t v) { c.SetNumGlyphs(static_cast<int>(v)); })
          .MouseEvents()
          .Build();
  return info;
}

void RegisterHemisphereButton() { RegisterClass(THemisphereButton::StaticClassInfo()); }

// ---------------------------------------------------------------------------
// [SECTION] Construction and pictures

THemisphereButton::THemisphereButton(TComponent* owner) : TGraphicControl(owner) {
  // The control's own bounds change, not ours: a new button synthesises
  // nothing until its size is set or a setting changes.
  TControl::SetBounds(Left(), Top(), 25, 25);
}

THemisphereButton::~THemisphereButton() = default;

THemisphereAppearance THemisphereButton::Appearance() const {
  THemisphereAppearance a;
  a.Width = Width();
  a.Height = Height();
  a.FaceColor = FFaceColor;
  a.FaceShaded = FFaceShaded;
  a.FaceTransparent = FFaceTransparent;
  a.AttenControl = FAttenControl;
  a.BevelOuter = FBevelOuter;
  a.BevelInner = FBevelInner;
  a.BevelWidth = FBevelWidth;
  a.BorderStyle = FBorderStyle;
  a.BorderColor = FBorderColor;
  a.Caption = FCaption;
  a.Font = &FFont;
  a.Glyph = &FGlyph;
  a.GlyphValid = FGlyphValid;
  a.NumGlyphs = FNumGlyphs;
  a.GlyphIndex = FGlyphIndex;
  a.GlyphMapped = FGlyphMapped;
  a.GlyphShaded = FGlyphShaded;
  a.GlyphTransparent = FGlyphTransparent;
  return a;
}

void THemisphereButton::RebuildImages() {
  if (IsLoading()) return;
  BuildHemisphereImages(Appearance(), FImageOut, FImageIn, FImageMask);
}

void THemisphereButton::Changed() {
  RebuildImages();
  Invalidate();
}

void THemisphereButton::SetBounds(int left, int top, int width, int height) {
  TGraphicControl::SetBounds(left, top, width, height);
  if (width != FLastWidth || height != FLastHeight) {
    if (!IsLoading()) Changed();
  }
  // Recorded while loading too, so the first size change after loading is a real one.
  FLastWidth = width;
  FLastHeight = height;
}

bool THemisphereButton::HitTest(int x, int y) const {
  const int bevels = (FBevelOuter != hbNone ? 1 : 0) + (FBevelInner != hbNone ? 1 : 0);
  const double inset = static_cast<double>(FBevelWidth) * bevels;
  const double halfW = Width() / 2.0;
  const double halfH = Height() / 2.0;
  const double ax = halfW - inset;
  const double ay = halfH - inset;
  // No face is left inside the bevels: nothing takes a press.
  if (ax <= 0 || ay <= 0) return false;
  const double dx = (x - halfW) / ax;
  const double dy = (y - halfH) / ay;
  return dx * dx + dy * dy <= 1;
}

// ---------------------------------------------------------------------------
// [SECTION] Property writers

void THemisphereButton::SetAttenControl(double value) {
  if (value == FAttenControl) return;
  FAttenControl = value;
  Changed();
}

void THemisphereButton::SetBevelInner(THemisphereBevel value) {
  if (value == FBevelInner) return;
  FBevelInner = value;
  Changed();
}

void THemisphereButton::SetBevelOuter(THemisphereBevel value) {
  if (value == FBevelOuter) return;
  FBevelOuter = value;
  Changed();
}

void THemisphereButton::SetBevelWidth(int value) {
  if (value == FBevelWidth || value < 1) return;
  FBevelWidth = value;
  Changed();
}

void THemisphereButton::SetBorderColor(TColor value) {
  if (value == FBorderColor) return;
  FBorderColor = value;
  Changed();
}

void THemisphereButton::SetBorderStyle(TBorderStyle value) {
  if (value == FBorderStyle) return;
  FBorderStyle = value;
  Changed();
}

void THemisphereButton::SetCaption(const std::string& value) {
  if (value == FCaption) return;
  FCaption = value;
  Changed();
}

void THemisphereButton::SetFaceColor(TColor value) {
  if (value == FFaceColor) return;
  FFaceRed = GetRValue(value);
  FFaceGreen = GetGValue(value);
  FFaceBlue = GetBValue(value);
  FFaceColor = value;
  Changed();
}

void THemisphereButton::SetFaceShaded(bool value) {
  if (value == FFaceShaded) return;
  FFaceShaded = value;
  Changed();
}

void THemisphereButton::SetFaceTransparent(bool value) {
  if (value == FFaceTransparent) return;
  FFaceTransparent = value;
  Changed();
}

void THemisphereButton::SetGlyphMapped(bool value) {
  if (value == FGlyphMapped) return;
  FGlyphMapped = value;
  Changed();
}

void THemisphereButton::SetGlyphShaded(bool value) {
  if (value == FGlyphShaded) return;
  FGlyphShaded = value;
  Changed();
}

void THemisphereButton::SetGlyphTransparent(bool value) {
  if (value == FGlyphTransparent) return;
  FGlyphTransparent = value;
  Changed();
}

void THemisphereButton::SetFont(const TFont& font) {
  FFont.Assign(font);
  Changed();
}

void THemisphereButton::SetGlyph(const TBitmap* bitmap) {
  if (bitmap == &FGlyph) return;
  if (!bitmap) {
    // The old pixels stay but are ignored from now on.
    FGlyphValid = false;
  } else {
    FGlyphValid = true;
    FGlyph.SetSize(bitmap->Width(), bitmap->Height());
    std::copy(bitmap->Pixels().begin(), bitmap->Pixels().end(), FGlyph.Pixels().begin());
    const int w = FGlyph.Width();
    const int h = FGlyph.Height();
    FNumGlyphs = (h != 0 && w % h == 0) ? w / h : 1;
    FGlyphIndex = 1;
  }
  Changed();
}

void THemisphereButton::SetGlyphIndex(int value) {
  // The layout holds GlyphIndex before NumGlyphs, so loading cannot check the upper end.
  if (value == FGlyphIndex || value < 1 || (!IsLoading() && value > FNumGlyphs)) return;
  FGlyphIndex = value;
  Changed();
}

void THemisphereButton::SetNumGlyphs(int value) {
  if (value == FNumGlyphs) return;
  FNumGlyphs = value;
  Changed();
}

void THemisphereButton::SetDown(bool value) {
  if (value == FDown) return;
  FDown = value;
  // A press must show at once, not with the next repaint.
  Paint();
}

template <class Fn>
void THemisphereButton::ForEachInGroup(Fn fn) {
  TComponent* owner = Owner();
  if (!owner) {
    // The group is looked up among the owner's components only; without an
    // owner the button is a group of its own.
    fn(*this);
    return;
  }
  for (int i = 0; i < owner->ComponentCount(); ++i) {
    auto* button = dynamic_cast<THemisphereButton*>(owner->Components(i));
    if (button && button->FGroupIndex == FGroupIndex) fn(*button);
  }
}

void THemisphereButton::SetAllowAllUp(bool value) {
  if (value == FAllowAllUp) return;
  if (IsLoading() || FGroupIndex == 0) {
    FAllowAllUp = value;
    return;
  }
  ForEachInGroup([value](THemisphereButton& b) { b.FAllowAllUp = value; });
}

// ---------------------------------------------------------------------------
// [SECTION] Stored pictures

namespace {

// A picture travels as a complete BMP file at 16 bits (5-5-5). An empty
// picture has no BMP form a reader accepts, so it travels as no bytes.
std::vector<std::uint8_t> SavePicture(TBitmap& picture) {
  if (picture.Empty()) return {};
  picture.SetPixelFormat(TPixelFormat::pf16bit);
  return picture.SaveToBytes();
}

void LoadPicture(TBitmap& picture, std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) {
    picture.SetSize(0, 0);
    return;
  }
  picture.LoadFromBytes(bytes);
}

}  // namespace

void THemisphereButton::DefineProperties(TFiler& filer) {
  TGraphicControl::DefineProperties(filer);
  filer.DefineProperty(
      "GlyphValid", [this](TPropertyReader& r) { FGlyphValid = r.ReadBoolean(); },
      [this](TPropertyWriter& w) { w.WriteBoolean(FGlyphValid); }, true);
  const auto picture = [&filer](const std::string& name, TBitmap& bitmap, bool hasData) {
    filer.DefineBinaryProperty(
        name, [&bitmap](std::span<const std::uint8_t> bytes) { LoadPicture(bitmap, bytes); },
        [&bitmap] { return SavePicture(bitmap); }, hasData);
  };
  picture("ImageOut", FImageOut, true);
  picture("ImageIn", FImageIn, true);
  picture("ImageMask", FImageMask, true);
  picture("ImageGlyph", FGlyph, FGlyphValid);
}

// ---------------------------------------------------------------------------
// [SECTION] Paint

void THemisphereButton::Paint() {
  if (IsLoading()) return;
  TCanvas& screen = Canvas();
  // The mask's size, not the control's, bounds the painting.
  const TRect r{0, 0, FImageMask.Width(), FImageMask.Height()};
  if (r.IsEmpty()) return;
  TWorkPicture background(r.Width(), r.Height());
  TWorkPicture foreground(r.Width(), r.Height());
  TBitmap& picture = FDown ? FImageIn : FImageOut;

  // What lies under the button right now, through the canvas: on the parent's
  // surface, clipped as the repaint asks.
  background->Canvas().CopyMode = SRCCOPY;
  background->Canvas().CopyRect(r, screen, r);
  // The work pictures and the button's pictures all have the mask's size
  // (the pictures are built and loaded together), so the middle steps are
  // whole-picture copies.
  if (picture.Width() == r.Width() && picture.Height() == r.Height()) {
    CombineWhole(*background, FImageMask, SRCAND);  // black inside the ellipse
    CombineWhole(*foreground, FImageMask, SRCCOPY);
    CombineWhole(*foreground, picture, SRCERASE);  // the picture inside, black outside
    CombineWhole(*background, *foreground, SRCPAINT);
  } else {
    PaintSteps(*background, *foreground, picture, r);
  }
  screen.CopyMode = SRCCOPY;
  screen.CopyRect(r, background->Canvas(), r);
}

// The same middle steps through canvases, for a stored layout whose pictures
// do not share one size: each copy takes the overlap, as the platform's does.
void THemisphereButton::PaintSteps(TBitmap& background, TBitmap& foreground, TBitmap& picture, const TRect& r) {
  TCanvas& back = background.Canvas();
  TCanvas& fore = foreground.Canvas();
  back.CopyMode = SRCAND;
  back.CopyRect(r, FImageMask.Canvas(), r);
  fore.CopyMode = SRCCOPY;
  fore.CopyRect(r, FImageMask.Canvas(), r);
  fore.CopyMode = SRCERASE;
  fore.CopyRect(r, picture.Canvas(), r);
  back.CopyMode = SRCPAINT;
  back.CopyRect(r, fore, r);
}

// ---------------------------------------------------------------------------
// [SECTION] Presses

void THemisphereButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (!HitTest(x, y)) return;
  TGraphicControl::MouseDown(button, shift, x, y);
  if (button != mbLeft) return;
  FDownAtPress = FDown;
  SetDown(true);
  if (shift & ssDouble) TGraphicControl::DblClick();
}

void THemisphereButton::MouseMove(TShiftState shift, int x, int y) {
  // SetDown compares first, so only a crossing of the face edge repaints.
  if (Pressing() && !FDownAtPress) SetDown(HitTest(x, y));
  TGraphicControl::MouseMove(shift, x, y);
}

// The click's handler has run while the button still showed pressed.
void THemisphereButton::PressEnded(bool clicked) {
  if (!clicked) {
    // Released off the face, or the press was cancelled: the look from before the press.
    SetDown(FDownAtPress);
  } else if (FGroupIndex == 0) {
    SetDown(false);
  } else if (FAllowAllUp || !FDownAtPress) {
    ForEachInGroup([this](THemisphereButton& b) {
      if (&b != this) b.SetDown(false);
    });
    SetDown(!FDownAtPress);
  }
}
