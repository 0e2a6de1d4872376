// CastState.h: the program's settings and results of the chart calculation.
//
// Exports Cast, the program's one CastState (model/CalculationState.h): the
// settings every calculation of the Current chart reads and what the last
// calculation left. It is a member of the program state
// (model::Program.cast) and starts at its start-up values with it.
#pragma once

#include "model/CalculationState.h"
#include "model/ProgramState.h"

namespace model {

inline CastState& Cast = Program.cast;

}  // namespace model
