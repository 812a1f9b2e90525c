// Hemibtn.cpp: THemisphereButton: settings, stored pictures, painting, presses and groups.
//
// [SECTION] Class info
// [SECTION] Construction and pictures
// [SECTION] Property writers
// [SECTION] Stored pictures
// [SECTION] Paint
// [SECTION] Presses
#include "controls/hemibtn/Hemibtn.h"

#include <algorithm>
#include <span>
#include <vector>

#include "controls/hemibtn/WorkPicture.h"
#include "platform/graphics/Canvas.h"

// ---------------------------------------------------------------------------
// [SECTION] Class info

const TClassInfo& THemisphereButton::StaticClassInfo() {
  using C = THemisphereButton;
  static const std::vector<std::string> bevels{"hbNone", "hbLowered", "hbRaised"};
  static const std::vector<std::string> borders{"bsNone", "bsSingle"};
  // None of the button's own values has a default: the layout records them all.
  static const TClassInfo info = TClassBuilder<C>("THemisphereButton", &TGraphicControl::StaticClassInfo())
                                     .Bool("AllowAllUp", &C::AllowAllUp, &C::SetAllowAllUp)
                                     .Double("AttenControl", &C::AttenControl, &C::SetAttenControl)
                                     .Enum("BevelInner", bevels, &C::BevelInner, &C::SetBevelInner)
                                     .Enum("BevelOuter", bevels, &C::BevelOuter, &C::SetBevelOuter)
                                     .Int("BevelWidth", &C::BevelWidth, &C::SetBevelWidth)
                                     .Color("BorderColor", &C::BorderColor, &C::SetBorderColor)
                                     .Enum("BorderStyle", borders, &C::BorderStyle, &C::SetBorderStyle)
                                     .String("Caption", &C::Caption, &C::SetCaption)
                                     .Bool("Down", &C::Down, &C::SetDown)
                                     .Color("FaceColor", &C::FaceColor, &C::SetFaceColor)
                                     .Bool("FaceShaded", &C::FaceShaded, &C::SetFaceShaded)
                                     .Bool("FaceTransparent", &C::FaceTransparent, &C::SetFaceTransparent)
                                     .Font("Font", [](C& c) -> TFont& { return c.Font(); })
                                     .Int("GlyphIndex", &C::GlyphIndex, &C::SetGlyphIndex)
                                     .Bool("GlyphMapped", &C::GlyphMapped, &C::SetGlyphMapped)
                                     .Bool("GlyphShaded", &C::GlyphShaded, &C::SetGlyphShaded)
                                     .Bool("GlyphTransparent", &C::GlyphTransparent, &C::SetGlyphTransparent)
                                     .Int("GroupIndex", &C::GroupIndex, &C::SetGroupIndex)
                                     .Int("NumGlyphs", &C::NumGlyphs, &C::SetNumGlyphs)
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
  ++appearance_version_;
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

bool THemisphereButton::HitTestDevice(int x, int y, TScale scale) const {
  // A button enlarged whole from its 1x pictures (a glyph larger than it, see Paint): its face
  // is HitTest's.
  if (!GlyphFitsScaled(scale)) return TGraphicControl::HitTestDevice(x, y, scale);
  const std::vector<THemisphereFaceRow>& rows = FaceRows(scale);
  if (y < 0 || static_cast<std::size_t>(y) >= rows.size()) return false;
  const THemisphereFaceRow& row = rows[static_cast<std::size_t>(y)];
  return x >= row.Left && x < row.Right;
}

const std::vector<THemisphereFaceRow>& THemisphereButton::FaceRows(TScale scale) const {
  const TRect box = DeviceBox(scale);
  if (face_rows_.Scale == scale && face_rows_.Width == box.Width() && face_rows_.Height == box.Height() &&
      face_rows_.Version == appearance_version_)
    return face_rows_.Rows;
  face_rows_.Rows = HemisphereFaceRows(DeviceAppearance(scale, box.Width(), box.Height()));
  face_rows_.Scale = scale;
  face_rows_.Width = box.Width();
  face_rows_.Height = box.Height();
  face_rows_.Version = appearance_version_;
  return face_rows_.Rows;
}

// ---------------------------------------------------------------------------
// [SECTION] Property writers

template <class T>
void THemisphereButton::ChangeSetting(T& setting, const T& value) {
  if (value == setting) return;
  setting = value;
  Changed();
}

void THemisphereButton::SetAttenControl(double value) { ChangeSetting(FAttenControl, value); }

void THemisphereButton::SetBevelInner(THemisphereBevel value) { ChangeSetting(FBevelInner, value); }

void THemisphereButton::SetBevelOuter(THemisphereBevel value) { ChangeSetting(FBevelOuter, value); }

void THemisphereButton::SetBevelWidth(int value) {
  if (value >= 1) ChangeSetting(FBevelWidth, value);
}

void THemisphereButton::SetBorderColor(TColor value) { ChangeSetting(FBorderColor, value); }

void THemisphereButton::SetBorderStyle(TBorderStyle value) { ChangeSetting(FBorderStyle, value); }

void THemisphereButton::SetCaption(const std::string& value) { ChangeSetting(FCaption, value); }

void THemisphereButton::SetFaceColor(TColor value) {
  if (value == FFaceColor) return;
  FFaceRed = GetRValue(value);
  FFaceGreen = GetGValue(value);
  FFaceBlue = GetBValue(value);
  FFaceColor = value;
  Changed();
}

void THemisphereButton::SetFaceShaded(bool value) { ChangeSetting(FFaceShaded, value); }

void THemisphereButton::SetFaceTransparent(bool value) { ChangeSetting(FFaceTransparent, value); }

void THemisphereButton::SetGlyphMapped(bool value) { ChangeSetting(FGlyphMapped, value); }

void THemisphereButton::SetGlyphShaded(bool value) { ChangeSetting(FGlyphShaded, value); }

void THemisphereButton::SetGlyphTransparent(bool value) { ChangeSetting(FGlyphTransparent, value); }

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
  if (value >= 1 && (IsLoading() || value <= FNumGlyphs)) ChangeSetting(FGlyphIndex, value);
}

