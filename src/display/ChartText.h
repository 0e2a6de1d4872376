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

#include "engine/AngleText.h"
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

// The text forms of angles, shared with the command line.
using engine::ShortestDecimal;
using engine::SplitAngle;
using engine::SplitLongitude;
using engine::TwoDigits;

}  // namespace display
