// ShellCommands.cpp: the commands the shell handles itself.
//
// Sections: window and toggle commands; help; chart commands. Each handler
// takes its command identifier and returns the identifier to re-dispatch,
// if any; the command table (CommandTable.cpp) names them.
#include "app/ShellCommands.h"

#include <array>
#include <exception>
#include <string>
#include <utility>

#include "app/SettingsDialogs.h"
#include "chart/CurrentChartWindow.h"
#include "model/CastCurrentChart.h"
#include "engine/Houses.h"
#include "model/AspectSet.h"
#include "model/CastState.h"
#include "model/ChartRecord.h"
#include "model/ChartSlots.h"
#include "model/Modes.h"
#include "output/TextWindows.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Menus.h"
#include "platform/System.h"
#include "platform/Windows.h"
#include "services/Dialog.h"
#include "services/Toolbar.h"
#include "services/WindowTable.h"

namespace app {

using namespace model;
using namespace services;

namespace {

void SetCheck(int id, bool on) { platform::CheckMenuItem(id, on); }

// Relabels the grid group for text mode (greyed) or grid mode.
void RelabelGridGroup(bool textMode) {
  // On a monochrome display the heading item 135 keeps its text, while the three entries below are
  // relabelled on either kind of display.
  if (!platform::MonochromeDisplay()) platform::SetMenuItemText(135, textMode ? "TEXT OPTIONS: " : "GRID ASPECT OPTIONS: ");
  const std::array<std::pair<int, const char*>, 3> items{{
      {137, " &Aspects      Full Orb "}, {139, "     ::             &Extended"}, {140, "  &Compare Charts Full Orb"}}};
  for (const auto& [item, text] : items) {
    platform::SetMenuItemText(item, text);
    // The texts of these entries are the same in both modes, so the real change is here: they are
    // greyed in text mode and enabled again when grid mode returns.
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
    // stoi throws when the text does not start with a number, as an empty entry does not, and when
    // the number is too large for an int. The handler below swallows both, so CPL keeps its value.
    int n = std::stoi(value, &used);
    // Blanks after the number are accepted, anything else is refused: "80 " gives 80, while "80x"
    // and "80.5" leave CPL as it was.
    bool whole = value.find_first_not_of(' ', used) == std::string::npos;
    if (whole && n > 30 && n < 251) CPL = static_cast<std::int16_t>(n);
  } catch (const std::exception&) {
  }
}

// The help contexts of the items 221..237 (0: a separator).
constexpr std::array<int, 17> kHelpContexts{1013, 1037, 1027, 0,    1026, 1049, 1004, 1055, 1061,
                                            1044, 1043, 1024, 1072, 0,    1067, 0,    1047};

}  // namespace

// ---- Window and toggle commands ----------------------------------------------

std::optional<int> ChooseWindow(int id) {
  // The command identifier of a window entry is the window number itself. A maximized window goes
  // back to its normal size here too, not just a minimized one.
  if (platform::IsMinimized(id) || platform::IsMaximized(id)) platform::RestoreWindow(id);
  platform::BringToTop(id);
  CurrentWindow = OutputWindow = id;
  // HandlePaint in Startup.cpp draws nothing while this count is above zero. Clearing it lets the
  // next paint of the chosen window through.
  PaintSkipCount = 0;
  return std::nullopt;
}

std::optional<int> Quit(int) {
  ShowNotice(Notice::Exit);
  return std::nullopt;
}

std::optional<int> ToggleMinorAspects(int) {
  SetCheck(131, aspects::ToggleMinorAspects() == 1);
  return std::nullopt;
}

std::optional<int> ToggleTextMode(int) {
  TextMode = !TextMode;
  // TextMode is already flipped, so the line width is asked for on the way in and not on the way
  // out. A refused number does not cancel the mode.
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
  // The order of the array has to match the identifiers 163..166: 163 is RealTimeProgression, 165
  // is DailyAngles. An identifier outside that range would index past the array, so a new toggle
  // needs its place here as well as in the command table.
  bool& flag = *flags[id - 163];
  flag = !flag;
  SetCheck(id, flag);
  return std::nullopt;
}

std::optional<int> ToggleDisplayWheelOnly(int) {
  DisplayWheelOnly = !DisplayWheelOnly;
  SetCheck(518, DisplayWheelOnly);
  // The aspects numbered above the major ones go off together when the wheel-only display comes
  // on, and on together when it ends. Switches set one by one before are not remembered.
  for (int a = aspects::kMajorAspectCount + 1; a <= aspects::kAspectCount; ++a)
    aspects::ActiveAspects[a] = DisplayWheelOnly ? 0 : 1;
  return std::nullopt;
}

std::optional<int> ToggleEditor(int) {
  UseNotepad = !UseNotepad;
  // Items 601 and 602 work as a pair of which one is checked. BuildFrame checks 601 at start-up,
  // so a new item or default has to be kept in step there.
  SetCheck(601, UseNotepad);
  SetCheck(602, !UseNotepad);
  return std::nullopt;
}

// ---- Help -------------------------------------------------------------------

std::optional<int> ShowHelpTopic(int id) {
  // The array has one slot for each identifier 221..237, and any other would read outside it.
  // Identifier 222 gives slot 1 and context 1037; 224 gives slot 3, a separator, and opens
  // nothing.
  int context = kHelpContexts[id - 221];
  if (context != 0) platform::ShowHelp("kestrel.hlp", context);
  return std::nullopt;
}

std::optional<int> ShowAboutBox(int) {
  platform::AlertBox(4,
                     " Kestrel Astrology For Windows V4.5.02 || Charts, aspects, progressions, searches|"
                     " and interpretive reports for the working astrologer.||"
                     " Place data: GeoNames (geonames.org), CC BY 4.0.| Time zones: the IANA time-zone database;|"
                     " zones of places: timezone-boundary-builder,| OpenStreetMap contributors, ODbL.||"
                     " Licence: GNU General Public License, version 3 or later.|"
                     " Contact: see the README beside the program.",
                     1, "&OK");
  return std::nullopt;
}

// The Getting Started text in a text window of its own kind.
std::optional<int> ShowTutorial(int id) {
  std::string path = platform::ProgramPath("\\ascii\\help\\tutor.txt");
  // Tested before a window is opened, so a missing file leaves no empty window behind.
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
      // AlertBox answers with the number of the chosen button, counted from 1, so 2 is "Abort"
      // here. The return comes before any change, and the mode and its menu check stay as they
      // were.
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
    // The buttons stand in the opposite order to those of ToggleMultipleWindows: 2 is "OK" here,
    // and any other answer leaves the desktop and the toolbar alone. Reordering the button text
    // means changing this test as well.
    if (platform::AlertBox(1, "This Action Will|Clear the Desktop", 1, "Abort|OK") != 2) return std::nullopt;
  }
  CloseAllWindows();
  ToolbarShown = !ToolbarShown;
  if (ToolbarShown) {
    NewestWindow = 0;
    ToolbarHeight = StripHeight();
  } else {
    // A hidden toolbar takes up no height. The value is set before the toolbar window itself is
    // shown or hidden below.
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

std::optional<int> CloseAllWindowsCommand(int) {
  if (AnyContentWindowOpen()) {
    if (platform::AlertBox(2, " Close All Active Windows ", 1, " Yes| No") == 1) CloseAllWindows();
  } else {
    platform::Beep();
    platform::AlertBox(1, "No Active Windows!", 1, "OK");
  }
  return std::nullopt;
}

// ---- Chart commands -----------------------------------------------------------

std::optional<int> ShowCurrentAgain(int id) {
  chart::DisplayCurrentChart(id, chart::CurrentChartTitle());
  return std::nullopt;
}

std::optional<int> RecallResident(int id) {
  chart::RecallResident();
  chart::ShowCurrentChart(id);
  return std::nullopt;
}

std::optional<int> RecallUserChart(int id) {
  chart::RecallUserChart();
  chart::ShowCurrentChart(id);
  return std::nullopt;
}

std::optional<int> MakeCurrentResidentCommand(int) {
  const std::string& name = chart::ChartLabels[chart::kCurrentName];
  if (platform::AlertBox(2, " Make " + name + " Resident ", 1, "Yes|No") == 1) {
    // The menu items and the chart panel are refreshed after the slot has changed; done earlier,
    // they would still show the chart that was resident before.
    chart::MakeCurrentResident();
    RelabelSlotItems();
    UpdateChartPanel();
  }
  return std::nullopt;
}

// Unless cancelled, the chart is cast again and shown with the system's name.
// When no window can be opened for it nothing changes: the house system in
// force before comes back and the chart is cast with it again.
std::optional<int> HouseSystemCommand(int id) {
  // Read before the dialog runs, because an accepted choice is already in Cast.HouseSystem when
  // the dialog returns.
  const int before = model::Cast.HouseSystem;
  if (!HouseSystemDialog()) return std::nullopt;
  chart::CastChart();
  const int shown = chart::DisplayCurrentChart(
      id, chart::CurrentChartTitle() + " " + engine::HouseSystemName(model::Cast.HouseSystem) + " Cusps");
  if (shown == 0) {
    // Putting the number back is not enough: the chart has already been cast with the refused
    // system, so it is cast again to make the cusps agree with the setting.
    model::Cast.HouseSystem = before;
    chart::CastChart();
  }
  return std::nullopt;
}

std::optional<int> ResetAllCommand(int) {
  ResetAllToDefault();
  return std::nullopt;
}

std::optional<int> DateFormatCommand(int) {
  DateFormatDialog();
  return std::nullopt;
}

}  // namespace app
