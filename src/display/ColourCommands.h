// ColourCommands.h: the colour commands of the Misc menu.
//
// Exports the handlers of "&Printer Screen" (505) and "&Default Colour
// Screen" (506), "&Edit Colours" (508, the " Select Item " menu over an
// "Edit Colours" chart window with the standard colour dialog and
// "SA&VE Display"), "&Load Colour Scheme" (510), SwitchToPrinterScheme (the
// printer screen without a redraw, also used by printing) and
// RedrawAfterSchemeChange. A handler returns the command to re-dispatch, if
// any.
#pragma once

#include <optional>

namespace display {

std::optional<int> ColourScreenCommand(int id);
std::optional<int> EditColoursCommand(int id);
std::optional<int> LoadColourSchemeCommand(int id);

// PrinterSchemeFlag := 1, "\data\mono.col" applied, and the contrast line
// styles when its STRESSFUL Aspect Lines colour is black.
void SwitchToPrinterScheme();

// Redraws the newest window by its kind when it is a dynamic window (and
// the free resources allow), with the last display command as the command
// in hand, then clears the last display command.
void RedrawAfterSchemeChange();

}  // namespace display
