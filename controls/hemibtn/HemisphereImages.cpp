// HemisphereImages.cpp: the pixel-by-pixel synthesis of the round button's three pictures.
//
// [SECTION] Shading helpers
// [SECTION] Bevel ring
// [SECTION] Face pass
// [SECTION] BuildHemisphereImages steps
// [SECTION] BuildHemisphereImages
//
// Every loop, every order of writes and every rounding below is part of the
// look: later writes overwrite earlier ones, so reordering a loop changes
// pixels. The rounding helpers are the platform's (Ceiling, Floor, halves to even).
#include "controls/hemibtn/HemisphereImages.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "controls/hemibtn/WorkPicture.h"
#include "platform/core/Numeric.h"
#include "platform/graphics/Canvas.h"

namespace {

// The light comes along (-K, -K, +K): from the upper left and from the front.
constexpr double K = 0.5773502692;
constexpr double kInversePi = 0.31830988618379067154;
constexpr int kRingMidGrey = 128;

// ---------------------------------------------------------------------------
// [SECTION] Shading helpers

double Lighting(double a, double b, double c) { return -K * a - K * b + K * c; }

int Clamp255(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, 0, 255)); }

// A colour attenuated by k for the up face and by -k for the down face. Each
// component c becomes round(c x k) + c, clamped; since rounding halves to even
// is symmetric, round(c x -k) is -round(c x k) and one rounding serves both.
struct TShadePair {
  std::uint32_t Up = 0;
  std::uint32_t Down = 0;
};

// round(c x k), held to -256..256: any change beyond that clamps to 0 or 255
// all the same, and a huge or infinite k then cannot overflow c + change.
std::int64_t Change(int c, double k) { return std::clamp<std::int64_t>(RoundHalfEven(c * k), -256, 256); }

TShadePair AttenuatePair(int r, int g, int b, double k) {
  const std::int64_t qr = Change(r, k);
  // Faces are mostly greys or pure colours: equal components share one rounding.
  const std::int64_t qg = g == r ? qr : Change(g, k);
  const std::int64_t qb = b == r ? qr : (b == g ? qg : Change(b, k));
  return {static_cast<std::uint32_t>(RGB(Clamp255(r + qr), Clamp255(g + qg), Clamp255(b + qb))),
          static_cast<std::uint32_t>(RGB(Clamp255(r - qr), Clamp255(g - qg), Clamp255(b - qb)))};
}

int I(std::int64_t v) { return static_cast<int>(v); }

// Sets a pixel of a picture; writes outside it are dropped.
void Put(TBitmap& picture, int x, int y, std::uint32_t value) {
  if (static_cast<unsigned>(x) < static_cast<unsigned>(picture.Width()) &&
      static_cast<unsigned>(y) < static_cast<unsigned>(picture.Height()))
    picture.ScanLine(y)[x] = value;
}

std::uint32_t Value(TColor color) { return static_cast<std::uint32_t>(color); }

void FilledEllipse(TBitmap& picture, int x1, int y1, int x2, int y2) {
  TCanvas& canvas = picture.Canvas();
  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = 1;
  canvas.Brush.Color = clBlack;
  canvas.Brush.Style = bsSolid;
  canvas.Ellipse(x1, y1, x2, y2);
}

void FillWhite(TBitmap& picture) {
  TCanvas& canvas = picture.Canvas();
  canvas.Brush.Color = clWhite;
  canvas.Brush.Style = bsSolid;
  canvas.FillRect({0, 0, picture.Width(), picture.Height()});
}

// ---------------------------------------------------------------------------
// [SECTION] Bevel ring

struct TRingGeometry {
  double Cx = 0;
  double Cy = 0;
  int BrushRadius = 0;
  double Sign = 1;  // +1 raised (leaning outward), -1 lowered
};

std::uint32_t RingGrey(double s, double dx, double dy, double r, double len) {
  const double a = s * dx / len;
  const double b = s * dy / len;
  const double c = r / len;
  const int v = Clamp255(kRingMidGrey + RoundHalfEven(kRingMidGrey * Lighting(a, b, c)));
  return Value(RGB(v, v, v));
}

// The four pixels one offset (i, j) writes and their greys, in writing order.
struct TRingWrites {
  int X[4] = {};
  int Y[4] = {};
  std::uint32_t Grey[4] = {};
};

