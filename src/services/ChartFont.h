// ChartFont.h: the pixel rule of the virtual screen and the chart font.
//
// Exports ToPixel (a coordinate of the virtual 640 x 480 screen scaled to
// pixels, truncated) and SelectChartFont (the bold fixed-pitch font of the
// chart texts for a character cell). The chart display and the toolbar's
// chart panel draw their texts with them.
#pragma once

#include "platform/Canvas.h"

namespace display {

// Truncation toward zero, the one conversion of a coordinate to pixels
// (values within 1e-9 of a whole number count as that number).
int ToPixel(double value);

// The fixed face's character cell (ascent and descent) over its em.
constexpr double kCellPerEm = 1.17;

// Selects the chart font for a character cell (pixels): a bold (700, or the
// weight given) fixed-pitch font whose characters fill the cell,
// trunc(cell width) wide and, with ascent and descent, as high as the cell.
void SelectChartFont(platform::Canvas& canvas, double cellWidth, double cellHeight, int weight = 700);

}  // namespace display
