// ChartWindow.h: the drawing of a whole chart window and the chart display
// commands.
//
// Exports DrawChartWindow (geometry, wheel, weekday and date texts, orbs,
// house spokes with the hub, hub aspect lines, points and position column,
// header, counts and cusps, in that order; for a derived chart with the
// progressed-to-natal display, the bi-wheel of display/BiWheel.h) for any canvas or for a content
// window, DrawPlanetaryDataWindow, and the handlers of the commands
// " &Planetary Data" (115) and " R&otate Chart" (127). A handler returns the
// command to re-dispatch, if any.
#pragma once

#include <optional>

#include "platform/Canvas.h"

namespace display {

// Draws the Current chart on a canvas of the window's client size.
void DrawChartWindow(platform::Canvas& canvas, bool maximised = false);
// Draws the Current chart into content window n and shows it.
void DrawChartWindow(int window);
// Draws the Planetary Data listing into content window n and shows it.
void DrawPlanetaryDataWindow(int window);

std::optional<int> PlanetaryDataCommand(int id);
std::optional<int> RotateChartCommand(int id);

}  // namespace display
