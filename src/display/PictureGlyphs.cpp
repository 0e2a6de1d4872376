// PictureGlyphs.cpp: DrawPictureGlyph.
#include "display/PictureGlyphs.h"

namespace display {

void DrawPictureGlyph(platform::Canvas& canvas, GlyphKind kind, int row, int column, int x, int y, int width,
                      int height, platform::Colour fg, platform::Colour bg) {
  // At size 0 GlyphAtSize gives the table's own bitmap, empty outside the
  // table (an empty bitmap draws nothing).
  const bool unscaled = width <= 0 || height <= 0;
  const platform::Bitmap& glyph = GlyphAtSize(kind, row, column, unscaled ? 0 : width, unscaled ? 0 : height);
  if (glyph.Empty()) return;
  canvas.DrawMonoBitmap(glyph, x, y, unscaled ? 0 : width, unscaled ? 0 : height, fg, bg);
}

}  // namespace display
