// ShellCommands.h: the handlers of the commands the shell handles itself.
//
// The window entries and window commands of "&Windows", the toggles of the
// menu bar, the help items and About box, and the chart commands that need
// no subsystem of their own (show again, recall, make resident, house
// system, reset, date format). Each takes its command identifier and
// returns the identifier to re-dispatch, if any.
#pragma once

#include <optional>

namespace app {

std::optional<int> ChooseWindow(int id);
std::optional<int> Quit(int id);
std::optional<int> ToggleMinorAspects(int id);
std::optional<int> ToggleTextMode(int id);
std::optional<int> ToggleOverlayCusps(int id);
std::optional<int> ToggleProgressionFlag(int id);
std::optional<int> ToggleDisplayWheelOnly(int id);
std::optional<int> ToggleEditor(int id);
std::optional<int> ShowHelpTopic(int id);
std::optional<int> ShowAboutBox(int id);
std::optional<int> ShowTutorial(int id);
std::optional<int> ToggleMultipleWindows(int id);
std::optional<int> ToggleToolbar(int id);
std::optional<int> ArrangeIconsCommand(int id);
std::optional<int> CloseAllWindowsCommand(int id);
std::optional<int> ShowCurrentAgain(int id);
std::optional<int> RecallResident(int id);
std::optional<int> RecallUserChart(int id);
std::optional<int> MakeCurrentResidentCommand(int id);
std::optional<int> HouseSystemCommand(int id);
std::optional<int> ResetAllCommand(int id);
std::optional<int> DateFormatCommand(int id);

}  // namespace app