void THemisphereButton::SetNumGlyphs(int value) { ChangeSetting(FNumGlyphs, value); }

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
  if (!screen.Scale().IsOne() && GlyphFitsScaled(screen.Scale())) return PaintScaled(screen);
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

// A glyph strip larger than the button's box (most of it never shown) would be a larger
// picture still at the scale: such a button is enlarged whole from its 1x pictures instead.
bool THemisphereButton::GlyphFitsScaled(TScale scale) const {
  if (!FGlyphValid) return true;
  const auto area = [&](int w, int h) { return std::int64_t{scale.Device(w)} * scale.Device(h); };
  return area(FGlyph.Width(), FGlyph.Height()) <= area(Width(), Height());
}

// Each of the strip's `cells` cells enlarged to its device width (and the strip to its device
// height), every device pixel taking the glyph's pixel whose span holds it, so that the key
// colour at the bottom left and every colour stay exact; columns past the last whole cell,
// which no cell shows, are left out.
void THemisphereButton::EnlargeGlyphCells(const TBitmap& strip, int cells, TScale scale, TBitmap& out) {
  const int cellWidth = strip.Width() / cells;
  const int deviceCell = scale.Device(cellWidth);
  out.SetSize(deviceCell * cells, scale.Device(strip.Height()));
  for (int y = 0; y < out.Height(); ++y) {
    const std::uint32_t* from = strip.ScanLine(scale.Form(y));
    std::uint32_t* to = out.ScanLine(y);
    for (int cell = 0; cell < cells; ++cell)
      for (int x = 0; x < deviceCell; ++x) to[cell * deviceCell + x] = from[cell * cellWidth + scale.Form(x)];
  }
}

TRect THemisphereButton::DeviceBox(TScale scale) const {
  return {scale.Device(Left()), scale.Device(Top()), scale.Device(Left() + Width()), scale.Device(Top() + Height())};
}

THemisphereAppearance THemisphereButton::DeviceAppearance(TScale scale, int width, int height) const {
  THemisphereAppearance a = Appearance();
  a.Width = width;
  a.Height = height;
  a.BevelWidth = std::max(1, scale.Device(FBevelWidth));
  return a;
}

