// ChartFont.cpp: the pixel rule of the virtual screen and the chart font.
#include "services/ChartFont.h"

#include <cmath>

namespace display {

namespace {

// The host sizes a font by its em, and the fixed face's character cell
// (ascent and descent) is 1.17 em: asking for the cell over that keeps each
// line of text inside its cell, so stacked lines do not cut into each other.
constexpr double kCellPerEm = 1.17;

}  // namespace

int ToPixel(double value) {
  constexpr double kHair = 1e-9;
  return static_cast<int>(std::trunc(value + (value >= 0 ? kHair : -kHair)));
}

void SelectChartFont(platform::Canvas& canvas, double cellWidth, double cellHeight) {
  platform::FontSpec font;
  font.height = ToPixel(cellHeight / kCellPerEm);
  font.width = ToPixel(cellWidth);
  font.weight = 700;
  font.fixedPitch = true;
  canvas.SetFont(font);
}

}  // namespace display