TRingWrites WritesOf(const TRingGeometry& g, std::int64_t i, std::int64_t j) {
  const double di = static_cast<double>(i);
  const double dj = static_cast<double>(j);
  const double r = std::sqrt(di * di + dj * dj);
  const double len = std::sqrt(r * r + di * di + dj * dj);
  const int right = I(Ceiling(g.Cx + di));
  const int left = I(Floor(g.Cx - di));
  const int up = I(Ceiling(g.Cy - dj));
  const int down = I(Floor(g.Cy + dj));
  TRingWrites w;
  w.X[0] = right, w.Y[0] = up, w.Grey[0] = RingGrey(g.Sign, di, -dj, r, len);
  w.X[1] = right, w.Y[1] = down, w.Grey[1] = RingGrey(g.Sign, di, dj, r, len);
  w.X[2] = left, w.Y[2] = down, w.Grey[2] = RingGrey(g.Sign, -di, dj, r, len);
  w.X[3] = left, w.Y[3] = up, w.Grey[3] = RingGrey(g.Sign, -di, -dj, r, len);
  return w;
}

// The offsets (i, j) of which at least one write can land in a picture of
// w x h: the others write only outside it, so the stamps skip them. This bounds
// the work of a brush wider than the picture by the picture's size.
struct TOffsets {
  std::int64_t MinI = 0;
  std::int64_t MaxI = 0;
  std::int64_t MinJ = 0;
  std::int64_t MaxJ = 0;
};

TOffsets LandingOffsets(const TRingGeometry& g, int w, int h) {
  // Column Ceiling(Cx + i) is inside for i in (-1 - Cx, w - 1 - Cx], column
  // Floor(Cx - i) for i in (Cx - w, Cx]; the rows likewise. One spare each way.
  return {Floor(std::min(-1 - g.Cx, g.Cx - w)) - 1, Ceiling(std::max(w - 1 - g.Cx, g.Cx)) + 1,
          Floor(std::min(g.Cy - h + 1, -g.Cy)) - 1, Ceiling(std::max(g.Cy + 1, h - g.Cy)) + 1};
}

// Neighbouring stamps share most of their offsets, and an offset always writes
// the same four pixels with the same greys; they are worked out once per ring.
// The writes themselves all happen, in order, since a repeated offset may
// overwrite what another offset wrote in between. The cache covers the offsets
// the stamps reach and that can land, up to a bound; beyond it each is worked
// out again, with the same result.
class TRingWriteCache {
 public:
  static constexpr std::int64_t kMaxEntries = 1 << 20;

  TRingWriteCache(const TRingGeometry& g, double rx, double ry, const TOffsets& landing) : g_(g) {
    const std::int64_t rb = g.BrushRadius;
    minI_ = std::max(-rb - 1, landing.MinI);
    minJ_ = std::max(-rb - 1, landing.MinJ);
    const std::int64_t maxI = std::min(Ceiling(std::max(rx, 0.0)) + rb + 2, landing.MaxI);
    const std::int64_t maxJ = std::min(Ceiling(std::max(ry, 0.0)) + rb + 2, landing.MaxJ);
    width_ = std::max<std::int64_t>(maxI - minI_ + 1, 0);
    height_ = std::max<std::int64_t>(maxJ - minJ_ + 1, 0);
    if (width_ * height_ > kMaxEntries) width_ = height_ = 0;
    entries_.resize(static_cast<std::size_t>(width_ * height_));
  }

  const TRingWrites& At(std::int64_t i, std::int64_t j) {
    const std::int64_t ci = i - minI_;
    const std::int64_t cj = j - minJ_;
    if (ci < 0 || cj < 0 || ci >= width_ || cj >= height_) {
      spare_ = WritesOf(g_, i, j);
      return spare_;
    }
    std::optional<TRingWrites>& e = entries_[static_cast<std::size_t>(cj * width_ + ci)];
    if (!e) e = WritesOf(g_, i, j);
    return *e;
  }

 private:
  const TRingGeometry& g_;
  std::int64_t minI_ = 0;
  std::int64_t minJ_ = 0;
  std::int64_t width_ = 0;
  std::int64_t height_ = 0;
  std::vector<std::optional<TRingWrites>> entries_;
  TRingWrites spare_;
};

