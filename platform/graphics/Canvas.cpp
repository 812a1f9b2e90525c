// Canvas.cpp: TCanvas drawing primitives over a target bitmap, clipped and offset.
#include "platform/graphics/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/core/SysUtils.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/FontEngine.h"

namespace {

// A text too wide at its scaled size is tried at this many smaller sizes at most: each size is a
// face the engine opens and keeps.
constexpr int kFittingAttempts = 3;

// The pixels `text` covers when drawn with its cell's top left at `at`; empty for none.
TRect InkBox(TFontEngine& engine, const TFont& font, std::string_view text, TPoint at) {
  TRect ink{};
  engine.Render(font, text, at.X, at.Y, [&ink](int x, int y, std::uint8_t) { ink = ink.Union({x, y, x + 1, y + 1}); });
  return ink;
}

constexpr std::uint32_t kRgbMask = 0x00FFFFFF;
// Boxes beyond this size are not drawn: the exact integer test below would overflow.
constexpr int kMaxEllipseSide = 1 << 24;

std::uint32_t Resolved(TColor color) { return static_cast<std::uint32_t>(ColorToRGB(color)) & kRgbMask; }

void CheckCopyMode(TCopyMode mode) {
  switch (mode) {
    case SRCCOPY:
    case SRCAND:
    case SRCPAINT:
    case SRCERASE:
    case NOTSRCCOPY: return;
    default: throw EInvalidOperation("Unsupported copy mode");
  }
}

std::uint32_t Blend(std::uint32_t dest, std::uint32_t color, std::uint8_t coverage) {
  if (coverage == 255) return color;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t d = (dest >> shift) & 0xFF;
    const std::uint32_t c = (color >> shift) & 0xFF;
    out |= ((c * coverage + d * (255u - coverage) + 127u) / 255u) << shift;
  }
  return out;
}

// One row of an ellipse: pixels [Left, Right] inclusive, in box coordinates.
struct TSpan {
  int Left;
  int Right;
};

// Row r of the filled ellipse inscribed in a w x h box. A pixel belongs to it
// when its centre lies inside the ellipse; the test runs on doubled integer
// coordinates, so it is exact and the shape is symmetric. Two rules keep thin
// boxes sane: every row keeps its middle pixel (two for an even width), and the
// middle row or rows span the whole width, so the shape always touches all
// four sides of its box. Rows outside the box are empty (Left > Right).
TSpan EllipseRow(int w, int h, int r) {
  if (r < 0 || r >= h) return {1, 0};
  const __int128 W = w, H = h;
  const int minExtent = (w % 2 == 0) ? 1 : 0;  // ex has the parity of w + 1
  const __int128 ey = 2 * static_cast<__int128>(r) + 1 - h;
  const __int128 bound = W * W * (H * H - ey * ey);  // ex^2 * H^2 <= bound
  long long e = static_cast<long long>(std::sqrt(static_cast<long double>(bound)) / h);
  while (e > 0 && static_cast<__int128>(e) * e * H * H > bound) --e;
  while (static_cast<__int128>(e + 1) * (e + 1) * H * H <= bound) ++e;
  if ((e % 2) != minExtent) --e;
  e = std::clamp<long long>(e, minExtent, w - 1);
  const bool middleRow = (h % 2 == 1) ? (2 * r + 1 == h) : (r == h / 2 - 1 || r == h / 2);
  if (middleRow) e = w - 1;
  return {static_cast<int>((w - 1 - e) / 2), static_cast<int>((w - 1 + e) / 2)};
}

// The pixels of row r that have all four neighbours inside the ellipse.
TSpan EllipseInterior(int w, int h, int r) {
  if (r <= 0 || r + 1 >= h) return {1, 0};
  const TSpan up = EllipseRow(w, h, r - 1), row = EllipseRow(w, h, r), down = EllipseRow(w, h, r + 1);
  return {std::max({row.Left + 1, up.Left, down.Left}), std::min({row.Right - 1, up.Right, down.Right})};
}

}  // namespace

struct TCanvas::Block {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;
  std::vector<std::uint8_t> Present;  // 0 where the source had nothing to give
};

