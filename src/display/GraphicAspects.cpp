// GraphicAspects.cpp: the graphic aspects window.
//
// Sections: modes and rings; the wheel; the lines; the points; the list,
// summary and positions; the whole picture.
#include "display/GraphicAspects.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "aspects/AspectListing.h"
#include "aspects/FindAspect.h"
#include "display/AspectLines.h"
#include "display/ChartText.h"
#include "display/Geometry.h"
#include "model/GlyphDrawing.h"
#include "display/Wheel.h"
#include "display/WheelPlanets.h"
#include "engine/AngleMath.h"
#include "model/AspectSet.h"
#include "model/ChartHeaderTexts.h"
#include "model/ChartRecord.h"
#include "model/Colours.h"
#include "model/Modes.h"
#include "model/ProgramData.h"
#include "model/TypedText.h"
#include "platform/System.h"

namespace display {

namespace {

using platform::Canvas;
using platform::Colour;
using platform::PenStyle;

constexpr int kLastPlanet = 10;
constexpr int kLastPoint = 14;
// The tests against this limit use a plain "greater than", so an aspect exactly 1 degree from
// exact still counts.
constexpr double kOneDegree = 1;
// A fixed colour, not an ItemColour entry, so a change of colour scheme leaves the overlay cusps
// as they are.
constexpr Colour kCuspGrey{75, 75, 75};

// ---- Modes and rings -----------------------------------------------------------

int Mode() { return aspects::AspectMode; }
// Two independent choices make the four modes: 1 is one chart at full orbs, 2 two charts within 1
// degree, 3 one chart within 1 degree, 4 two charts at full orbs.
bool CompareMode() { return Mode() == 2 || Mode() == 4; }
bool OneDegreeMode() { return Mode() == 2 || Mode() == 3; }
// Each longitude drawn in this window must go through the same turn, or points, lines and scale
// would no longer agree. Comparing charts, the Resident chart's cusp 1 lies at the left.
WheelChart TurnedTo() { return CompareMode() ? WheelChart::kResident : WheelChart::kCurrent; }

// The first points of the lines and the list; the second points run to the
// same limit (from the next point in the single-chart modes, from 1 in the
// compare modes).
int LastFirstPoint() { return Mode() == 1 ? kLastPlanet : kLastPoint; }

// The radii are functions because Wheel.S is recomputed for each drawing. R1 to R2 is the inner
// scale band, R2 to R3 the sign band, R3 to R4 the outer scale band; at S = 240 the sign band runs
// from 141.6 to 170.4 pixels.
double R0() { return 0.55 * Wheel.S; }
double R1() { return 0.57 * Wheel.S; }
double R2() { return 0.59 * Wheel.S; }
double R3() { return 0.71 * Wheel.S; }
double R4() { return 0.73 * Wheel.S; }
double SignRadius() { return 0.645 * Wheel.S; }

double CurrentLongitude(int p) { return chart::Current.Longitude[static_cast<std::size_t>(p)]; }
double ResidentLongitude(int p) { return chart::Resident.Longitude[static_cast<std::size_t>(p)]; }
double SecondLongitude(int p) { return CompareMode() ? ResidentLongitude(p) : CurrentLongitude(p); }

// The aspect of a pair as the lines and the list take it: none beyond 1
// degree in mode 3.
aspects::AspectResult PairAspect(int i, int j) {
  aspects::AspectResult r = aspects::FindAspect(CurrentLongitude(i), SecondLongitude(j));
  // Only the aspect is cleared; orbDistance keeps its value, so callers must test aspect against 0
  // before they use the result.
  if (Mode() == 3 && r.orbDistance > kOneDegree) r.aspect = 0;
  return r;
}

// ---- The wheel -------------------------------------------------------------------

void PrepareArea(Canvas& canvas) {
  Colour screen = ItemColour(kMainScreen);
  if (PrintState.printing) {
    // A printed chart fills only its own part of the page. With the texts shown, CY is 0.65 of CX,
    // so a page 2400 pixels wide is cleared 2396 across and 1560 down; what lies below stays
    // untouched.
    canvas.FillRect(0, 0, ToPixel(639 * Wheel.SX), 2 * ToPixel(Wheel.CY), screen);
  } else {
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height(), screen);
  }
}

// Pen and brush share the colour, so the disc shows no edge of its own. Both stay selected
// afterwards.
void FillDisc(Canvas& canvas, double radius, int item) {
  Colour colour = ItemColour(item);
  canvas.SetPen({colour, PenStyle::Solid, 1});
  canvas.SetBrush(colour);
  DrawCentredCircle(canvas, radius);
}

// The discs go from the largest to the smallest, each covering the middle of the one before, so
// that only bands remain visible. In another order a larger disc would wipe out the smaller ones.
void FillRings(Canvas& canvas) {
  if (FillsSuppressed()) return;
  FillDisc(canvas, R4(), kScaleSegment);
  FillDisc(canvas, R3(), kWheelFill);
  FillDisc(canvas, R2(), kScaleSegment);
  FillDisc(canvas, R1(), kMainScreen);
}

bool WideWindow() { return Wheel.width > 700; }

void OutlineRings(Canvas& canvas) {
  // FillDisc leaves a solid brush behind; without the null brush each circle here would be filled
  // and cover the bands.
  canvas.SetNullBrush();
  canvas.SetPen({ItemColour(kZodiacCusps), PenStyle::Solid, ThinPenWidth()});
  if (WideWindow()) DrawCentredCircle(canvas, R4());
  if (WideWindow()) DrawCentredCircle(canvas, R1());
  DrawCentredCircle(canvas, R2());
  DrawCentredCircle(canvas, R3());
}

// The larger the wheel, the lower the column: S = 240 gives 1, S = 200 gives 2. PlanetColumn has
// other limits, so signs and planets can use different columns at the same size.
int SignColumn() {
  if (PrintState.printing) return 0;
  int n = ToPixel(Wheel.S);
  if (n >= 280) return 0;
  if (n >= 220) return 1;
  if (n >= 165) return 2;
  return 3;
}

void DrawSigns(Canvas& canvas) {
  // The glyph background has to match what FillRings left in the sign band, which is the bare
  // screen colour when fills are suppressed.
  Colour fg = ItemColour(kZodiacGlyphs), bg = ItemColour(FillsSuppressed() ? kMainScreen : kWheelFill);
  int column = SignColumn();
  double o = (R3() - R2()) / 4;
  for (int k = 1; k <= 12; ++k) {
    // The middle of sign k: 15 degrees for k = 1, 345 for k = 12. The glyph's corner then goes a
    // quarter of the band's width (0.03 S) up and left of that point.
    PixelPoint p = PolarToScreen(TurnedTo(), 30.0 * k - 15, SignRadius());
    int x = ToPixel(p.x - o), y = ToPixel(p.y - o);
    // Very small wheels get an explicit size, a little above the glyph size: at S = 68 GlyphSize
    // is 4 and the side 5 pixels.
    if (!PrintState.printing && Wheel.S < 80) {
      int side = ToPixel(1.3 * Wheel.GlyphSize);
      DrawGlyph(canvas, GlyphKind::kSign, k, 3, x, y, side, side, fg, bg);
    } else if (PrintState.printing) {
      int side = ToPixel(Wheel.GlyphSize);
      DrawGlyph(canvas, GlyphKind::kSign, k, column, x, y, side, side, fg, bg);
    } else {
      DrawGlyph(canvas, GlyphKind::kSign, k, column, x, y, 0, 0, fg, bg);
    }
  }
}

// Each longitude gets one tick in each of two bands. stepDeg must be positive, or the loop does
// not end.
void DrawTicks(Canvas& canvas, int stepDeg, double inner1, double outer1, double inner2, double outer2) {
  for (int lambda = 0; lambda < 360; lambda += stepDeg) {
    DrawRadialLine(canvas, TurnedTo(), lambda, inner1, outer1);
    DrawRadialLine(canvas, TurnedTo(), lambda, inner2, outer2);
  }
}

void DrawScale(Canvas& canvas) {
  canvas.SetPen({ItemColour(kScaleLines), PenStyle::Solid, ThinPenWidth()});
  for (int lambda = 0; lambda < 360; lambda += 30) DrawRadialLine(canvas, TurnedTo(), lambda, R2(), R3());
  if (WideWindow() || Wheel.maximised || PrintState.printing) DrawTicks(canvas, 5, R3(), R4(), R1(), R2());
  if (!PrintState.printing) return;
  // The pen is set again because the thin pen can be 2 pixels wide in print, too heavy for 360
  // ticks in each band. These ticks cover only half a band: the inner half of the inner one, the
  // outer half of the outer one.
  canvas.SetPen({ItemColour(kScaleLines), PenStyle::Solid, 1});
  DrawTicks(canvas, 1, R1(), (R1() + R2()) / 2, (R3() + R4()) / 2, R4());
}

// ---- The lines -------------------------------------------------------------------

void DrawSingleLines(Canvas& canvas) {
  // The lines end at 0.51 S, inside the dots that DrawGraphicPlanets puts just within R1.
  double radius = R0() - 0.04 * Wheel.S;
  for (int i = 1; i <= LastFirstPoint(); ++i) {
    if (aspects::ActivePlanets[i] != 1) continue;
    // Starting after i takes each pair once and keeps a point from being paired with itself; with
    // all points on, mode 1 tests 45 pairs and mode 3 tests 91. The lower-numbered point is
    // checked against ActivePlanets, the other against AspectedPlanets.
    for (int j = i + 1; j <= LastFirstPoint(); ++j) {
      if (aspects::AspectedPlanets[j] != 1) continue;
      aspects::AspectResult r = PairAspect(i, j);
      if (r.aspect == 0) continue;
      ++aspects::AspectCounts[static_cast<std::size_t>(r.aspect)];
      // A conjunction's circle sits a little outside the line ends.
      double r1 = r.aspect == aspects::kConjunct ? radius + 5 * Wheel.SX : radius;
      DrawAspectLine(canvas, TurnedTo(), r.aspect, i, j, CurrentLongitude(i), r1, CurrentLongitude(j), radius,
                     Mode());
    }
  }
}

// Mode 4 counts every aspect it tests but draws lines for the major ones
// alone, so the summary and the list show what the wheel leaves out.
void DrawCompareLines(Canvas& canvas) {
  for (int i = 1; i <= kLastPoint; ++i) {
    if (aspects::ActivePlanets[i] != 1) continue;
    // This starts at 1 because the second point belongs to the other chart: Sun to Moon differs
    // from Moon to Sun, and a point is also tested against its own Resident place. That makes up
    // to 196 pairs.
    for (int j = 1; j <= kLastPoint; ++j) {
      if (aspects::AspectedPlanets[j] != 1) continue;
      aspects::AspectResult r = aspects::FindAspect(CurrentLongitude(i), ResidentLongitude(j));
      if (r.aspect == 0 || (Mode() == 2 && r.orbDistance > kOneDegree)) continue;
      ++aspects::AspectCounts[static_cast<std::size_t>(r.aspect)];
      // This relies on the aspect numbers, with the major aspects at or below kSextile. It must
      // stay after the count, or the summary would lose the minor aspects.
      if (Mode() == 4 && r.aspect > aspects::kSextile) continue;
      // The line runs across the rings, from just outside R4 to just inside R1, so each end lies
      // near the points of its own chart.
      DrawAspectLine(canvas, TurnedTo(), r.aspect, i, j, CurrentLongitude(i), R4() + 0.005 * Wheel.S,
                     ResidentLongitude(j), R1() - 0.02 * Wheel.S, Mode());
    }
  }
}

std::string ChartName(int column) { return chart::TrimBlanks(chart::ChartLabels[static_cast<std::size_t>(column)]); }

void DrawSingleTexts(Canvas& canvas) {
  std::string name = ChartName(chart::kCurrentName);
  // A name of more than 30 characters moves up to the top row.
  DrawMainText(canvas, 5, name.size() > 30 ? 0 : 15, name);
  DrawPositionList(canvas, "   OUTER", 525, 10, 16, false);
  DrawGraphicSummary(canvas, 525, 260, 20);
  if (!model::DisplayWheelOnly) DrawMainText(canvas, 30, 350, "Kestrel");
}

void DrawCompareTexts(Canvas& canvas) {
  DrawMainText(canvas, 5, 0, ChartName(chart::kCurrentName));
  DrawMainText(canvas, 5, 15, "  To:");
  DrawHeaderText(canvas, 5, 28, ChartName(chart::kResidentName));
  // Position lines are two characters shorter in mode 4 (see PositionLine), so the columns can
  // start further right, clear of a wheel that is itself moved right.
  int x = Mode() == 4 ? 540 : 500;
  DrawPositionList(canvas, "   OUTER", x, 5, 14, false);
  // The 230 is more than a position: DrawPositionList recognises the lower column by it and gives
  // it the header colours. Change both together.
  DrawPositionList(canvas, "    INNER", x, 230, 14, true);
  DrawGraphicSummary(canvas, 5, 290, 16);
}

// ---- The points --------------------------------------------------------------------

int PlanetColumn() {
  int n = ToPixel(Wheel.S);
  if (n >= 280) return 0;
  if (n >= 200) return 1;
  if (n >= 175) return 2;
  return 3;
}

// Radii in pixels from the centre. rowStep carries the direction: positive rows go outward,
// negative ones inward.
struct PointRings {
  double dot = 0, firstRow = 0, rowStep = 0;
};

// At S = 240 the glyph unit S480 is 1 pixel: outside, the dot is at 177, row 0 at 193 and row 1 at
// 203; inside, the dot is at 132, row 0 at 116 and row 1 at 104.
PointRings RingsOf(GraphicSide side) {
  PointRings rings;
  if (side == GraphicSide::kCurrentOutside) {
    rings.dot = ToPixel(R4() + 0.01 * Wheel.S);
    rings.firstRow = rings.dot + ToPixel(16 * Wheel.S480);
    rings.rowStep = ToPixel(10 * Wheel.S480);
  } else {
    rings.dot = ToPixel(R1() - 0.02 * Wheel.S);
    rings.firstRow = rings.dot - ToPixel(16 * Wheel.S480);
    rings.rowStep = ToPixel(-12 * Wheel.S480);
  }
  return rings;
}

// The dot is a one-pixel diagonal line whose size comes from the pen width. The pen stays changed,
// so callers set their own again.
void DrawDot(Canvas& canvas, Colour ink, int width, double lambda, double radius) {
  canvas.SetPen({ink, PenStyle::Solid, width});
  PixelPoint p = PolarToScreen(TurnedTo(), lambda, radius);
  canvas.Line(p.x, p.y, p.x + 1, p.y + 1);
}

int DotWidth(int column) {
  // In print the dot grows with the wheel, rounded and not truncated: S = 1200 gives 10 pixels.
  if (PrintState.printing) return static_cast<int>(std::lround(2 * Wheel.S480));
  return column <= 2 ? 2 : 1;
}

void DrawPointGlyphAt(Canvas& canvas, int p, int column, PixelPoint centre, Colour ink) {
  int half = ToPixel(6 * Wheel.S480);
  int x = centre.x - half, y = centre.y - half;
  Colour bg = ItemColour(kMainScreen);
  if (PrintState.printing || p == chart::kAscendant || p == chart::kMidHeaven || Wheel.S > 360) {
    double side = Wheel.GlyphSize;
    // Only the size shrinks, not the corner, so these two glyphs extend less to the right and
    // down. At S = 408 the full side is 24 pixels, Fortuna's 18 and the North Node's 20.
    if (p == chart::kFortuna) side *= 0.75;
    if (p == chart::kNorthNode) side *= 0.85;
    int s = ToPixel(side);
    DrawGlyph(canvas, GlyphKind::kPlanet, p, column, x, y, s, s, ink, bg);
  } else {
    DrawGlyph(canvas, GlyphKind::kPlanet, p, column, x, y, 0, 0, ink, bg);
  }
}

// ---- The list, summary and positions -------------------------------------------------

int ListColumn() {
  // The choice follows the window's width, not the wheel's size: 801 and up gives 0, 641 to 800
  // gives 1, 640 and below gives 3.
  if (Wheel.width > 800 || PrintState.printing) return 0;
  if (Wheel.width > 640) return 1;
  return 3;
}

// One row of the list: the first point's glyph, then for each aspect the
// aspect's glyph and the second point's, one glyph unit g apart.
void DrawListRow(Canvas& canvas, int i, int y, double g) {
  Colour ink = ItemColour(kTextGeneral), bg = ItemColour(kMainScreen);
  int column = ListColumn();
  auto width = [&](int p) { return ToPixel((p == chart::kFortuna ? 0.75 : 1.0) * g); };
  int x = ToPixel(5 * Wheel.S480);
  DrawGlyph(canvas, GlyphKind::kPlanet, i, column, x, y, width(i), width(i), ink, bg);
  // In the single-chart modes an aspect is listed once, in the row of its lower-numbered point;
  // comparing charts, each row runs through all second points.
  for (int j = CompareMode() ? 1 : i + 1; j <= LastFirstPoint(); ++j) {
    if (aspects::AspectedPlanets[j] != 1) continue;
    aspects::AspectResult r = PairAspect(i, j);
    if (r.aspect == 0) continue;
    // At S = 240, where g is 14, the row's first glyph is at x = 5, the first aspect at 19, its
    // point at 33 and the next aspect at 47.
    x += ToPixel(g);
    int side = ToPixel(0.9 * g);
    DrawGlyph(canvas, GlyphKind::kAspect, r.aspect, 1, x, y, side, side, ink, bg);
    x += ToPixel(g);
    int height = j == chart::kFortuna ? ToPixel(0.7 * g) : width(j);
    DrawGlyph(canvas, GlyphKind::kPlanet, j, column, x, y, width(j), height, ink, bg);
  }
}

std::string PositionLine(int p, bool fromResident) {
  // The North Node is marked retrograde whatever its flag says.
  bool retrograde = p == chart::kNorthNode ||
                    (fromResident ? chart::Resident.Retrograde[static_cast<std::size_t>(p)] == 1
                                  : chart::Current.Retrograde[1][static_cast<std::size_t>(p)] == 1);
  std::string mark = retrograde ? "R" : " ";
  if (Mode() != 4) mark = " " + mark + " ";
  SplitAngle s = SplitLongitude(fromResident ? ResidentLongitude(p) : CurrentLongitude(p));
  return model::PlanetNames[static_cast<std::size_t>(p)].substr(0, 3) + mark + s.degree + SignAbbreviation(s.sign) +
         s.minute;
}

// "Trine     : 3", or "Tri: 3" in mode 2.
std::string SummaryLine(int k) {
  const std::string& name = model::AspectNames[static_cast<std::size_t>(k)];
  // The name table holds a three-letter short form directly followed by the long name, so mode 2
  // takes the front and the others the rest. The min keeps substr from throwing on a name shorter
  // than three characters.
  std::string label = Mode() == 2 ? name.substr(0, 3) : name.substr(std::min<std::size_t>(3, name.size()));
  // Padding to 10 characters lines up the colons in the fixed-pitch font.
  if (Mode() != 2 && label.size() < 10) label.resize(10, ' ');
  return label + ": " + std::to_string(aspects::AspectCounts[static_cast<std::size_t>(k)]);
}

// The furthest right a column of these lines may start (virtual units) and
// still end inside the canvas, in the font in force: a count of 10 or more
// at the summary's place on the right would otherwise lose its last digit
// at the window's edge.
int RightmostStart(Canvas& canvas, const std::vector<std::string>& lines) {
  int widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, canvas.TextWidth(line));
  // On a canvas 640 pixels wide (SX = 1), a widest line of 120 pixels gives 519, which pulls the
  // summary left from 525. Rounding down keeps the end of the line inside.
  return static_cast<int>(std::floor((canvas.Width() - widest - 1) / Wheel.SX));
}

}  // namespace

