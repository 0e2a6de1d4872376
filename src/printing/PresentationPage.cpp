// PresentationPage.cpp: the lower half of the full presentation page.
//
// Beside the grid, from its right edge + 30 SX and from 20 SY above its
// top, in lines of 19 SY: the title row and rows 8..17 of the Planetary Data
// listing cut to the point's name and its sign, element and quality
// columns (listing columns 46..57); below them the four elements with their
// counts, the three qualities beside them, and the masculine and feminine
// counts.
#include "printing/PresentationPage.h"

#include <cmath>
#include <string>

#include "display/AspectGridPicture.h"
#include "display/Geometry.h"
#include "model/Colours.h"
#include "model/PlanetaryDataLines.h"
#include "model/ProgramData.h"
#include "services/ChartFont.h"

namespace printing {

namespace {

using display::ToPixel;
using display::Wheel;

constexpr int kTitleRow = 6;              // the listing's column titles
constexpr int kFirstPointRow = 8, kLastPointRow = 17;
constexpr std::size_t kTraitColumn = 45;  // listing column 46, 0-based
constexpr std::size_t kTraitWidth = 12;

// Characters [from, from + count) of text, blanks where it is shorter.
std::string Piece(const std::string& text, std::size_t from, std::size_t count) {
  std::string padded = text + std::string(from + count, ' ');
  return padded.substr(from, count);
}

void DrawListingRows(platform::Canvas& page, int x, int top, int h) {
  using display::ListingLines;
  for (int i = kTitleRow; i <= kLastPointRow; ++i) {
    if (i > kTitleRow && i < kFirstPointRow) continue;
    const std::string name = i == kTitleRow ? std::string(8, ' ') : Piece(ListingLines[i], 0, 8);
    page.Text(x, top + (i - 5) * h, "   " + name + "    " + Piece(ListingLines[i], kTraitColumn, kTraitWidth));
  }
}

void DrawTraitCounts(platform::Canvas& page, int x, int top, int h) {
  using display::TraitCounts;
  using model::TraitNames;
  const int b = 12 * h + ToPixel(30 * Wheel.SY);
  for (int k = 1; k <= 4; ++k)
    page.Text(x, top + b + k * h,
              "   " + Piece(TraitNames[k + 3] + "    ", 0, 7) + std::to_string(TraitCounts[k + 3]));
  for (int k = 1; k <= 3; ++k)
    page.Text(x + ToPixel(100 * Wheel.SX), top + b + k * h,
              "     " + Piece(TraitNames[k] + std::string(12, ' '), 0, 9) + std::to_string(TraitCounts[k]));
  page.Text(x, top + b + 3 * h + ToPixel(40 * Wheel.SY) + h,
            "   Masculine " + std::to_string(display::PositiveCount) + "  Feminine " +
                std::to_string(display::NegativeCount));
}

}  // namespace

void PrintPresentationExtras(platform::Canvas& page) {
  display::DrawFullPresentationGrid(page);
  const display::GridFrame grid = display::FullPresentationGridFrame();
  display::BuildPlanetaryData();
  display::SelectChartFont(page, Wheel.cellWidth, Wheel.cellHeight);
  page.SetTextColour(display::ItemColour(display::kTextGeneral));
  page.SetTextBackground(display::ItemColour(display::kMainScreen), false);
  const int h = ToPixel(19 * Wheel.SY);
  const int x = grid.x1 + ToPixel(30 * Wheel.SX);
  const int top = grid.y0 - ToPixel(20 * Wheel.SY);
  DrawListingRows(page, x, top, h);
  DrawTraitCounts(page, x, top, h);
  display::ListingLines = {};
}

}  // namespace printing
