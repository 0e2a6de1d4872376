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

constexpr std::array<const char*, kCategoryCount + 1> kCategoryFileNames{
    "",           "\\family",      "\\friends",     "\\colleag.ues", "\\entertai.n",
    "\\art_lit",  "\\politica.l",  "\\scientif.ic", "\\sports",      "\\religiou.s",
    "\\dates",    "\\others",      "\\specific"};

// ---- Reading and writing a file's lines ------------------------------------

bool IsEndMark(const std::string& line) { return chart::TrimBlanks(line) == "^"; }

// Every line of the file, CR LF removed; nothing when it cannot be read.
std::optional<std::vector<std::string>> ReadLines(const std::string& path) {
  std::optional<model::FieldInput> in = model::OpenFieldInput(path);
  if (!in) return std::nullopt;
  std::vector<std::string> lines;
  while (std::optional<std::string> line = model::ReadLine(*in)) lines.push_back(*line);
  return lines;
}

// The index of the end mark, or the number of lines when there is none.
std::size_t ChartLineCount(const std::vector<std::string>& lines) {
  auto mark = std::find_if(lines.begin(), lines.end(), IsEndMark);
  return static_cast<std::size_t>(mark - lines.begin());
}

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

std::string CategoryFile(int category) {
  return platform::ProgramPath(std::string("\\charts") + kCategoryFileNames[category]);
}

std::optional<int> CategoryByText(const std::string& text) {
  std::string wanted = chart::ToCapitals(text);
  for (int k = 1; k <= kCategoryCount; ++k) {
    std::string file = chart::ToCapitals(kCategoryFileNames[k]);
    if (wanted == std::to_string(k) || wanted == file || "\\" + wanted == file) return k;
  }
  return std::nullopt;
}

// ---- The chart list ----------------------------------------------------------

std::vector<std::string> ChartListLines(const std::string& path) {
  if (!platform::FileExists(path)) return {};
  std::vector<std::string> lines = ReadLines(path).value_or(std::vector<std::string>{});
  std::vector<std::string> list{kSelectFileLine};
  std::size_t count = ChartLineCount(lines);
  for (std::size_t i = 0; i < count; ++i) list.push_back(ListEntry(lines[i], static_cast<int>(i + 1)));
  if (count == 0) list.push_back(kNoChartsLine);
  return list;
}

// ---- LoadChartLine -----------------------------------------------------------

std::optional<StoredChart> ReadStoredChart(const std::string& path, int position) {
  std::optional<std::vector<std::string>> lines = ReadLines(path);
  if (!lines || position < 1 || static_cast<std::size_t>(position) > ChartLineCount(*lines))
    return std::nullopt;
  return ParseChartRecordLine((*lines)[static_cast<std::size_t>(position) - 1]);
}

void LoadStoredChart(const StoredChart& stored) {
  chart::ChartLabels[chart::kCurrentName] = stored.name;
  chart::ChartLabels[chart::kCurrentPlace] = stored.place;
  for (int i = 1; i <= 14; ++i) chart::Current.BirthFields[i] = stored.birth[i];
  chart::CopyBirthToUt(0, 14);
  chart::LocalToUniversal();
}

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

bool SaveChart(const std::string& path) {
  std::optional<std::vector<std::string>> lines = ReadLines(path);
  if (!lines && platform::FileExists(path)) {
    // Writing now would replace the charts that could not be read.
    TellWriteFailed("Save File :", "The chart file " + path, "it cannot be read");
    return false;
  }
  if (!lines) lines.emplace();
  if (!WriteLines(path, WithLineSorted(*lines, ChartRecordLine(CurrentChart())), "Save File :"))
    return false;
  AddPlace(chart::ChartLabels[chart::kCurrentPlace]);
  return true;
}

// ---- DeleteChart ---------------------------------------------------------------

bool DeleteChart(const std::string& entry, const std::string& path) {
  std::optional<std::vector<std::string>> lines = ReadLines(path);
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
