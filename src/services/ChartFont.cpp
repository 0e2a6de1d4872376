// ChartFont.cpp: the pixel rule of the virtual screen and the chart font.
#include "services/ChartFont.h"

#include <cmath>

namespace display {

int ToPixel(double value) {
  constexpr double kHair = 1e-9;
  return static_cast<int>(std::trunc(value + (value >= 0 ? kHair : -kHair)));
}

// The host sizes a font by its em: asking for the cell over kCellPerEm keeps
// each line of text inside its cell, so stacked lines do not cut into each
// other.
void SelectChartFont(platform::Canvas& canvas, double cellWidth, double cellHeight, int weight) {
  platform::FontSpec font;
  font.height = ToPixel(cellHeight / kCellPerEm);
  font.width = ToPixel(cellWidth);
  font.weight = weight;
  font.fixedPitch = true;
  canvas.SetFont(font);
}

}  // namespace display
