// Geometry.h: the chart geometry and the mapping from longitude to screen.
//
// Exports Wheel (the geometry in force, recomputed before every drawing from
// the client size of the window or from the printed page), PrintState (what
// the printing subsystem tells the drawing: printing, page and options),
// ComputeGeometry, ScaleWheel, ShiftWheelCentre, PolarToScreen, ToPixel and the pen
// width rule shared by every thin line of a printed chart. Wheel and
// PrintState are members of the program state (model::Program.display, their
// types ChartGeometry and PrintSettings in model/DisplayState.h).
//
// Units: pixels (doubles, truncated toward zero once per primitive); the
// virtual screen is 640 x 480 units; longitudes in degrees. The wheel puts
// cusp 1 of the chart it is turned to at the left, the Mid Heaven side at the top, and longitudes grow
// counter-clockwise.
#pragma once

#include "model/ProgramState.h"
#include "services/ChartFont.h"  // ToPixel

namespace display {

// The geometry in force: centre, size unit, pixels per virtual unit, the
// chart font's cell, the glyph unit and size, the client size.
inline ChartGeometry& Wheel = model::Program.display.Wheel;

// Printing and its options (the printing subsystem sets them while a chart
// is printed; all off otherwise).
inline PrintSettings& PrintState = model::Program.display.PrintState;

// Recomputes Wheel for a client area of width x height pixels (the page
// when printing). wheelOnly is the Display Wheel Only option.
void ComputeGeometry(int width, int height, bool maximised, bool wheelOnly);

// The size unit S in force times factor, with the glyph unit and the glyph
// size that follow from it; the centre, the virtual screen and the chart
// font's cell stay.
void ScaleWheel(double factor);

// Moves the centre before the wheel is drawn: left by 0.08 S unless
// wheelOnly, a further 0.15 S for the glyph-key layout, down by 0.03 S.
void ShiftWheelCentre(bool wheelOnly, bool glyphKeyLayout);

struct PixelPoint {
  int x = 0, y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// The chart a wheel is turned to: its cusp 1 lies at the left. The chart
// wheel is the Current chart's; the graphic aspects window compares two
// charts on the Resident chart's.
enum class WheelChart { kCurrent, kResident };

// The pixel point of longitude lambda at radius R (pixels) from the centre,
// on a wheel turned to the chart's cusp 1; any longitude is brought into
// 0..360 first.
PixelPoint PolarToScreen(WheelChart turnedTo, double lambda, double R);


// A thin pen: 1 pixel, 2 when printing at full resolution on a page at
// least 1501 pixels wide.
int ThinPenWidth();

}  // namespace display
