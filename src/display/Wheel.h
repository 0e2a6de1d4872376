// Wheel.h: the rings of the chart wheel and its house spokes.
//
// Exports DrawWheel (the drawing area, the filled bands, the outline
// circles, the sign glyphs, the degree scale and the sign boundaries) and
// DrawHouseSpokes (the cusp lines, the four angles as thick axes and the
// hub). Both draw with the geometry in force (display::Wheel); DrawWheel
// first moves its centre. Radii are fractions of the size unit S:
//   0.93 flash band edge, 0.90 zodiac band edge, 0.82 sign glyph centres,
//   0.75 degree scale edge, 0.725 short ticks, 0.70 inner edge of the scale,
//   0.30 and 0.26 the hub, 0.96 the outer end of the angle axes.
// On screen the sign glyphs are drawn from their vector masters, 0.075 S
// wide (half the zodiac band); printed, from the glyph bitmaps.
#pragma once

#include "display/Geometry.h"
#include "platform/Canvas.h"

namespace display {

// glyphKeyLayout moves the centre a further 0.15 S left and leaves the
// drawing area as it is (the caller has prepared it).
void DrawWheel(platform::Canvas& canvas, bool glyphKeyLayout = false);

void DrawHouseSpokes(platform::Canvas& canvas, bool withHub);

// The fills are left out: printing with "Suppress Hard Fill".
bool FillsSuppressed();

// A circle of radius R pixels about the centre in force, in the pen and
// brush in force.
void DrawCentredCircle(platform::Canvas& canvas, double R);

// A line along longitude lambda from radius r1 to radius r2 (pixels), on a
// wheel turned to the chart's cusp 1.
void DrawRadialLine(platform::Canvas& canvas, WheelChart turnedTo, double lambda, double r1, double r2);

}  // namespace display
