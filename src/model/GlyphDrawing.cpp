// GlyphDrawing.cpp: the glyphs drawn from their master drawings on screen
// and from their bitmaps when printing.
#include "model/GlyphDrawing.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <optional>

#include "model/GlyphDesigns.h"

namespace display {

namespace {

// Glyphs reach the canvas by one of two routes: stroke paths on screen, or the bitmaps of
// Glyphs.cpp while PrintState.printing is set. The design texts are parsed once, on the first
// request for a path, and the table is then kept for the run. DrawGlyph tests the printing flag on
// each call, so the route can change between two glyphs.
constexpr double kPenShareOfSide = 0.105;   // as the glyph files are drawn
constexpr double kThinnestPen = 1.0;        // pixels
constexpr int kRowsPerKind = 17;            // rows 0..16

using PathTable = std::array<std::array<platform::StrokePath, kRowsPerKind>, 3>;

template <std::size_t N>
void ReadDesigns(std::array<platform::StrokePath, kRowsPerKind>& paths, const std::array<GlyphDesign, N>& designs) {
  // The design's own row is the index, not its place in the array, so rows without a design keep
  // the empty path they start with.
  for (const GlyphDesign& d : designs) {
    std::optional<platform::StrokePath> path = platform::ParseStrokePath(d.strokes);
    assert(path && "a glyph design that the stroke reader refuses");
    // With NDEBUG the assert is gone; this test then leaves the row empty instead of reading an
    // empty optional.
    if (path) paths[static_cast<std::size_t>(d.row)] = *path;
  }
}

const PathTable& Paths() {
  static const PathTable paths = [] {
    PathTable table;
    ReadDesigns(table[static_cast<int>(GlyphKind::kSign)], kSignDesigns);
    ReadDesigns(table[static_cast<int>(GlyphKind::kPlanet)], kPointDesigns);
    ReadDesigns(table[static_cast<int>(GlyphKind::kAspect)], kAspectDesigns);
    return table;
  }();
  return paths;
}

bool Printing() { return model::Program.display.PrintState.printing; }

void DrawPrinted(platform::Canvas& canvas, GlyphKind kind, int row, int column, int x, int y, int width,
                 int height, platform::Colour fg, platform::Colour bg) {
  // GlyphAtSize can return the unstretched table bitmap, so the wanted size is still passed to the
  // canvas.
  if (width <= 0 || height <= 0)
    canvas.DrawMonoBitmap(GlyphBitmap(kind, row, column), x, y, 0, 0, fg, bg);
  else
    canvas.DrawMonoBitmap(GlyphAtSize(kind, row, column, width, height), x, y, width, height, fg, bg);
}

}  // namespace

const platform::StrokePath& GlyphPath(GlyphKind kind, int row) {
  static const platform::StrokePath none;
  if (row < 0 || row >= kRowsPerKind) return none;
  return Paths()[static_cast<int>(kind)][static_cast<std::size_t>(row)];
}

int ScreenGlyphSide(double side) {
  int whole = std::max(kSmallestScreenGlyph, static_cast<int>(side));
  // 24.7 becomes 24, then 23. The minimum is itself odd, so taking one off never goes below it.
  return whole % 2 == 1 ? whole : whole - 1;
}

// A side of 40 gives a pen of 4.2; a side of 9 would give 0.945 and gets 1.
double GlyphPenWidth(double side) { return std::max(kThinnestPen, side * kPenShareOfSide); }

void DrawGlyph(platform::Canvas& canvas, GlyphKind kind, int row, int column, int x, int y, int width,
               int height, platform::Colour fg, platform::Colour bg) {
  if (Printing()) return DrawPrinted(canvas, kind, row, column, x, y, width, height, fg, bg);
  const platform::StrokePath& path = GlyphPath(kind, row);
  if (path.Empty()) return;
  // One missing dimension replaces both, so the box keeps the bitmap's proportions.
  if (width <= 0 || height <= 0) {
    const platform::Bitmap& bitmap = GlyphBitmap(kind, row, column);
    width = bitmap.Width();
    height = bitmap.Height();
  }
  if (width <= 0 || height <= 0) return;
  // The shorter side sets the pen: a 40 x 20 box gets 2.1.
  canvas.DrawStrokePath(path, x, y, width, height, GlyphPenWidth(std::min(width, height)), fg, bg);
}

}  // namespace display
