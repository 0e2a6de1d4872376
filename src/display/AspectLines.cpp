// AspectLines.cpp: drawing aspect lines and the hub of the chart wheel.
#include "display/AspectLines.h"

#include <cmath>

#include "aspects/AspectListing.h"
#include "model/AspectSet.h"
#include "aspects/FindAspect.h"
#include "model/OrbTables.h"
#include "model/ChartRecord.h"
#include "model/Colours.h"
#include "display/Geometry.h"
#include "model/ProgramData.h"

namespace display {

using namespace aspects;

namespace {


// Finds the aspects between the planets of the Current chart and draws them in the wheel's hub.
// DrawHubAspectLines first calls FindHubSunMoonAspect, which restores the orbs and sets the test
// count its own pair loop then relies on. Each aspect found is counted and handed to
// DrawAspectLine, which picks colour and style, maps both ends to pixels and branches to the
// printed or the screen line. DrawAspectLine takes the wheel, radii and mode as arguments, so it
// also serves callers with other wheels.
constexpr int kLastDrawnAspect = 9;
constexpr int kHubAspects = 6;
constexpr int kLastPlanet = 10;
constexpr double kLineRadius = 0.25, kCircleRadius = 0.28, kCircleSize = 0.015;   // x S
constexpr double kGraphicCircleSX = 4;
constexpr int kWidePage = 1501;

platform::PenStyle PenStyleOf(std::int16_t style) {
  switch (style) {
    case kDottedLine: return platform::PenStyle::Dot;
    case kDashDotLine: return platform::PenStyle::DashDot;
    default: return platform::PenStyle::Solid;
  }
}

int NatureItem(int nature) {
  if (nature == model::kStressful) return display::kStressfulLines;
  if (nature == model::kMixed) return display::kNeutralAspects;
  return display::kHarmoniousLines;
}

// Only a conjunction's colour depends on the pair; the other aspects have a fixed colour, whatever
// i and j are.
platform::Colour AspectColour(int a, int i, int j) {
  switch (a) {
    case kConjunct: return display::ItemColour(NatureItem(AspectNature(i, j, kConjunct)));
    case kOpposition: case kSquare: return display::ItemColour(display::kStressfulLines);
    case kTrine: case kSextile: return display::ItemColour(display::kHarmoniousLines);
    default: return display::ItemColour(display::kMinorAspects);
  }
}

// An outline circle of radius r pixels around (x, y).
void Circle(platform::Canvas& canvas, display::PixelPoint centre, int r) {
  canvas.SetNullBrush();
  canvas.Ellipse(centre.x - r, centre.y - r, centre.x + r, centre.y + r);
}

bool WidePrint() {
  return display::PrintState.fullResolution && display::PrintState.pageWidth >= kWidePage;
}

void PrintedLine(platform::Canvas& canvas, platform::Colour colour, std::int16_t style, display::PixelPoint p1,
                 display::PixelPoint p2) {
  if (style == kDottedLine) {
    canvas.SetPen({colour, platform::PenStyle::DashDot, 1});
    // The copies lie one pixel apart and thicken the line: three on a full resolution page at
    // least 1501 wide, otherwise two.
    int copies = WidePrint() ? 3 : 2;
    for (int k = 0; k < copies; ++k) canvas.Line(p1.x - k, p1.y, p2.x - k, p2.y);
    return;
  }
  canvas.SetPen({colour, platform::PenStyle::Solid, display::ThinPenWidth()});
  canvas.Line(p1.x, p1.y, p2.x, p2.y);
}

void ScreenLine(platform::Canvas& canvas, platform::Colour colour, std::int16_t style, display::PixelPoint p1,
                display::PixelPoint p2) {
  canvas.SetPen({colour, PenStyleOf(style), 1});
  // SX 1.6 gives extra = 1 and so two lines, SX 0.8 gives a single one. The copies shift sideways
  // only, so a level line hardly gets thicker.
  int extra = static_cast<int>(std::floor(display::Wheel.SX));
  for (int k = 0; k <= extra; ++k) canvas.Line(p1.x - k, p1.y, p2.x - k, p2.y);
}

}  // namespace

void DrawAspectLine(platform::Canvas& canvas, WheelChart turnedTo, int a, int i, int j, double lambda1, double r1,
                    double lambda2, double r2, int mode) {
  // Also keeps the index into AspectLineStyles below within the drawn aspects.
  if (a < kConjunct || a > kLastDrawnAspect) return;
  platform::Colour colour = AspectColour(a, i, j);
  std::int16_t style = AspectLineStyles[static_cast<std::size_t>(a)];
  canvas.SetDrawMode(platform::DrawMode::Copy);
  canvas.SetTextBackground(display::ItemColour(display::kMainScreen), false);
  canvas.SetPen({colour, PenStyleOf(style), 1});
  if (a == kConjunct) {
    if (mode != 1 && mode != 3 && mode != 5) return;
    canvas.SetPen({colour, platform::PenStyle::Solid, display::ThinPenWidth()});
    Circle(canvas, display::PolarToScreen(turnedTo, lambda1, r1),
           static_cast<int>(std::trunc(kGraphicCircleSX * display::Wheel.SX)));
    return;
  }
  display::PixelPoint p1 = display::PolarToScreen(turnedTo, lambda1, r1);
  display::PixelPoint p2 = display::PolarToScreen(turnedTo, lambda2, r2);
  if (display::PrintState.printing) {
    PrintedLine(canvas, colour, style, p1, p2);
  } else {
    ScreenLine(canvas, colour, style, p1, p2);
  }
}

void FindHubSunMoonAspect() {
  RestoreCurrentOrbs();
  AspectTestCount = kHubAspects;
  HubSunMoonAspect = 0;
  // The same conditions as the pair loop of DrawHubAspectLines sets for Sun and Moon. The result
  // is already 0 here, so returning early reports no aspect and not the one found last time.
  if (ActivePlanets[chart::kSun] != 1 || ActivePlanets[chart::kMoon] != 1 || AspectedPlanets[chart::kMoon] != 1)
    return;
  const chart::LongitudeTable& lon = chart::Current.Longitude;
  const AspectResult r = FindAspect(lon[chart::kSun], lon[chart::kMoon]);
  if (r.aspect <= kHubAspects) HubSunMoonAspect = static_cast<std::int16_t>(r.aspect);
}

void DrawHubAspectLines(platform::Canvas& canvas) {
  AspectCounts.fill(0);
  FindHubSunMoonAspect();
  double S = display::Wheel.S;
  double lineRadius = kLineRadius * S - 2 * display::Wheel.SX;
  int circleSize = static_cast<int>(std::trunc(kCircleSize * S));
  const chart::LongitudeTable& lon = chart::Current.Longitude;
  for (int i = 1; i <= kLastPlanet; ++i) {
    if (ActivePlanets[i] != 1) continue;
    for (int j = i + 1; j <= kLastPlanet; ++j) {
      // The second planet must be both active and aspected, while the first need only be active.
      // Starting j at i + 1 tests each pair once and never a planet with itself.
      if (AspectedPlanets[j] != 1 || ActivePlanets[j] != 1) continue;
      AspectResult r = FindAspect(lon[static_cast<std::size_t>(i)], lon[static_cast<std::size_t>(j)]);
      if (r.aspect == 0 || r.aspect > kHubAspects) continue;
      ++AspectCounts[static_cast<std::size_t>(r.aspect)];
      if (r.aspect == kConjunct) {
        canvas.SetPen({AspectColour(kConjunct, i, j), platform::PenStyle::Solid, 1});
        // One circle at the first planet's longitude stands for the pair. With S = 200 its centre
        // lies 56 pixels out and its radius is 3.
        Circle(canvas, display::PolarToScreen(WheelChart::kCurrent, lon[static_cast<std::size_t>(i)], kCircleRadius * S),
               circleSize);
      }
      // Mode 0 keeps DrawAspectLine from adding a second circle for a conjunction; the call then
      // only sets the drawing state.
      DrawAspectLine(canvas, WheelChart::kCurrent, r.aspect, i, j, lon[static_cast<std::size_t>(i)], lineRadius,
                     lon[static_cast<std::size_t>(j)], lineRadius, r.aspect == kConjunct ? 0 : 1);
    }
  }
}

}  // namespace display
