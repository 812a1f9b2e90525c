// fuzz_bmp.cpp: feeds arbitrary bytes to the BMP reader; only EInvalidGraphic may come back.
//
// Whatever decodes is written again by every writer, so the writers see the
// odd sizes and colours the reader lets through.
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/SysUtils.h"
#include "graphics/BmpCodec.h"

namespace {

void Reencode(const TDecodedBitmap& picture) {
  EncodeBmpFile(picture.Pixels, picture.Width, picture.Height, 16);
  EncodeBmpFile(picture.Pixels, picture.Width, picture.Height, 24);
  try {
    EncodeDib8(picture.Pixels, picture.Width, picture.Height);
  } catch (const EInvalidGraphic&) {
    // more than 256 colours
  }
}

void Decode(TDecodedBitmap (*decoder)(std::span<const std::uint8_t>), std::span<const std::uint8_t> bytes) {
  try {
    Reencode(decoder(bytes));
  } catch (const EInvalidGraphic&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  Decode(DecodeBmpFile, bytes);
  Decode(DecodeDib, bytes);
  return 0;
}
