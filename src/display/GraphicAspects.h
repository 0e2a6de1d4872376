// GraphicAspects.h: the picture of a GRAPHIC window, the aspects drawn as
// lines across a wheel of their own.
//
// Exports DrawGraphicAspects (the whole picture of aspect mode 1..5) and
// its pieces: DrawGraphicWheel (rings, fills, degree scale, sign glyphs and,
// with " &Overlay Cusps" on, DrawOverlayCusps), DrawGraphicLines (the
// aspect lines and their counts, the chart names, the position columns and
// the summary), DrawGraphicPlanets (one chart's points: the Current chart's
// outside the zodiac band, the Resident chart's inside it),
// DrawGraphicAspectList (the aspects as glyph rows at the left),
// DrawGraphicSummary and DrawPositionList.
//
// The wheel uses the chart display's mapping, glyph tables and glyph-slot
// rule (display/Geometry.h, display/WheelPlanets.h), so it lives in the
// chart display beside the wheel. In the compare modes 2 and 4 it is
// turned to the Resident chart's cusp 1, otherwise to the Current chart's.
// Radii in pixels as fractions of the size unit S of the geometry in
// force: r0 0.55 the base of the aspect lines, r1 0.57 and r4 0.73 the
// edges of the scale rings, r2 0.59 and r3 0.71 the edges of the zodiac
// band, 0.645 the sign glyph centres. Texts at virtual screen positions.
#pragma once

#include <string>

#include "platform/Canvas.h"

namespace display {

// The sides DrawGraphicPlanets draws.
enum class GraphicSide { kResidentInside = 0, kCurrentOutside = 1 };

// The whole GRAPHIC picture of mode 1..5 on a canvas of the window's
// client size (the page while printing): sets the aspect mode with its
// orbs, tests aspects 1..6 (1..9 in the one-degree modes 2 and 3), and
// draws the wheel, the lines, the points and the list. maximised: the
// window is maximised (the 5-degree ticks are drawn).
void DrawGraphicAspects(platform::Canvas& canvas, int mode, bool maximised = false);

// The pieces, for the geometry, the mode and the orbs in force.
void DrawGraphicWheel(platform::Canvas& canvas);
void DrawOverlayCusps(platform::Canvas& canvas, int mode);
void DrawGraphicLines(platform::Canvas& canvas, bool compare);
void DrawGraphicPlanets(platform::Canvas& canvas, GraphicSide side);
void DrawGraphicAspectList(platform::Canvas& canvas);
void DrawGraphicSummary(platform::Canvas& canvas, int x, int y, int step);
void DrawPositionList(platform::Canvas& canvas, const std::string& title, int x, int y0, int step,
                      bool fromResident);

}  // namespace display
