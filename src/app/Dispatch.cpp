// Dispatch.cpp: the command table, the refusals, the closing step and the
// toggles of the menu bar.
//
// Sections: command table; refusals and closing step; window and toggle
// commands; chart commands; DispatchCommand.
#include "model/Modes.h"
#include "app/Dispatch.h"

#include <array>
#include <optional>
#include <string>

#include "aspects/AspectCommands.h"
#include "model/AspectSet.h"
#include "model/ChartRecord.h"
#include "model/ChartSlots.h"
#include "chart/CurrentChartWindow.h"
#include "chart/DataEntryDialog.h"
#include "chart/DstDialogs.h"
#include "chart/MomentCharts.h"
#include "chart/TimeIncrement.h"
#include "chartfiles/ChartFileDialog.h"
#include "display/ChartWindow.h"
#include "display/ColourCommands.h"
#include "derived/Animation.h"
#include "derived/TimeStepping.h"
#include "chart/CastCurrentChart.h"
#include "model/CastState.h"
#include "engine/Houses.h"
#include "services/Dialog.h"
#include "app/GlyphKey.h"
#include "app/SettingsDialogs.h"
#include "app/SetupDialogs.h"
#include "services/Toolbar.h"
#include "services/WindowTable.h"
#include "output/TextWindows.h"
#include "output/CaptureFile.h"
#include "output/Clipboard.h"
#include "output/ReportFile.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Menus.h"
#include "platform/System.h"
#include "platform/Windows.h"

