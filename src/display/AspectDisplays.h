// AspectDisplays.h: the pictures of the GRID and GRAPHIC windows.
//
// Exports RedrawAspectDisplay, which the shell calls to draw the newest
// window of an aspect display kind (commands 137..141 and 147..151) again
// from the charts in force. The commands themselves open their windows in
// the aspect subsystem (aspects/AspectCommands.h); the pictures are drawn
// here, beside the wheel they share their geometry with.
#pragma once

namespace display {

// Sets the aspect mode of the kind up again and draws window n: a grid
// kind's stored lines in text mode, else its aspect grid; a graphic kind's
// graphic aspects picture.
void RedrawAspectDisplay(int n, int kind);

}  // namespace display