// The appearance at the scale, with the caption's font as much larger as the step makes it.
const THemisphereButton::TScaledImages& THemisphereButton::ScaledImages(TScale scale, int width, int height) {
  if (scaled_.Scale == scale && scaled_.Width == width && scaled_.Height == height &&
      scaled_.Version == appearance_version_ && !(FDown ? scaled_.Down : scaled_.Up).Empty())
    return scaled_;
  THemisphereAppearance a = DeviceAppearance(scale, width, height);
  TFont font(FFont);
  font.OnChange = nullptr;
  const int fontHeight = FFont.Height();
  font.SetHeight(fontHeight < 0 ? -scale.Device(-fontHeight) : scale.Device(fontHeight));
  a.Font = &font;
  // A glyph is a picture made at 1x: the only part of the button shown enlarged.
  TBitmap glyph;
  if (FGlyphValid) {
    EnlargeGlyphCells(FGlyph, std::max(FNumGlyphs, 1), scale, glyph);
    a.Glyph = &glyph;
  }
  BuildHemisphereImages(a, scaled_.Up, scaled_.Down, scaled_.Mask);
  FoldMask(scaled_);
  (FDown ? scaled_.Up : scaled_.Down).SetSize(0, 0);
  scaled_.Scale = scale;
  scaled_.Width = width;
  scaled_.Height = height;
  scaled_.Version = appearance_version_;
  return scaled_;
}

void THemisphereButton::FoldMask(TScaledImages& images) {
  const std::span<const std::uint32_t> mask = images.Mask.Pixels();
  const std::span<std::uint32_t> up = images.Up.Pixels(), down = images.Down.Pixels();
  if (up.size() != mask.size() || down.size() != mask.size()) return;
  const auto binary = [](std::uint32_t m) { return (m & 0xFFFFFFu) == 0 || (m & 0xFFFFFFu) == 0xFFFFFFu; };
  if (!std::all_of(mask.begin(), mask.end(), binary)) return;  // kept: the steps take it as it is
  for (std::size_t i = 0; i < mask.size(); ++i) {
    const std::uint32_t outside = (mask[i] & 0xFFFFFFu) != 0 ? kOutside : 0;
    up[i] = (up[i] & 0xFFFFFFu) | outside;
    down[i] = (down[i] & 0xFFFFFFu) | outside;
  }
  images.Mask.SetSize(0, 0);
}

// The steps of Paint at the device's pixels: what lies under the button is read from the
// surface as it is, and the result is put back pixel for pixel. With the mask folded into the
// picture the steps come to this: the picture where the mask is black, what was under it
// where the mask is white.
void THemisphereButton::PaintScaled(TCanvas& screen) {
  const TScale scale = screen.Scale();
  const TRect box = DeviceBox(scale);
  const int width = box.Width();
  const int height = box.Height();
  if (width < 2 || height < 2) return;
  const TScaledImages& images = ScaledImages(scale, width, height);
  const TBitmap& picture = FDown ? images.Down : images.Up;
  if (picture.Width() != width || picture.Height() != height) return;
  TWorkPicture background(width, height);
  background->Canvas().CopyMode = SRCCOPY;
  background->Canvas().CopyRect({0, 0, Width(), Height()}, screen, {0, 0, Width(), Height()});
  if (images.Mask.Empty()) {
    const std::span<std::uint32_t> under = background->Pixels();
    const std::span<const std::uint32_t> face = picture.Pixels();
    for (std::size_t i = 0; i < under.size(); ++i)
      if ((face[i] & kOutside) == 0) under[i] = face[i];
  } else {
    TWorkPicture foreground(width, height);
    CombineWhole(*background, images.Mask, SRCAND);
    CombineWhole(*foreground, images.Mask, SRCCOPY);
    CombineWhole(*foreground, picture, SRCERASE);
    CombineWhole(*background, *foreground, SRCPAINT);
  }
  screen.CopyMode = SRCCOPY;
  screen.DrawDevice(0, 0, *background);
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
  if (!PointerOn(x, y)) return;
  TGraphicControl::MouseDown(button, shift, x, y);
  if (button != mbLeft) return;
  FDownAtPress = FDown;
  SetDown(true);
  if (shift & ssDouble) TGraphicControl::DblClick();
}

void THemisphereButton::MouseMove(TShiftState shift, int x, int y) {
  // SetDown compares first, so only a crossing of the face edge repaints.
  if (Pressing() && !FDownAtPress) SetDown(PointerOn(x, y));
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
