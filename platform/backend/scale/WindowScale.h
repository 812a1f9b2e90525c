// WindowScale.h: the zoom steps a window's client area is shown at, and where such a window goes on the screen.
#pragma once

#include "platform/core/Scale.h"
#include "platform/graphics/Types.h"

// How a client area is shown in its window: the client pixel (x, y) covers the window pixels
// from (Left + Scale.Device(x), Top + Scale.Device(y)) to those of (x + 1, y + 1).
struct TWindowView {
  TScale Scale;
  int Left = 0;
  int Top = 0;

  // The client pixel under a window pixel; outside the shown area it lies
  // outside the client area too (rounded down, so -1 stays left of 0).
  TPoint ClientPoint(int x, int y) const;
  // The same window pixel as a pixel of the client area drawn at the scale: the device pixel
  // that ClientPoint's client pixel is shown with.
  TPoint DevicePoint(int x, int y) const { return {x - Left, y - Top}; }
  // The window pixels a rectangle of the client area covers.
  TRect WindowRect(const TRect& client) const;
  friend bool operator==(const TWindowView&, const TWindowView&) = default;
};

// What the window system tells of the screen a window is on.
struct TDisplayArea {
  TRect Usable;   // the screen less panels and docks
  float Dpi = 0;  // the display's density; 0 when unknown
};

// The step the density asks for: the largest at most dpi / 96 (1.5 at 144 dpi, 2 at 192),
// at least 1; 1 when unknown.
TScale DensityScale(float dpi);

// The largest step at which the client area, with the frame around it
// (frameWidth and frameHeight added to the scaled size), fits into the area;
// 1 when not even that fits.
TScale LargestFittingScale(int clientWidth, int clientHeight, int areaWidth, int areaHeight, int frameWidth = 0,
                           int frameHeight = 0);

// The step a new window of this client size opens at: the largest at which its client area
// takes at most four fifths of the usable height (1.5 for the table on 1920 x 1080, 2 on
// 2560 x 1440, 3 on 3840 x 2160), or what the display's density asks for, whichever is more,
// but never more than fits.
TScale ChooseWindowScale(int clientWidth, int clientHeight, const TDisplayArea& display);

// Where a centred window of this outer size goes: centred in the area along
// each axis it fits, at the area's start along one it does not, so that the
// top left of a window bigger than the screen stays on it.
TPoint CentredPlacement(int width, int height, const TRect& area);

// The view of a client area that fills a whole screen: the largest step at which it fits,
// centred (what is left around it is the margin); on a screen smaller than the client area
// its top left.
TWindowView FullScreenView(int clientWidth, int clientHeight, int screenWidth, int screenHeight);
