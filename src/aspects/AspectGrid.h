// AspectGrid.h: the tables of the aspect grid and their filling.
//
// Exports AspectGrid, OrbGrid and ApplyingGrid, indexed [row point][column
// point] with points 1..14 (the Current chart's points are the rows, the
// Current chart's or, in the compare modes 2 and 4, the Resident chart's
// the columns), and FillAspectGrid. The grid's picture is drawn by the
// chart display (display/AspectGridPicture.h), which needs the wheel's
// geometry and texts; the tables and their rule live here with the aspect
// test they come from. The tables are members of the program state
// (model::Program.aspects, types in model/AspectState.h).
#pragma once

#include "model/ProgramState.h"

namespace aspects {

// The AspectIndex found for the pair, 0 for none.
inline AspectGridTable& AspectGrid = model::Program.aspects.AspectGrid;
// The pair's orb distance in degrees; -1 for no entry (no aspect, or one
// beyond 1 degree in the one-degree modes 2 and 3).
inline OrbGridTable& OrbGrid = model::Program.aspects.OrbGrid;
// 1 where the aspect is applying, else 0.
inline AspectGridTable& ApplyingGrid = model::Program.aspects.ApplyingGrid;

// Whether column point j of row i is a cell of the grid in mode 1..5:
// above the diagonal in modes 1 and 3, every cell in the compare modes 2
// and 4, every cell but the diagonal in mode 5.
bool IsGridCell(int mode, int i, int j);

// Runs the aspect test for every cell of the grid in mode 1..5 with the
// orbs and switches in force: every row point 1..14 whose ActivePlanets
// switch is 1, every column point whose AspectedPlanets switch is 1. Fills
// the three tables and AspectCounts (pairs of planets 1..10 only; in mode
// 5, where each pair is met in both orders, every count is halved,
// dropping the remainder).
void FillAspectGrid(int mode);

}  // namespace aspects