TCanvas::TCanvas(TBitmap* target) : target_(target) {}

void TCanvas::SetTarget(TBitmap* target, TPoint origin, TRect clip, TScale scale) {
  target_ = target;
  scale_ = scale;
  form_origin_ = origin;
  // At a scale the primitives map every point themselves, and work at an origin of 0.
  origin_ = scale.IsOne() ? origin : TPoint{0, 0};
  clip_ = scale.IsOne() ? clip
                        : TRect{scale.Device(clip.Left), scale.Device(clip.Top), scale.Device(clip.Right),
                                scale.Device(clip.Bottom)};
  follow_target_size_ = false;
  has_extra_clip_ = false;
}

TPoint TCanvas::DevicePoint(int x, int y) const {
  return {scale_.Device(form_origin_.X + x), scale_.Device(form_origin_.Y + y)};
}

TRect TCanvas::DeviceRect(const TRect& rect) const {
  const TPoint topLeft = DevicePoint(rect.Left, rect.Top), bottomRight = DevicePoint(rect.Right, rect.Bottom);
  return {topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y};
}

TRect TCanvas::UnscaledRect(const TRect& device) const {
  if (device.IsEmpty()) return {};
  return {scale_.Form(device.Left), scale_.Form(device.Top), scale_.Form(device.Right - 1) + 1,
          scale_.Form(device.Bottom - 1) + 1};
}

TRect TCanvas::TargetClip() const {
  if (target_ == nullptr) return {};
  TRect clip{0, 0, target_->Width(), target_->Height()};
  if (!follow_target_size_) clip = clip.Intersect(clip_);
  if (has_extra_clip_) clip = clip.Intersect(extra_clip_);
  return clip;
}

TRect TCanvas::ClipRect() const {
  if (!scale_.IsOne()) return UnscaledRect(TargetClip()).Offset(-form_origin_.X, -form_origin_.Y);
  return TargetClip().Offset(-origin_.X, -origin_.Y);
}

void TCanvas::IntersectClip(const TRect& rect) {
  const TRect targetRect = !Mapped() ? rect.Offset(origin_.X, origin_.Y) : DeviceRect(rect);
  extra_clip_ = has_extra_clip_ ? extra_clip_.Intersect(targetRect) : targetRect;
  has_extra_clip_ = true;
}

void TCanvas::ResetClip() { has_extra_clip_ = false; }

void TCanvas::Changed(const TRect& targetRect) {
  const TRect changed = targetRect.Intersect(TargetClip());
  if (!changed.IsEmpty() && OnChange) OnChange(scale_.IsOne() ? changed : UnscaledRect(changed));
}

void TCanvas::WriteSpan(int y, int left, int right, std::uint32_t value, const TRect& clip) {
  if (y < clip.Top || y >= clip.Bottom) return;
  left = std::max(left, clip.Left);
  right = std::min(right, clip.Right);
  if (left >= right) return;
  std::uint32_t* row = target_->ScanLine(y);
  std::fill(row + left, row + right, value);
}

TColor TCanvas::Pixels(int x, int y) const {
  const TPoint at = !Mapped() ? TPoint{x + origin_.X, y + origin_.Y} : DevicePoint(x, y);
  const int tx = at.X, ty = at.Y;
  if (!TargetClip().Contains(tx, ty)) return -1;
  return static_cast<TColor>(target_->ScanLine(ty)[tx]);
}

void TCanvas::SetPixel(int x, int y, TColor color) {
  if (Mapped()) {
    // The pixel's whole span.
    const TRect clip = TargetClip();
    const TRect area = DeviceRect({x, y, x + 1, y + 1}).Intersect(clip);
    if (area.IsEmpty()) return;
    for (int row = area.Top; row < area.Bottom; ++row) WriteSpan(row, area.Left, area.Right, Resolved(color), clip);
    Changed(area);
    return;
  }
  const int tx = x + origin_.X, ty = y + origin_.Y;
  const TRect clip = TargetClip();
  if (!clip.Contains(tx, ty)) return;
  target_->ScanLine(ty)[tx] = Resolved(color);
  Changed({tx, ty, tx + 1, ty + 1});
}

