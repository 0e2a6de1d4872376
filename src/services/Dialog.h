// Dialog.h: the mechanics shared by every dialog of the program.
//
// Exports DialogFontName (chosen at start-up from the screen width), the
// modal dialog loop RunDialog, and InputDialog, the one-field input dialog.
// DialogFontName and Abandon are members of the program state
// (model::Program.windows).
#pragma once

#include <functional>
#include <string>

#include "model/ProgramState.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"

namespace services {

// "SYSTEM" on screens wider than 645 pixels.
inline std::string& DialogFontName = model::Program.windows.DialogFontName;
constexpr int kDialogFontHeight = 13;

// Set by a Cancel button; the command handlers test it.
inline bool& Abandon = model::Program.windows.Abandon;

// Creates a dialog with the dialog font at (x, y) of the main client area.
int BeginDialog(const std::string& caption, int x, int y, int width, int height,
                int fontHeight = kDialogFontHeight);

// Runs the modal loop of a shown dialog: every event is waited for; close
// requests, paints and control events also go to the program's event
// handler so other windows keep repainting. Each control event of this
// dialog goes to onControl, which returns true when the dialog is done.
// A close request on the dialog itself ends it as abandoned.
void RunDialog(int dialog, const std::function<bool(const platform::Event&)>& onControl);

// Closes the dialog and clears DialogActive.
void EndDialog(int dialog);

// The one-field input dialog: edit field 100 with value, "&OK" 101. Enter or
// OK copy the field into value. There is no cancel.
void InputDialog(const std::string& caption, std::string& value);

}  // namespace services
