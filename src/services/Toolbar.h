// Toolbar.h: the toolbar strip (window 1) with its 13 buttons and the chart
// panel that names the Current and Resident charts.
//
// Positions along the strip are in units of 1/640 of its width. The toolbar
// picture is drawn by the program itself at start-up (ToolbarArt). Whether
// the strip is shown, the capture indicator and the pictures kept when the
// strip was created are members of the program state
// (model::Program.windows).
#pragma once

#include <array>
#include <optional>

#include "model/ProgramState.h"
#include "platform/Bitmap.h"

namespace services {

// The left edges of buttons 1..13 (at [0..12]) in 1/640 of the strip width;
// which command a button gives is the command table's (app/CommandTable.h).
constexpr int kToolbarButtonWidthUnits = 23;
constexpr std::array<int, 13> kToolbarButtonLeftUnits{10,  35,  73,  98,  123, 161, 186,
                                                      211, 249, 275, 312, 337, 375};

inline bool& ToolbarShown = model::Program.windows.ToolbarShown;
// Set while the Disk Capture File is open; the panel shows its indicator.
inline bool& CaptureIndicator = model::Program.windows.CaptureIndicator;

// The toolbar picture: 13 buttons on light grey ("BA"), or in black and
// white for a 2-colour display ("bam").
platform::Bitmap ToolbarArt(bool monochrome);

// The program icon "ICON_1": a chart wheel, 64 pixels square.
platform::Bitmap ProgramIconArt();

// Creates the strip at (1, 1) of the main client area and keeps the picture
// of the chart panel's area.
void CreateToolbar();
// The strip's height: 36/480 of the main client height when it was made.
int StripHeight();

// A mouse press in the strip at (x, y) with the left button state: the
// button is flashed and its number 1..13 returned for the shell to
// dispatch its command.
std::optional<int> ToolbarClick(int x, int y, bool leftDown);
// Redraws the chart panel and relabels " &Current chart" (when shown).
void UpdateChartPanel();
// The menu texts of the Resident and User slots: "&Res :" and "&User:"
// followed by the first 25 characters of their names.
void RelabelSlotItems();
// Draws the kept toolbar picture again (a repaint of the strip).
void RepaintToolbar();

}  // namespace services