namespace app {

// The shell works on the tables of the model and the window table directly.
using namespace model;
using namespace services;

namespace {

// ---- Command table --------------------------------------------------------

// What a command does to LastDisplayCommand.
enum class Last { Clear, Set, Keep };

// A handler returns the identifier to re-dispatch, if any.
using Handler = std::optional<int> (*)(int id);

struct Command {
  int first, last;          // identifier range
  const char* name;         // the handler's name
  Handler handler;          // null until its subsystem is built
  Last effect;
};

std::optional<int> ChooseWindow(int id);
std::optional<int> Quit(int id);
std::optional<int> ShowCurrentAgain(int id);
std::optional<int> RecallResidentChart(int id);
std::optional<int> RecallUser(int id);
std::optional<int> ToggleMinor(int id);
std::optional<int> ToggleTextMode(int id);
std::optional<int> ToggleOverlayCusps(int id);
std::optional<int> AskMakeResident(int id);
std::optional<int> ToggleProgressionFlag(int id);
std::optional<int> ToggleDisplayWheelOnly(int id);
std::optional<int> ToggleEditor(int id);
std::optional<int> ShowHelpTopic(int id);
std::optional<int> ShowAboutBox(int id);
std::optional<int> ShowTutorial(int id);
std::optional<int> ToggleMultipleWindows(int id);
std::optional<int> ToggleToolbar(int id);
std::optional<int> ArrangeIconsCommand(int id);
std::optional<int> CloseAllCommand(int id);
std::optional<int> ChooseHouseSystem(int id);
std::optional<int> ResetAll(int id);
std::optional<int> ChooseDateFormat(int id);

constexpr std::array<Command, 53> kCommands{{
    {0, 0, "ShowSteppedChart", derived::ShowSteppedChart, Last::Clear},
    {2, 23, "ChooseWindow", ChooseWindow, Last::Clear},
    {101, 101, "LoadChartFile", chartfiles::LoadChartFile, Last::Clear},
    {102, 102, "SaveChartFile", chartfiles::SaveChartFile, Last::Clear},
    {103, 103, "DeleteChartFile", chartfiles::DeleteChartFile, Last::Clear},
    {105, 105, "PrintCurrent", nullptr, Last::Clear},
    {107, 107, "ToggleCaptureFile", output::ToggleCaptureFile, Last::Clear},
    {108, 108, "ShowAsciiFile", output::ShowAsciiFile, Last::Clear},
    {110, 110, "Quit", Quit, Last::Clear},
    {111, 111, "NewChart", chart::NewChart, Last::Clear},
    {112, 112, "NoonGmtChart", chart::NoonGmtChart, Last::Clear},
    {113, 113, "RealTimeChart", chart::RealTimeChart, Last::Clear},
    {115, 115, "ShowPlanetaryData", display::PlanetaryDataCommand, Last::Set},
    {117, 117, "ShowCurrentAgain", ShowCurrentAgain, Last::Keep},
    {118, 118, "RecallResident", RecallResidentChart, Last::Keep},
    {119, 119, "RecallUserChart", RecallUser, Last::Keep},
    {121, 121, "HouseSystemDialog", ChooseHouseSystem, Last::Clear},
    {123, 123, "CharacterProfile", nullptr, Last::Clear},
    {125, 125, "CompatibilityProfile", nullptr, Last::Clear},
    {127, 127, "RotateChart", display::RotateChartCommand, Last::Clear},
    {131, 131, "ToggleMinorAspects", ToggleMinor, Last::Clear},
    {133, 133, "ToggleTextMode", ToggleTextMode, Last::Clear},
    {137, 141, "AspectDisplay", aspects::RunAspectCommand, Last::Set},
    {145, 145, "ToggleOverlayCusps", ToggleOverlayCusps, Last::Keep},
    {147, 151, "AspectDisplay", aspects::RunAspectCommand, Last::Set},
    {155, 155, "MidpointsDialog", nullptr, Last::Keep},
    {157, 157, "ArabicPointsDialog", nullptr, Last::Keep},
    {161, 161, "MakeCurrentResident", AskMakeResident, Last::Clear},
    {163, 166, "ToggleProgressionFlag", ToggleProgressionFlag, Last::Clear},
    {168, 179, "DerivedChart", nullptr, Last::Set},
    {180, 180, "SolarReturns", nullptr, Last::Clear},
    {181, 181, "LunarReturns", nullptr, Last::Clear},
    {191, 191, "SetIncrement", chart::SetIncrementCommand, Last::Keep},
    {193, 194, "StepInTime", derived::StepInTime, Last::Keep},
    {196, 196, "AnimateChart", derived::AnimateChart, Last::Clear},
    {401, 405, "SearchCommand", nullptr, Last::Clear},
    {407, 408, "SearchCommand", nullptr, Last::Clear},
    {410, 410, "SearchCommand", nullptr, Last::Clear},
    {412, 412, "SearchCommand", nullptr, Last::Clear},
    {502, 502, "PlanetarySetup", PlanetarySetup, Last::Clear},
    {503, 503, "ResetAllToDefault", ResetAll, Last::Clear},
    {505, 506, "ColourScreen", display::ColourScreenCommand, Last::Clear},
    {508, 508, "EditColours", display::EditColoursCommand, Last::Clear},
    {510, 510, "LoadColourScheme", display::LoadColourSchemeCommand, Last::Clear},
    {512, 512, "ChangeOrbSettings", ChangeOrbs, Last::Clear},
    {514, 514, "DateFormatDialog", ChooseDateFormat, Last::Clear},
    {516, 516, "CopyToClipboard", output::CopyCurrentWindow, Last::Clear},
    {518, 518, "ToggleDisplayWheelOnly", ToggleDisplayWheelOnly, Last::Clear},
    {522, 522, "UpdateDstDatabase", chart::UpdateDstDatabaseCommand, Last::Clear},
    {601, 602, "ToggleEditor", ToggleEditor, Last::Clear},
    {604, 611, "EditTextFile", nullptr, Last::Clear},
    {221, 237, "ShowHelpTopic", ShowHelpTopic, Last::Keep},
    {240, 240, "ShowGlyphKey", ShowGlyphKey, Last::Set},
}};

// Commands of the table that did not fit above: 242, 244, 70x/71x, 991..995.
constexpr std::array<Command, 7> kMoreCommands{{
    {242, 242, "ShowTutorial", ShowTutorial, Last::Clear},
    {244, 244, "ShowAboutBox", ShowAboutBox, Last::Keep},
    {701, 713, "PointReport", nullptr, Last::Keep},
    {991, 991, "ToggleMultipleWindows", ToggleMultipleWindows, Last::Clear},
    {992, 992, "ToggleToolbar", ToggleToolbar, Last::Clear},
    {994, 994, "ArrangeIcons", ArrangeIconsCommand, Last::Clear},
    {995, 995, "CloseAllWindows", CloseAllCommand, Last::Clear},
}};

const Command* FindCommand(int id) {
  for (const Command& c : kCommands)
    if (id >= c.first && id <= c.last) return &c;
  for (const Command& c : kMoreCommands)
    if (id >= c.first && id <= c.last) return &c;
  return nullptr;
}

// ---- Refusals and closing step --------------------------------------------

bool RefusedWhileMaximized() {
  if (!WindowMaximized) return false;
  platform::Beep();
  platform::AlertBox(3, "The Menu Bar is Not Active if| a Window is Maximized", 1, "OK");
  return true;
}

bool ColourCommand(int id) { return id == 505 || id == 506 || id == 508 || id == 510; }

void ClosingStep() {
  PaintSkipCount = 0;
  if (ToolbarShown) {
    platform::BringToTop(platform::kToolbarWindow);
    UpdateChartPanel();
  } else {
    PaintSkipCount = 1;
  }
  platform::SetBusyCursor(false);
}

// ---- Window and toggle commands -------------------------------------------

std::optional<int> ChooseWindow(int id) {
  if (platform::IsMinimized(id) || platform::IsMaximized(id)) platform::RestoreWindow(id);
  platform::BringToTop(id);
  CurrentWindow = OutputWindow = id;
  PaintSkipCount = 0;
  return std::nullopt;
}

std::optional<int> Quit(int) {
  ShowNotice(Notice::Exit);
  return std::nullopt;
}

void SetCheck(int id, bool on) { platform::CheckMenuItem(id, on); }

std::optional<int> ToggleMinor(int) {
  SetCheck(131, aspects::ToggleMinorAspects() == 1);
  return std::nullopt;
}

// Relabels the grid group for text mode (greyed) or grid mode.
void RelabelGridGroup(bool textMode) {
  if (!platform::MonochromeDisplay()) platform::SetMenuItemText(135, textMode ? "TEXT OPTIONS: " : "GRID ASPECT OPTIONS: ");
  const std::array<std::pair<int, const char*>, 3> items{{
      {137, " &Aspects      Full Orb "}, {139, "     ::             &Extended"}, {140, "  &Compare Charts Full Orb"}}};
  for (const auto& [item, text] : items) {
    platform::SetMenuItemText(item, text);
    platform::EnableMenuItem(item, !textMode);
  }
}

// A whole number 30 < n < 251 becomes CPL; anything else leaves it.
void AskCharactersPerLine() {
  platform::Beep();
  std::string value = std::to_string(CPL);
  InputDialog("Enter CPL", value);
  try {
    std::size_t used = 0;
    int n = std::stoi(value, &used);
    bool whole = value.find_first_not_of(' ', used) == std::string::npos;
    if (whole && n > 30 && n < 251) CPL = static_cast<std::int16_t>(n);
  } catch (const std::exception&) {
  }
}

std::optional<int> ToggleTextMode(int) {
  TextMode = !TextMode;
  if (TextMode) AskCharactersPerLine();
  SetCheck(133, TextMode);
  RelabelGridGroup(TextMode);
  return std::nullopt;
}

std::optional<int> ToggleOverlayCusps(int) {
  OverlayCusps = !OverlayCusps;
  SetCheck(145, OverlayCusps);
  return std::nullopt;
}

std::optional<int> ToggleProgressionFlag(int id) {
  bool* flags[] = {&RealTimeProgression, &ConverseProgression, &DailyAngles, &ProgressedToNatal};
  bool& flag = *flags[id - 163];
  flag = !flag;
  SetCheck(id, flag);
  return std::nullopt;
}

std::optional<int> ToggleDisplayWheelOnly(int) {
  DisplayWheelOnly = !DisplayWheelOnly;
  SetCheck(518, DisplayWheelOnly);
  for (int a = aspects::kMajorAspectCount + 1; a <= aspects::kAspectCount; ++a)
    aspects::ActiveAspects[a] = DisplayWheelOnly ? 0 : 1;
  return std::nullopt;
}

std::optional<int> ToggleEditor(int) {
  UseNotepad = !UseNotepad;
  SetCheck(601, UseNotepad);
  SetCheck(602, !UseNotepad);
  return std::nullopt;
}

constexpr std::array<int, 17> kHelpContexts{1013, 1037, 1027, 0,    1026, 1049, 1004, 1055, 1061,
                                            1044, 1043, 1024, 1072, 0,    1067, 0,    1047};

std::optional<int> ShowHelpTopic(int id) {
  int context = kHelpContexts[id - 221];
  if (context != 0) platform::ShowHelp("kestrel.hlp", context);
  return std::nullopt;
}

std::optional<int> ShowAboutBox(int) {
  platform::AlertBox(4,
                     " Kestrel Astrology For Windows V4.5.02 || Charts, aspects, progressions, searches|"
                     " and interpretive reports for the working astrologer.||"
                     " Place data: GeoNames (geonames.org), CC BY 4.0.| Time zones: the IANA time-zone database.||"
                     " Contact: see the README beside the program.",
                     1, "&OK");
  return std::nullopt;
}

// The Getting Started text in a text window of its own kind.
std::optional<int> ShowTutorial(int id) {
  std::string path = platform::ProgramPath("\\ascii\\help\\tutor.txt");
  if (!platform::FileExists(path)) {
    platform::AlertBox(3, "This File is Missing!", 1, "&OK");
    return std::nullopt;
  }
  int n = OpenWindow(" HELP FILE - Getting Started", id);
  if (n != 0) output::ShowTextFile(path, n, output::TextOrigin::Outside);
  return std::nullopt;
}

std::optional<int> ToggleMultipleWindows(int) {
  if (MultipleWindows) {
    if (AnyContentWindowOpen()) {
      platform::Beep();
      if (platform::AlertBox(1, "This Action will Clear the Desktop", 1, "OK|Abort") == 2) return std::nullopt;
      CloseAllWindows();
    }
    MultipleWindows = false;
    SetCheck(991, false);
    if (InUse[2] == 1) {
      platform::BringToTop(2);
      OutputWindow = 2;
    }
  } else {
    MultipleWindows = true;
    SetCheck(991, true);
  }
  return std::nullopt;
}

std::optional<int> ToggleToolbar(int) {
  if (AnyContentWindowOpen()) {
    platform::Beep();
    if (platform::AlertBox(1, "This Action Will|Clear the Desktop", 1, "Abort|OK") != 2) return std::nullopt;
  }
  CloseAllWindows();
  ToolbarShown = !ToolbarShown;
  if (ToolbarShown) {
    NewestWindow = 0;
    ToolbarHeight = StripHeight();
  } else {
    ToolbarHeight = 0;
  }
  platform::ShowWindow(platform::kToolbarWindow, ToolbarShown);
  SetCheck(992, ToolbarShown);
  return std::nullopt;
}

std::optional<int> ArrangeIconsCommand(int) {
  platform::ArrangeIcons();
  return std::nullopt;
}

std::optional<int> CloseAllCommand(int) {
  if (AnyContentWindowOpen()) {
    if (platform::AlertBox(2, " Close All Active Windows ", 1, " Yes| No") == 1) CloseAllWindows();
  } else {
    platform::Beep();
    platform::AlertBox(1, "No Active Windows!", 1, "OK");
  }
  return std::nullopt;
}

// ---- Chart commands --------------------------------------------------------

std::optional<int> ShowCurrentAgain(int id) {
  chart::DisplayCurrentChart(id, chart::CurrentChartTitle());
  return std::nullopt;
}

std::optional<int> RecallResidentChart(int id) {
  chart::RecallResident();
  chart::ShowCurrentChart(id);
  return std::nullopt;
}

std::optional<int> RecallUser(int id) {
  chart::RecallUserChart();
  chart::ShowCurrentChart(id);
  return std::nullopt;
}

std::optional<int> AskMakeResident(int) {
  const std::string& name = chart::ChartLabels[chart::kCurrentName];
  if (platform::AlertBox(2, " Make " + name + " Resident ", 1, "Yes|No") == 1) {
    chart::MakeCurrentResident();
    UpdateChartPanel();
  }
  return std::nullopt;
}

// Unless cancelled, the chart is cast again and shown with the system's name.
std::optional<int> ChooseHouseSystem(int id) {
  if (!HouseSystemDialog()) return std::nullopt;
  chart::CastChart();
  chart::DisplayCurrentChart(id, chart::CurrentChartTitle() + " " + engine::HouseSystemName(model::Cast.HouseSystem) + " Cusps");
  return std::nullopt;
}

std::optional<int> ResetAll(int) {
  ResetAllToDefault();
  return std::nullopt;
}

std::optional<int> ChooseDateFormat(int) {
  DateFormatDialog();
  return std::nullopt;
}

void ApplyLastEffect(const Command& command, int id) {
  if (command.effect == Last::Clear) LastDisplayCommand = 0;
  if (command.effect == Last::Set) LastDisplayCommand = static_cast<std::int16_t>(id);
}

}  // namespace

std::string HandlerName(int id) {
  const Command* command = FindCommand(id);
  return command ? command->name : "";
}

// ---- DispatchCommand -------------------------------------------------------

void DispatchCommand(int id) {
  CurrentCommand = static_cast<std::int16_t>(id);
  model::Cast.ChartKind = 1;
  if (RefusedWhileMaximized()) return;
  for (;;) {
    CurrentCommand = static_cast<std::int16_t>(id);
    model::Cast.PlanetMask.fill(1);
    if (platform::MonochromeDisplay() && ColourCommand(id)) {
      platform::Beep();
      return;
    }
    ProgressionCommand = id >= 167 && id <= 179;
    const Command* command = FindCommand(id);
    std::optional<int> redispatch;
    if (command && command->handler) redispatch = command->handler(id);
    if (command) ApplyLastEffect(*command, id);
    if (!redispatch.has_value()) break;
    id = redispatch.value();
  }
  ClosingStep();
}

}  // namespace app