void TCanvas::FillRect(const TRect& rect) {
  const TRect clip = TargetClip();
  const TRect area = (!Mapped() ? rect.Offset(origin_.X, origin_.Y) : DeviceRect(rect)).Intersect(clip);
  if (area.IsEmpty()) return;
  const std::uint32_t value = Resolved(Brush.Color);
  for (int y = area.Top; y < area.Bottom; ++y) WriteSpan(y, area.Left, area.Right, value, clip);
  Changed(area);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (Mapped()) {
    // The same ellipse in the device's box, its pen as wide as the step makes it; origin_ is
    // 0 here, so the box goes in device coordinates as it is.
    const TRect box = DeviceRect({x1, y1, x2, y2});
    const int width = Pen.Width;
    Pen.Width = std::max(1, scale_.Device(std::max(width, 1)));
    device_coordinates_ = true;
    Ellipse(box.Left, box.Top, box.Right, box.Bottom);
    device_coordinates_ = false;
    Pen.Width = width;
    return;
  }
  const long long w = static_cast<long long>(x2) - x1, h = static_cast<long long>(y2) - y1;
  if (w <= 0 || h <= 0 || w > kMaxEllipseSide || h > kMaxEllipseSide) return;
  const TRect clip = TargetClip();
  const TRect box = TRect{x1, y1, x2, y2}.Offset(origin_.X, origin_.Y);
  if (box.Intersect(clip).IsEmpty()) return;

  // The pen runs along the inside of the box; the brush fills what lies
  // inside the pen, i.e. the interior of the ellipse inset by the pen width - 1.
  const int inset = std::max(Pen.Width, 1) - 1;
  const int boxW = static_cast<int>(w), boxH = static_cast<int>(h);
  const int innerW = boxW - 2 * inset, innerH = boxH - 2 * inset;
  const std::uint32_t pen = Resolved(Pen.Color);
  const std::uint32_t brush = Resolved(Brush.Color);

  // Only the rows inside the clip are computed.
  const int firstRow = std::max(0, clip.Top - box.Top);
  const int lastRow = std::min(boxH, clip.Bottom - box.Top);
  for (int r = firstRow; r < lastRow; ++r) {
    const int y = box.Top + r;
    const TSpan span = EllipseRow(boxW, boxH, r);
    TSpan fill{1, 0};
    if (innerW > 0 && innerH > 0) {
      fill = EllipseInterior(innerW, innerH, r - inset);
      fill = {fill.Left + inset, fill.Right + inset};
    }
    if (fill.Left > fill.Right) {
      WriteSpan(y, box.Left + span.Left, box.Left + span.Right + 1, pen, clip);
      continue;
    }
    WriteSpan(y, box.Left + span.Left, box.Left + fill.Left, pen, clip);
    WriteSpan(y, box.Left + fill.Right + 1, box.Left + span.Right + 1, pen, clip);
    if (Brush.Style != bsClear) WriteSpan(y, box.Left + fill.Left, box.Left + fill.Right + 1, brush, clip);
  }
  Changed(box);
}

void TCanvas::MoveTo(int x, int y) { pen_pos_ = {x, y}; }

void TCanvas::StampPen(int x, int y, std::uint32_t value, const TRect& clip, TRect& changed) {
  const int width = std::max(Pen.Width, 1);
  const int left = x - (width - 1) / 2, top = y - (width - 1) / 2;
  for (int row = top; row < top + width; ++row) WriteSpan(row, left, left + width, value, clip);
  changed = changed.Union({left, top, left + width, top + width});
}

