// GlyphKey.h: the "Astrological Glyphs" window, a reference card of every
// glyph the chart pictures use beside its name.
//
// Exports DrawGlyphKey (the card on a canvas: the fourteen points, the
// twelve signs in the same rows, and the sixteen aspects with their
// abbreviations and angles), DrawGlyphKeyWindow (the card in a content
// window) and ShowGlyphKey (command 240). Positions are virtual units of the
// 640 x 480 screen; the card follows the colour scheme in force.
#pragma once

#include <optional>
#include <string>

#include "platform/Canvas.h"

namespace app {

void DrawGlyphKey(platform::Canvas& canvas, bool maximised);
void DrawGlyphKeyWindow(int n);

// The text of aspect row a: its name padded and cut to 14 characters, three
// blanks, its abbreviation, three blanks and its angle (at most 15
// significant digits, a decimal point only with a fraction).
std::string GlyphKeyAspectText(int a);

std::optional<int> ShowGlyphKey(int id);

}  // namespace app
