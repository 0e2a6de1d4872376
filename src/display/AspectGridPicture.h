// AspectGridPicture.h: the picture of a GRID window, the aspect grid.
//
// Exports GridFrame and the frames of the three grids (the aspect grid, on
// the window or on the full presentation page; the "Closeness of orb"
// grid; the summary table), ColourByNature, DrawAspectGrid (the whole
// window picture), DrawFullPresentationGrid (the aspect grid of the printed
// full presentation page) and the pieces DrawAspectCells,
// DrawClosenessGrid, DrawClosenessValues and DrawAspectSummary.
//
// The tables drawn come from aspects::FillAspectGrid (aspects/AspectGrid.h).
// The picture lives in the chart display because it is laid out on the
// display's virtual screen with its texts (display/Geometry.h,
// display/ChartText.h). Frames are whole pixels from the scales SX and SY
// of the geometry in force, each product truncated where it is stored.
// Cell (c, r) of a frame has its corner at (x0 + c cw, y0 + r ch); in the
// two grids row 0 and column 0 hold the point labels and rows and columns
// 1..14 the points; the aspect of pair (i, j) sits in cell (j, i), a
// parallel of planets i < j in cell (i, j), below the diagonal.
#pragma once

#include <cstdint>

#include "platform/Canvas.h"

namespace display {

// Pixels, 16-bit as the frames are kept; the text offsets 32-bit.
struct GridFrame {
  std::int16_t x0 = 0, y0 = 0;   // top-left corner
  std::int16_t cw = 0, ch = 0;   // cell width and height
  std::int16_t nc = 0, nr = 0;   // columns and rows
  std::int16_t x1 = 0, y1 = 0;   // right edge nc cw + x0, bottom edge nr ch + y0
  std::int32_t dx = 0, dy = 0;   // text offset from a cell's corner
  friend bool operator==(const GridFrame&, const GridFrame&) = default;
};

// The cell's text position: its corner moved by the frame's text offset.
struct GridPoint {
  int x = 0, y = 0;
};
GridPoint CellText(const GridFrame& frame, int column, int row);

// The frames, for the geometry in force.
GridFrame AspectGridFrame();
// The aspect grid on the full presentation page: its top at 0.49 of the
// printed page's height (PrintState.pageHeight).
GridFrame FullPresentationGridFrame();
GridFrame ClosenessGridFrame();
// The summary table below a closeness grid whose bottom edge is
// closenessBottom pixels.
GridFrame SummaryFrame(int closenessBottom);

// The colour of an aspect's glyph, letter or number: for aspects 1..5 by
// the nature (0 HARMONIOUS Aspect Lines, 1 STRESSFUL Aspect Lines, 2
// NEUTRAL Aspects); for aspects 6..16 and other natures `current` stays.
platform::Colour ColourByNature(int aspect, int nature, platform::Colour current);

// The whole GRID picture of aspect mode 1..5 on a canvas of the window's
// client size (or, while printing, the page): titles, the aspect grid with
// its glyphs (and the parallels in modes 1 and 3), the closeness grid and
// the summary. Sets the aspect mode (aspects::SetAspectMode) and fills the
// grid tables first.
void DrawAspectGrid(platform::Canvas& canvas, int mode);

// The aspect grid of mode 1 in FullPresentationGridFrame on the printed
// full presentation page (the canvas is the page, display::PrintState says
// printing with its page size): no title, no closeness grid, no summary,
// and the page is not cleared. aspects::GridMode is on while it draws and
// off afterwards.
void DrawFullPresentationGrid(platform::Canvas& canvas);

// The pieces, for the tables filled and the mode in force.
void DrawAspectCells(platform::Canvas& canvas, const GridFrame& frame);
void DrawClosenessGrid(platform::Canvas& canvas);
void DrawClosenessValues(platform::Canvas& canvas, const GridFrame& frame);
void DrawAspectSummary(platform::Canvas& canvas, const GridFrame& closeness);

}  // namespace display
