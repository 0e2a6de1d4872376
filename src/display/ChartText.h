// ChartText.h: the text helpers of the chart pictures.
//
// Exports the virtual-screen text operations every chart window uses
// (DrawTextAt, DrawMainText, DrawShadowedText), SelectChartFont (the chart
// font: bold, fixed pitch, stretched to the exact character cell),
// SplitLongitude (sign, degree, minute and second texts of a longitude,
// truncated), and two small text forms (TwoDigits, ShortestDecimal).
//
// Positions are virtual units of the 640 x 480 screen; a position becomes
// pixels through the scales of the geometry in force (Wheel.SX, Wheel.SY),
// truncated toward zero.
#pragma once

#include <string>

#include "platform/Canvas.h"
#include "services/ChartFont.h"

namespace display {

// Draws text with its top-left corner at the pixel position of virtual
// (x, y), in the text colour and background mode in force.
void DrawTextAt(platform::Canvas& canvas, int x, int y, const std::string& text);

// Shadowed text: the shadow colour at (x, y), the main colour one virtual
// unit up and left (at the same place while the printer screen is in
// force), over a transparent background; the background is opaque again
// afterwards (in Main SCREEN).
void DrawShadowedText(platform::Canvas& canvas, int x, int y, platform::Colour main,
                      platform::Colour shadow, const std::string& text);

// DrawShadowedText in Text-MAIN DATA over Main Data-SHADOW.
void DrawMainText(platform::Canvas& canvas, int x, int y, const std::string& text);

// DrawShadowedText in Text-HEADER Lines over Header Lines-SHADOW.
void DrawHeaderText(platform::Canvas& canvas, int x, int y, const std::string& text);

// The chart font for the character cell of the geometry in force.
void SelectWheelFont(platform::Canvas& canvas);

struct SplitAngle {
  int sign = 1;             // 1..12
  std::string degree;       // within the sign, two characters at least
  std::string minute;
  std::string second;
};

// Sign 1..12 and the degree, minute and second texts of a longitude in
// degrees (normally 0 <= L < 360; also used with an absolute declination),
// each truncated, never rounded: 12.99999 gives 12 degrees 59'59".
SplitAngle SplitLongitude(double longitude);

// A whole number as decimal text with a leading "0" below 10.
std::string TwoDigits(int value);

// A number in its shortest decimal form: "51", "0.5", "-3".
std::string ShortestDecimal(double value);

}  // namespace display
