// OrbTables.h: the orb tables of the aspect test.
//
// DefaultOrbs[0] is the saved date-format flag (1 month first), 1..16 the
// saved orb of each aspect in degrees; CurrentOrbs[1..16] are the orbs in
// force. Both are members of the program state (model::Program.aspects,
// OrbTable in model/AspectState.h), all 0 until start-up loads the orb
// settings file. Pure data, so the chart calculation can restore the orbs
// without depending on the aspect subsystem's windows.
#pragma once

#include "model/ProgramState.h"

namespace aspects {

inline OrbTable& DefaultOrbs = model::Program.aspects.DefaultOrbs;
inline OrbTable& CurrentOrbs = model::Program.aspects.CurrentOrbs;

// CurrentOrbs 1..16 := DefaultOrbs 1..16.
void RestoreCurrentOrbs();

}  // namespace aspects