// One brush stamp: a square of offsets around a path point, each written to
// the four mirrored quadrants. The offset (0, 0) has no normal and writes nothing.
void Stamp(TBitmap& picture, TRingWriteCache& cache, const TOffsets& landing, std::int64_t rb, std::int64_t px,
           std::int64_t py) {
  const std::int64_t lastJ = std::min(py + rb, landing.MaxJ);
  const std::int64_t lastI = std::min(px + rb, landing.MaxI);
  for (std::int64_t j = std::max(py - rb, landing.MinJ); j <= lastJ; ++j) {
    for (std::int64_t i = std::max(px - rb, landing.MinI); i <= lastI; ++i) {
      if (i == 0 && j == 0) continue;
      const TRingWrites& w = cache.At(i, j);
      for (int k = 0; k < 4; ++k) Put(picture, w.X[k], w.Y[k], w.Grey[k]);
    }
  }
}

// ---------------------------------------------------------------------------
// [SECTION] Face pass

struct TGlyphCell {
  const TBitmap* Strip = nullptr;  // nullptr: no glyph
  std::int64_t Start = 0;          // 64 bits: any GlyphIndex times any cell width
  int Width = 0;
  int Height = 0;
  TColor TransparentColor = 0;
};

TGlyphCell GlyphCellOf(const THemisphereAppearance& a) {
  TGlyphCell cell;
  if (!a.GlyphValid || a.Glyph == nullptr) return cell;
  const TBitmap& glyph = *a.Glyph;
  cell.Strip = &glyph;
  // The bottom-left pixel of the whole strip keys every cell.
  cell.TransparentColor = glyph.GetPixel(0, glyph.Height() - 1);
  cell.Height = glyph.Height();
  // Fewer than one cell would divide by zero; such a strip is one cell.
  if (a.NumGlyphs <= 1) {
    cell.Width = glyph.Width();
    cell.Start = 0;
  } else {
    cell.Width = glyph.Width() / a.NumGlyphs;
    cell.Start = (std::int64_t{a.GlyphIndex} - 1) * cell.Width;
  }
  return cell;
}

class TFacePass {
 public:
  TFacePass(const THemisphereAppearance& a, TBitmap& upFace, TBitmap& downFace, TBitmap& faceDisk, TBitmap& mask,
            int ringCount)
      : a_(a),
        up_(upFace),
        down_(downFace),
        faceDisk_(faceDisk),
        mask_(mask),
        cell_(GlyphCellOf(a)),
        hw_(a.Width * 0.5),
        hh_(a.Height * 0.5),
        fw_(a.Width - static_cast<double>(a.BevelWidth) * ringCount),
        lastRow_(Floor((a.Height - static_cast<double>(a.BevelWidth) * ringCount) * 0.5)),
        red_(GetRValue(a.FaceColor)),
        green_(GetGValue(a.FaceColor)),
        blue_(GetBValue(a.FaceColor)) {}

  void Run() {
    for (std::int64_t j = 0; j <= lastRow_; ++j) Row(static_cast<double>(j));
  }

 private:
  void Row(double j) {
    const double v = j / hh_;
    const int yUp = I(Floor(hh_ - j));
    const int yDown = I(Ceiling(j + hh_));
    const std::int64_t n = Ceiling(std::sqrt(1 - v * v) * fw_ * 0.5);
    if (n <= 1) return;
    for (std::int64_t step = 0; step <= n; ++step) {
      const double i = static_cast<double>(step);
      const double u = i / hw_;
      const double z = 1 - std::sqrt(u * u + v * v);
      const int xLeft = I(Floor(hw_ - i));
      const int xRight = I(Ceiling(i + hw_));
      Shade(xRight, yUp, u, -v, z);
      Shade(xRight, yDown, u, v, z);
      Shade(xLeft, yDown, -u, v, z);
      Shade(xLeft, yUp, -u, -v, z);
    }
  }

  // The glyph colour at this pixel, or nothing when the face shows here.
  std::optional<TColor> GlyphAt(int x, int y, double a, double b, double c) const {
    if (cell_.Strip == nullptr) return std::nullopt;
    std::int64_t gx = 0;
    std::int64_t gy = 0;
    if (a_.GlyphMapped) {
      // Wraps the cell over the dome: left column at the left rim, middle at the top.
      gx = Floor(ArcTan2(c, -a) * (cell_.Width - 1) * kInversePi);
      gy = Floor(ArcTan2(c, -b) * (cell_.Height - 1) * kInversePi);
    } else {
      gx = Floor(cell_.Width * 0.5 + x - hw_);
      gy = Floor(cell_.Height * 0.5 + y - hh_);
    }
    if (gx < 0 || gx >= cell_.Width || gy < 0 || gy >= cell_.Height) return std::nullopt;
    // A cell beyond the strip reads as the strip's outside does.
    const std::int64_t sx = cell_.Start + gx;
    const TColor pixel = sx < 0 || sx >= cell_.Strip->Width() ? -1 : cell_.Strip->GetPixel(I(sx), I(gy));
    if (a_.GlyphTransparent && pixel == cell_.TransparentColor) return std::nullopt;
    return pixel;
  }

