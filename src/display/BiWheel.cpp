// BiWheel.cpp: the Resident chart's ring around a derived chart's wheel.
#include "display/BiWheel.h"

#include <string>
#include <utility>

#include "display/ChartHeader.h"
#include "display/ChartText.h"
#include "display/Geometry.h"
#include "display/Wheel.h"
#include "display/WheelPlanets.h"
#include "model/AspectSet.h"
#include "model/ChartRecord.h"
#include "model/Colours.h"
#include "model/Modes.h"

namespace display {

namespace {

using platform::Canvas;
using platform::PenStyle;

// Radii as fractions of the inner wheel's size unit.
constexpr double kInnerScale = 0.75;               // the inner wheel's size unit, of the full one
constexpr double kRingInner = 0.93;                // the inner wheel's flash band edge
constexpr double kRingOuter = 0.93 / kInnerScale;  // a single wheel's flash band edge
constexpr double kTickEnd = 0.955;                 // the ticks at the exact longitudes end here
constexpr double kFirstRowEdge = 0.965;            // glyph row 0 starts here, past the angle axes

// The centre DrawWheel moves the geometry in force to.
std::pair<double, double> ShiftedCentre() {
  const ChartGeometry kept = Wheel;
  ShiftWheelCentre(model::DisplayWheelOnly, false);
  const std::pair<double, double> centre{Wheel.CX, Wheel.CY};
  Wheel = kept;
  return centre;
}

platform::Colour BandColour() { return ItemColour(FillsSuppressed() ? kMainScreen : kWheelFill); }

// The ring's glyph rows: row 0 just outside the ticks, the rows going
// outward by the wheel's own step.
GlyphRings ResidentRings() {
  GlyphRings rings = WheelGlyphRings();
  rings.dotRadius = kTickEnd * Wheel.S;
  rings.firstRing = kFirstRowEdge * Wheel.S + rings.halfCell + Wheel.S480;
  rings.rowStep = -rings.rowStep;
  return rings;
}

// A longitude as the wheel places a point: at most 1 degree counts as 0.5.
double PlacedLongitude(double lambda) { return lambda <= 1 ? 0.5 : lambda; }

// The inner wheel's labels that reach into the ring: "As" and "Mc" cover
// rows 0 and 1 of their slots, the Vertex and East Point letters row 0.
void ClaimInnerLabels() {
  for (int i : {chart::kAscendant, chart::kMidHeaven, chart::kVertex, chart::kEastPoint}) {
    if (aspects::ActivePlanets[i] != 1) continue;
    const double lambda = PlacedLongitude(chart::Current.Longitude[i]);
    GlyphRowFor(lambda);
    if (i == chart::kAscendant || i == chart::kMidHeaven) GlyphRowFor(lambda);
  }
}

// "As" or "Mc" centred on its row's ring, in the font of the wheel's
// point letters.
void DrawAngleText(Canvas& canvas, int i, double lambda, const GlyphRings& rings) {
  const GlyphPlace place = GlyphRowFor(lambda);
  const PixelPoint p = PolarToScreen(WheelChart::kCurrent, lambda, rings.firstRing - place.row * rings.rowStep);
  const std::string text = i == chart::kAscendant ? "As" : "Mc";
  canvas.Text(p.x - canvas.TextWidth(text) / 2, p.y - ToPixel(Wheel.cellHeight / 1.5) / 2, text);
}

}  // namespace

bool BiWheelShown() { return DerivedChartShown() && model::ProgressedToNatal; }

void MakeRoomForResidentRing() {
  const auto [fullX, fullY] = ShiftedCentre();
  ScaleWheel(kInnerScale);
  const auto [innerX, innerY] = ShiftedCentre();
  Wheel.CX += fullX - innerX;
  Wheel.CY += fullY - innerY;
}

// The band is one wide circle line, so the wheel inside stays; it overlaps
// the flash band by a pixel so that no seam shows between them.
void DrawResidentRingBand(Canvas& canvas) {
  const double inner = kRingInner * Wheel.S - 1, outer = kRingOuter * Wheel.S;
  canvas.SetDrawMode(platform::DrawMode::Copy);
  canvas.SetNullBrush();
  if (!FillsSuppressed()) {
    canvas.SetPen({BandColour(), PenStyle::Solid, ToPixel(outer - inner)});
    DrawCentredCircle(canvas, (inner + outer) / 2);
  }
  canvas.SetPen({ItemColour(kOuterWheelFlash), PenStyle::Solid, 2 * ThinPenWidth()});
  DrawCentredCircle(canvas, outer);
}

void DrawResidentPoints(Canvas& canvas) {
  for (auto& row : GlyphSlots) row.fill(false);
  ClaimInnerLabels();
  const GlyphRings rings = ResidentRings();
  const platform::Colour ink = ItemColour(kZodiacGlyphs), band = BandColour();
  SelectChartFont(canvas, Wheel.cellWidth / 1.5, Wheel.cellHeight / 1.5);
  canvas.SetTextColour(ink);
  canvas.SetTextBackground(band, false);
  canvas.SetPen({ink, PenStyle::Solid, ThinPenWidth() + 1});
  for (int i = 1; i <= chart::kFortuna; ++i) {
    if (aspects::ActivePlanets[i] != 1) continue;
    const double lambda = PlacedLongitude(chart::Resident.Longitude[i]);
    DrawRadialLine(canvas, WheelChart::kCurrent, lambda, kRingInner * Wheel.S, rings.dotRadius);
    if (i == chart::kAscendant || i == chart::kMidHeaven) {
      DrawAngleText(canvas, i, lambda, rings);
    } else {
      DrawPointGlyph(canvas, i, lambda, rings, ink, band);
    }
  }
  canvas.SetPen({ItemColour(kPlanets), PenStyle::Solid, 1});
  SelectWheelFont(canvas);
}

}  // namespace display
