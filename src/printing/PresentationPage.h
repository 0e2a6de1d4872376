// PresentationPage.h: the lower half of the full presentation page.
//
// Exports GridFrame and PresentationGridFrame (the aspect grid's frame on
// this page), DrawPresentationAspectGrid (where the aspect grid of the
// "&Aspects" menu is drawn on the page) and PrintPresentationExtras: the
// grid, then beside it the points' signs, elements and qualities of the
// Planetary Data listing and the masculine and feminine counts. Units:
// pixels of the page; the virtual screen's SX and SY of display::Wheel.
#pragma once

#include "platform/Canvas.h"

namespace printing {

// A frame of cells: top-left corner (x0, y0), cell size, columns and rows.
struct GridFrame {
  double x0 = 0, y0 = 0;
  double cellWidth = 0, cellHeight = 0;
  int columns = 0, rows = 0;
};

// The aspect grid on the full presentation page: x0 = 5 SX, y0 = 0.49 of
// the page height, cells of 25 SX by 25 SY, 15 x 15 cells.
GridFrame PresentationGridFrame();

// The aspect grid in mode 1 in the given frame (no title, no closeness
// grid).
void DrawPresentationAspectGrid(platform::Canvas& page, const GridFrame& frame);

// The grid and the texts beside it, for the Current chart, after the chart
// window's picture was drawn on the page (display::Wheel holds its
// geometry). ListingLines are released afterwards.
void PrintPresentationExtras(platform::Canvas& page);

}  // namespace printing
