// GlyphDrawing.h: drawing a sign, point or aspect glyph on a canvas.
//
// Exports DrawGlyph, the one call every picture draws its glyphs with, and
// what it draws from: GlyphPath (the stroke path of a glyph's master drawing
// in model/GlyphDesigns.h) and GlyphPenWidth. On screen a glyph is drawn
// from its master drawing, anti-aliased at the surface's full resolution
// (both pixels of a 2x screen), at whatever size the picture asks; while a
// chart is printed (PrintState.printing) it is drawn from the glyph bitmaps
// of its size column (model/Glyphs.h), as printed pages always were.
// Sizes and positions are the canvas's logical pixels.
#pragma once

#include "model/Glyphs.h"
#include "platform/Canvas.h"
#include "platform/StrokePath.h"

namespace display {

// The side of the smallest glyph drawn on screen, in pixels: below it the
// strokes of a glyph run together.
constexpr int kSmallestScreenGlyph = 11;

// A glyph side for the screen: side truncated to an odd number of pixels,
// so that the vertical and horizontal centre lines of the designs fall on
// pixel centres and stay sharp, never under kSmallestScreenGlyph.
int ScreenGlyphSide(double side);

// The stroke path of a glyph's master drawing; an empty path for a row
// without one (signs 13 and 14, row 0, rows past the table).
const platform::StrokePath& GlyphPath(GlyphKind kind, int row);

// The pen of a glyph drawn side pixels high: a tenth of it, as the glyph
// files are drawn, never thinner than one pixel.
double GlyphPenWidth(double side);

// Draws glyph row of kind in fg over its box in bg, with its box's top-left
// corner at (x, y) and width x height pixels; with width or height 0 the
// box is the size of the bitmap of the size column. column picks that
// bitmap when printing: unscaled with width 0, else drawn down from its
// master (GlyphAtSize). A glyph without a drawing draws nothing.
void DrawGlyph(platform::Canvas& canvas, GlyphKind kind, int row, int column, int x, int y, int width,
               int height, platform::Colour fg, platform::Colour bg);

}  // namespace display