  void Shade(int x, int y, double a, double b, double c) {
    const std::optional<TColor> glyph = GlyphAt(x, y, a, b, c);
    if (!glyph && a_.FaceTransparent) {
      if (faceDisk_.GetPixel(x, y) != clWhite) Put(mask_, x, y, Value(clWhite));
      return;
    }
    const int r = glyph ? GetRValue(*glyph) : red_;
    const int g = glyph ? GetGValue(*glyph) : green_;
    const int bl = glyph ? GetBValue(*glyph) : blue_;
    if ((!glyph && a_.FaceShaded) || (glyph && a_.GlyphShaded)) {
      const double k = Lighting(a, b, c) * a_.AttenControl;
      const TShadePair shade = AttenuatePair(r, g, bl, k);
      Put(up_, x, y, shade.Up);
      Put(down_, x, y, shade.Down);
    } else {
      Put(up_, x, y, Value(RGB(r, g, bl)));
      Put(down_, x, y, Value(RGB(r, g, bl)));
    }
  }

  const THemisphereAppearance& a_;
  TBitmap& up_;
  TBitmap& down_;
  TBitmap& faceDisk_;
  TBitmap& mask_;
  const TGlyphCell cell_;
  const double hw_;
  const double hh_;
  const double fw_;
  const std::int64_t lastRow_;
  const int red_;
  const int green_;
  const int blue_;
};

// ---------------------------------------------------------------------------
// [SECTION] BuildHemisphereImages steps

// The work pictures of one synthesis; whatever exists is released on the way out.
struct TWork {
  TWork(int w, int h) : UpFace(w, h), Inverse(w, h), DownFace(w, h), BevelDisk(w, h), FaceDisk(w, h) {}
  TWorkPicture UpFace;
  TWorkPicture Inverse;
  TWorkPicture DownFace;
  TWorkPicture BevelDisk;
  TWorkPicture FaceDisk;
  std::optional<TWorkPicture> FirstRing;
  std::optional<TWorkPicture> SecondRing;
  int RingCount = 0;

  THemisphereWorkPictures View() {
    return {&*UpFace,
            &*DownFace,
            &*Inverse,
            &*BevelDisk,
            &*FaceDisk,
            FirstRing ? &**FirstRing : nullptr,
            SecondRing ? &**SecondRing : nullptr};
  }
};

// The appearance as it is drawn. A bevel wider than the button's larger side
// covers the whole button with rings; it is drawn as one of that width (either
// sign), so no step works with widths and brushes far beyond the pictures.
THemisphereAppearance Drawable(const THemisphereAppearance& a) {
  THemisphereAppearance drawn = a;
  const int side = std::max(a.Width, a.Height);
  drawn.BevelWidth = std::clamp(a.BevelWidth, -side, side);
  return drawn;
}

// How far inside the picture the face disk's box lies: inside both rings, the one ring, or none.
int FaceDiskInset(const THemisphereAppearance& a) {
  const int rings = (a.BevelOuter != hbNone ? 1 : 0) + (a.BevelInner != hbNone ? 1 : 0);
  return rings * a.BevelWidth;
}

void DrawDisksAndMask(const THemisphereAppearance& a, TWork& work, TBitmap& mask) {
  const int w = a.Width;
  const int h = a.Height;
  const int b = a.BevelWidth;
  const bool anyBevel = a.BevelOuter != hbNone || a.BevelInner != hbNone;
  const bool bothBevels = a.BevelOuter != hbNone && a.BevelInner != hbNone;
  if (anyBevel)
    FilledEllipse(*work.BevelDisk, b, b, w - b, h - b);
  else
    FilledEllipse(*work.BevelDisk, 0, 0, w, h);
  if (bothBevels)
    FilledEllipse(*work.FaceDisk, 2 * b, 2 * b, w - 2 * b, h - 2 * b);
  else
    CombineWhole(*work.FaceDisk, *work.BevelDisk, SRCCOPY);
  mask.SetSize(w, h);
  FillWhite(mask);
  FilledEllipse(mask, 0, 0, w, h);
}

