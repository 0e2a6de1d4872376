// CentredDialog.h: the placement shared by the input dialogs of this
// subsystem.
//
// Exports BeginCentredDialog: a dialog of the given size, centred on the
// main window's client area (which fills the screen while the program runs
// maximised), never placed above or left of its top-left corner.
#pragma once

#include <string>

#include "services/Dialog.h"

namespace chart {

// services::BeginDialog at the centred position, with the program's dialog
// font; fontName overrides the face (the increment dialog uses "Times").
int BeginCentredDialog(const std::string& caption, int width, int height,
                       const std::string& fontName = "");

}  // namespace chart
