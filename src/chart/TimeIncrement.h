// TimeIncrement.h: the step of the time stepping and its dialog.
//
// Exports TimeIncrement (five texts, index 1..5: hours, minutes, days,
// months, years, each a whole number as typed, empty counting as 0),
// SetIncrement (the "Set Time Increment" dialog) and the command handler of
// " &Set Increment". The table lives for the whole run and is not saved; the
// time stepping adds or subtracts the whole part of each entry.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "model/ProgramState.h"

namespace chart {

// Index 1..5 (entry 0 unused). At start-up entry 1 is "6", the others empty
// (a member of the program state, model/ChartState.h).
inline std::array<std::string, 6>& TimeIncrement = model::Program.chart.TimeIncrement;

// Runs "Set Time Increment": five fields in a row filled with the table;
// "&OK" stores them, each stripped of surrounding blanks, without any check;
// "&Cancel" (or closing the dialog) leaves the table as it was.
void SetIncrement();

// The command " &Set Increment" (191).
std::optional<int> SetIncrementCommand(int id);

}  // namespace chart
