// Bitmap.cpp: TBitmap storage, transparency settings and BMP loading and saving.
#include "platform/graphics/Bitmap.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <unordered_set>

#include "platform/core/SysUtils.h"
#include "platform/graphics/BmpCodec.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Resources.h"

namespace {

constexpr std::uint32_t kWhitePixel = 0x00FFFFFF;
constexpr std::uint32_t kRgbMask = 0x00FFFFFF;
constexpr std::uintptr_t kHugePageBytes = std::uintptr_t{2} << 20;

// A large picture (the form's surface at a zoom: 10 MB at 3) is filled page by page as it is
// made, and each first touch of a 4 kB page is a fault: 2,500 of them at 3, most of what a start
// at a zoom costs beyond one at 1. Where the system gives huge pages on request, the whole 2 MB
// stretches inside the picture's memory are asked for as such; the ragged ends stay small pages,
// so the picture takes no more memory than before.
void AdviseHugePages(void* data, std::size_t bytes) {
  const auto from = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t start = (from + kHugePageBytes - 1) & ~(kHugePageBytes - 1);
  const std::uintptr_t end = (from + bytes) & ~(kHugePageBytes - 1);
  // Advice only: where it is not taken, the picture is made of small pages as before.
  if (end > start) madvise(static_cast<char*>(data) + (start - from), end - start, MADV_HUGEPAGE);
}

// Pixels of one colour, in memory advised as above before it is first touched.
std::vector<std::uint32_t> FilledPixels(std::size_t count, std::uint32_t colour) {
  std::vector<std::uint32_t> pixels;
  pixels.reserve(count);
  if (count * sizeof(std::uint32_t) >= 2 * kHugePageBytes)
    AdviseHugePages(pixels.data(), count * sizeof(std::uint32_t));
  pixels.assign(count, colour);
  return pixels;
}

TPixelFormat FormatForDepth(int bits) {
  if (bits <= 1) return TPixelFormat::pf1bit;
  if (bits <= 4) return TPixelFormat::pf4bit;
  if (bits <= 8) return TPixelFormat::pf8bit;
  if (bits <= 16) return TPixelFormat::pf16bit;
  if (bits <= 24) return TPixelFormat::pf24bit;
  return TPixelFormat::pf32bit;
}

bool FitsColorTable(std::span<const std::uint32_t> pixels) {
  std::unordered_set<std::uint32_t> colors;
  for (std::uint32_t p : pixels) {
    colors.insert(p & kRgbMask);
    if (colors.size() > 256) return false;
  }
  return true;
}

void PutLe32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// The codec writes palette pictures only as header-less DIBs; a file needs the
// 14-byte file header in front, whose pixel offset follows the DIB's header and table.
std::vector<std::uint8_t> EncodeFile8(std::span<const std::uint32_t> pixels, int width, int height) {
  const std::vector<std::uint8_t> dib = EncodeDib8(pixels, width, height);
  constexpr std::size_t kFileHeader = 14;
  constexpr std::uint32_t kInfoAndTable = 40 + 256 * 4;
  std::vector<std::uint8_t> file(kFileHeader + dib.size(), 0);
  file[0] = 'B';
  file[1] = 'M';
  PutLe32(file, 2, static_cast<std::uint32_t>(file.size()));
  PutLe32(file, 10, static_cast<std::uint32_t>(kFileHeader + kInfoAndTable));
  std::copy(dib.begin(), dib.end(), file.begin() + kFileHeader);
  return file;
}

}  // namespace

TBitmap::TBitmap() : canvas_(std::make_unique<TCanvas>(this)) {}

TBitmap::TBitmap(int width, int height) : TBitmap() { SetSize(width, height); }

TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  std::vector<std::uint32_t> resized =
      FilledPixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kWhitePixel);
  const int keepWidth = std::min(width, width_);
  const int keepHeight = std::min(height, height_);
  for (int y = 0; y < keepHeight; ++y) {
    const std::uint32_t* from = ScanLine(y);
    std::copy(from, from + keepWidth, resized.begin() + static_cast<std::ptrdiff_t>(y) * width);
  }
  pixels_ = std::move(resized);
  width_ = width;
  height_ = height;
}

