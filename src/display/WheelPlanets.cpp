// WheelPlanets.cpp: DrawPlanets, the glyph slots and the eclipse check.
//
// Size classes, from n = trunc(S) (the first match wins; c is the glyph cell
// in glyph units S480). The columns and sides are what printing draws; the
// cell sets the rings on screen too, where the glyphs are drawn from their
// vector masters at one side for every class:
//   261 and up  column 0, glyph side x 1.1 unless printing, c 13
//   251..260    column 1 stretched, glyph side x 1.3,      c 11
//   180..250    column 1,                                  c 14
//   155..179    column 2,                                  c 13
//   100..154    column 3,                                  c 14
//   0..99       column 4,                                  c 14
#include "display/WheelPlanets.h"

#include <cmath>

#include "model/AspectSet.h"
#include "model/OrbTables.h"
#include "model/ChartRecord.h"
#include "display/AspectLink.h"
#include "display/ChartHeader.h"
#include "display/ChartText.h"
#include "model/Colours.h"
#include "display/Geometry.h"
#include "model/GlyphDrawing.h"
#include "engine/Houses.h"
#include "model/CastState.h"
#include "platform/System.h"

namespace display {

namespace {

using platform::Canvas;

// Places the chart points on a wheel whose geometry is already in force. DrawPlanets empties the
// glyph slots, runs the eclipse check and picks a size class, from which the ring radii follow;
// then each switched-on point gets its label or letter, its dot and its glyph as its kind
// requires. GlyphSlots is shared state that fills up as glyphs are placed, so the drawing order
// decides which points get the outer rings. EclipseFlag must be set before the points are drawn,
// because it colours the Sun and Moon.
struct SizeClass {
  int column;       // planet glyph column
  bool stretched;   // the 251..260 class: column 1 stretched
  double glyphSide; // side of a stretched glyph
  double cell;      // c
};

SizeClass ChooseSizeClass() {
  int n = ToPixel(Wheel.S);
  double side = Wheel.GlyphSize;
  if (n >= 261) return {0, false, PrintState.printing ? side : side * 1.1, 13};
  if (n >= 251) return {1, true, side * 1.3, 11};
  if (n >= 180) return {1, false, side, 14};
  if (n >= 155) return {2, false, side, 13};
  if (n >= 100) return {3, false, side, 14};
  return {4, false, side, 14};
}

// At S = 240 the glyph unit is 1 and c is 14: the dots lie at 164, row 0 at 164 - 17 = 147, half a
// cell is 7, and each further row lies 16.8 pixels deeper.
GlyphRings ComputeRings(const SizeClass& size) {
  GlyphRings r;
  r.dotRadius = ToPixel(0.685 * Wheel.S);
  r.firstRing = r.dotRadius - ToPixel((10 + size.cell / 2) * Wheel.S480);
  r.halfCell = size.cell / 2 * Wheel.S480;
  r.rowStep = size.cell * Wheel.S480 * 1.2;
  return r;
}

platform::Colour PointColour(int i) {
  // Tested first, so on a monochrome display neither the eclipse red nor the angle colours apply.
  if (platform::MonochromeDisplay()) return ItemColour(kPlanets);
  if ((i == chart::kSun || i == chart::kMoon) && EclipseFlag) return kRed;
  if (i == chart::kAscendant || i == chart::kMidHeaven) return ItemColour(kAscMc);
  if (i == chart::kVertex || i == chart::kEastPoint) return ItemColour(kWheelSpokes);
  return ItemColour(kPlanets);
}

int DotPenWidth(const SizeClass& size) {
  // Printed dots grow with the wheel: at S = 960 the glyph unit is 4 and the pen 6 pixels wide.
  if (PrintState.printing) return static_cast<int>(std::lround(1.5 * Wheel.S480));
  return size.column <= 2 || size.stretched ? 2 : 1;
}

// "As" and "Mc": whether the angle also gets a dot, where it is not cusp 1
// or the tenth cusp of the house system in force.
bool DrawAngleLabel(Canvas& canvas, int i, double lambda, const GlyphRings& rings) {
  SelectWheelFont(canvas);
  canvas.SetTextColour(ItemColour(kAscMc));
  canvas.SetTextBackground(ItemColour(kMainScreen), false);
  int system = model::Cast.HouseSystem;
  if (i == chart::kAscendant) {
    PixelPoint p = PolarToScreen(WheelChart::kCurrent, lambda, (0.93 + 0.099) * Wheel.S);
    canvas.Text(ToPixel(p.x - rings.halfCell), ToPixel(p.y - rings.halfCell - 3 * Wheel.S480), "As");
    return system == engine::kMorinus || system == engine::kMeridian;
  }
  PixelPoint p = PolarToScreen(WheelChart::kCurrent, lambda, (0.93 + 0.07) * Wheel.S);
  canvas.Text(ToPixel(p.x - rings.halfCell), ToPixel(p.y - rings.halfCell), "Mc");
  return system == engine::kEqualHouse || system == engine::kMorinus;
}

void DrawPointLetter(Canvas& canvas, int i, double lambda) {
  SelectChartFont(canvas, Wheel.cellWidth / 1.5, Wheel.cellHeight / 1.5);
  canvas.SetTextColour(ItemColour(kWheelSpokes));
  canvas.SetTextBackground(ItemColour(kMainScreen), false);
  std::string letter = i == chart::kVertex ? "V" : "E";
  PixelPoint p = PolarToScreen(WheelChart::kCurrent, lambda, 0.93 * Wheel.S + Wheel.cellWidth / 1.5);
  int height = ToPixel(Wheel.cellHeight / 1.5);
  canvas.Text(p.x - canvas.TextWidth(letter) / 2, p.y - height / 2, letter);
}

void DrawDot(Canvas& canvas, int i, double lambda, const GlyphRings& rings, const SizeClass& size) {
  SelectWheelFont(canvas);
  canvas.SetPen({PointColour(i), platform::PenStyle::Solid, DotPenWidth(size)});
  PixelPoint p = PolarToScreen(WheelChart::kCurrent, lambda, rings.dotRadius);
  canvas.Line(p.x, p.y, p.x + 1, p.y + 1);
}

// The North Node and Fortuna are drawn smaller than the other glyphs.
double ShrinkFactor(int i) {
  if (i == chart::kNorthNode) return 0.85;
  if (i == chart::kFortuna) return 0.75;
  return 1;
}

// Printed, the glyph bitmap of the class's column stretched to the class's
// side, its corner half a cell up and left of its ring point.
void DrawPrintedGlyph(Canvas& canvas, int i, PixelPoint p, const GlyphRings& rings, const SizeClass& size,
                      platform::Colour fg, platform::Colour bg) {
  int x = ToPixel(p.x - rings.halfCell), y = ToPixel(p.y - rings.halfCell);
  int s = ToPixel(size.glyphSide * ShrinkFactor(i));
  DrawGlyph(canvas, GlyphKind::kPlanet, i, size.column, x, y, s, s, fg, bg);
}

// On screen every class draws its glyph at the side the largest class
// stretches to (GlyphSize x 1.1, that is S / 204 x 13.2), centred on its ring
// point: the glyph grows with the wheel and never jumps at a class boundary.
void DrawScreenGlyph(Canvas& canvas, int i, PixelPoint p, const SizeClass& size, platform::Colour fg,
                     platform::Colour bg) {
  constexpr double kShareOfS = 12.0 / 204 * 1.1;
  int side = ScreenGlyphSide(kShareOfS * Wheel.S * ShrinkFactor(i));
  int x = ToPixel(p.x - side / 2.0), y = ToPixel(p.y - side / 2.0);
  DrawGlyph(canvas, GlyphKind::kPlanet, i, size.column, x, y, side, side, fg, bg);
}

void DrawGlyphOnRing(Canvas& canvas, int i, double lambda, const GlyphRings& rings, const SizeClass& size,
                     platform::Colour fg, platform::Colour bg) {
  GlyphPlace place = GlyphRowFor(lambda);
  PixelPoint p = PolarToScreen(WheelChart::kCurrent, lambda, rings.firstRing - place.row * rings.rowStep);
  if (PrintState.printing)
    DrawPrintedGlyph(canvas, i, p, rings, size, fg, bg);
  else
    DrawScreenGlyph(canvas, i, p, size, fg, bg);
}

void DrawPoint(Canvas& canvas, int i, const GlyphRings& rings, const SizeClass& size) {
  double lambda = chart::Current.Longitude[i];
  if (lambda <= 1) lambda = 0.5;
  if (i == chart::kAscendant || i == chart::kMidHeaven) {
    if (!DrawAngleLabel(canvas, i, lambda, rings)) return;
  } else if (i == chart::kVertex || i == chart::kEastPoint) {
    DrawPointLetter(canvas, i, lambda);
  }
  DrawDot(canvas, i, lambda, rings, size);
  bool hasGlyph = i <= chart::kNorthNode || i == chart::kFortuna;
  if (hasGlyph) DrawGlyphOnRing(canvas, i, lambda, rings, size, PointColour(i), ItemColour(kMainScreen));
}

}  // namespace

GlyphRings WheelGlyphRings() { return ComputeRings(ChooseSizeClass()); }

void DrawPointGlyph(Canvas& canvas, int i, double lambda, const GlyphRings& rings, platform::Colour fg,
                    platform::Colour bg) {
  DrawGlyphOnRing(canvas, i, lambda, rings, ChooseSizeClass(), fg, bg);
}

GlyphPlace GlyphRowFor(double lambda) {
  GlyphPlace place;
  place.slot = static_cast<int>(std::lround(lambda / 5));
  if (place.slot < 1) place.slot = 1;
  // Keeps the slot within 1..kGlyphSlots - 2, so that both neighbours claimed below exist in the
  // row.
  if (place.slot > kGlyphSlots - 2) place.slot = kGlyphSlots - 2;
  for (place.row = 0; place.row <= 11; ++place.row) {
    auto& row = GlyphSlots[place.row];
    // Longitude 47 gives slot 9 and claims 8..10. A point at 52 then finds slot 10 taken and moves
    // to row 1, while one at 57 tests slot 11, finds it free and stays in row 0.
    if (row[place.slot]) continue;
    row[place.slot - 1] = row[place.slot] = row[place.slot + 1] = true;
    return place;
  }
  // Nothing is claimed here, so several points can be given row 12.
  place.row = 12;
  return place;
}

void CheckEclipse() {
  EclipseFlag = false;
  int sunMoon = SunMoonAspect();
  if (sunMoon != aspects::kConjunct && sunMoon != aspects::kOpposition) return;
  // The Sun and Moon were tested with the orbs in force; only the Sun and Node test gets the wide
  // 15. CurrentOrbs is shared, so it must be restored before returning, and the early return above
  // is placed before the change.
  aspects::CurrentOrbs[aspects::kConjunct] = 15;
  aspects::CurrentOrbs[aspects::kOpposition] = 15;
  int sunNode = SunNodeAspect();
  aspects::RestoreCurrentOrbs();
  EclipseFlag = sunNode == aspects::kConjunct || sunNode == aspects::kOpposition;
}

void DrawPlanets(Canvas& canvas) {
  // Slots left from an earlier drawing would push the new glyphs inward for no reason.
  for (auto& row : GlyphSlots) row.fill(false);
  CheckEclipse();
  SizeClass size = ChooseSizeClass();
  GlyphRings rings = ComputeRings(size);
  // Points are placed in index order, so where two compete for a slot the lower index keeps the
  // outer ring.
  for (int i = 1; i <= aspects::kSwitchedPoints; ++i)
    if (aspects::ActivePlanets[i] == 1) DrawPoint(canvas, i, rings, size);
  // The loop leaves the pen and font of the last point behind, so both are set again before the
  // position column.
  canvas.SetPen({ItemColour(kPlanets), platform::PenStyle::Solid, 1});
  SelectWheelFont(canvas);
  DrawPositionColumn(canvas);
}

}  // namespace display
