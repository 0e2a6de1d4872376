// StoredCharts.h: reading the stored charts, without windows.
//
// Exports the category files' host paths and names on the command line
// (CategoryFile, CategoryByText), their lines (ReadChartFileLines, with the
// end mark "^" found by ChartLineCount), the chart at a position
// (ReadStoredChart) and its loading into the Current chart
// (LoadStoredChart), and the User chart file (UserChartFile, ReadUserChart).
// The chart file dialog, saving and deleting are the chart files
// subsystem's (chartfiles/); the command line reads charts through this
// file alone. Formats: model/ChartLine.h.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/ChartLine.h"
#include "model/ChartFileState.h"

namespace chartfiles {

// The host path of a category's file: "\charts" + its file name
// ("\family", "\friends", "\colleag.ues", ...). category is 1..12.
std::string CategoryFile(int category);

// The category a command-line text names: its number "1".."12" or its file
// name with or without the backslash, letter case ignored ("family",
// "\colleag.ues"); nothing for any other text.
std::optional<int> CategoryByText(const std::string& text);

// Every line of a file, CR LF removed; nothing when it cannot be read.
std::optional<std::vector<std::string>> ReadChartFileLines(const std::string& path);

// The index of the end mark "^" (after trimming), or the number of lines
// when there is none: the number of charts listed.
std::size_t ChartLineCount(const std::vector<std::string>& lines);

// The chart at a position (1-based) of a file; nothing when the file is
// missing, the position lies outside the list or the line is damaged.
std::optional<StoredChart> ReadStoredChart(const std::string& path, int position);

// A stored chart into the Current chart: name, place, BirthFields 1..14,
// UtFields 0..14 from them truncated, then LocalToUniversal.
void LoadStoredChart(const StoredChart& stored);

// The host path of the User chart file.
std::string UserChartFile();

// What ReadUserChart found.
enum class UserChartRead { Loaded, Missing, Damaged };

// Reads the file into ChartLabels columns 1, 4 (name) and 5, 6, 7 (place),
// BirthFields 1..14 of the Current chart and the User slot and UtFields
// 1..14 (truncated), relabels "&User:" and runs LocalToUniversal. Fields
// the file does not reach keep their values; a number read as the file's
// very last field is not stored. A file without a name, or with a field
// that is not a number or out of its range (BirthFieldInRange), changes
// nothing: Damaged, with the message in
// problem when given.
UserChartRead ReadUserChart(std::string* problem = nullptr);

}  // namespace chartfiles
