// PlanetaryData.cpp: DrawPlanetaryData.
#include "display/PlanetaryData.h"

#include <cmath>

#include "model/AspectSet.h"
#include "model/ChartRecord.h"
#include "display/ChartHeader.h"
#include "display/ChartText.h"
#include "model/Colours.h"
#include "display/Geometry.h"
#include "engine/ChartDate.h"
#include "engine/Houses.h"
#include "model/CastState.h"
#include "model/Modes.h"
#include "model/ProgramData.h"

namespace display {

namespace {

// Draws the listing of the Current chart as coloured text, one row per line from the top down. The
// listing is built first, then the geometry and font are set for the canvas, the background is
// cleared, and each line is drawn in the colour its number selects. Printed pages take their
// extent and row height from the geometry, windows from the canvas itself.
platform::Colour LineColour(int k) {
  if (k == 1 || k == 5 || k == 7 || k == 18 || k == kLastListingLine) return kDarkRed;
  if (k == 2) return ItemColour(kScaleLines);
  if (k == 6) return ItemColour(kTextHeaderLines);
  return ItemColour(kTextGeneral);
}

}  // namespace

void DrawPlanetaryData(platform::Canvas& canvas) {
  BuildPlanetaryData();
  ComputeGeometry(canvas.Width(), canvas.Height(), false, model::DisplayWheelOnly);
  SelectWheelFont(canvas);
  canvas.SetDrawMode(platform::DrawMode::Copy);
  platform::Colour screen = ItemColour(kMainScreen);
  int lineHeight = canvas.Height() / 25;
  if (PrintState.printing) {
    canvas.FillRect(0, 0, ToPixel(639 * Wheel.SX), ToPixel(2 * Wheel.CY), screen);
    // On a page 2400 wide without the wheel-only option CY is 780, so a row is 1560 / 32, cut to
    // 48 pixels.
    lineHeight = ToPixel(2 * Wheel.CY / 32);
  } else {
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height(), screen);
  }
  canvas.SetTextBackground(screen, true);
  for (int k = 1; k <= kLastListingLine; ++k) {
    canvas.SetTextColour(LineColour(k));
    canvas.Text(ToPixel(5 * Wheel.SX), k * lineHeight, ListingLines[k]);
  }
}

}  // namespace display
