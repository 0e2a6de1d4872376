// AspectCommands.h: the ten aspect displays of the "&Aspects" menu.
//
// Exports RunAspectCommand, the handler of commands 137..141 (the grid
// group, text listings in text mode) and 147..151 (the graphic group);
// IsAspectDisplayKind; RedrawAspectDisplay, which the shell calls
// to draw the newest window of such a kind again; and DrawListingPicture,
// the picture of grid and graphic windows: the listing of the mode in force
// in the text windows' fixed-pitch font, each line wrapped to the window.
#pragma once

#include <optional>

namespace aspects {

// Commands 137..141 and 147..151.
std::optional<int> RunAspectCommand(int c);

bool IsAspectDisplayKind(int kind);

// Sets the display of that kind up again and draws window n: from its
// stored lines in text mode for the grid group, else its picture.
void RedrawAspectDisplay(int n, int kind);

// Draws the listing of the mode in force into window n.
void DrawListingPicture(int n);

}  // namespace aspects