void TCanvas::LineTo(int x, int y) {
  if (Mapped()) {
    // Between the device points, with a pen as wide as the step makes it.
    const TPoint from = DevicePoint(pen_pos_.X, pen_pos_.Y), to = DevicePoint(x, y);
    const int width = Pen.Width;
    Pen.Width = std::max(1, scale_.Device(std::max(width, 1)));
    device_coordinates_ = true;
    pen_pos_ = from;
    LineTo(to.X, to.Y);
    device_coordinates_ = false;
    Pen.Width = width;
    pen_pos_ = {x, y};
    return;
  }
  const TRect clip = TargetClip();
  const std::uint32_t pen = Resolved(Pen.Color);
  int px = pen_pos_.X + origin_.X, py = pen_pos_.Y + origin_.Y;
  const int ex = x + origin_.X, ey = y + origin_.Y;
  const int dx = std::abs(ex - px), dy = -std::abs(ey - py);
  const int sx = px < ex ? 1 : -1, sy = py < ey ? 1 : -1;
  int err = dx + dy;
  TRect changed{};
  // Bresenham; the end point itself is left for the next segment to draw.
  while (px != ex || py != ey) {
    if (target_ != nullptr) StampPen(px, py, pen, clip, changed);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      px += sx;
    }
    if (e2 <= dx) {
      err += dx;
      py += sy;
    }
  }
  pen_pos_ = {x, y};
  Changed(changed);
}

int TCanvas::TextWidth(std::string_view text) { return TFontEngine::Instance().TextWidth(Font, text); }

int TCanvas::TextHeight(std::string_view) { return TFontEngine::Instance().Metrics(Font).Height(); }

void TCanvas::TextOut(int x, int y, std::string_view text) {
  if (Mapped()) return ScaledTextOut(x, y, text);
  TFontEngine& engine = TFontEngine::Instance();
  const TRect cell = Bounds(x, y, engine.TextWidth(Font, text), engine.Metrics(Font).Height());
  if (Brush.Style != bsClear) FillRect(cell);
  pen_pos_ = {cell.Right, y};
  BlendText(Font, text, {x + origin_.X, y + origin_.Y}, cell.Offset(origin_.X, origin_.Y));
}

void TCanvas::BlendText(const TFont& glyphs, std::string_view text, TPoint at, TRect changed) {
  const TRect clip = TargetClip();
  const std::uint32_t color = Resolved(Font.Color());
  TFontEngine::Instance().Render(glyphs, text, at.X, at.Y, [&](int tx, int ty, std::uint8_t coverage) {
    if (!clip.Contains(tx, ty)) return;
    std::uint32_t& pixel = target_->ScanLine(ty)[tx];
    pixel = Blend(pixel, color, coverage);
    changed = changed.Union({tx, ty, tx + 1, ty + 1});
  });
  Changed(changed);
}

namespace {

// Applies op to every present, unkeyed source pixel; the mode is chosen once
// per block rather than once per pixel.
template <typename Op>
void CombineRows(TBitmap& target, const TRect& visible, const TRect& area, int blockWidth,
                 const std::vector<std::uint32_t>& pixels, const std::vector<std::uint8_t>& present,
                 const std::uint32_t* key, Op op) {
  for (int ty = visible.Top; ty < visible.Bottom; ++ty) {
    std::uint32_t* row = target.ScanLine(ty);
    const std::size_t base = static_cast<std::size_t>(ty - area.Top) * blockWidth;
    for (int tx = visible.Left; tx < visible.Right; ++tx) {
      const std::size_t i = base + static_cast<std::size_t>(tx - area.Left);
      if (!present[i]) continue;
      const std::uint32_t src = pixels[i];
      if (key != nullptr && src == *key) continue;
      row[tx] = op(row[tx], src) & kRgbMask;
    }
  }
}

// Calls run with the per-pixel operation of a copy mode.
template <typename Run>
void WithRasterOp(TCopyMode mode, Run run) {
  switch (mode) {
    case SRCCOPY: run([](std::uint32_t, std::uint32_t s) { return s; }); break;
    case SRCAND: run([](std::uint32_t d, std::uint32_t s) { return d & s; }); break;
    case SRCPAINT: run([](std::uint32_t d, std::uint32_t s) { return d | s; }); break;
    case SRCERASE: run([](std::uint32_t d, std::uint32_t s) { return s & ~d; }); break;
    case NOTSRCCOPY: run([](std::uint32_t, std::uint32_t s) { return ~s; }); break;
    default: throw EInvalidOperation("Unsupported copy mode");
  }
}

}  // namespace