TColor TBitmap::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return -1;
  return static_cast<TColor>(ScanLine(y)[x]);
}

void TBitmap::SetPixel(int x, int y, TColor color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  ScanLine(y)[x] = static_cast<std::uint32_t>(ColorToRGB(color));
}

TColor TBitmap::TransparentColor() const {
  if (transparent_mode_ == TTransparentMode::tmAuto && !Empty()) return GetPixel(0, height_ - 1);
  return transparent_color_;
}

void TBitmap::SetTransparentColor(TColor color) {
  transparent_color_ = color;
  transparent_mode_ = TTransparentMode::tmFixed;
}

void TBitmap::Assign(const TBitmap& source) {
  if (&source == this) return;
  width_ = source.width_;
  height_ = source.height_;
  pixels_ = source.pixels_;
  pixel_format_ = source.pixel_format_;
  Transparent = source.Transparent;
  transparent_mode_ = source.transparent_mode_;
  transparent_color_ = source.transparent_color_;
}

void TBitmap::Replace(int width, int height, std::vector<std::uint32_t> pixels, TPixelFormat format) {
  if (width < 0 || height < 0 || pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    throw EInvalidGraphic("pixel count does not match the size");
  for (std::uint32_t& p : pixels) p &= kRgbMask;
  width_ = width;
  height_ = height;
  pixels_ = std::move(pixels);
  pixel_format_ = format;
}

void TBitmap::LoadFromBytes(std::span<const std::uint8_t> bytes) {
  TDecodedBitmap decoded = DecodeBmpFile(bytes);
  if (decoded.Width > kMaxPictureSide || decoded.Height > kMaxPictureSide)
    throw EInvalidGraphic("a picture of " + std::to_string(decoded.Width) + " x " + std::to_string(decoded.Height) +
                          " is larger than " + std::to_string(kMaxPictureSide) + " x " +
                          std::to_string(kMaxPictureSide));
  Replace(decoded.Width, decoded.Height, std::move(decoded.Pixels), FormatForDepth(decoded.BitsPerPixel));
}

void TBitmap::LoadFromStream(std::istream& in) {
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  LoadFromBytes(bytes);
}

void TBitmap::LoadFromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw EFOpenError("Cannot open file \"" + path + "\"");
  LoadFromStream(in);
}

std::vector<std::uint8_t> TBitmap::SaveToBytes() const {
  switch (pixel_format_) {
    case TPixelFormat::pf1bit:
    case TPixelFormat::pf4bit:
    case TPixelFormat::pf8bit:
      // Palette depths are written with the 8-bit table, or at 24 bits when
      // the picture has more colours than a table holds.
      if (!Empty() && FitsColorTable(pixels_)) return EncodeFile8(pixels_, width_, height_);
      return EncodeBmpFile(pixels_, width_, height_, 24);
    case TPixelFormat::pf16bit: return EncodeBmpFile(pixels_, width_, height_, 16);
    case TPixelFormat::pf24bit: return EncodeBmpFile(pixels_, width_, height_, 24);
    case TPixelFormat::pf32bit: return EncodeBmpFile(pixels_, width_, height_, 32);
  }
  return EncodeBmpFile(pixels_, width_, height_, 24);
}

void TBitmap::SaveToStream(std::ostream& out) const {
  const std::vector<std::uint8_t> bytes = SaveToBytes();
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void TBitmap::SaveToFile(const std::string& path) const {
  const std::vector<std::uint8_t> bytes = SaveToBytes();
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw EFCreateError("Cannot create file \"" + path + "\"");
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw EFCreateError("Cannot write file \"" + path + "\"");
}

void TBitmap::LoadFromResourceName(std::string_view name) {
  TDecodedBitmap decoded = DecodeDib(FindResource(name));
  Replace(decoded.Width, decoded.Height, std::move(decoded.Pixels), FormatForDepth(decoded.BitsPerPixel));
}
