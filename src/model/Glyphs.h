// Glyphs.h: the glyph bitmaps of the chart pictures and the background
// bitmaps.
//
// Exports the three glyph tables, loaded once at start-up from the bitmap
// resources of the program folder ("\data\glyphs\" + name + ".pbm"):
//   SignGlyphs[sign 1..14][column 0..3]   "ZP20", "ZP12", "ZP8", "ZP6"
//   PlanetGlyphs[point 1..14][column 0..4] "P20", "P12", "P10", "P8", "P6"
//   AspectGlyphs[aspect 1..16][column 1]   "a"
// The resource name is the prefix followed by the row number ("ZP201",
// "P1014", "a16"); a name without a resource leaves an empty bitmap, which
// draws nothing. The size in a prefix is the nominal glyph height in pixels.
// Each sign, point and aspect also has a master bitmap ("ZPM1", "PM1",
// "aM1", about 120 pixels) from which GlyphAtSize draws a glyph stretched to
// any size with its strokes kept whole, in place of a pixel-by-pixel
// enlargement of the small bitmap. The bitmaps are what printing draws; on
// screen glyphs are drawn from their vector masters (model/GlyphDrawing.h).
// Also the background bitmaps "df2" (capture indicator), "fi" or "fim"
// (the "Printing to Open Disk File" banner) and "a25" (background), and
// ReadBitmapFile, the reader of the resource files (PBM "P1" monochrome,
// PPM "P3" colour, both plain text).
// Every table, the master drawings and the glyphs drawn down from them are
// members of the program state (model::Program.display, the table types in
// model/DisplayState.h): empty until start-up loads them.
#pragma once

#include <array>
#include <string>

#include "model/ProgramState.h"
#include "platform/Bitmap.h"

namespace display {

inline SignGlyphTable& SignGlyphs = model::Program.display.SignGlyphs;
inline PlanetGlyphTable& PlanetGlyphs = model::Program.display.PlanetGlyphs;
inline AspectGlyphTable& AspectGlyphs = model::Program.display.AspectGlyphs;

// The resource name prefixes of the columns.
extern const std::array<const char*, 4> kSignGlyphPrefixes;
extern const std::array<const char*, 5> kPlanetGlyphPrefixes;
constexpr const char* kAspectGlyphPrefix = "a";

// The bitmap of a resource name ("ZP201", "df2"), or an empty bitmap when
// the program has none or its file is damaged.
platform::Bitmap LoadBitmapResource(const std::string& name);

// A resource file's picture; empty when the text is not a well-formed PBM
// "P1" or PPM "P3" picture of at most 4096 x 4096 pixels. Black pixels of a
// PBM picture are the foreground of a monochrome bitmap.
platform::Bitmap ReadBitmapFile(const std::string& text);

// The three glyph tables.
enum class GlyphKind { kSign, kPlanet, kAspect };

// The bitmap of a table's row and column; an empty bitmap outside the
// table (no such row or column).
const platform::Bitmap& GlyphBitmap(GlyphKind kind, int row, int column);

// Fills the three glyph tables and the master drawings (start-up).
void LoadGlyphs();

// A glyph stretched to width x height pixels: drawn down from the master
// bitmap of its row (cached); the table's bitmap of the column when the
// row has no master, for the canvas to stretch. Pictures draw their glyphs
// with DrawGlyph (model/GlyphDrawing.h), which uses this when printing.
const platform::Bitmap& GlyphAtSize(GlyphKind kind, int row, int column, int width, int height);

// The background bitmaps (BackgroundBitmapSet: "df2", "fi" or "fim",
// "a25"); "fim" in place of "fi" on a 2-colour display, "a25" only on
// displays with more than 16 colours (empty otherwise).
inline BackgroundBitmapSet& BackgroundBitmaps = model::Program.display.BackgroundBitmaps;
void LoadBackgroundBitmaps(int displayColours);

// Empties every table (shutdown, tests).
void ReleaseGlyphs();

}  // namespace display
