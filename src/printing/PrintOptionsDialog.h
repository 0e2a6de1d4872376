// PrintOptionsDialog.h: the options of a dynamic print.
//
// Exports PrintOptionsDialog, the modal "Print Options" dialog: " Top Active
// Window" or " Full Presentation Chart" (each unchecks the other), "Suppress
// Hard Fill", and the resolution 100%, 75%, 50% or 35%.
#pragma once

namespace printing {

// On opening: FullPresentation off, PrintResolution 1.0, "100%" and " Top
// Active Window" checked, "Suppress Hard Fill" as SuppressHardFill; a
// resolution button sets PrintResolution at once. "&OK" stores the boxes in
// SuppressHardFill and FullPresentation and returns true; "&Cancel" (or
// closing it) sets services::Abandon and returns false.
bool PrintOptionsDialog();

}  // namespace printing
