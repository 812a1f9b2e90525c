// icongen.cpp: draws the program's icon: two fanned cards and a chip on green felt.
//
// usage: icongen OUTDIR
// Writes OUTDIR/drawpoker-N.png for N = 16, 32, 48, 64, 128, 256 (with alpha,
// for the desktop's icon theme) and OUTDIR/icon.bmp, a 64 x 64 24-bit picture
// for the window whose corners are magenta, the colour the window treats as
// transparent. Deterministic: the same source gives the same bytes.
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

// A heart centred on (0, 0), about 2 units wide.
void HeartPath(cairo_t* cr) {
  cairo_move_to(cr, 0, 0.95);
  cairo_curve_to(cr, -0.35, 0.55, -1.0, 0.2, -1.0, -0.35);
  cairo_curve_to(cr, -1.0, -0.85, -0.35, -1.05, 0, -0.55);
  cairo_curve_to(cr, 0.35, -1.05, 1.0, -0.85, 1.0, -0.35);
  cairo_curve_to(cr, 1.0, 0.2, 0.35, 0.55, 0, 0.95);
  cairo_close_path(cr);
}

// A spade: a heart turned over, with a flared stem.
void SpadePath(cairo_t* cr) {
  cairo_save(cr);
  cairo_scale(cr, 1, -1);
  cairo_translate(cr, 0, -0.15);
  HeartPath(cr);
  cairo_restore(cr);
  cairo_move_to(cr, -0.12, 0.5);
  cairo_curve_to(cr, -0.15, 0.8, -0.3, 0.95, -0.45, 1.0);
  cairo_line_to(cr, 0.45, 1.0);
  cairo_curve_to(cr, 0.3, 0.95, 0.15, 0.8, 0.12, 0.5);
  cairo_close_path(cr);
}

void Card(cairo_t* cr, double angle, bool red) {
  cairo_save(cr);
  cairo_translate(cr, 128, 150);
  cairo_rotate(cr, angle);
  cairo_translate(cr, -46, -112);
  RoundedRect(cr, 0, 0, 92, 128, 10);
  cairo_set_source_rgb(cr, 0.15, 0.1, 0.05);
  cairo_set_line_width(cr, 5);
  cairo_stroke_preserve(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
  // The back card shows its pip near its upper left, where the front card leaves it uncovered.
  if (red) {
    cairo_translate(cr, 46, 60);
    cairo_scale(cr, 30, 30);
  } else {
    cairo_translate(cr, 24, 32);
    cairo_scale(cr, 17, 17);
  }
  if (red) {
    HeartPath(cr);
    cairo_set_source_rgb(cr, 0.86, 0.05, 0.1);
  } else {
    SpadePath(cr);
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.05);
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

void Chip(cairo_t* cr) {
  const double cx = 182, cy = 186, r = 50;
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_set_source_rgb(cr, 0.75, 0.05, 0.08);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, a);
    cairo_rectangle(cr, r - 15, -7, 15, 14);
    cairo_restore(cr);
    cairo_fill(cr);
  }
  cairo_arc(cr, cx, cy, r - 20, 0, 2 * kPi);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_set_source_rgb(cr, 0.35, 0.0, 0.02);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// Draws the whole icon in a 256-unit square scaled to `size` pixels.
void DrawIcon(cairo_t* cr, int size, bool hardEdge) {
  cairo_scale(cr, size / 256.0, size / 256.0);
  cairo_set_antialias(cr, hardEdge ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_DEFAULT);
  RoundedRect(cr, 4, 4, 248, 248, 44);
  cairo_set_source_rgb(cr, 0.0, 0.42, 0.16);
  cairo_fill_preserve(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
  cairo_pattern_t* felt = cairo_pattern_create_radial(110, 90, 10, 128, 128, 180);
  cairo_pattern_add_color_stop_rgba(felt, 0, 1, 1, 1, 0.22);
  cairo_pattern_add_color_stop_rgba(felt, 1, 0, 0, 0, 0.25);
  cairo_set_source(cr, felt);
  cairo_fill(cr);
  cairo_pattern_destroy(felt);
  Card(cr, -0.32, false);
  Card(cr, 0.18, true);
  Chip(cr);
}

cairo_surface_t* Render(int size, bool hardEdge) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  DrawIcon(cr, size, hardEdge);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return surface;
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// A bottom-up 24-bit BMP; pixels the silhouette left empty become magenta.
bool WriteWindowIcon(const std::string& path, cairo_surface_t* surface) {
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int row = (w * 3 + 3) & ~3;
  std::vector<std::uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  Put32(out, 54 + row * h);
  Put32(out, 0);
  Put32(out, 54);
  Put32(out, 40);
  Put32(out, w);
  Put32(out, h);
  Put16(out, 1);
  Put16(out, 24);
  for (int i = 0; i < 6; ++i) Put32(out, i == 1 ? row * h : 0);
  for (int y = h - 1; y >= 0; --y) {
    const auto* px = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      const std::uint32_t argb = px[x];
      const bool empty = (argb >> 24) == 0;
      out.push_back(empty ? 0xFF : static_cast<std::uint8_t>(argb));        // blue
      out.push_back(empty ? 0x00 : static_cast<std::uint8_t>(argb >> 8));   // green
      out.push_back(empty ? 0xFF : static_cast<std::uint8_t>(argb >> 16));  // red
    }
    for (int p = w * 3; p < row; ++p) out.push_back(0);
  }
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: icongen OUTDIR\n";
    return 2;
  }
  const std::string dir = argv[1];
  for (int size : {16, 32, 48, 64, 128, 256}) {
    cairo_surface_t* surface = Render(size, false);
    const std::string path = dir + "/drawpoker-" + std::to_string(size) + ".png";
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
      std::cerr << "icongen: cannot write " << path << "\n";
      return 1;
    }
  }
  cairo_surface_t* window = Render(64, true);
  const bool ok = WriteWindowIcon(dir + "/icon.bmp", window);
  cairo_surface_destroy(window);
  if (!ok) {
    std::cerr << "icongen: cannot write " << dir << "/icon.bmp\n";
    return 1;
  }
  return 0;
}