// Later steps paint over earlier ones: background, bands, outlines, then signs and scale. The font
// chosen here also serves the texts that DrawGraphicLines adds and measures.
void DrawGraphicWheel(Canvas& canvas) {
  canvas.SetDrawMode(platform::DrawMode::Copy);
  PrepareArea(canvas);
  SelectWheelFont(canvas);
  FillRings(canvas);
  OutlineRings(canvas);
  DrawSigns(canvas);
  DrawScale(canvas);
  if (model::OverlayCusps) DrawOverlayCusps(canvas, Mode());
}

// The chart is chosen from the mode passed in, not from AspectMode, so the turn is worked out here
// and TurnedTo is not used.
void DrawOverlayCusps(Canvas& canvas, int mode) {
  bool resident = mode == 2 || mode == 4;
  WheelChart turnedTo = resident ? WheelChart::kResident : WheelChart::kCurrent;
  const chart::CuspTable& cusps = resident ? chart::Resident.Cusp : chart::Current.Cusp;
  canvas.SetPen({kCuspGrey, PenStyle::Solid, ThinPenWidth()});
  for (int k = 1; k <= 12; ++k)
    DrawRadialLine(canvas, turnedTo, engine::NormalizeDegrees(cusps[static_cast<std::size_t>(k)]), 0.05 * Wheel.S,
                   R1());
  canvas.SetPen({kCuspGrey, PenStyle::Solid, ThinPenWidth()});
  canvas.SetNullBrush();
  // This circle closes off the inner ends of the cusp lines, which start at the same radius; the
  // smaller one marks the centre.
  DrawCentredCircle(canvas, 0.05 * Wheel.S);
  DrawCentredCircle(canvas, 0.01 * Wheel.S);
}

