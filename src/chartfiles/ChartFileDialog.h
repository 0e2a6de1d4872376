// ChartFileDialog.h: the chart file dialog and the File menu's "&Load File",
// "&Save File" and "&Delete File".
//
// Exports the dialog state (ChartCategory, CategoryFilePath, SelectedLine),
// ChartFileDialog in its three modes, FillChartList, and the handlers of
// commands 101, 102 and 103 for the dispatcher. Coordinates are dialog
// units of the platform layer, relative to the main window's client area.
// The dialog state is a member of the program state
// (model::Program.chartfiles).
#pragma once

#include <optional>
#include <string>

#include "model/ProgramState.h"

namespace chartfiles {

// The category in force (1..12), its file's host path, and the list line
// chosen in the dialog now open (empty when none).
inline int& ChartCategory = model::Program.chartfiles.ChartCategory;
inline std::string& CategoryFilePath = model::Program.chartfiles.CategoryFilePath;
inline std::string& SelectedLine = model::Program.chartfiles.SelectedLine;

// mode "Load File..", "Save File.." or "Kill File.." (its first two
// characters select the mode). Load mode ends with services::Abandon cleared
// when a chart was loaded into the Current chart, set otherwise; save and
// delete mode change only files. Another mode text does nothing.
void ChartFileDialog(const std::string& mode);

// Fills the list of the chart file dialog now open from a category file
// (ChartListLines).
void FillChartList(const std::string& path);

// Command 101: the dialog in load mode, then the loaded chart cast and
// shown unless abandoned. Commands 102 and 103: save and delete mode.
std::optional<int> LoadChartFile(int id);
std::optional<int> SaveChartFile(int id);
std::optional<int> DeleteChartFile(int id);

}  // namespace chartfiles
