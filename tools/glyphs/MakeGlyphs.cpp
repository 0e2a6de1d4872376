// MakeGlyphs.cpp: writes the glyph and background bitmaps of the program.
//
// Usage: make_glyphs OUTPUT_FOLDER [SHEET.pgm]
//
// Renders the glyph designs of model/GlyphDesigns.h (the master drawings the
// program also draws its on-screen glyphs from) at every size family into
// monochrome PBM ("P1") files named after their resources, which printing
// uses (ZP201.pbm .. ZP612.pbm, P201.pbm .. P614.pbm, a1.pbm .. a16.pbm); the
// hand-set pixel glyphs of PixelGlyphs.h take the place of the rendered ones
// at the sizes where a pen stroke cannot stay crisp. Then the background
// bitmaps: "df2" (the capture indicator), "fi" (the red "Printing to Open
// Disk File" banner), "fim" (its black-and-white form) and "a25" (a quiet
// star-field tile). With a second argument it also writes a proof sheet of
// every glyph, magnified, for looking at the art.
//
// Rendering: each pixel is sampled 8 x 8 times; a sample is ink when it lies
// within half the pen width of a stroke (or inside a disc); a pixel with at
// least the threshold share of ink samples is black.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "PixelGlyphs.h"
#include "model/GlyphDesigns.h"
#include "platform/StrokePath.h"

