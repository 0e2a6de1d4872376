// PictureGlyphs.h: the one way the aspect pictures draw a glyph.
//
// Exports DrawPictureGlyph: a sign, point or aspect glyph from the glyph
// tables (model/Glyphs.h), unscaled from its table column or stretched to a
// size through GlyphAtSize, drawn as a monochrome bitmap. The aspect grid
// and the graphic aspects window draw every glyph through it, so a change
// of how glyphs reach the screen is made here once.
#pragma once

#include "model/Glyphs.h"
#include "platform/Canvas.h"

namespace display {

// Glyph `row` of the kind (sign 1..12, point 1..14, aspect 1..16; aspects
// have the one column 1) with its top-left corner at (x, y), in fg over bg:
// the table's bitmap of the column unscaled when width or height is 0 or
// less, else stretched to width x height pixels. A row outside the table
// draws nothing.
void DrawPictureGlyph(platform::Canvas& canvas, GlyphKind kind, int row, int column, int x, int y, int width,
                      int height, platform::Colour fg, platform::Colour bg);

}  // namespace display
