// ChartText.cpp: text on the virtual screen and the chart font.
#include "display/ChartText.h"

#include <cmath>

#include "model/Colours.h"
#include "display/Geometry.h"

namespace display {

void DrawTextAt(platform::Canvas& canvas, int x, int y, const std::string& text) {
  // With SX = 1.25, x = 490 gives 612.5 and lands on pixel 612.
  canvas.Text(ToPixel(x * Wheel.SX), ToPixel(y * Wheel.SY), text);
}

void DrawShadowedText(platform::Canvas& canvas, int x, int y, platform::Colour main,
                      platform::Colour shadow, const std::string& text) {
  canvas.SetDrawMode(platform::DrawMode::Copy);
  canvas.SetTextBackground(ItemColour(kMainScreen), false);
  // With no offset the main text falls exactly on the shadow, which is why the shadow must be
  // drawn first.
  int d = PrinterSchemeFlag ? 0 : 1;
  canvas.SetTextColour(shadow);
  DrawTextAt(canvas, x, y, text);
  canvas.SetTextColour(main);
  DrawTextAt(canvas, x - d, y - d, text);
  // Callers that want transparent text must set it again after this call; the main colour also
  // stays selected.
  canvas.SetTextBackground(ItemColour(kMainScreen), true);
}

void DrawMainText(platform::Canvas& canvas, int x, int y, const std::string& text) {
  DrawShadowedText(canvas, x, y, ItemColour(kTextMainData), ItemColour(kMainDataShadow), text);
}

void DrawHeaderText(platform::Canvas& canvas, int x, int y, const std::string& text) {
  DrawShadowedText(canvas, x, y, ItemColour(kTextHeaderLines), ItemColour(kHeaderLinesShadow), text);
}

// Reads the cell size from Wheel, so the geometry must be computed first and the font selected
// again after it changes.
void SelectWheelFont(platform::Canvas& canvas) {
  SelectChartFont(canvas, Wheel.cellWidth, Wheel.cellHeight);
}

}  // namespace display
