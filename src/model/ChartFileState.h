// ChartFileState.h: the state of the chart files subsystem, with its
// start-up values.
//
// Exports kCategoryCount and ChartFileTables (model::Program.chartfiles):
// the category names (named in chartfiles/CategoryFiles.h, empty until the
// chart file dialog first reads them) and the state of the chart file
// dialog (chartfiles/ChartFileDialog.h). Data types only.
#pragma once

#include <array>
#include <string>

namespace chartfiles {

constexpr int kCategoryCount = 12;

struct ChartFileTables {
  // The category names 1..12 (chartfiles/CategoryFiles.h).
  std::array<std::string, kCategoryCount + 1> CategoryNames;

  // The chart file dialog (chartfiles/ChartFileDialog.h): the category in
  // force, its file's host path, the list line chosen, and the dialog whose
  // list FillChartList fills (0 while none is open).
  int ChartCategory = 1;
  std::string CategoryFilePath;
  std::string SelectedLine;
  int OpenDialog = 0;

  bool operator==(const ChartFileTables&) const = default;
};

}  // namespace chartfiles