void DrawRings(const THemisphereAppearance& a, TWork& work) {
  const int w = a.Width;
  const int h = a.Height;
  const int b = a.BevelWidth;
  if (a.BevelOuter == hbNone && a.BevelInner == hbNone) return;
  work.RingCount = 1;
  work.FirstRing.emplace(w, h);
  TBitmap& first = **work.FirstRing;
  if (a.BevelOuter == hbNone) {
    const int r = I(Ceiling(b * 0.5));
    DrawBevelRing(first, r, r, w - r, h - r, b, a.BevelInner == hbRaised);
    CombineWhole(first, *work.BevelDisk, SRCAND);
    return;
  }
  const int r = I(Floor(b * 0.5));
  DrawBevelRing(first, r, r, w - r, h - r, b, a.BevelOuter == hbRaised);
  CombineWhole(first, *work.BevelDisk, SRCAND);
  if (a.BevelInner == hbNone) return;
  work.RingCount = 2;
  work.SecondRing.emplace(w, h);
  TBitmap& second = **work.SecondRing;
  const int r2 = I(Ceiling(b + b * 0.5));
  DrawBevelRing(second, r2, r2, w - r2, h - r2, b, a.BevelInner == hbRaised);
  CombineWhole(second, *work.FaceDisk, SRCAND);
  CombineWhole(*work.Inverse, *work.BevelDisk, NOTSRCCOPY);
  CombineWhole(second, *work.Inverse, SRCAND);
}

void DrawCaption(const THemisphereAppearance& a, TWork& work, TBitmap& mask) {
  if (a.Caption.empty()) return;
  TCanvas& up = work.UpFace->Canvas();
  TCanvas& down = work.DownFace->Canvas();
  if (a.Font) {
    up.Font = *a.Font;
    down.Font = *a.Font;
  }
  up.Brush.Style = bsClear;
  down.Brush.Style = bsClear;
  const int tw = up.TextWidth(a.Caption);
  const int th = up.TextHeight(a.Caption);
  const TPoint at = HemisphereCaptionOrigin(a.Width, a.Height, tw, th);
  up.TextOut(at.X, at.Y, a.Caption);
  down.TextOut(at.X, at.Y, a.Caption);
  if (a.FaceTransparent) {
    // The text keeps the face opaque under it; a mask takes no antialiasing.
    TCanvas& m = mask.Canvas();
    if (a.Font) m.Font = *a.Font;
    m.Font.SetColor(clBlack);
    m.Font.SetAntialiased(false);
    m.Brush.Style = bsClear;
    m.TextOut(at.X, at.Y, a.Caption);
  }
}

void DrawBorder(TBitmap& image, TColor color, int e) {
  TCanvas& canvas = image.Canvas();
  canvas.Pen.Color = color;
  canvas.Pen.Width = 1;
  canvas.Brush.Style = bsClear;
  canvas.Ellipse(e, e, image.Width() - e, image.Height() - e);
}