namespace {

struct Vec {
  double x, y;
};
struct Segment {
  Vec a, b;
};
struct Disc {
  Vec c;
  double r;
};
struct Shape {
  std::vector<Segment> segments;
  std::vector<Disc> discs;
};

// ---- The drawings as segments ----------------------------------------------

// The shape of a design: its polylines cut into segments, its discs.
bool ParseDesign(const char* strokes, Shape& shape) {
  std::string error;
  std::optional<platform::StrokePath> path = platform::ParseStrokePath(strokes, &error);
  if (!path) {
    std::cerr << "make_glyphs: " << error << "\n";
    return false;
  }
  for (const std::vector<platform::StrokePoint>& line : path->lines)
    for (std::size_t i = 1; i < line.size(); ++i)
      shape.segments.push_back({{line[i - 1].x, line[i - 1].y}, {line[i].x, line[i].y}});
  for (const platform::StrokeDisc& d : path->discs) shape.discs.push_back({{d.centre.x, d.centre.y}, d.radius});
  return true;
}

// ---- Rendering --------------------------------------------------------------

struct Picture {
  int width = 0, height = 0;
  std::vector<int> ink;   // 1 black, 0 white
  int& At(int x, int y) { return ink[static_cast<std::size_t>(y * width + x)]; }
};

double DistanceToSegment(Vec p, const Segment& s) {
  double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
  double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? std::clamp(((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / len2, 0.0, 1.0) : 0.0;
  double ex = s.a.x + t * dx - p.x, ey = s.a.y + t * dy - p.y;
  return std::sqrt(ex * ex + ey * ey);
}

struct Pen {
  double width;       // pixels
  double threshold;   // share of ink samples that makes a pixel black
};

// The pen of a pixel size: strokes about a tenth of the glyph, never below
// one pixel, so the small sizes stay open and the large ones look firm.
Pen PenFor(int size) {
  double width = std::max(1.0, size * 0.105);
  return {width, size <= 9 ? 0.34 : 0.42};
}

// The share of ink samples of every pixel with the drawing moved by
// (dx, dy) pixels.
std::vector<double> Coverage(const Shape& shape, int width, int height, const Pen& pen, double dx, double dy,
                             int samples) {
  double margin = pen.width / 2 + 0.15;
  double sx = (width - 2 * margin) / 100.0, sy = (height - 2 * margin) / 100.0;
  std::vector<Segment> segments;
  for (const Segment& s : shape.segments)
    segments.push_back({{margin + dx + s.a.x * sx, margin + dy + s.a.y * sy},
                        {margin + dx + s.b.x * sx, margin + dy + s.b.y * sy}});
  std::vector<double> share(static_cast<std::size_t>(width * height), 0.0);
  double reach = pen.width / 2;
  std::vector<const Segment*> near;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Only strokes whose box, widened by half the pen, meets the pixel.
      near.clear();
      for (const Segment& s : segments)
        if (std::max(s.a.x, s.b.x) + reach >= x && std::min(s.a.x, s.b.x) - reach <= x + 1 &&
            std::max(s.a.y, s.b.y) + reach >= y && std::min(s.a.y, s.b.y) - reach <= y + 1)
          near.push_back(&s);
      int hits = 0;
      for (int j = 0; j < samples; ++j)
        for (int i = 0; i < samples; ++i) {
          Vec p{x + (i + 0.5) / samples, y + (j + 0.5) / samples};
          bool inked = false;
          for (const Disc& d : shape.discs)
            inked = inked || std::hypot(p.x - (margin + dx + d.c.x * sx), p.y - (margin + dy + d.c.y * sy)) <=
                                 d.r * sx;
          for (const Segment* s : near) {
            if (inked) break;
            inked = DistanceToSegment(p, *s) <= reach;
          }
          hits += inked;
        }
      share[static_cast<std::size_t>(y * width + x)] = double(hits) / (samples * samples);
    }
  return share;
}

// Renders the drawing at the sub-pixel shift that leaves the fewest
// half-covered pixels, so straight strokes fall on whole pixels.
Picture Render(const Shape& shape, int width, int height) {
  Pen pen = PenFor(std::min(width, height));
  std::vector<double> best;
  double bestScore = 1e9;
  for (double dy = -0.4; dy <= 0.41; dy += 0.2)
    for (double dx = -0.4; dx <= 0.41; dx += 0.2) {
      std::vector<double> share = Coverage(shape, width, height, pen, dx, dy, 8);
      double score = 0;
      for (double c : share) score += std::min(c, 1 - c);
      if (score < bestScore - 1e-9) {
        bestScore = score;
        best = share;
      }
    }
  Picture picture{width, height, std::vector<int>(best.size(), 0)};
  for (std::size_t k = 0; k < best.size(); ++k) picture.ink[k] = best[k] >= pen.threshold ? 1 : 0;
  return picture;
}

// A master drawing, from which the program draws a glyph at any larger
// size: no shift search, and fewer samples (its pixels are small).
Picture RenderMaster(const Shape& shape, int width, int height) {
  Pen pen = PenFor(std::min(width, height));
  std::vector<double> share = Coverage(shape, width, height, pen, 0, 0, 2);
  Picture picture{width, height, std::vector<int>(share.size(), 0)};
  for (std::size_t k = 0; k < share.size(); ++k) picture.ink[k] = share[k] >= 0.5 ? 1 : 0;
  return picture;
}

Picture FromRows(const std::vector<std::string>& rows) {
  Picture picture{static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), {}};
  picture.ink.resize(static_cast<std::size_t>(picture.width * picture.height));
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) picture.At(x, y) = rows[y][x] == '#' ? 1 : 0;
  return picture;
}

// ---- Writing ----------------------------------------------------------------

bool WritePbm(const std::string& path, Picture& picture) {
  std::ofstream out(path);
  out << "P1\n# Kestrel glyph art\n" << picture.width << " " << picture.height << "\n";
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) out << (picture.At(x, y) ? '1' : '0');
    out << "\n";
  }
  return static_cast<bool>(out);
}

struct Rgb {
  int r, g, b;
};

struct ColourPicture {
  int width, height;
  std::vector<Rgb> pixels;
  Rgb& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

bool WritePpm(const std::string& path, ColourPicture& picture) {
  std::ofstream out(path);
  out << "P3\n# Kestrel bitmap\n" << picture.width << " " << picture.height << "\n255\n";
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const Rgb& c = picture.At(x, y);
      out << c.r << " " << c.g << " " << c.b << (x + 1 < picture.width ? " " : "");
    }
    out << "\n";
  }
  return static_cast<bool>(out);
}

// ---- The glyph families -----------------------------------------------------

struct Family {
  const char* prefix;
  int width, height;
};

