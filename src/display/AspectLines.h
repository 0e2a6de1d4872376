// AspectLines.h: aspect lines on a wheel and the hub lines of the chart
// window.
//
// Exports DrawAspectLine, DrawHubAspectLines, FindHubSunMoonAspect and
// HubSunMoonAspect; the pen
// styles of the lines are the colour scheme's AspectLineStyles
// (model/Colours.h). Points are mapped
// with the chart display's PolarToScreen in the geometry in force
// (display::Wheel); radii in pixels, longitudes in degrees. Colours are the
// items of the colour table: HARMONIOUS, STRESSFUL and NEUTRAL by the
// aspect's nature, MINOR for aspects 6..9. Aspects 10..16 are never drawn.
// HubSunMoonAspect is a member of the program state (model::Program.display).
#pragma once

#include <array>
#include <cstdint>

#include "display/Geometry.h"
#include "model/Colours.h"
#include "model/ProgramState.h"
#include "platform/Canvas.h"

namespace display {

// The AspectIndex found between the Sun and the Moon by the last hub
// drawing (or FindHubSunMoonAspect), 0 when none.
inline std::int16_t& HubSunMoonAspect = model::Program.display.HubSunMoonAspect;

// HubSunMoonAspect for the Current chart as the hub lines find it, without
// drawing them: a wheel drawn without its aspect lines (the animation with
// "Show Aspects" off) runs its eclipse check on its own chart. Restores the
// current orbs and leaves AspectTestCount at 6, as the hub lines do.
void FindHubSunMoonAspect();

// Draws aspect a between points i and j: a line from (lambda1, r1) to
// (lambda2, r2) for aspects 2..9, on screen repeated floor(SX) times one
// pixel further left each time; when printing solid, or doubled dash-dot
// where the style is dotted. A conjunction is a circle of radius 4 SX at
// (lambda1, r1) only in modes 1, 3 and 5; in any other mode it only sets
// its colour. Aspects 10..16 and numbers outside 1..16 draw nothing. The
// points lie on a wheel turned to the chart's cusp 1.
void DrawAspectLine(platform::Canvas& canvas, WheelChart turnedTo, int a, int i, int j, double lambda1, double r1,
                    double lambda2, double r2, int mode);

// The aspect lines in the hub of the chart wheel: the planets 1..10 of the
// Current chart tested for aspects 1..6 at the configured orbs, lines at
// 0.25 S - 2 SX, conjunctions as small circles at 0.28 S. Fills
// AspectCounts and SunMoonAspect; leaves AspectTestCount at 6.
void DrawHubAspectLines(platform::Canvas& canvas);

}  // namespace display