void TCanvas::WriteBlock(int x, int y, const Block& block, TCopyMode mode, const std::uint32_t* key) {
  const TRect area = Bounds(x + origin_.X, y + origin_.Y, block.Width, block.Height);
  const TRect visible = area.Intersect(TargetClip());
  if (visible.IsEmpty()) return;
  const auto run = [&](auto op) {
    CombineRows(*target_, visible, area, block.Width, block.Pixels, block.Present, key, op);
  };
  WithRasterOp(mode, run);
  Changed(visible);
}

void TCanvas::CopyRows(int x, int y, const TBitmap& source, int sx, int sy, int width, int height) {
  const TRect area = Bounds(x + origin_.X, y + origin_.Y, width, height);
  const TRect visible = area.Intersect(TargetClip());
  if (visible.IsEmpty()) return;
  const auto run = [&](auto op) {
    for (int ty = visible.Top; ty < visible.Bottom; ++ty) {
      std::uint32_t* to = target_->ScanLine(ty) + visible.Left;
      const std::uint32_t* from = source.ScanLine(sy + ty - area.Top) + sx + (visible.Left - area.Left);
      for (int i = 0, n = visible.Width(); i < n; ++i) to[i] = op(to[i], from[i] & kRgbMask) & kRgbMask;
    }
  };
  WithRasterOp(CopyMode, run);
  Changed(visible);
}

void TCanvas::CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect) {
  CheckCopyMode(CopyMode);  // an unknown mode is an error even when nothing would be copied
  if (Mapped() || source.Mapped()) return ScaledCopy(dest, source, sourceRect);
  Block block;
  block.Width = std::max(0, std::min(dest.Width(), sourceRect.Width()));
  block.Height = std::max(0, std::min(dest.Height(), sourceRect.Height()));
  if (block.Width == 0 || block.Height == 0) return;
  const TRect readable = source.TargetClip();
  const int sx = sourceRect.Left + source.origin_.X, sy = sourceRect.Top + source.origin_.Y;
  const TRect area = Bounds(sx, sy, block.Width, block.Height).Intersect(readable);
  // The usual case, a whole readable block from another picture, combines the
  // rows in place; the paints of the round buttons are six of these.
  if (source.target_ != target_ && area == Bounds(sx, sy, block.Width, block.Height)) {
    CopyRows(dest.Left, dest.Top, *source.target_, sx, sy, block.Width, block.Height);
    return;
  }
  const std::size_t count = static_cast<std::size_t>(block.Width) * static_cast<std::size_t>(block.Height);
  block.Pixels.assign(count, 0);
  block.Present.assign(count, 0);
  // Read everything first: source and destination may be the same bitmap.
  for (int ty = area.Top; ty < area.Bottom; ++ty) {
    const std::uint32_t* row = source.target_->ScanLine(ty);
    for (int tx = area.Left; tx < area.Right; ++tx) {
      const std::size_t i = static_cast<std::size_t>(ty - sy) * block.Width + static_cast<std::size_t>(tx - sx);
      block.Pixels[i] = row[tx] & kRgbMask;
      block.Present[i] = 1;
    }
  }
  WriteBlock(dest.Left, dest.Top, block, CopyMode, nullptr);
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
  if (bitmap.Empty()) return;
  if (Mapped()) return ScaledDraw(x, y, bitmap);
  Block block;
  block.Width = bitmap.Width();
  block.Height = bitmap.Height();
  block.Pixels.assign(bitmap.Pixels().begin(), bitmap.Pixels().end());
  for (std::uint32_t& p : block.Pixels) p &= kRgbMask;
  block.Present.assign(block.Pixels.size(), 1);
  if (bitmap.Transparent) {
    const std::uint32_t key = Resolved(bitmap.TransparentColor());
    WriteBlock(x, y, block, SRCCOPY, &key);
  } else {
    CheckCopyMode(CopyMode);
    WriteBlock(x, y, block, CopyMode, nullptr);
  }
}