// Pixel boxes of the size families. A point glyph's box stays within the
// ring step of its size class, so glyphs on neighbouring rings do not touch.
constexpr Family kSignFamilies[] = {{"ZP20", 21, 21}, {"ZP12", 15, 15}, {"ZP8", 11, 11}, {"ZP6", 7, 7}};
constexpr Family kPointFamilies[] = {
    {"P20", 19, 19}, {"P12", 13, 13}, {"P10", 11, 11}, {"P8", 9, 9}, {"P6", 7, 7}};
constexpr Family kAspectFamily{"a", 11, 12};
// Master drawings of the signs, points and aspects for stretched glyphs.
constexpr Family kSignMasters{"ZPM", 120, 120};
constexpr Family kPointMasters{"PM", 120, 120};
constexpr Family kAspectMasters{"aM", 110, 120};

struct Written {
  std::string name;
  Picture picture;
};

bool MakeFamily(const std::string& folder, const Family& family, const display::GlyphDesign* designs, int count,
                std::vector<Written>& sheet) {
  for (int k = 0; k < count; ++k) {
    const display::GlyphDesign& d = designs[k];
    std::string name = family.prefix + std::to_string(d.row);
    Picture picture;
    if (const std::vector<std::string>* rows = glyphs::PixelGlyph(name)) {
      for (const std::string& row : *rows)
        if (row.size() != (*rows)[0].size()) {
          std::cerr << "make_glyphs: the rows of " << name << " differ in length\n";
          return false;
        }
      picture = FromRows(*rows);
    } else {
      Shape shape;
      if (!ParseDesign(d.strokes, shape)) return false;
      bool master = family.width >= 100;
      picture = master ? RenderMaster(shape, family.width, family.height) : Render(shape, family.width, family.height);
    }
    if (!WritePbm(folder + "/" + name + ".pbm", picture)) return false;
    if (family.width < 100) sheet.push_back({name, picture});
  }
  return true;
}

// ---- Background bitmaps -------------------------------------------------

// Text in the banner font at (x, y), each font pixel scale x scale.
int DrawText(ColourPicture& p, int x, int y, int scale, const std::string& text, Rgb ink) {
  for (char c : text) {
    const std::vector<std::string>& rows = glyphs::BannerLetter(c);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
      for (int col = 0; col < static_cast<int>(rows[r].size()); ++col)
        if (rows[r][col] == '#')
          for (int j = 0; j < scale; ++j)
            for (int i = 0; i < scale; ++i) p.At(x + col * scale + i, y + r * scale + j) = ink;
    x += (static_cast<int>(rows[0].size()) + 1) * scale;
  }
  return x;
}

int TextWidth(int scale, const std::string& text) {
  int w = 0;
  for (char c : text) w += (static_cast<int>(glyphs::BannerLetter(c)[0].size()) + 1) * scale;
  return w - scale;
}

void FillRect(ColourPicture& p, int l, int t, int r, int b, Rgb c) {
  for (int y = t; y < b; ++y)
    for (int x = l; x < r; ++x) p.At(x, y) = c;
}

ColourPicture Banner(int width, int height, bool monochrome) {
  Rgb paper = monochrome ? Rgb{255, 255, 255} : Rgb{196, 28, 36};
  Rgb ink = monochrome ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
  ColourPicture p{width, height, std::vector<Rgb>(static_cast<std::size_t>(width * height), paper)};
  int border = monochrome ? 3 : 2;
  Rgb edge = monochrome ? ink : Rgb{255, 214, 214};
  FillRect(p, 0, 0, width, border, edge);
  FillRect(p, 0, height - border, width, height, edge);
  FillRect(p, 0, 0, border, height, edge);
  FillRect(p, width - border, 0, width, height, edge);
  const std::string text = "Printing to Open Disk File";
  int scale = 2;
  int x = (width - TextWidth(scale, text)) / 2;
  int y = (height - 9 * scale) / 2 + 1;
  DrawText(p, x, y, scale, text, ink);
  return p;
}

