// CategoryFiles.h: the twelve category files of stored charts.
//
// Exports the category names (CategoryNames; the files' paths and the
// reading of a chart are in model/StoredCharts.h), the lines of the chart
// list (ChartListLines), and the operations on a category file:
// LoadChartLine (a list entry into the Current chart), SaveChart (the
// Current chart into a file, kept sorted, its place added to the place
// files) and DeleteChart (the chart of a list entry out of a file).
//
// A category file is a text file of chart record lines (ChartLine.h) ending
// in CR LF, kept in ascending order of character codes. A line "^" (after
// trimming) ends the list; it and the lines after it stay at the end of the
// file, and the charts before it are sorted among themselves, so every saved
// chart is listed. A chart's position is its line number (1 = first line).
// Every write replaces the file whole (platform::WriteFileAtomic); a failed
// write is told to the user and leaves the old file. CategoryNames is a
// member of the program state (model::Program.chartfiles, kCategoryCount in
// model/ChartFileState.h).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/ChartLine.h"
#include "model/StoredCharts.h"
#include "model/ProgramState.h"

namespace chartfiles {

// The names used in messages, 1..12 (kCategoryCount), blanks included
// (" Friends").
inline std::array<std::string, kCategoryCount + 1>& CategoryNames =
    model::Program.chartfiles.CategoryNames;

// Fills CategoryNames from the program's built-in list.
void ReadCategoryNames();

// The list of the chart file dialog for a file: empty when the file does not
// exist; else "   *** Select File ***", one list entry for each line before
// the end mark, or "    Sorry no Charts Found " when there is none.
std::vector<std::string> ChartListLines(const std::string& path);

constexpr char kSelectFileLine[] = "   *** Select File ***";
constexpr char kNoChartsLine[] = "    Sorry no Charts Found ";

// Loads the chart of a list entry into the Current chart (name, place,
// BirthFields, UtFields through LocalToUniversal) and clears services::Abandon.
// An empty entry, a missing file or a position outside the list sets
// services::Abandon; a damaged line also says so. Returns true when loaded.
bool LoadChartLine(const std::string& entry, const std::string& path);

// Adds the Current chart's record line to the file (created when missing),
// sorts it, then adds the place (AddPlace). Returns false, after telling
// the user, when the file could not be written.
bool SaveChart(const std::string& path);

// Removes the line at the entry's position. Returns false when nothing was
// removed (no such line, or the write failed and the user was told).
bool DeleteChart(const std::string& entry, const std::string& path);

// Tells the user that a write failed and the old file is unchanged: the
// title, then what + " could not be written:", the reason.
void TellWriteFailed(const std::string& title, const std::string& what,
                     const std::string& error);

// Writes bytes in place of the file at path (its folder made when missing)
// through platform::WriteFileAtomic; when that fails, TellWriteFailed with
// what + " " + path and false.
bool WriteWholeFile(const std::string& path, const std::string& bytes,
                    const std::string& title, const std::string& what);

}  // namespace chartfiles
