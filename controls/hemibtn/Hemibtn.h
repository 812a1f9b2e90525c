// Hemibtn.h: THemisphereButton, the round shaded push button painted from three pictures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "controls/hemibtn/HemisphereImages.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Font.h"
#include "platform/ui/GraphicControl.h"

// A windowless round button. It never draws with lines and fills at paint
// time: it keeps an up image, a down image and a mask of its own size, which
// it synthesises after every change of its look or size, or reads from a
// stored layout, and paints by combining them with what is on the screen.
class THemisphereButton : public TGraphicControl {
 public:
  explicit THemisphereButton(TComponent* owner);
  ~THemisphereButton() override;

  static const TClassInfo& StaticClassInfo();
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  bool AllowAllUp() const { return FAllowAllUp; }
  double AttenControl() const { return FAttenControl; }
  THemisphereBevel BevelInner() const { return FBevelInner; }
  THemisphereBevel BevelOuter() const { return FBevelOuter; }
  int BevelWidth() const { return FBevelWidth; }
  TColor BorderColor() const { return FBorderColor; }
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  const std::string& Caption() const { return FCaption; }
  bool Down() const { return FDown; }
  TColor FaceColor() const { return FFaceColor; }
  int FaceRed() const { return FFaceRed; }
  int FaceGreen() const { return FFaceGreen; }
  int FaceBlue() const { return FFaceBlue; }
  bool FaceShaded() const { return FFaceShaded; }
  bool FaceTransparent() const { return FFaceTransparent; }
  // The caption's font: the button's own object, not the control's. Changing
  // it in place does not rebuild the pictures; SetFont does.
  TFont& Font() { return FFont; }
  const TFont& Font() const { return FFont; }
  const TBitmap& Glyph() const { return FGlyph; }
  bool GlyphValid() const { return FGlyphValid; }
  int GlyphIndex() const { return FGlyphIndex; }
  bool GlyphMapped() const { return FGlyphMapped; }
  bool GlyphShaded() const { return FGlyphShaded; }
  bool GlyphTransparent() const { return FGlyphTransparent; }
  int GroupIndex() const { return FGroupIndex; }
  int NumGlyphs() const { return FNumGlyphs; }

  // The writers compare with the old value, store, rebuild the pictures and
  // ask for a repaint; the exceptions are noted.
  void SetAllowAllUp(bool value);  // a group shares one value
  void SetAttenControl(double value);
  void SetBevelInner(THemisphereBevel value);
  void SetBevelOuter(THemisphereBevel value);
  void SetBevelWidth(int value);  // ignores values below 1
  void SetBorderColor(TColor value);
  void SetBorderStyle(TBorderStyle value);
  void SetCaption(const std::string& value);
  void SetDown(bool value);  // paints at once, without a rebuild
  void SetFaceColor(TColor value);
  void SetFaceShaded(bool value);
  void SetFaceTransparent(bool value);
  void SetFont(const TFont& font);  // never compares
  // nullptr clears the glyph; a bitmap is copied, and a strip of square cells
  // sets NumGlyphs by itself. Being handed the button's own glyph does nothing.
  void SetGlyph(const TBitmap* bitmap);
  void SetGlyphIndex(int value);  // 1..NumGlyphs; while loading any value from 1
  void SetGlyphMapped(bool value);
  void SetGlyphShaded(bool value);
  void SetGlyphTransparent(bool value);
  void SetGroupIndex(int value) { FGroupIndex = value; }
  void SetNumGlyphs(int value);

  // The point (control coordinates) is on the face inside the bevels, where presses count.
  bool HitTest(int x, int y) const override;
  // At a zoom step: the device pixel lies on the face as the button is drawn at that step, so
  // that a press counts on every pixel that shows the face and on no other.
  bool HitTestDevice(int x, int y, TScale scale) const override;
  // Shows the button down while its key is held.
  void ShowKeyPress(bool held) override { SetDown(held); }

  // Synthesises the three pictures from the current settings; does nothing while loading.
  void RebuildImages();
  const TBitmap& ImageOut() const { return FImageOut; }
  const TBitmap& ImageIn() const { return FImageIn; }
  const TBitmap& ImageMask() const { return FImageMask; }