void DrawGraphicLines(Canvas& canvas, bool compare) {
  // The line routines only add to these counts, so without the reset each repaint would add to the
  // last. The texts follow the lines because the summary prints the finished counts.
  aspects::AspectCounts.fill(0);
  if (compare) {
    DrawCompareLines(canvas);
    DrawCompareTexts(canvas);
  } else {
    DrawSingleLines(canvas);
    DrawSingleTexts(canvas);
  }
}

void DrawGraphicPlanets(Canvas& canvas, GraphicSide side) {
  // The slots are shared by all wheel drawing. Clearing them for each side keeps the inner and
  // outer glyphs from pushing each other out of their rows.
  for (auto& row : GlyphSlots) row.fill(false);
  bool outside = side == GraphicSide::kCurrentOutside;
  Colour ink = ItemColour(outside || platform::MonochromeDisplay() ? kPlanets : kTextHeaderLines);
  // The same switches as for the lines: first points from ActivePlanets, second points from
  // AspectedPlanets.
  const aspects::SwitchSet& switches = outside ? aspects::ActivePlanets : aspects::AspectedPlanets;
  int column = PlanetColumn();
  PointRings rings = RingsOf(side);
  for (int p = 1; p <= LastFirstPoint(); ++p) {
    if (switches[p] != 1) continue;
    double lambda = outside ? CurrentLongitude(p) : ResidentLongitude(p);
    DrawDot(canvas, ink, DotWidth(column), lambda, rings.dot);
    // With a single chart the ring's inside holds no points, so a second dot there marks where the
    // aspect lines belong.
    if (!CompareMode()) DrawDot(canvas, ink, DotWidth(column), lambda, R1() - 3 * Wheel.SY);
    canvas.SetPen({ink, PenStyle::Solid, ThinPenWidth()});
    // GlyphRowFor also claims the slot, so it must be called once per glyph; of crowded points,
    // the lower-numbered one is placed first.
    GlyphPlace place = GlyphRowFor(lambda);
    PixelPoint centre = PolarToScreen(TurnedTo(), lambda, rings.firstRow + place.row * rings.rowStep);
    DrawPointGlyphAt(canvas, p, column, centre, ink);
  }
}