void Compose(const THemisphereAppearance& a, TWork& work, TBitmap& upImage, TBitmap& downImage) {
  CombineWhole(*work.Inverse, *work.FaceDisk, NOTSRCCOPY);
  if (work.RingCount > 0) {
    CombineWhole(*work.UpFace, *work.Inverse, SRCAND);
    CombineWhole(*work.DownFace, *work.Inverse, SRCAND);
  }
  upImage.SetSize(a.Width, a.Height);
  CombineWhole(upImage, *work.UpFace, SRCCOPY);
  downImage.SetSize(a.Width, a.Height);
  CombineWhole(downImage, *work.DownFace, SRCCOPY);
  for (std::optional<TWorkPicture>* ring : {&work.FirstRing, &work.SecondRing}) {
    if (!*ring) continue;
    CombineWhole(upImage, ***ring, SRCPAINT);
    CombineWhole(downImage, ***ring, SRCPAINT);
  }
  if (a.BorderStyle == bsSingle) {
    const int e = work.RingCount * a.BevelWidth;
    DrawBorder(upImage, a.BorderColor, e);
    DrawBorder(downImage, a.BorderColor, e);
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// [SECTION] BuildHemisphereImages

void DrawBevelRing(TBitmap& picture, int x1, int y1, int x2, int y2, int width, bool raised) {
  TRingGeometry g;
  g.BrushRadius = I(Ceiling(width * 0.5) + 1);
  const double rx = (x2 - x1 - 1) * 0.5;
  const double ry = (y2 - y1 - 1) * 0.5;
  g.Cx = x1 + rx;
  g.Cy = y1 + ry;
  g.Sign = raised ? 1.0 : -1.0;

  const TOffsets landing = LandingOffsets(g, picture.Width(), picture.Height());
  TRingWriteCache cache(g, rx, ry, landing);
  const auto stamp = [&](double x, double y) {
    Stamp(picture, cache, landing, g.BrushRadius, RoundHalfEven(x), RoundHalfEven(y));
  };

  // Midpoint ellipse walk over the first quadrant, in doubles.
  const double rx2 = rx * rx;
  const double ry2 = ry * ry;
  double x = 0;
  double y = ry;
  stamp(x, y);
  double d1 = ry2 - rx2 * ry + rx2 * 0.25;
  while (ry2 * (x + 1) < rx2 * (y - 0.5)) {
    if (d1 < 0) {
      d1 += ry2 * (2 * x + 3);
      x += 1;
    } else {
      d1 += ry2 * (2 * x + 3) + rx2 * (-2 * y + 2);
      x += 1;
      y -= 1;
    }
    stamp(x, y);
  }
  double d2 = ry2 * (x + 0.5) * (x + 0.5) + rx2 * (y - 1) * (y - 1) - rx2 * ry2;
  while (y > 0) {
    if (d2 < 0) {
      d2 += ry2 * (2 * x + 2) + rx2 * (-2 * y + 3);
      x += 1;
      y -= 1;
    } else {
      d2 += rx2 * (-2 * y + 3);
      y -= 1;
    }
    stamp(x, y);
  }
}

TPoint HemisphereCaptionOrigin(int w, int h, int tw, int th) {
  return {I(RoundHalfEven((w - 2 - tw) * 0.5)), I(RoundHalfEven((h - 2 - th) * 0.5))};
}

std::vector<THemisphereFaceRow> HemisphereFaceRows(const THemisphereAppearance& appearance) {
  const THemisphereAppearance a = Drawable(appearance);
  const int inset = FaceDiskInset(a);
  const TRect box{inset, inset, a.Width - inset, a.Height - inset};
  // Bevels of half the button or more leave no face: the box would turn inside out.
  if (box.Left >= box.Right || box.Top >= box.Bottom) return {};
  // The face disk drawn by the same primitive, in the same box, as the synthesis draws it.
  TWorkPicture disk(a.Width, a.Height);
  FilledEllipse(*disk, box.Left, box.Top, box.Right, box.Bottom);
  std::vector<THemisphereFaceRow> rows(static_cast<std::size_t>(a.Height));
  const std::uint32_t black = Value(clBlack);
  for (int y = 0; y < a.Height; ++y) {
    const std::span<const std::uint32_t> line(disk->ScanLine(y), static_cast<std::size_t>(a.Width));
    const auto first = std::find(line.begin(), line.end(), black);
    const auto last = std::find(line.rbegin(), std::make_reverse_iterator(first), black).base();
    rows[static_cast<std::size_t>(y)] = {I(first - line.begin()), I(last - line.begin())};
  }
  return rows;
}

int HemisphereWorkPicturesAlive() { return TWorkPicture::Alive(); }

void BuildHemisphereImages(const THemisphereAppearance& appearance, TBitmap& upImage, TBitmap& downImage,
                           TBitmap& mask) {
  if (appearance.Width < 2 || appearance.Height < 2) return;
  const THemisphereAppearance a = Drawable(appearance);
  TWork work(a.Width, a.Height);
  const auto after = [&a, &work](int step) {
    if (a.AfterStep) a.AfterStep(step, work.View());
  };
  after(2);
  DrawDisksAndMask(a, work, mask);
  after(3);
  DrawRings(a, work);
  after(4);
  TFacePass(a, *work.UpFace, *work.DownFace, *work.FaceDisk, mask, work.RingCount).Run();
  after(5);
  DrawCaption(a, work, mask);
  after(6);
  Compose(a, work, upImage, downImage);
  after(7);
}
