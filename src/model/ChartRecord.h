// ChartRecord.h: the chart record and the three chart slots.
//
// Exports the program-wide chart tables every subsystem reads directly: the
// Current chart (birth data, universal-time working copy, computed arrays),
// the Resident and User slots, and ChartLabels. They are members of the
// program state (model::Program.chart); the record types, their index enums
// (PointIndex, BirthField, LabelColumn) and the start-up values are in
// model/ChartState.h: every entry 0 or empty but the Moon's motion entry of
// the Current chart, 0.031 radians per three hours. Arrays keep the system's
// 1-based indexes (Longitude[1] is the Sun) and are sized one larger.
// Units: longitudes, cusps and declinations in degrees; Motion in radians per
// three hours. Pure data: no windows, no files, no calculation.
#pragma once

#include <array>
#include <string>

#include "model/ChartState.h"
#include "model/ProgramState.h"

namespace chart {

inline ChartRecord& Current = model::Program.chart.Current;
inline ResidentRecord& Resident = model::Program.chart.Resident;
inline UserRecord& User = model::Program.chart.User;
inline std::array<std::string, 8>& ChartLabels = model::Program.chart.ChartLabels;  // columns 1..7

}  // namespace chart