void DrawGraphicAspectList(Canvas& canvas) {
  if (model::DisplayWheelOnly) return;
  double g = 14 * Wheel.S480;
  int y = ToPixel(30 * Wheel.S480);
  for (int i = 1; i <= LastFirstPoint(); ++i) {
    if (aspects::ActivePlanets[i] != 1) continue;
    // The step comes before the row, and only for active points, so the list has no gaps. At S =
    // 240 the rows start at y = 46, 62 and 78.
    y += ToPixel(1.2 * g);
    DrawListRow(canvas, i, y, g);
  }
}

void DrawGraphicSummary(Canvas& canvas, int x, int y, int step) {
  if (model::DisplayWheelOnly) return;
  std::vector<std::string> lines;
  // All lines are built before anything is drawn, since their widest one decides where the heading
  // and the column start.
  for (int k = 1; k <= aspects::AspectTestCount; ++k) lines.push_back(SummaryLine(k));
  x = std::min(x, RightmostStart(canvas, lines));
  DrawHeaderText(canvas, x, y, "Summary");
  canvas.SetTextColour(ItemColour(kTextGeneral));
  canvas.SetTextBackground(ItemColour(kMainScreen), false);
  DrawTextAt(canvas, x, y + 15, OneDegreeMode() ? "1 Deg Orb" : "Full Orb");
  // With y = 260 and step 20 the orb line is at 275 and the counts start at 295; nine of them end
  // at 455, still inside the 480 units.
  for (int k = 1; k <= aspects::AspectTestCount; ++k)
    DrawTextAt(canvas, x, y + 15 + k * step, lines[static_cast<std::size_t>(k - 1)]);
}

