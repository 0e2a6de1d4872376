// PlanetaryData.h: the Planetary Data listing of the Current chart drawn in
// a chart window.
//
// Exports DrawPlanetaryData, which builds the listing (BuildPlanetaryData
// of model/PlanetaryDataLines.h) and shows lines 1..24 in a chart window in
// their colours.
#pragma once

#include "model/PlanetaryDataLines.h"
#include "platform/Canvas.h"

namespace display {

// Builds the listing and draws lines 1..24 on the canvas, which it clears
// first (the chart window's client area).
void DrawPlanetaryData(platform::Canvas& canvas);

}  // namespace display
