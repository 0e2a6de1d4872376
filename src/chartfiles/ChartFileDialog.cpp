// ChartFileDialog.cpp: the chart file dialog in load, save and delete mode,
// and the commands that open it.
//
// Sections: controls; building the dialog; control events; the dialog loop;
// commands. In load and delete mode a change of category, and a deletion,
// close the dialog and build it again so the list shows the file as it now
// stands.
#include "chartfiles/ChartFileDialog.h"

#include <array>

#include "model/ChartRecord.h"
#include "chartfiles/CategoryFiles.h"
#include "chartfiles/UserChart.h"
#include "services/Dialog.h"
#include "chart/CurrentChartWindow.h"
#include "platform/Dialogs.h"
#include "platform/Windows.h"

namespace chartfiles {

namespace {

using platform::ControlKind;

// ---- Controls ----------------------------------------------------------------

enum Control : int {
  kCategoryGroup = 100, kFirstCategory = 101, kLastCategory = 112, kCancel = 113,
  kChartList = 114, kChartsGroup = 115, kLoad = 116, kDelete = 117, kSave = 118,
  kModeText = 119, kUserChart = 120
};

enum class Mode { Load, Save, Delete };

constexpr int kDialogFontHeight = 15;
constexpr std::array<const char*, 13> kCategoryLabels{
    "",          "Family",      "Friends",       "Colleagues",  "Stage - Screen",
    "Art - Literature", "Political", "Scientific", "Sports",   "Religious",
    "Special Dates", "Other Files", "User Specific"};
constexpr std::array<int, 13> kRadioY{0, 30, 50, 70, 90, 110, 130, 150, 170, 190, 210, 235, 255};
constexpr std::array<int, 13> kRadioWidth{0, 165, 170, 180, 180, 175, 175, 180, 175, 175, 175, 175, 185};
constexpr int kSpecialDates = 10;   // its radio button is 25 high, the others 20

// The open dialog, its mode, and what its events decided.
struct DialogRun {
  int dialog = 0;
  Mode mode = Mode::Load;
  bool rebuild = false;
  bool loaded = false;
};

// The dialog whose list FillChartList fills.
int& openDialog = model::Program.chartfiles.OpenDialog;

// ---- Building the dialog -------------------------------------------------------

void Add(int dialog, ControlKind kind, int id, const std::string& text, int style, int x, int y,
         int width, int height) {
  platform::AddControl(dialog, {kind, id, text, style, x, y, width, height});
}

void AddCategoryRadios(int dialog) {
  Add(dialog, ControlKind::Group, kCategoryGroup, "Select File Category", platform::kStyleDisabled, 5, 0,
      205, 295);
  for (int k = 1; k <= kCategoryCount; ++k)
    Add(dialog, ControlKind::Radio, kCategoryGroup + k, kCategoryLabels[k], 0, 20, kRadioY[k],
        kRadioWidth[k], k == kSpecialDates ? 25 : 20);
}

void AddModeControls(int dialog, Mode mode) {
  if (mode == Mode::Save) {
    // Inside the category group, clear of its frame.
    Add(dialog, ControlKind::Radio, kUserChart, "Save as User Chart", 0, 16, 273, 186, 16);
    Add(dialog, ControlKind::Button, kSave, "&Save", 0, 125, 325, 75, 30);
    return;
  }
  Add(dialog, ControlKind::ListBox, kChartList, "", 0, 225, 25, 200, 330);
  Add(dialog, ControlKind::Group, kChartsGroup, "Charts", platform::kStyleDisabled, 215, 0, 220, 355);
  if (mode == Mode::Load) Add(dialog, ControlKind::Button, kLoad, "&Load", 0, 125, 325, 75, 30);
  if (mode == Mode::Delete) Add(dialog, ControlKind::Button, kDelete, "&Delete", 0, 125, 325, 75, 30);
}

int BuildDialog(Mode mode, const std::string& modeText) {
  platform::Size client = platform::MainClientSize();
  bool save = mode == Mode::Save;
  std::string caption = save ? "Save.. " + chart::ChartLabels[chart::kCurrentName] : "Birth Chart Files";
  int dialog = services::BeginDialog(caption, client.width / 2 - (save ? 110 : 222), client.height / 2 - 185,
                                  save ? 220 : 453, 392, kDialogFontHeight);
  AddCategoryRadios(dialog);
  Add(dialog, ControlKind::Button, kCancel, mode == Mode::Delete ? "&Exit" : "&Cancel", 0, 15, 325, 80, 30);
  AddModeControls(dialog, mode);
  Add(dialog, ControlKind::Static, kModeText, modeText, platform::kStyleCentered, 5, 300, 200, 25);
  return dialog;
}

// The list is filled and the category marked before the dialog is shown, so
// it appears whole.
void PrepareDialog(const DialogRun& run) {
  CategoryFilePath = CategoryFile(ChartCategory);
  SelectedLine.clear();
  if (run.mode != Mode::Save) FillChartList(CategoryFilePath);
  platform::SetCheck(run.dialog, kCategoryGroup + ChartCategory, true);
  platform::ShowDialog(run.dialog);
}

// ---- Control events ---------------------------------------------------------------

// The list line selected now; empty when none is, or the first line is.
std::string ListChoice(int dialog) {
  if (platform::ListSelection(dialog, kChartList) <= 0) return "";
  return platform::ControlText(dialog, kChartList);
}

bool IsChartEntry(const std::string& line) { return !line.empty() && line != kNoChartsLine; }

void NothingSelected(const std::string& title) {
  platform::AlertBox(3, title + " :  |No file Selected!", 1, "&OK");
}

std::string CategoryFileText() { return CategoryNames[ChartCategory] + " File"; }

bool PressedLoad(DialogRun& run) {
  std::string entry = ListChoice(run.dialog);
  if (!IsChartEntry(entry)) {
    NothingSelected("Load File");
    return false;
  }
  run.loaded = LoadChartLine(entry, CategoryFilePath);
  return true;
}

bool PressedDelete(DialogRun& run) {
  if (!IsChartEntry(SelectedLine)) {
    NothingSelected("Delete File");
    return false;
  }
  std::string question = "Delete : - " + EntryName(SelectedLine) + "| |From :   " + CategoryFileText();
  if (platform::AlertBox(2, question, 1, "&Delete|&Cancel") == 1) DeleteChart(SelectedLine, CategoryFilePath);
  run.rebuild = true;
  return true;
}

std::string CurrentName() { return chart::ChartLabels[chart::kCurrentName]; }

bool PressedSave() {
  std::string question = "Save File - " + CurrentName() + "| |To:   " + CategoryFileText();
  if (platform::AlertBox(0, question, 1, "&Save|&Cancel") != 1) return false;
  SaveChart(CategoryFilePath);
  return true;
}

bool PressedUserChart(const DialogRun& run) {
  std::string question = "Save File - " + CurrentName() + "| |As Default User File";
  if (platform::AlertBox(0, question, 1, "&Save|&Cancel") == 1) {
    SaveUserChart();
    return true;
  }
  // The radio buttons share one group: mark the category in force again.
  platform::SetCheck(run.dialog, kUserChart, false);
  platform::SetCheck(run.dialog, kCategoryGroup + ChartCategory, true);
  return false;
}

bool ChoseCategory(DialogRun& run, int id) {
  ChartCategory = id - kCategoryGroup;
  CategoryFilePath = CategoryFile(ChartCategory);
  run.rebuild = run.mode != Mode::Save;
  return run.rebuild;
}

// Returns true when the dialog is done (or is to be built again).
bool OnControl(DialogRun& run, const platform::Event& event) {
  int id = event.id;
  if (id >= kFirstCategory && id <= kLastCategory) return ChoseCategory(run, id);
  if (id == kCancel) {
    SelectedLine.clear();
    return true;
  }
  if (id == kChartList && run.mode != Mode::Save) {
    if (!ListChoice(run.dialog).empty()) SelectedLine = ListChoice(run.dialog);
    return false;
  }
  if (id == kLoad && run.mode == Mode::Load) return PressedLoad(run);
  if (id == kDelete && run.mode == Mode::Delete) return PressedDelete(run);
  if (id == kSave && run.mode == Mode::Save) return PressedSave();
  if (id == kUserChart && run.mode == Mode::Save) return PressedUserChart(run);
  return false;
}

// ---- The dialog loop -----------------------------------------------------------------

std::optional<Mode> ModeOf(const std::string& mode) {
  std::string key = mode.substr(0, 2);
  if (key == "Lo") return Mode::Load;
  if (key == "Sa") return Mode::Save;
  if (key == "Ki") return Mode::Delete;
  return std::nullopt;
}

// Builds, shows and runs the dialog once; true when it is to be built again.
bool RunOnce(DialogRun& run, const std::string& modeText) {
  run.dialog = openDialog = BuildDialog(run.mode, modeText);
  run.rebuild = false;
  PrepareDialog(run);
  services::RunDialog(run.dialog, [&run](const platform::Event& event) { return OnControl(run, event); });
  services::EndDialog(run.dialog);
  openDialog = 0;
  return run.rebuild;
}

}  // namespace

void ChartFileDialog(const std::string& mode) {
  std::optional<Mode> chosen = ModeOf(mode);
  if (!chosen) return;
  ReadCategoryNames();
  ChartCategory = 1;
  DialogRun run;
  run.mode = *chosen;
  while (RunOnce(run, mode)) {
  }
  SelectedLine.clear();
  if (run.mode == Mode::Load) services::Abandon = !run.loaded;
}

void FillChartList(const std::string& path) {
  if (openDialog == 0) return;
  platform::ClearList(openDialog, kChartList);
  for (const std::string& line : ChartListLines(path)) platform::AddListItem(openDialog, kChartList, line);
}

// ---- Commands --------------------------------------------------------------------------

std::optional<int> LoadChartFile(int id) {
  ChartFileDialog("Load File..");
  if (!services::Abandon) chart::ShowCurrentChart(id);
  return std::nullopt;
}

std::optional<int> SaveChartFile(int) {
  ChartFileDialog("Save File..");
  return std::nullopt;
}

std::optional<int> DeleteChartFile(int) {
  ChartFileDialog("Kill File..");
  return std::nullopt;
}

}  // namespace chartfiles
