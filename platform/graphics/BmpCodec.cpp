// BmpCodec.cpp: placeholder until the checked reader and the writers land.
#include "graphics/BmpCodec.h"

#include "core/SysUtils.h"

TDecodedBitmap DecodeBmpFile(std::span<const std::uint8_t>) { throw EInvalidGraphic("reader not built yet"); }
TDecodedBitmap DecodeDib(std::span<const std::uint8_t>) { throw EInvalidGraphic("reader not built yet"); }
std::vector<std::uint8_t> EncodeBmpFile(std::span<const std::uint32_t>, int, int, int) {
  throw EInvalidGraphic("writer not built yet");
}
std::vector<std::uint8_t> EncodeDib8(std::span<const std::uint32_t>, int, int) {
  throw EInvalidGraphic("writer not built yet");
}
