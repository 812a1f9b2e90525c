// HemisphereImages.h: synthesis of the round button's up image, down image and mask.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Types.h"

enum THemisphereBevel { hbNone, hbLowered, hbRaised };

enum TBorderStyle { bsNone, bsSingle };

// The work pictures of a synthesis in progress, as a step hook sees them;
// the rings are nullptr until made (and stay so when there is no such ring).
struct THemisphereWorkPictures {
  const TBitmap* UpFace = nullptr;
  const TBitmap* DownFace = nullptr;
  const TBitmap* Inverse = nullptr;
  const TBitmap* BevelDisk = nullptr;
  const TBitmap* FaceDisk = nullptr;
  const TBitmap* FirstRing = nullptr;
  const TBitmap* SecondRing = nullptr;
};

// Everything the synthesis reads. The round button fills one of these from its
// own properties; tests and tools can fill one directly.
struct THemisphereAppearance {
  int Width = 25;
  int Height = 25;
  // Used through its three low bytes as they stand: a system colour reference
  // is not resolved.
  TColor FaceColor = clGray;
  bool FaceShaded = true;
  bool FaceTransparent = false;
  double AttenControl = 1.0;
  THemisphereBevel BevelOuter = hbLowered;
  THemisphereBevel BevelInner = hbNone;
  int BevelWidth = 2;
  TBorderStyle BorderStyle = bsNone;
  TColor BorderColor = clGray;
  std::string Caption;
  const TFont* Font = nullptr;     // required when Caption is not empty
  const TBitmap* Glyph = nullptr;  // a strip of NumGlyphs cells; read only when GlyphValid
  bool GlyphValid = false;
  int NumGlyphs = 1;   // below 1 counts as one cell
  int GlyphIndex = 1;  // 1-based cell, used when NumGlyphs is not 1
  bool GlyphMapped = false;
  bool GlyphShaded = true;
  bool GlyphTransparent = true;
  // Called after each step (2 work pictures, 3 disks and mask, 4 rings, 5 face
  // pass, 6 caption, 7 composition) while the work pictures exist, so tests can
  // look at them or make a step fail. Empty in normal use.
  std::function<void(int step, const THemisphereWorkPictures& work)> AfterStep;
};

// Rewrites the three pictures at the appearance's size. Below 2 pixels in
// either direction it does nothing and the pictures keep what they held. The
// work pictures are released whatever happens; errors go on to the caller.
void BuildHemisphereImages(const THemisphereAppearance& appearance, TBitmap& upImage, TBitmap& downImage,
                           TBitmap& mask);

// Shades a ring of greys `width` wide around the ellipse path of the box
// (x1, y1)-(x2, y2), lit from the upper left when raised, from the lower right
// when not. Writes outside the picture are dropped.
void DrawBevelRing(TBitmap& picture, int x1, int y1, int x2, int y2, int width, bool raised);

// One row of the face proper: the columns [Left, Right) of the picture; none when they meet.
struct THemisphereFaceRow {
  int Left = 0;
  int Right = 0;
  friend bool operator==(const THemisphereFaceRow&, const THemisphereFaceRow&) = default;
};

// The face inside the bevel rings, row by row (one per row of the picture), exactly as the
// synthesis draws its face disk for the appearance's size and bevels: where a press counts on
// a button drawn at these pixels. No rows at all when the bevels leave no face.
std::vector<THemisphereFaceRow> HemisphereFaceRows(const THemisphereAppearance& appearance);

// Where a caption of tw x th pixels starts on a button of w x h: centred on
// the face, halves going to the even neighbour.
TPoint HemisphereCaptionOrigin(int w, int h, int tw, int th);

// Work pictures of the synthesis and the paint that exist right now; zero
// whenever neither is running. Tests use it to see that a failing step
// released them.
int HemisphereWorkPicturesAlive();
