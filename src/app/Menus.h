// Menus.h: the menu bar's tables and its construction.
//
// Each popup is a list of item texts in menu order; an item's identifier is
// the popup's first identifier plus its position (separators count). The
// Windows menu and the two Misc variants are built here too.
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
