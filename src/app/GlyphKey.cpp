// GlyphKey.cpp: drawing the glyph key and its command.
#include "model/Modes.h"
#include "app/GlyphKey.h"

#include <cstdio>

#include "display/ChartText.h"
#include "model/Colours.h"
#include "display/Geometry.h"
#include "model/GlyphDrawing.h"
#include "app/Dispatch.h"
#include "model/ProgramData.h"
#include "services/WindowTable.h"
#include "platform/Windows.h"

namespace app {

// The shell works on the tables of the model and the window table directly.
using namespace model;
using namespace services;

namespace {

constexpr int kGlyphColumn = 1;       // the 12-pixel family: "P12", "ZP12", "a"
constexpr int kPointRows = 14;
constexpr int kSignRows = 12;
constexpr int kAspectRows = 16;

// Rows count from 1: row 1 lies at y = 50 and aspect row 16 at 350. The three columns share this
// spacing, so their rows line up.
int RowY(int r) { return 30 + 20 * r; }

// A glyph stretched to width x height virtual units at virtual (x, y).
void DrawGlyph(platform::Canvas& canvas, display::GlyphKind kind, int row, int x, int y, int width, int height) {
  // The scale factors are those DrawGlyphKey has just computed, so this must not run before
  // ComputeGeometry.
  const display::ChartGeometry& g = display::Wheel;
  // Width and height scale separately, so a glyph follows the proportions of the canvas.
  int w = display::ToPixel(width * g.SX), h = display::ToPixel(height * g.SY);
  display::DrawGlyph(canvas, kind, row, kGlyphColumn, display::ToPixel(x * g.SX), display::ToPixel(y * g.SY), w, h,
                     display::ItemColour(display::kTextHeaderLines), display::ItemColour(display::kMainScreen));
}

void FillBackground(platform::Canvas& canvas) {
  const display::ChartGeometry& g = display::Wheel;
  platform::Colour screen = display::ItemColour(display::kMainScreen);
  // While printing, the fill is bounded by the chart geometry instead of covering the whole
  // canvas.
  if (display::PrintState.printing)
    canvas.FillRect(0, 0, display::ToPixel(639 * g.SX), 2 * display::ToPixel(g.CY), screen);
  else
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height(), screen);
}

std::string AngleText(double angle) {
  char text[32];
  // The format drops trailing zeros: 90.0 becomes "90" and 22.5 stays "22.5".
  std::snprintf(text, sizeof text, "%.15g", angle);
  return text;
}

}  // namespace

std::string GlyphKeyAspectText(int a) {
  // An entry holds its abbreviation in the first three characters and its name after them. The
  // size test keeps substr from throwing on a shorter entry.
  std::string name = AspectNames[a].size() > 3 ? AspectNames[a].substr(3) : "";
  name.resize(14, ' ');
  return name + "   " + AspectNames[a].substr(0, 3) + "   " + AngleText(AspectAngles[a]);
}

void DrawGlyphKey(platform::Canvas& canvas, bool maximised) {
  // Geometry comes first because the background and every glyph scale by it; the background
  // precedes the glyphs and texts, which it would otherwise cover.
  display::ComputeGeometry(canvas.Width(), canvas.Height(), maximised, DisplayWheelOnly);
  display::SelectWheelFont(canvas);
  FillBackground(canvas);
  canvas.SetTextColour(display::ItemColour(display::kTextHeaderLines));
  canvas.SetTextBackground(display::ItemColour(display::kMainScreen), true);
  for (int r = 1; r <= kPointRows; ++r) {
    DrawGlyph(canvas, display::GlyphKind::kPlanet, r, 10, RowY(r), 16, 16);
    display::DrawTextAt(canvas, 35, RowY(r), PlanetNames[r]);
    // Rows 13 and 14 hold a point but no sign.
    if (r > kSignRows) continue;
    DrawGlyph(canvas, display::GlyphKind::kSign, r, 200, RowY(r), 16, 16);
    display::DrawTextAt(canvas, 230, RowY(r), SignNames[r]);
  }
  for (int a = 1; a <= kAspectRows; ++a) {
    DrawGlyph(canvas, display::GlyphKind::kAspect, a, 380, RowY(a), 12, 14);
    display::DrawTextAt(canvas, 410, RowY(a), GlyphKeyAspectText(a));
  }
}

void DrawGlyphKeyWindow(int n) {
  if (!platform::WindowExists(n)) return;
  DrawGlyphKey(platform::WindowCanvas(n), platform::IsMaximized(n));
  platform::RefreshWindow(n);
}

std::optional<int> ShowGlyphKey(int id) {
  int n = OpenWindow("Astrological Glyphs", id);
  // Without a window OutputWindow keeps its value, and the empty result still lets DispatchCommand
  // leave its loop and run the closing step.
  if (n == 0) return std::nullopt;
  OutputWindow = n;
  DrawGlyphKeyWindow(n);
  SnapshotWindow();
  if (ResourcesOK) PaintSkipCount = 1;
  return std::nullopt;
}

}  // namespace app
