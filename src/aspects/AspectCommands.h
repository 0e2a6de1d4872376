// AspectCommands.h: the ten aspect displays of the "&Aspects" menu.
//
// Exports RunAspectCommand, the handler of commands 137..141 (the grid
// group, text listings in text mode) and 147..151 (the graphic group);
// and IsAspectDisplayKind. The pictures of the windows are the chart
// display's (display/AspectDisplays.h).
#pragma once

#include <optional>

namespace aspects {

// Commands 137..141 and 147..151.
std::optional<int> RunAspectCommand(int c);

bool IsAspectDisplayKind(int kind);

}  // namespace aspects