// The capture indicator: a small disk with a red recording light.
ColourPicture CaptureIndicator() {
  const int w = 20, h = 24;
  ColourPicture p{w, h, std::vector<Rgb>(w * h, Rgb{192, 192, 192})};
  FillRect(p, 2, 3, 18, 21, Rgb{40, 52, 84});
  FillRect(p, 5, 3, 15, 9, Rgb{214, 220, 230});
  FillRect(p, 11, 4, 13, 8, Rgb{40, 52, 84});
  FillRect(p, 5, 12, 15, 21, Rgb{236, 238, 242});
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (std::hypot(x - 10.0, y - 16.5) <= 3.2) p.At(x, y) = Rgb{220, 30, 36};
  return p;
}

// A dark blue tile with a few faint stars.
ColourPicture StarTile() {
  const int side = 64;
  ColourPicture p{side, side, std::vector<Rgb>(side * side, Rgb{20, 27, 45})};
  unsigned seed = 25;
  for (int k = 0; k < 18; ++k) {
    seed = seed * 1103515245u + 12345u;
    int x = static_cast<int>((seed >> 8) % side);
    seed = seed * 1103515245u + 12345u;
    int y = static_cast<int>((seed >> 8) % side);
    int glow = 90 + static_cast<int>((seed >> 4) % 90);
    p.At(x, y) = Rgb{glow, glow, std::min(255, glow + 30)};
  }
  return p;
}

// ---- The proof sheet ----------------------------------------------------

bool WriteSheet(const std::string& path, std::vector<Written>& sheet) {
  const int zoom = 6, cell = 23 * zoom, perRow = 14;
  int rows = (static_cast<int>(sheet.size()) + perRow - 1) / perRow;
  int width = perRow * cell, height = rows * cell;
  std::vector<int> grey(static_cast<std::size_t>(width * height), 255);
  for (int k = 0; k < static_cast<int>(sheet.size()); ++k) {
    Picture& g = sheet[k].picture;
    int ox = (k % perRow) * cell + zoom, oy = (k / perRow) * cell + zoom;
    for (int y = 0; y < g.height * zoom; ++y)
      for (int x = 0; x < g.width * zoom; ++x)
        grey[static_cast<std::size_t>((oy + y) * width + ox + x)] =
            g.At(x / zoom, y / zoom) ? 0 : ((x / zoom + y / zoom) % 2 ? 236 : 226);
  }
  std::ofstream out(path);
  out << "P2\n" << width << " " << height << "\n255\n";
  for (int v : grey) out << v << "\n";
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: make_glyphs OUTPUT_FOLDER [SHEET.pgm]\n";
    return 2;
  }
  std::string folder = argv[1];
  std::vector<Written> sheet;
  bool ok = true;
  for (const Family& f : kSignFamilies)
    ok = ok && MakeFamily(folder, f, display::kSignDesigns.data(), 12, sheet);
  for (const Family& f : kPointFamilies)
    ok = ok && MakeFamily(folder, f, display::kPointDesigns.data(), 14, sheet);
  ok = ok && MakeFamily(folder, kAspectFamily, display::kAspectDesigns.data(), 16, sheet);
  ok = ok && MakeFamily(folder, kSignMasters, display::kSignDesigns.data(), 12, sheet) &&
       MakeFamily(folder, kPointMasters, display::kPointDesigns.data(), 14, sheet) &&
       MakeFamily(folder, kAspectMasters, display::kAspectDesigns.data(), 16, sheet);
  ColourPicture df2 = CaptureIndicator(), fi = Banner(253, 31, false), fim = Banner(270, 42, true);
  ColourPicture a25 = StarTile();
  ok = ok && WritePpm(folder + "/df2.ppm", df2) && WritePpm(folder + "/fi.ppm", fi) &&
       WritePpm(folder + "/a25.ppm", a25);
  Picture fimMono{fim.width, fim.height, std::vector<int>(static_cast<std::size_t>(fim.width * fim.height))};
  for (int y = 0; y < fim.height; ++y)
    for (int x = 0; x < fim.width; ++x) fimMono.At(x, y) = fim.At(x, y).r == 0 ? 1 : 0;
  ok = ok && WritePbm(folder + "/fim.pbm", fimMono);
  if (ok && argc > 2) ok = WriteSheet(argv[2], sheet);
  if (!ok) {
    std::cerr << "make_glyphs: cannot write the bitmaps into " << folder << "\n";
    return 1;
  }
  return 0;
}
