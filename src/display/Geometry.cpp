// Geometry.cpp: the chart geometry and PolarToScreen.
#include "display/Geometry.h"

#include <cmath>

#include "model/ChartRecord.h"
#include "engine/AngleMath.h"

namespace display {

namespace {

// The centre of the page or client area before the shift.
void FixCentre(ChartGeometry& g, bool wheelOnly) {
  if (PrintState.printing) {
    g.CX = PrintState.pageWidth / 2.0;
    g.CY = wheelOnly ? PrintState.pageHeight / 2.0 : g.CX * 0.65;
  } else {
    g.CX = g.width / 2.0;
    g.CY = g.height / 2.0;
  }
}

// The size unit and what follows from it: the glyph unit and glyph size.
void SetSizeUnit(ChartGeometry& g, double S) {
  g.S = S;
  g.S480 = 2 * g.S / 480;
  g.GlyphSize = g.S / 204 * 12;
}

double CuspOne(WheelChart turnedTo) {
  return turnedTo == WheelChart::kResident ? chart::Resident.Cusp[1] : chart::Current.Cusp[1];
}

}  // namespace

void ComputeGeometry(int width, int height, bool maximised, bool wheelOnly) {
  ChartGeometry g;
  g.width = PrintState.printing ? PrintState.pageWidth : width;
  g.height = PrintState.printing ? PrintState.pageHeight : height;
  g.maximised = maximised;
  FixCentre(g, wheelOnly);
  // The smaller of the two half-sizes, favouring CX on a near tie.
  SetSizeUnit(g, g.CY + 1 > g.CX ? g.CX : g.CY);
  g.SX = 2 * g.CX / 640;
  g.SY = 2 * g.CY / 480;
  g.cellWidth = 2 * g.CX / 75;
  g.cellHeight = 2 * g.CY / 27;
  Wheel = g;
}

void ScaleWheel(double factor) { SetSizeUnit(Wheel, Wheel.S * factor); }

void ShiftWheelCentre(bool wheelOnly, bool glyphKeyLayout) {
  if (!wheelOnly) Wheel.CX -= 0.08 * Wheel.S;
  if (glyphKeyLayout) Wheel.CX -= 0.15 * Wheel.S;
  Wheel.CY += 0.03 * Wheel.S;
}

// A hair is added away from zero so that a value meant to be whole, such as
// the 400 of 300 + 100 sin 90 degrees, is not cut to 399 by rounding noise.
PixelPoint PolarToScreen(WheelChart turnedTo, double lambda, double R) {
  double a = engine::NormalizeDegrees(lambda + 270 - CuspOne(turnedTo));
  double rad = a * engine::kRadPerDegExact;
  return {ToPixel(Wheel.CX + R * std::sin(rad)), ToPixel(Wheel.CY + R * std::cos(rad))};
}

int ThinPenWidth() {
  return PrintState.printing && PrintState.fullResolution && PrintState.pageWidth >= 1501 ? 2 : 1;
}

}  // namespace display
