// CourtArt.cpp: court figures.
#include "CourtArt.h"

void DrawCourtFace(Picture& picture, Suit suit, int) {
  FillSuit(picture.Context(), suit, 35.5, 47.5, 20, 20, SuitColour(suit));
}
