// BackPatterns.cpp: geometric backs.
#include "BackArt.h"

void DrawStandard1(Picture& p) { SetColour(p.Context(), 0xC02020); cairo_paint(p.Context()); }
void DrawStandard2(Picture& p) { SetColour(p.Context(), 0x2040C0); cairo_paint(p.Context()); }
void DrawLeaves(Picture& p, Rgb g) { SetColour(p.Context(), g); cairo_paint(p.Context()); }
void DrawRoses(Picture& p) { SetColour(p.Context(), 0x800000); cairo_paint(p.Context()); }
void DrawShell(Picture& p) { SetColour(p.Context(), 0x808000); cairo_paint(p.Context()); }
