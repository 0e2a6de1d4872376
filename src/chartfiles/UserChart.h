// UserChart.h: the User chart file "\charts\user".
//
// Exports SaveUserChart (the Current chart into the file) and LoadUserChart
// (start-up: ReadUserChart of model/StoredCharts.h, then the
// chart cast and shown in the User chart window, made resident, and the
// menu and toolbar names updated). The file holds 16 lines ending in CR LF:
// the name, BirthFields 1..14, the place (ChartLine.h, UserChartText).
#pragma once

#include <string>

#include "model/StoredCharts.h"

namespace chartfiles {

// Writes the User chart file from the Current chart. The User slot and the
// "&User:" menu item keep their values until the next start. Returns false,
// after telling the user, when the write failed (the old file is kept).
bool SaveUserChart();

// Start-up: when the file exists, ReadUserChart; CastChart; the window
// " " + name of kind 777 drawn and kept, PaintSkipCount := 2 when the
// resources allow; MakeCurrentResident and the chart panel refreshed. A
// damaged file is told to the user and nothing is shown; a missing file
// does nothing.
void LoadUserChart();

}  // namespace chartfiles
