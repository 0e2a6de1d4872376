// CategoryFiles.cpp: the category files: names, paths, the chart list,
// loading, saving and deleting a chart.
//
// Sections: categories; reading and writing a file's lines; the chart list;
// LoadChartLine; SaveChart; DeleteChart.
#include "chartfiles/CategoryFiles.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "model/ChartSlots.h"
#include "model/TypedText.h"
#include "chartfiles/PlaceFiles.h"
#include "model/UniversalTime.h"
#include "services/Dialog.h"
#include "model/ReadField.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

namespace chartfiles {

namespace {

// ---- Categories ------------------------------------------------------------

// The built-in list, split at the commas with the blanks kept: the first
// eight names, then the last four.
constexpr const char* kCategoryLists[] = {
    "Family, Friends,Colleagues,Stage - Screen,Art - Literature ,Political,Scientific,Sports",
    "Religious,Special Dates ,Other Files,User Specific "};

// ---- Writing a file's lines ------------------------------------------------

// Writes the lines, each ending in CR LF, in place of the old file.
bool WriteLines(const std::string& path, const std::vector<std::string>& lines,
                const std::string& title) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return WriteWholeFile(path, bytes, title, "The chart file");
}

// ---- LoadChartLine ---------------------------------------------------------

void TellUnreadable(int position) {
  platform::AlertBox(3, "Load File :  |Chart " + std::to_string(position) +
                            " of this file cannot be read.|It was not loaded.",
                     1, "&OK");
}

// ---- SaveChart ---------------------------------------------------------------

StoredChart CurrentChart() {
  StoredChart stored;
  stored.name = chart::ChartLabels[chart::kCurrentName];
  stored.place = chart::ChartLabels[chart::kCurrentPlace];
  stored.birth = chart::Current.BirthFields;
  return stored;
}

// The charts before the end mark with the new line, sorted by character
// codes; the end mark and what follows it after them, unchanged.
std::vector<std::string> WithLineSorted(std::vector<std::string> lines, const std::string& line) {
  auto mark = lines.begin() + static_cast<std::ptrdiff_t>(ChartLineCount(lines));
  mark = lines.insert(mark, line) + 1;
  std::sort(lines.begin(), mark);
  return lines;
}

}  // namespace

// ---- Categories ------------------------------------------------------------

void ReadCategoryNames() {
  int k = 1;
  for (const char* list : kCategoryLists) {
    std::stringstream names(list);
    for (std::string name; k <= kCategoryCount && std::getline(names, name, ',');)
      CategoryNames[k++] = name;
  }
}

// ---- The chart list ----------------------------------------------------------

std::vector<std::string> ChartListLines(const std::string& path) {
  if (!platform::FileExists(path)) return {};
  std::vector<std::string> lines = ReadChartFileLines(path).value_or(std::vector<std::string>{});
  std::vector<std::string> list{kSelectFileLine};
  std::size_t count = ChartLineCount(lines);
  for (std::size_t i = 0; i < count; ++i) list.push_back(ListEntry(lines[i], static_cast<int>(i + 1)));
  if (count == 0) list.push_back(kNoChartsLine);
  return list;
}

// ---- LoadChartLine -----------------------------------------------------------

bool LoadChartLine(const std::string& entry, const std::string& path) {
  services::Abandon = true;
  if (entry.empty() || !platform::FileExists(path)) return false;
  int position = EntryPosition(entry);
  std::optional<StoredChart> stored = ReadStoredChart(path, position);
  if (!stored) {
    TellUnreadable(position);
    return false;
  }
  LoadStoredChart(*stored);
  services::Abandon = false;
  return true;
}

// ---- SaveChart -----------------------------------------------------------------

// The lock is held from the reading to the renaming, so that charts another
// program saves to the file at the same time are not lost.
bool SaveChart(const std::string& path) {
  {
    platform::MakeDirectories(std::filesystem::path(path).parent_path().string());
    platform::FolderLock lock(path);
    std::optional<std::vector<std::string>> lines = ReadChartFileLines(path);
    if (!lines && platform::FileExists(path)) {
      // Writing now would replace the charts that could not be read.
      TellWriteFailed("Save File :", "The chart file " + path, "it cannot be read");
      return false;
    }
    if (!lines) lines.emplace();
    if (!WriteLines(path, WithLineSorted(*lines, ChartRecordLine(CurrentChart())), "Save File :"))
      return false;
  }
  AddPlace(chart::ChartLabels[chart::kCurrentPlace]);
  return true;
}

// ---- DeleteChart ---------------------------------------------------------------

bool DeleteChart(const std::string& entry, const std::string& path) {
  platform::FolderLock lock(path);
  std::optional<std::vector<std::string>> lines = ReadChartFileLines(path);
  int position = EntryPosition(entry);
  if (!lines || position < 1 || static_cast<std::size_t>(position) > ChartLineCount(*lines))
    return false;
  lines->erase(lines->begin() + (position - 1));
  return WriteLines(path, *lines, "Delete File :");
}

void TellWriteFailed(const std::string& title, const std::string& what,
                     const std::string& error) {
  platform::AlertBox(3, title + "  |" + what + " could not be written:|" + error +
                            "| |The old file is unchanged.",
                     1, "&OK");
}

bool WriteWholeFile(const std::string& path, const std::string& bytes,
                    const std::string& title, const std::string& what) {
  platform::MakeDirectories(std::filesystem::path(path).parent_path().string());
  std::string error;
  if (platform::WriteFileAtomic(path, bytes, &error)) return true;
  TellWriteFailed(title, what + " " + path, error);
  return false;
}

}  // namespace chartfiles
