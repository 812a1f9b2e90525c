// CardArt.cpp: TCardArt: the generator's card designs drawn at a card's device size, and kept.
#include "app/CardArt.h"

#include <cstdint>

#include "controls/card/Card.h"
#include "tools/cardgen/Catalogue.h"

namespace {
constexpr int kSmallest = 8;
constexpr int kLargest = 4096;

std::size_t PictureBytes(int width, int height) {
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * sizeof(std::uint32_t);
}
}  // namespace

const TBitmap* TCardArt::Picture(const std::string& name, int width, int height) {
  for (auto it = kept_.begin(); it != kept_.end(); ++it)
    if (it->Name == name && it->Width == width && it->Height == height) {
      kept_.splice(kept_.begin(), kept_, it);
      return &kept_.front().Picture;
    }
  if (width < kSmallest || height < kSmallest || width > kLargest || height > kLargest) return nullptr;
  const CardDesign* design = FindDesign(name);
  if (!design) return nullptr;
  const std::vector<Rgb> pixels = RenderDesignAt(*design, width, height);
  MakeRoom(PictureBytes(width, height));
  kept_.emplace_front();
  TEntry& entry = kept_.front();
  entry.Name = name;
  entry.Width = width;
  entry.Height = height;
  entry.Picture.SetSize(width, height);
  // The generator's 0xRRGGBB to the bitmap's 0x00BBGGRR.
  for (int y = 0; y < height; ++y) {
    std::uint32_t* row = entry.Picture.ScanLine(y);
    for (int x = 0; x < width; ++x) {
      const Rgb c = pixels[static_cast<std::size_t>(y) * width + x];
      row[x] = ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
    }
  }
  return &entry.Picture;
}

std::size_t TCardArt::KeptBytes() const {
  std::size_t bytes = 0;
  for (const TEntry& entry : kept_) bytes += PictureBytes(entry.Width, entry.Height);
  return bytes;
}

void TCardArt::MakeRoom(std::size_t bytes) {
  while (!kept_.empty() && (kept_.size() >= kKept || KeptBytes() + bytes > kKeptBytes)) kept_.pop_back();
}

void TCardArt::Install() {
  static TCardArt art;
  TCard::SetArtSource([](const std::string& name, int width, int height) { return art.Picture(name, width, height); });
}
