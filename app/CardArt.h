// CardArt.h: TCardArt, the card pictures drawn by the card generator at the size a zoom asks for.
#pragma once

#include <cstddef>
#include <list>
#include <string>

#include "platform/graphics/Bitmap.h"

// The cards' source of pictures at a scale (TCard::SetArtSource): the generator that made the
// built-in 71 x 96 pictures draws the same design at the card's device size. The pictures
// last asked for are kept, a table's worth (one back and ten faces, at the two sizes a
// fractional step gives their boxes) while they are small; large ones only as far as
// kKeptBytes holds them (at 4, the back and one face, each 436 kB): fourteen would be 6 MB
// held for the rare repaint of a card that did not change. A card changes far more often, and
// is drawn anew then anyway (at 4 in 2 ms); the back, on five cards at once, stays kept.
class TCardArt {
 public:
  static constexpr std::size_t kKept = 14;
  static constexpr std::size_t kKeptBytes = std::size_t{1} << 20;

  // The picture of the resource `name` at width x height pixels; nullptr for a name the
  // generator has no design for or a size it will not draw (below 8 or above 4096 pixels).
  const TBitmap* Picture(const std::string& name, int width, int height);
  // The bytes of the pictures kept now.
  std::size_t KeptBytes() const;
  // Makes one program-wide TCardArt every card's source.
  static void Install();

 private:
  struct TEntry {
    std::string Name;
    int Width = 0;
    int Height = 0;
    TBitmap Picture;
  };
  // Makes room for a picture of `bytes`: the least recently used go until both limits hold
  // with it (the new picture is kept even when it alone is larger).
  void MakeRoom(std::size_t bytes);

  std::list<TEntry> kept_;  // the last used first
};
