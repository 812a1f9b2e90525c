// BmpCodec.h: reading and writing the BMP format, checked field by field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// A decoded picture: rows top to bottom, pixels 0x00BBGGRR.
struct TDecodedBitmap {
  int Width = 0;
  int Height = 0;
  int BitsPerPixel = 0;  // the depth of the file, 1..32
  std::vector<std::uint32_t> Pixels;
};

// Largest picture the reader accepts; anything larger is rejected before
// anything is allocated.
constexpr std::int64_t kMaxBmpPixels = std::int64_t{16} * 1024 * 1024;
// Largest BMP file read whole: the largest picture at 32 bits, with a megabyte
// to spare for the headers and the colour table.
constexpr std::size_t kMaxBmpFileBytes = static_cast<std::size_t>(4 * kMaxBmpPixels) + (std::size_t{1} << 20);

// A complete file starting with "BM". Raises EInvalidGraphic on anything it cannot read.
// Palette indices beyond the colour table and pixels an RLE picture skips read as black.
// 5- and 6-bit components widen by repeating their top bits ((c << 3) | (c >> 2) for 5 bits).
TDecodedBitmap DecodeBmpFile(std::span<const std::uint8_t> bytes);
// A device-independent bitmap without the file header (the info header comes first,
// the colour table and the pixels follow it directly).
TDecodedBitmap DecodeDib(std::span<const std::uint8_t> bytes);

// A complete file, bottom-up, 40-byte header, at 16 (5-5-5, each component >> 3),
// 24 or 32 bits. The high byte of each pixel is ignored. An empty picture gives a
// 54-byte file without rows, which the reader refuses for its zero size.
std::vector<std::uint8_t> EncodeBmpFile(std::span<const std::uint32_t> pixels, int width, int height, int bitsPerPixel);
// A header-less 8-bit DIB with its own 256-entry colour table, bottom-up; raises
// EInvalidGraphic when the picture has more than 256 colours. Colours are numbered
// in the order they first appear, rows top to bottom; unused entries are zero.
std::vector<std::uint8_t> EncodeDib8(std::span<const std::uint32_t> pixels, int width, int height);