void TCanvas::FloodFill(int x, int y, TColor color, TFillStyle style) {
  const TRect clip = TargetClip();
  const TPoint start = !Mapped() ? TPoint{x + origin_.X, y + origin_.Y} : DevicePoint(x, y);
  const int startX = start.X, startY = start.Y;
  if (!clip.Contains(startX, startY)) return;
  const std::uint32_t reference = Resolved(color);
  const auto fillable = [&](std::uint32_t pixel) {
    return style == fsBorder ? pixel != reference : pixel == reference;
  };
  if (!fillable(target_->ScanLine(startY)[startX])) return;

  // Decide on the original pixels, so a fill colour equal to the reference
  // cannot make the fill run on or stop early.
  const std::uint32_t fill = Resolved(Brush.Color);
  const int w = clip.Width();
  std::vector<std::uint8_t> seen(static_cast<std::size_t>(w) * static_cast<std::size_t>(clip.Height()), 0);
  const auto index = [&](int px, int py) {
    return static_cast<std::size_t>(py - clip.Top) * w + static_cast<std::size_t>(px - clip.Left);
  };
  std::vector<TPoint> pending{{startX, startY}};
  seen[index(startX, startY)] = 1;
  TRect changed{};
  while (!pending.empty()) {
    const TPoint p = pending.back();
    pending.pop_back();
    const TPoint neighbours[] = {{p.X - 1, p.Y}, {p.X + 1, p.Y}, {p.X, p.Y - 1}, {p.X, p.Y + 1}};
    for (const TPoint& n : neighbours) {
      if (!clip.Contains(n.X, n.Y) || seen[index(n.X, n.Y)]) continue;
      if (!fillable(target_->ScanLine(n.Y)[n.X])) continue;
      seen[index(n.X, n.Y)] = 1;
      pending.push_back(n);
    }
    target_->ScanLine(p.Y)[p.X] = fill;
    changed = changed.Union({p.X, p.Y, p.X + 1, p.Y + 1});
  }
  Changed(changed);
}

// ---------------------------------------------------------------------------
// At a scale

void TCanvas::DrawDevice(int x, int y, const TBitmap& picture) {
  if (!Mapped()) return Draw(x, y, picture);
  if (picture.Empty()) return;
  const TPoint at = DevicePoint(x, y);
  device_coordinates_ = true;
  if (picture.Transparent) {
    Draw(at.X, at.Y, picture);
  } else {
    // Row by row in place, as a copy from another picture is: the ticker does this fifty
    // times a second.
    CheckCopyMode(CopyMode);
    CopyRows(at.X, at.Y, picture, 0, 0, picture.Width(), picture.Height());
  }
  device_coordinates_ = false;
}

TFont TCanvas::FittingScaledFont(std::string_view text, const TRect& cell) {
  TFontEngine& engine = TFontEngine::Instance();
  TFont scaled(Font);
  scaled.OnChange = nullptr;
  const int height = Font.Height();
  int size = scale_.Device(std::abs(height));
  const auto setSize = [&] { scaled.SetHeight(height < 0 ? -size : size); };
  setSize();
  const TRect box = DeviceRect(cell);
  const auto inkAt = [&] { return InkBox(engine, scaled, text, {box.Left, box.Top}); };
  TRect ink = inkAt();
  // Most text fits the cell itself at the scaled size.
  if (ink.IsEmpty() || box.Intersect(ink) == ink) return scaled;
  // Where the glyphs may reach: the cell at the device's pixels, widened on each side by as much
  // as the glyphs at 1x pass it there (an italic's overhang, a glyph below the descent).
  const TRect plain = InkBox(engine, Font, text, {0, 0});
  const auto past = [&](int by) { return scale_.Device(std::max(by, 0)); };
  const TRect room{box.Left - past(-plain.Left), box.Top - past(-plain.Top),
                   box.Right + past(plain.Right - cell.Width()), box.Bottom + past(plain.Bottom - cell.Height())};
  const int smallest = std::max(1, size * 3 / 4);
  for (int attempt = 0; attempt < kFittingAttempts && size > smallest; ++attempt) {
    if (attempt > 0) ink = inkAt();
    if (room.Intersect(ink) == ink) break;
    // Smaller in proportion to how much too wide or tall the text is, by a pixel at least.
    const double fits =
        std::min(static_cast<double>(room.Width()) / ink.Width(), static_cast<double>(room.Height()) / ink.Height());
    size = std::max(smallest, std::min(size - 1, static_cast<int>(size * fits)));
    setSize();
  }
  return scaled;
}

