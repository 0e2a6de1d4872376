// Menus.h: the menu bar's tables and its construction.
//
// The ten popups are read from the command table (app/CommandTable.h): each
// lists its rows' identifiers and labels in table order. The window entries
// of "&Windows" are added by the window table as windows open.
#pragma once

#include <vector>

#include "platform/Menus.h"

namespace app {

// The ten popups as the bar shows them; Misc in its 2-colour variant when
// monochrome is true.
std::vector<platform::Popup> MenuBarTables(bool monochrome);

// Builds the bar, attaches it to the main window and puts the initial check
// marks ("S&how Toolbar", "Use &Notepad"; "M&ultiple Windows" is set by the
// window limit check).
void BuildMenuBar();

}  // namespace app
