// PointTables.h: the midpoint table and the Arabic point table.
//
// Exports the program-wide tables (points::Midpoints 1..78 and
// points::ArabicPoints 1..26, members of model::Program.points), the pure
// fillers over a chart's longitudes and cusps (MidpointTable,
// ArabicPointTable), and the four procedures that fill the program-wide
// tables from the Current or the Resident chart: CurrentMidpoints,
// ResidentMidpoints, CurrentArabicPoints, ResidentArabicPoints.
//
// The midpoint table holds every pair (i, j) of chart points with
// 1 <= i <= 12 and i < j <= 13 (Sun .. Mid Heaven; Fortuna takes no part),
// in the order i = 1..12, j = i+1..13, each at engine::Midpoint of the two
// longitudes (the shorter arc). Every Arabic point is Ascendant + A - B
// brought into 0..360, A and B chart longitudes or the cusps of houses 7
// and 8. Labels use model::PlanetNames, so the program data must be loaded.
// Longitudes in degrees.
#pragma once

#include <array>
#include <string>

#include "model/ChartState.h"
#include "model/ProgramState.h"

namespace points {

inline auto& Midpoints = model::Program.points.Midpoints;
inline auto& ArabicPoints = model::Program.points.ArabicPoints;

using MidpointArray = std::array<MidpointEntry, kMidpointRoom + 1>;
using ArabicArray = std::array<ArabicEntry, kArabicPointCount + 1>;

// The midpoint table of a chart's longitudes (PointIndex 1..13 read).
MidpointArray MidpointTable(const chart::LongitudeTable& longitude);

// The Arabic point table of a chart's longitudes (points 1..14 read) and
// house cusps (7 and 8 read).
ArabicArray ArabicPointTable(const chart::LongitudeTable& longitude, const chart::CuspTable& cusp);

// Fill Midpoints from the Current or the Resident chart.
void CurrentMidpoints();
void ResidentMidpoints();

// Fill ArabicPoints from the Current or the Resident chart.
void CurrentArabicPoints();
void ResidentArabicPoints();

}  // namespace points
