// ChartText.cpp: text on the virtual screen, the chart font, SplitLongitude.
#include "display/ChartText.h"

#include <charconv>
#include <cmath>

#include "model/Colours.h"
#include "display/Geometry.h"

namespace display {

void DrawTextAt(platform::Canvas& canvas, int x, int y, const std::string& text) {
  canvas.Text(ToPixel(x * Wheel.SX), ToPixel(y * Wheel.SY), text);
}

void DrawShadowedText(platform::Canvas& canvas, int x, int y, platform::Colour main,
                      platform::Colour shadow, const std::string& text) {
  canvas.SetDrawMode(platform::DrawMode::Copy);
  canvas.SetTextBackground(ItemColour(kMainScreen), false);
  int d = PrinterSchemeFlag ? 0 : 1;
  canvas.SetTextColour(shadow);
  DrawTextAt(canvas, x, y, text);
  canvas.SetTextColour(main);
  DrawTextAt(canvas, x - d, y - d, text);
  canvas.SetTextBackground(ItemColour(kMainScreen), true);
}

void DrawMainText(platform::Canvas& canvas, int x, int y, const std::string& text) {
  DrawShadowedText(canvas, x, y, ItemColour(kTextMainData), ItemColour(kMainDataShadow), text);
}

void DrawHeaderText(platform::Canvas& canvas, int x, int y, const std::string& text) {
  DrawShadowedText(canvas, x, y, ItemColour(kTextHeaderLines), ItemColour(kHeaderLinesShadow), text);
}

void SelectWheelFont(platform::Canvas& canvas) {
  SelectChartFont(canvas, Wheel.cellWidth, Wheel.cellHeight);
}

std::string TwoDigits(int value) {
  std::string text = std::to_string(value);
  return value < 10 ? "0" + text : text;
}

std::string ShortestDecimal(double value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

SplitAngle SplitLongitude(double L) {
  int sign = static_cast<int>(std::trunc(L / 30)) + 1;
  double m = (L - std::floor(L)) * 60;
  int second = static_cast<int>(std::trunc((m - std::floor(m)) * 60));
  int degree = static_cast<int>(std::trunc(std::floor(L - (sign - 1) * 30)));
  int minute = static_cast<int>(std::trunc(std::floor(m)));
  if (minute > 59) {
    minute = 0;
    ++degree;
  }
  if (degree >= 30) {
    degree = 0;
    ++sign;
  }
  // Folded into 1..12 whatever the input: sign 13 becomes 1, and a longitude
  // outside 0..390 still names a sign that exists.
  sign = ((sign - 1) % 12 + 12) % 12 + 1;
  return {sign, TwoDigits(degree), TwoDigits(minute), TwoDigits(second)};
}

}  // namespace display
