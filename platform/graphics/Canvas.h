// Canvas.h: TCanvas, the drawing surface of a bitmap or of a control on its form.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/core/Scale.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Types.h"

class TBitmap;

enum TBrushStyle { bsSolid, bsClear };
enum TFillStyle { fsSurface, fsBorder };

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
};

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};

// Raster operations of CopyRect, with the platform's codes.
using TCopyMode = std::uint32_t;
constexpr TCopyMode SRCCOPY = 0x00CC0020;     // dest := src
constexpr TCopyMode SRCAND = 0x008800C6;      // dest := dest AND src
constexpr TCopyMode SRCPAINT = 0x00EE0086;    // dest := dest OR src
constexpr TCopyMode SRCERASE = 0x00440328;    // dest := src AND NOT dest
constexpr TCopyMode NOTSRCCOPY = 0x00330008;  // dest := NOT src

// A canvas draws into a target bitmap. Coordinates are relative to the origin
// (0, 0 for a bitmap's own canvas, the control's top-left corner for a control
// on its form) and every write is clipped to the clip rectangle. Colours are
// resolved with ColorToRGB when drawn; NOT keeps the high byte 0.
//
// A canvas on a form's surface drawn at a zoom step (SetTarget's scale) takes
// the form's own coordinates and draws at the device's pixels: a rectangle's
// edges go where TScale::Device puts them, so neighbours meet; ellipses, lines
// and flood fills are drawn at the scaled geometry, text at the scaled font
// size (measured, for the layout, at its own size); a picture of the form's
// size is enlarged, one at the device's size (DrawDevice) is drawn as it is.
class TCanvas {
 public:
  explicit TCanvas(TBitmap* target);

  // Point the canvas at another target; origin and clip are in target coordinates, or at a
  // scale other than 1 in the coordinates the target shows scaled (a form's own).
  void SetTarget(TBitmap* target, TPoint origin, TRect clip, TScale scale = {});
  TBitmap* Target() const { return target_; }
  TPoint Origin() const { return origin_; }
  TScale Scale() const { return scale_; }
  // The clip rectangle in canvas coordinates.
  TRect ClipRect() const;
  // Narrows the clip (canvas coordinates) until ResetClip; used while repainting an area.
  void IntersectClip(const TRect& rect);
  void ResetClip();

  TPen Pen;
  TBrush Brush;
  TFont Font;
  TCopyMode CopyMode = SRCCOPY;

  TColor Pixels(int x, int y) const;  // -1 outside the clip
  void SetPixel(int x, int y, TColor color);

  void FillRect(const TRect& rect);  // with the brush, whatever its style
  // Outline with the pen, filled with the brush unless it is clear. The box's
  // right and bottom edges are exclusive, as in the platform's Ellipse.
  void Ellipse(int x1, int y1, int x2, int y2);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);  // draws up to, not including, the end point
  TPoint PenPos() const { return pen_pos_; }

  int TextWidth(std::string_view text);
  int TextHeight(std::string_view text);
  // Text with its cell's top-left at (x, y) in the font colour; with a solid
  // brush the cell is filled with the brush colour first.
  void TextOut(int x, int y, std::string_view text);

  // Copies source (in the source canvas's coordinates) to dest with CopyMode;
  // sizes must match (no stretching: the smaller of the two is used).
  void CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect);
  // Draws a whole bitmap at (x, y); with bitmap.Transparent its transparent colour is left out.
  void Draw(int x, int y, const TBitmap& bitmap);
  // Draws a picture made at the canvas's scale with its top left at (x, y), pixel for pixel
  // (at scale 1 the same as Draw).
  void DrawDevice(int x, int y, const TBitmap& picture);
  // fsBorder: fills the 4-connected area around (x, y) up to pixels of `color`.
  // fsSurface: fills the 4-connected area of pixels that have `color`.
  void FloodFill(int x, int y, TColor color, TFillStyle style);

  // Called with the changed rectangle, in target coordinates (at a scale, the unscaled ones
  // that cover it), after each drawing call.
  std::function<void(const TRect&)> OnChange;

 private:
  struct Block;  // pixels copied out of a source before they are written

  // Clip in target coordinates: the bitmap, the SetTarget clip and IntersectClip together.
  TRect TargetClip() const;
  void Changed(const TRect& targetRect);
  // Writes pixels [left, right) of target row y that lie inside clip.
  void WriteSpan(int y, int left, int right, std::uint32_t value, const TRect& clip);
  void WriteBlock(int x, int y, const Block& block, TCopyMode mode, const std::uint32_t* key);
  // CopyMode over a whole block of another picture, row by row in place.
  void CopyRows(int x, int y, const TBitmap& source, int sx, int sy, int width, int height);
  void StampPen(int x, int y, std::uint32_t value, const TRect& clip, TRect& changed);

  // At a scale: canvas coordinates to device (target) ones, and back to what covers them.
  TPoint DevicePoint(int x, int y) const;
  TRect DeviceRect(const TRect& rect) const;
  TRect UnscaledRect(const TRect& device) const;
  // The primitives at device coordinates, for a scaled canvas.
  void ScaledCopy(const TRect& dest, TCanvas& source, const TRect& sourceRect);
  void ScaledDraw(int x, int y, const TBitmap& bitmap);
  void ScaledTextOut(int x, int y, std::string_view text);
  // Blends the glyphs of `text` in `glyphs` (the font's colour) with their cell's top left at
  // target pixel `at`, within the clip, and tells `changed` and what they covered as changed.
  void BlendText(const TFont& glyphs, std::string_view text, TPoint at, TRect changed);
  // The font at the scaled size, or a pixel or a few smaller where that one's glyphs would run
  // past the text's cell (measured at 1x) further than the 1x glyphs run past it.
  TFont FittingScaledFont(std::string_view text, const TRect& cell);

  TBitmap* target_;
  TPoint origin_{};
  TScale scale_;
  TPoint form_origin_{};  // at a scale: the origin in the unscaled coordinates
  // Set while a scaled primitive draws through an unscaled one at device coordinates: what
  // it changes is still told in the unscaled ones.
  bool device_coordinates_ = false;
  bool Mapped() const { return !scale_.IsOne() && !device_coordinates_; }
  TRect clip_{};                    // target coordinates; used once SetTarget has been called
  bool follow_target_size_ = true;  // a bitmap's own canvas: the clip is the whole bitmap
  TRect extra_clip_{};              // target coordinates
  bool has_extra_clip_ = false;
  TPoint pen_pos_{};
};
