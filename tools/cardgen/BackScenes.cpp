// BackScenes.cpp: scene backs.
#include "BackArt.h"

void DrawFishes1(Picture& p) { SetColour(p.Context(), 0x000080); cairo_paint(p.Context()); }
void DrawFishes2(Picture& p) { SetColour(p.Context(), 0x80FFFF); cairo_paint(p.Context()); }
void DrawBeach(Picture& p) { SetColour(p.Context(), 0xE0C080); cairo_paint(p.Context()); }
void DrawRobot(Picture& p) { SetColour(p.Context(), 0x2020A0); cairo_paint(p.Context()); }
void DrawCastle(Picture& p) { SetColour(p.Context(), 0x101040); cairo_paint(p.Context()); }
void DrawHand(Picture& p) { SetColour(p.Context(), 0xFFE040); cairo_paint(p.Context()); }
