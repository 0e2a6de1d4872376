// AspectGridPicture.cpp: the aspect grid, the closeness grid and the
// summary table.
//
// Sections: frames; glyph sizes; lines and labels; the aspect grid; the
// closeness grid; the summary.
#include "display/AspectGridPicture.h"

#include <cmath>
#include <string>

#include "aspects/AspectGrid.h"
#include "aspects/AspectListing.h"
#include "aspects/FindAspect.h"
#include "display/ChartText.h"
#include "display/Geometry.h"
#include "model/GlyphDrawing.h"
#include "model/AspectSet.h"
#include "model/Colours.h"
#include "model/Modes.h"

namespace display {

namespace {

using platform::Canvas;
using platform::Colour;

// Draws the aspect grid, and in a GRID window also the closeness grid and the summary table.
// DrawGrid drives the order: geometry first, since the frames and glyph sizes read Wheel and
// PrintState, then the aspect mode, the tables, and the cells that read them. Frames turn
// virtual-screen measures into whole pixels, and CellText places every glyph, letter and number
// from them. The closeness grid draws the summary itself, because the table hangs from that grid's
// bottom edge. The cell walkers pass each filled pair to a drawing callback, so both grids show
// the same pairs.
constexpr int kGridCells = 15;        // the label row or column and points 1..14
constexpr int kGridPoints = 14;
constexpr int kLastPlanet = 10;
constexpr int kSummaryColumns = 16;
constexpr int kThickLine = 3;
constexpr int kSmallWidth = 512, kSmallHeight = 326, kVirtualWidth = 640;
constexpr double kMinutesPerDegree = 60;
constexpr int kCloseMinutes = 16;

// ---- Frames ------------------------------------------------------------------

std::int16_t Short(int value) { return static_cast<std::int16_t>(value); }

// The right and bottom edges are built from the already truncated cell size, so the last grid line
// falls exactly on x1 or y1. With SX 1.5 the aspect grid gets x0 = 7 (from 7.5) and cw = 27, hence
// x1 = 15 * 27 + 7 = 412, and dx = 13.5 - 9 = 4.5, stored as 4.
GridFrame MakeFrame(double x0, double y0, double cw, double ch, int nc, int nr, double dxSX) {
  GridFrame f;
  f.x0 = Short(ToPixel(x0));
  f.y0 = Short(ToPixel(y0));
  f.cw = Short(ToPixel(cw));
  f.ch = Short(ToPixel(ch));
  f.nc = Short(nc);
  f.nr = Short(nr);
  f.x1 = Short(nc * f.cw + f.x0);
  f.y1 = Short(nr * f.ch + f.y0);
  f.dx = ToPixel(f.cw / 2.0 - dxSX * Wheel.SX);
  f.dy = ToPixel(f.ch / 2.0 - 6 * Wheel.SY);
  return f;
}

// Mode 3 passes both this test and DiagonalMode; modes 4 and 5 pass neither, so they get the full
// orb titles, values in degrees and no parallels.
bool OneDegreeMode() { return aspects::AspectMode == 2 || aspects::AspectMode == 3; }
bool DiagonalMode() { return aspects::AspectMode == 1 || aspects::AspectMode == 3; }
bool OnScreen() { return !PrintState.printing; }

// ---- Glyph sizes ---------------------------------------------------------------

struct GlyphSize {
  int column = 0;
  int width = 0, height = 0;   // 0: unscaled
};

// The point labels by the window's size: small windows stretch the "P8"
// glyphs, wide windows and the printer the "P12" glyphs, the others draw
// "P10" (row labels of the aspect grid) or "P8" unscaled.
GlyphSize LabelSize(bool aspectGridRow) {
  // The small-window test applies on screen only, so a small printed page still takes the
  // stretched glyphs of the next line. A 600 x 300 window counts as small by its height alone,
  // while 600 x 400 falls through to the unscaled glyphs.
  if (OnScreen() && (Wheel.width < kSmallWidth || Wheel.height < kSmallHeight))
    return {3, ToPixel(14 * Wheel.SX), ToPixel(16 * Wheel.SY)};
  if (PrintState.printing || Wheel.width > kVirtualWidth) return {1, ToPixel(14 * Wheel.SX), ToPixel(14 * Wheel.SY)};
  return {aspectGridRow ? 2 : 3, 0, 0};
}

// Aspect glyphs are stretched except on a window 512..640 pixels wide and
// at least 326 high.
GlyphSize AspectGlyphSize() {
  bool stretched = PrintState.printing || Wheel.width < kSmallWidth || Wheel.width > kVirtualWidth ||
                   Wheel.height < kSmallHeight;
  if (!stretched) return {1, 0, 0};
  return {1, ToPixel(10 * Wheel.SX), ToPixel(12 * Wheel.SY)};
}

void DrawGlyphInCell(Canvas& canvas, const GridFrame& frame, int column, int row, GlyphKind kind, int glyph,
                     const GlyphSize& size, Colour fg) {
  GridPoint at = CellText(frame, column, row);
  DrawGlyph(canvas, kind, glyph, size.column, at.x, at.y, size.width, size.height, fg,
                   ItemColour(kMainScreen));
}

// ---- Lines and labels ------------------------------------------------------------

void DrawFrameLines(Canvas& canvas, const GridFrame& f, bool allThick) {
  Colour ink = ItemColour(kTextGeneral);
  auto width = [&](int k, int last) { return allThick || k <= 1 || k == last ? kThickLine : 1; };
  // Runs to nr inclusive, because nr rows need nr + 1 lines.
  for (int k = 0; k <= f.nr; ++k) {
    canvas.SetPen({ink, platform::PenStyle::Solid, width(k, f.nr)});
    canvas.Line(f.x0, f.y0 + k * f.ch, f.x1, f.y0 + k * f.ch);
  }
  for (int k = 0; k <= f.nc; ++k) {
    canvas.SetPen({ink, platform::PenStyle::Solid, width(k, f.nc)});
    canvas.Line(f.x0 + k * f.cw, f.y0, f.x0 + k * f.cw, f.y1);
  }
  // The diagonal parts the aspects above it from the parallels below it. It runs through the cells
  // (k, k) because the two grids have as many columns as rows; the summary passes allThick and
  // never gets it.
  if (allThick || !DiagonalMode()) return;
  canvas.SetPen({ItemColour(kStressfulLines), platform::PenStyle::Solid, 1});
  canvas.Line(f.x0, f.y0, f.x1, f.y1);
}

void DrawPointLabels(Canvas& canvas, const GridFrame& f, bool aspectGrid) {
  Colour ink = ItemColour(kTextHeaderLines);
  GlyphSize rowSize = LabelSize(aspectGrid), columnSize = LabelSize(false);
  // Starts at 1, leaving the corner cell (0, 0) empty.
  for (int k = 1; k <= kGridPoints; ++k) {
    DrawGlyphInCell(canvas, f, 0, k, GlyphKind::kPlanet, k, rowSize, ink);
    DrawGlyphInCell(canvas, f, k, 0, GlyphKind::kPlanet, k, columnSize, ink);
  }
}

// ---- The aspect grid ---------------------------------------------------------------

bool IsClose(int i, int j) {
  double orb = aspects::OrbGrid[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
  // Rounding comes before the comparison: an orb of 0.27 degrees is 16.2, rounded to 16 minutes,
  // and is close; 0.28 is 16.8, rounded to 17, and is not. In the other modes 0.99 degrees is
  // close and 1 is not.
  if (OneDegreeMode()) return std::nearbyint(orb * kMinutesPerDegree) <= kCloseMinutes;
  return orb < 1;
}

// PLANETS, or the aspect's nature colour where the aspect is close.
Colour CellColour(int i, int j, int a) {
  Colour planets = ItemColour(kPlanets);
  if (!IsClose(i, j)) return planets;
  // Aspects above 5 come back in the planets' colour even when close, since ColourByNature leaves
  // them unchanged.
  return ColourByNature(a, aspects::AspectNature(i, j, a), planets);
}

int GridAspect(int i, int j) { return aspects::AspectGrid[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]; }

// Calls draw with row i, column j and the aspect. CellText takes the column first, so callbacks
// must pass (j, i) to place an aspect.
template <typename Draw>
void ForEachFilledCell(Draw draw) {
  for (int i = 1; i <= kGridPoints; ++i)
    for (int j = 1; j <= kGridPoints; ++j)
      if (aspects::IsGridCell(aspects::AspectMode, i, j) && GridAspect(i, j) != 0) draw(i, j, GridAspect(i, j));
}

template <typename Draw>
void ForEachParallel(Draw draw) {
  for (int i = 1; i <= kLastPlanet; ++i)
    for (int j = 1; j <= kLastPlanet; ++j) {
      double orb = aspects::ParallelOrbs[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
      // -1 marks a pair without a parallel; an orb of 0 is an exact parallel and is drawn.
      if (orb != -1) draw(i, j, orb);
    }
}

// "P" or "C" below the diagonal for each parallel the listing's rule finds.
void DrawParallelLetters(Canvas& canvas, const GridFrame& f) {
  // Must run before the walk over ParallelOrbs. DrawClosenessValues reads the same table later
  // without calling this, so in modes 1 and 3 it relies on the letters having been drawn first.
  aspects::ListParallels();
  canvas.SetTextBackground(ItemColour(kMainScreen), false);
  ForEachParallel([&](int i, int j, double) {
    std::string letter = aspects::ParallelLetter(i, j);
    // The letter is turned into an aspect number only to look up a nature and a colour. Unlike
    // CellColour there is no closeness test, so a wide parallel is coloured by nature too.
    int a = letter == "P" ? aspects::kConjunct : aspects::kOpposition;
    canvas.SetTextColour(ColourByNature(a, aspects::AspectNature(i, j, a), ItemColour(kPlanets)));
    // Column i, row j, the reverse of an aspect: for planets 2 and 5 the aspect sits in column 5,
    // row 2 and the parallel in column 2, row 5.
    GridPoint at = CellText(f, i, j);
    canvas.Text(at.x, at.y, letter);
  });
}

void PrepareCanvas(Canvas& canvas, bool fullPage) {
  SelectWheelFont(canvas);
  canvas.SetDrawMode(platform::DrawMode::Copy);
  Colour screen = ItemColour(kMainScreen);
  canvas.SetTextColour(screen);
  canvas.SetTextBackground(screen, true);
  // On screen the whole canvas is cleared; an ordinary print clears only the block the picture
  // takes up. The full presentation page is left alone, as a fill would wipe what is already on
  // it.
  if (OnScreen()) {
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height(), screen);
  } else if (!fullPage) {
    canvas.FillRect(0, 0, ToPixel(639 * Wheel.SX), 2 * ToPixel(Wheel.CY), screen);
  }
}

void DrawGrid(Canvas& canvas, int mode, bool fullPage) {
  ComputeGeometry(canvas.Width(), canvas.Height(), false, model::DisplayWheelOnly);
  PrepareCanvas(canvas, fullPage);
  // Must precede the title and the frame lines, which test AspectMode through OneDegreeMode and
  // DiagonalMode.
  aspects::SetAspectMode(mode);
  // Stays on through the filling of the tables and the drawing of the cells and letters. An early
  // return added before the reset below would leave it on for later callers.
  if (fullPage) aspects::GridMode = true;
  if (!fullPage) DrawMainText(canvas, 10, 8, OneDegreeMode() ? "Aspects..To One Degree Of Orb" : "Aspects.. Full Orb");
  GridFrame frame = fullPage ? FullPresentationGridFrame() : AspectGridFrame();
  DrawFrameLines(canvas, frame, false);
  DrawPointLabels(canvas, frame, true);
  // Fills the tables that the cells, the closeness values and the summary read, so it has to come
  // before all three.
  aspects::FillAspectGrid(aspects::AspectMode);
  DrawAspectCells(canvas, frame);
  if (DiagonalMode()) DrawParallelLetters(canvas, frame);
  if (fullPage) {
    aspects::GridMode = false;
  } else {
    DrawClosenessGrid(canvas);
  }
  canvas.SetPen({ItemColour(kPlanets), platform::PenStyle::Solid, 1});
}

// Two characters, right-aligned: " 3", "12".
std::string TwoColumns(double value) {
  // The value is cut down, not rounded: 3.7 gives " 3". It must lie from 0 to 99, because only the
  // last two characters are kept.
  std::string text = " " + std::to_string(static_cast<long long>(std::floor(value)));
  return text.substr(text.size() - 2);
}

}  // namespace

GridPoint CellText(const GridFrame& f, int column, int row) {
  return {f.x0 + column * f.cw + f.dx, f.y0 + row * f.ch + f.dy};
}

GridFrame AspectGridFrame() {
  return MakeFrame(5 * Wheel.SX, 28 * Wheel.SY, 18 * Wheel.SX, 25 * Wheel.SY, kGridCells, kGridCells, 6);
}

GridFrame FullPresentationGridFrame() {
  return MakeFrame(5 * Wheel.SX, 0.49 * PrintState.pageHeight, 25 * Wheel.SX, 25 * Wheel.SY, kGridCells, kGridCells,
                   6);
}

GridFrame ClosenessGridFrame() {
  return MakeFrame(280 * Wheel.SX, 28 * Wheel.SY, 23.5 * Wheel.SX, 25 * Wheel.SY, kGridCells, kGridCells, 5);
}

GridFrame SummaryFrame(int closenessBottom) {
  // closenessBottom is already in pixels, so only the gap of 22 is scaled. At SX = SY = 1 the
  // closeness grid ends at 28 + 15 * 25 = 403, and the table runs from 425 to 475.
  return MakeFrame(5 * Wheel.SX, 22 * Wheel.SY + closenessBottom, 39.4 * Wheel.SX, 25 * Wheel.SY, kSummaryColumns,
                   2, 5);
}

Colour ColourByNature(int aspect, int nature, Colour current) {
  if (aspect < aspects::kConjunct || aspect > aspects::kSextile) return current;
  switch (nature) {
    case 0: return ItemColour(kHarmoniousLines);
    case 1: return ItemColour(kStressfulLines);
    case 2: return ItemColour(kNeutralAspects);
    default: return current;
  }
}

void DrawAspectGrid(Canvas& canvas, int mode) { DrawGrid(canvas, mode, false); }

void DrawFullPresentationGrid(Canvas& canvas) { DrawGrid(canvas, 1, true); }

void DrawAspectCells(Canvas& canvas, const GridFrame& frame) {
  GlyphSize size = AspectGlyphSize();
  ForEachFilledCell([&](int i, int j, int a) {
    DrawGlyphInCell(canvas, frame, j, i, GlyphKind::kAspect, a, size, CellColour(i, j, a));
  });
}

void DrawClosenessGrid(Canvas& canvas) {
  GridFrame frame = ClosenessGridFrame();
  SelectWheelFont(canvas);
  // The text position is in virtual units, so the frame's pixels are divided by the scale again:
  // with SX 1.5, x0 = 420 gives 280 + 10 = 290.
  DrawMainText(canvas, ToPixel(frame.x0 / Wheel.SX + 10), 8,
               OneDegreeMode() ? "Closeness of orb..Displayed in MINUTES" : "Closeness of orb..Displayed in DEGREES");
  DrawFrameLines(canvas, frame, false);
  DrawPointLabels(canvas, frame, false);
  DrawClosenessValues(canvas, frame);
  DrawAspectSummary(canvas, frame);
}

void DrawClosenessValues(Canvas& canvas, const GridFrame& frame) {
  SelectWheelFont(canvas);
  canvas.SetTextBackground(ItemColour(kMainScreen), false);
  int shift = ToPixel(4 * Wheel.SX);
  ForEachFilledCell([&](int i, int j, int a) {
    double orb = aspects::OrbGrid[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    // Minutes are rounded here, degrees are cut down in TwoColumns: 0.75 shows as 45 in a one
    // degree mode and as " 0" otherwise.
    double value = OneDegreeMode() ? std::nearbyint(orb * kMinutesPerDegree) : orb;
    canvas.SetTextColour(CellColour(i, j, a));
    GridPoint at = CellText(frame, j, i);
    canvas.Text(at.x - shift, at.y, TwoColumns(value));
    bool applying = aspects::ApplyingGrid[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] == 1;
    // The "~" of an applying aspect goes to the lower right of the number, and a blank is written
    // for a separating one.
    canvas.Text(at.x - shift + ToPixel(8 * Wheel.SX), at.y + ToPixel(8 * Wheel.SY), applying ? "~" : " ");
  });
  if (!DiagonalMode()) return;
  canvas.SetTextColour(ItemColour(kWheelSpokes));
  ForEachParallel([&](int i, int j, double orb) {
    // Only modes 1 and 3 get this far, so testing for 3 is the same as OneDegreeMode.
    double value = aspects::AspectMode == 3 ? std::nearbyint(orb * kMinutesPerDegree) : std::floor(orb);
    GridPoint at = CellText(frame, i, j);
    canvas.Text(at.x - shift, at.y, TwoColumns(value));
  });
}

void DrawAspectSummary(Canvas& canvas, const GridFrame& closeness) {
  // The title falls in the gap above the table: at scale 1 with the grid ending at 403 it sits at
  // 409, and the frame starts at 425.
  DrawMainText(canvas, 10, ToPixel(closeness.y1 / Wheel.SY + 6), "Aspect Summary..." + aspects::NameLine + "   ");
  GridFrame frame = SummaryFrame(closeness.y1);
  DrawFrameLines(canvas, frame, true);
  GlyphSize size = AspectGlyphSize();
  for (int k = 1; k <= kSummaryColumns; ++k)
    DrawGlyphInCell(canvas, frame, k - 1, 0, GlyphKind::kAspect, k, size, ItemColour(kTextHeaderLines));
  canvas.SetTextColour(ItemColour(kPlanets));
  canvas.SetTextBackground(ItemColour(kMainScreen), false);
  for (int k = 1; k <= kSummaryColumns; ++k) {
    GridPoint at = CellText(frame, k - 1, 1);
    // Aspect k stands in column k - 1, as this table has no label column. DrawHubAspectLines
    // zeroes and refills the same AspectCounts, so no wheel may be drawn between filling the
    // tables and this point.
    canvas.Text(at.x, at.y, std::to_string(aspects::AspectCounts[static_cast<std::size_t>(k)]));
  }
}

}  // namespace display
