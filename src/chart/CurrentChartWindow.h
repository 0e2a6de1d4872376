// CurrentChartWindow.h: the common display of the chart commands.
//
// Exports ShowCurrentChart (calculate the Current chart, then show it) and
// DisplayCurrentChart (show it as it stands): a window of the given kind is
// opened with the title, drawn by the redraw the shell installed for its
// kind, kept as a snapshot, and the toolbar's chart panel refreshed.
#pragma once

#include <string>

namespace chart {

// " " + the Current chart's name: the title of a chart window.
std::string CurrentChartTitle();

// Opens, draws and keeps the window of the Current chart without a new
// calculation; returns its number, 0 (and nothing is drawn) when the window
// limit refuses the window.
int DisplayCurrentChart(int kind, const std::string& title);

// Casts the Current chart, then DisplayCurrentChart with CurrentChartTitle.
void ShowCurrentChart(int kind);

}  // namespace chart
