// OrbTables.h: the orb tables of the aspect test.
//
// DefaultOrbs[0] is the saved date-format flag (1 month first), 1..16 the
// saved orb of each aspect in degrees; CurrentOrbs[1..16] are the orbs in
// force. Pure data, so the chart calculation can restore the orbs without
// depending on the aspect subsystem's windows.
#pragma once

#include <array>

namespace aspects {

using OrbTable = std::array<double, 17>;  // index 0..16 (AspectIndex)

extern OrbTable DefaultOrbs;
extern OrbTable CurrentOrbs;

// CurrentOrbs 1..16 := DefaultOrbs 1..16.
void RestoreCurrentOrbs();

}  // namespace aspects