void DrawPositionList(Canvas& canvas, const std::string& title, int x, int y0, int step, bool fromResident) {
  if (model::DisplayWheelOnly) return;
  if (CompareMode() && y0 == 230) {
    DrawHeaderText(canvas, x, y0, title);
  } else {
    DrawMainText(canvas, x, y0, title);
  }
  canvas.SetTextColour(ItemColour(kTextGeneral));
  canvas.SetTextBackground(ItemColour(kMainScreen), false);
  // A line's place follows from the point's number, so a point switched off leaves a gap and both
  // columns of a comparison line up point by point. All 14 points are listed, also in mode 1.
  for (int p = 1; p <= kLastPoint; ++p)
    if (aspects::ActivePlanets[p] == 1) DrawTextAt(canvas, x, y0 + p * step, PositionLine(p, fromResident));
}

void DrawGraphicAspects(Canvas& canvas, int mode, bool maximised) {
  ComputeGeometry(canvas.Width(), canvas.Height(), maximised, model::DisplayWheelOnly);
  // This has to precede the drawing and the line below, because Mode() and all that depends on it
  // read the mode set here.
  aspects::SetAspectMode(mode);
  aspects::AspectTestCount = OneDegreeMode() ? 9 : 6;
  // ComputeGeometry rebuilds the centre each time, so the shift does not add up over repaints. SX
  // is already fixed by then, so the wheel moves (72 pixels at S = 240) while the texts stay in
  // place.
  if (Mode() == 4 && !model::DisplayWheelOnly) Wheel.CX += 0.3 * Wheel.S;
  DrawGraphicWheel(canvas);
  DrawGraphicLines(canvas, CompareMode());
  if (CompareMode()) DrawGraphicPlanets(canvas, GraphicSide::kResidentInside);
  DrawGraphicPlanets(canvas, GraphicSide::kCurrentOutside);
  DrawGraphicAspectList(canvas);
  canvas.SetPen({ItemColour(kPlanets), PenStyle::Solid, 1});
}

}  // namespace display
