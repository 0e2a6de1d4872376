// UserChart.h: the User chart file "\charts\user".
//
// Exports SaveUserChart (the Current chart into the file), ReadUserChart
// (the file into the Current chart and the User slot, no windows; the
// command line uses it) and LoadUserChart (start-up: ReadUserChart, then the
// chart cast and shown in the User chart window, made resident, and the
// menu and toolbar names updated). The file holds 16 lines ending in CR LF:
// the name, BirthFields 1..14, the place (ChartLine.h, UserChartText).
#pragma once

#include <string>

namespace chartfiles {

// The host path of the User chart file.
std::string UserChartFile();

// Writes the User chart file from the Current chart. The User slot and the
// "&User:" menu item keep their values until the next start. Returns false,
// after telling the user, when the write failed (the old file is kept).
bool SaveUserChart();

// What ReadUserChart found.
enum class UserChartRead { Loaded, Missing, Damaged };

// Reads the file into ChartLabels columns 1, 4 (name) and 5, 6, 7 (place),
// BirthFields 1..14 of the Current chart and the User slot and UtFields
// 1..14 (truncated), relabels "&User:" and runs LocalToUniversal. Fields
// the file does not reach keep their values; a number read as the file's
// very last field is not stored. A file without a name, or with a field
// that is not a number, changes nothing: Damaged, with the message in
// problem when given.
UserChartRead ReadUserChart(std::string* problem = nullptr);

// Start-up: when the file exists, ReadUserChart; CastChart; the window
// " " + name of kind 777 drawn and kept, PaintSkipCount := 2 when the
// resources allow; MakeCurrentResident and the chart panel refreshed. A
// damaged file is told to the user and nothing is shown; a missing file
// does nothing.
void LoadUserChart();

}  // namespace chartfiles
