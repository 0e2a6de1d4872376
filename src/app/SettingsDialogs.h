// SettingsDialogs.h: the dialogs of the saved settings.
//
// Exports HouseSystemDialog ("House Cusp Systems", with "&Save as Default"
// writing "\dat2\hs.dat"), DateFormatDialog ("Date Format") and
// ResetAllToDefault (" &Reset all to Default").
#pragma once

namespace app {

// Returns true when a house system was accepted (the caller recalculates);
// false when the dialog was cancelled (Abandon is then set).
bool HouseSystemDialog();

void DateFormatDialog();

// Reads the orb settings again; the date format in force, the house system,
// the toggles and the window mode stay as they are.
void ResetAllToDefault();

}  // namespace app
