// Picture.h: one card picture being drawn, a 71 x 96 Cairo image surface.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

// Colours in the generator are 0xRRGGBB.
using Rgb = std::uint32_t;

class Picture {
 public:
  static constexpr int kWidth = 71;
  static constexpr int kHeight = 96;

  explicit Picture(Rgb background = 0xFFFFFF);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  // A Cairo context on the picture; the picture keeps it for its whole life.
  cairo_t* Context() const { return context_; }
  cairo_surface_t* Surface() const { return surface_; }

  Rgb Pixel(int x, int y) const;
  void SetPixel(int x, int y, Rgb colour);
  // Every pixel, top row first, as 0xRRGGBB.
  std::vector<Rgb> Pixels() const;

  // Copies the rectangle turned half a turn about the card's centre:
  // pixel (x, y) of the rectangle goes to (70 - x, 95 - y).
  void CopyTurned(int left, int top, int width, int height);

  // The black outline with its cut corners, and the three pixels outside it at
  // each corner in `outside`; done last so antialiasing cannot touch them.
  void ForceOutline(Rgb outside = 0xFFFFFF);

 private:
  cairo_surface_t* surface_;
  cairo_t* context_;
};

// Sets the context's source to an opaque colour.
void SetColour(cairo_t* cr, Rgb colour);
// Sets the source to `colour` with the given opacity 0..1.
void SetColour(cairo_t* cr, Rgb colour, double alpha);