void TCanvas::ScaledTextOut(int x, int y, std::string_view text) {
  // The cell is the unscaled text's, so the layout measured at its own size holds; the
  // glyphs are the font's at the scaled size, or as much smaller as keeps them in the cell.
  TFontEngine& engine = TFontEngine::Instance();
  const TRect cell = Bounds(x, y, engine.TextWidth(Font, text), engine.Metrics(Font).Height());
  if (Brush.Style != bsClear) FillRect(cell);
  pen_pos_ = {cell.Right, y};
  BlendText(FittingScaledFont(text, cell), text, DevicePoint(x, y), DeviceRect(cell));
}

// A picture of unscaled pixels enlarged into the device rectangle of its place: each device
// pixel takes the picture's pixel whose span holds it.
void TCanvas::ScaledDraw(int x, int y, const TBitmap& bitmap) {
  const TRect area = DeviceRect(Bounds(x, y, bitmap.Width(), bitmap.Height()));
  const TRect visible = area.Intersect(TargetClip());
  if (visible.IsEmpty()) return;
  const bool keyed = bitmap.Transparent;
  const std::uint32_t key = keyed ? Resolved(bitmap.TransparentColor()) : 0;
  if (!keyed) CheckCopyMode(CopyMode);
  const auto run = [&](auto op) {
    for (int ty = visible.Top; ty < visible.Bottom; ++ty) {
      const std::uint32_t* from = bitmap.ScanLine(scale_.Form(ty) - form_origin_.Y - y);
      std::uint32_t* to = target_->ScanLine(ty);
      for (int tx = visible.Left; tx < visible.Right; ++tx) {
        const std::uint32_t src = from[scale_.Form(tx) - form_origin_.X - x] & kRgbMask;
        if (keyed && src == key) continue;
        to[tx] = op(to[tx], src) & kRgbMask;
      }
    }
  };
  WithRasterOp(keyed ? SRCCOPY : CopyMode, run);
  Changed(visible);
}

void TCanvas::ScaledCopy(const TRect& dest, TCanvas& source, const TRect& sourceRect) {
  const int width = std::max(0, std::min(dest.Width(), sourceRect.Width()));
  const int height = std::max(0, std::min(dest.Height(), sourceRect.Height()));
  if (width == 0 || height == 0) return;
  const TRect readable = source.TargetClip();
  if (source.Mapped()) {
    // From a scaled surface (its own or another at the same step): the device pixels as
    // they are, read first since source and destination may overlap.
    const TRect from = source.DeviceRect(Bounds(sourceRect.Left, sourceRect.Top, width, height));
    const TRect to = !Mapped() ? Bounds(dest.Left + origin_.X, dest.Top + origin_.Y, from.Width(), from.Height())
                               : DeviceRect(Bounds(dest.Left, dest.Top, width, height));
    TBitmap block(from.Width(), from.Height());
    for (int ty = from.Top; ty < from.Bottom; ++ty)
      for (int tx = from.Left; tx < from.Right; ++tx)
        if (readable.Contains(tx, ty))
          block.ScanLine(ty - from.Top)[tx - from.Left] = source.target_->ScanLine(ty)[tx] & kRgbMask;
    const TPoint origin = origin_;
    device_coordinates_ = true;
    origin_ = {0, 0};
    Draw(to.Left, to.Top, block);
    device_coordinates_ = false;
    origin_ = origin;
    return;
  }
  // From an unscaled picture: enlarged as Draw does.
  TBitmap part(width, height);
  const int sx = sourceRect.Left + source.origin_.X, sy = sourceRect.Top + source.origin_.Y;
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column)
      if (readable.Contains(sx + column, sy + row))
        part.ScanLine(row)[column] = source.target_->ScanLine(sy + row)[sx + column] & kRgbMask;
  ScaledDraw(dest.Left, dest.Top, part);
}