  void SetBounds(int left, int top, int width, int height) override;
  void Paint() override;
  void DefineProperties(TFiler& filer) override;

 protected:
  // A press off the face is no press of the button: not even OnMouseDown fires.
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  // The double click is reported from MouseDown, once the press shows.
  void DblClick() override {}
  void PressEnded(bool clicked) override;

 private:
  THemisphereAppearance Appearance() const;
  void Changed();  // rebuild and ask for a repaint
  // The writers' common step: when `value` differs, stores it and calls Changed.
  template <class T>
  void ChangeSetting(T& setting, const T& value);
  void PaintSteps(TBitmap& background, TBitmap& foreground, TBitmap& picture, const TRect& r);
  // At a scale other than 1: the three pictures synthesised by the same rules at the device
  // size of the button's box, made when first painted so and kept until the appearance, the
  // box or the scale change; and the paint through them. At 4 each picture of a table button
  // is 200 kB, so only what the button shows is kept: a mask of black and white only is folded
  // into the picture's unused high byte (kOutside where the mask is white) and let go, and the
  // picture of the other look is let go too (a press or a release makes them again).
  struct TScaledImages {
    TScale Scale;
    int Width = 0;
    int Height = 0;
    int Version = -1;
    TBitmap Up;    // empty while the button is down
    TBitmap Down;  // empty while it is up
    TBitmap Mask;  // empty once folded
  };
  static constexpr std::uint32_t kOutside = 0xFF000000u;
  static void FoldMask(TScaledImages& images);
  bool GlyphFitsScaled(TScale scale) const;
  static void EnlargeGlyphCells(const TBitmap& strip, int cells, TScale scale, TBitmap& out);
  const TScaledImages& ScaledImages(TScale scale, int width, int height);
  // The button's box on the device's pixels at a scale, and its appearance synthesised there:
  // the box at its device size, the bevels as much wider as the step makes them.
  TRect DeviceBox(TScale scale) const;
  THemisphereAppearance DeviceAppearance(TScale scale, int width, int height) const;
  // The face's rows as drawn at a scale, kept until the appearance, the box or the scale change.
  struct TFaceRows {
    TScale Scale;
    int Width = 0;
    int Height = 0;
    int Version = -1;
    std::vector<THemisphereFaceRow> Rows;
  };
  const std::vector<THemisphereFaceRow>& FaceRows(TScale scale) const;
  void PaintScaled(TCanvas& screen);
  template <class Fn>
  void ForEachInGroup(Fn fn);

  int FFaceRed = 128;
  int FFaceGreen = 128;
  int FFaceBlue = 128;
  TBitmap FImageOut;
  TBitmap FImageIn;
  TBitmap FImageMask;
  TScaledImages scaled_;
  mutable TFaceRows face_rows_;  // a cache the hit test fills
  int appearance_version_ = 0;   // counts the changes of what the pictures are made from
  TBitmap FGlyph;
  int FLastWidth = -1;
  int FLastHeight = -1;
  int FBevelWidth = 2;
  int FGroupIndex = 0;
  int FNumGlyphs = 1;
  int FGlyphIndex = 1;
  bool FGlyphValid = false;
  bool FDownAtPress = false;  // Down when the press being followed began
  bool FDown = false;
  bool FAllowAllUp = false;
  bool FFaceShaded = true;
  bool FGlyphShaded = true;
  bool FGlyphMapped = false;
  bool FGlyphTransparent = true;
  bool FFaceTransparent = false;
  TColor FBorderColor = clGray;
  TColor FFaceColor = clGray;
  THemisphereBevel FBevelOuter = hbLowered;
  THemisphereBevel FBevelInner = hbNone;
  TBorderStyle FBorderStyle = bsNone;
  double FAttenControl = 1.0;
  std::string FCaption;
  TFont FFont;
};

// Makes "THemisphereButton" known to the layout reader. Call it before reading
// a layout that holds such buttons; calling it again does no harm.
void RegisterHemisphereButton();
