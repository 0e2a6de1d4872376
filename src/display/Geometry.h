// Geometry.h: the chart geometry and the mapping from longitude to screen.
//
// Exports Wheel (the geometry in force, recomputed before every drawing from
// the client size of the window or from the printed page), PrintState (what
// the printing subsystem tells the drawing: printing, page and options),
// ComputeGeometry, ShiftWheelCentre, PolarToScreen, ToPixel and the pen
// width rule shared by every thin line of a printed chart.
//
// Units: pixels (doubles, truncated toward zero once per primitive); the
// virtual screen is 640 x 480 units; longitudes in degrees. The wheel puts
// cusp 1 at the left, the Mid Heaven side at the top, and longitudes grow
// counter-clockwise.
#pragma once

#include "services/ChartFont.h"  // ToPixel

namespace display {

struct ChartGeometry {
  double CX = 0, CY = 0;       // centre (shifted by ShiftWheelCentre)
  double S = 0;                // size unit: the smaller half-size, taken unshifted
  double SX = 0, SY = 0;       // pixels per virtual unit
  double cellWidth = 0, cellHeight = 0;   // the chart font's character cell
  double S480 = 0;             // glyph unit: 2 S / 480
  double GlyphSize = 0;        // side of a stretched glyph
  int width = 0, height = 0;   // client size (or page) in pixels
  bool maximised = false;      // the window is maximised
};

// The geometry in force.
extern ChartGeometry Wheel;

// Printing and its options (the printing subsystem sets them while a chart
// is printed; all off otherwise).
struct PrintSettings {
  bool printing = false;
  int pageWidth = 0, pageHeight = 0;
  bool suppressHardFill = false;     // "Suppress Hard Fill"
  bool fullPresentation = false;     // " Full Presentation Chart"
  bool fullResolution = false;       // print resolution "100%"
};
extern PrintSettings PrintState;

// Recomputes Wheel for a client area of width x height pixels (the page
// when printing). wheelOnly is the Display Wheel Only option.
void ComputeGeometry(int width, int height, bool maximised, bool wheelOnly);

// Moves the centre before the wheel is drawn: left by 0.08 S unless
// wheelOnly, a further 0.15 S for the glyph-key layout, down by 0.03 S.
void ShiftWheelCentre(bool wheelOnly, bool glyphKeyLayout);

struct PixelPoint {
  int x = 0, y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// The pixel point of longitude lambda at radius R (pixels) from the centre,
// relative to cusp 1 of the Current chart; any longitude is brought into
// 0..360 first.
PixelPoint PolarToScreen(double lambda, double R);


// A thin pen: 1 pixel, 2 when printing at full resolution on a page at
// least 1501 pixels wide.
int ThinPenWidth();

}  // namespace display
