// CalculationState.h: the state of the chart calculation, with its start-up
// values.
//
// Exports CastState (model::Program.cast, named model::Cast in
// model/CastState.h). The settings
// every calculation of the Current chart reads: the house system in force
// (0..8, start-up value Placidus), the point mask (the searches and the
// animation limit the work with it; start-up value every entry 1), fast
// mode (set by the animation), the date order of every date text and date
// reader, and the month lengths the program loaded from its data file
// (February follows the year of the last date worked on). What the last
// calculation left: its working values (engine/CastFrame.h: T, T0, d,
// RAMC, obliquity, latitude, hemisphere letters), the house system it used,
// the chart kind (1 an ordinary chart; the progressions set their own), the
// three mode values of the progressions and searches (index 1..3, cleared
// by every calculation), the cusp offset (always 0) and the time text
// ("14:30"). What the house positions of the Planetary Data listing left:
// the points in each house and the house qualities. The members' default
// values are the start-up values. Units as in the engine. Data types only.
#pragma once

#include <array>
#include <string>

#include "engine/Calendar.h"
#include "engine/CastFrame.h"
#include "engine/ChartDate.h"
#include "engine/Houses.h"
#include "engine/Points.h"

namespace model {

struct CastState {
  // ---- Settings ----
  int HouseSystem = engine::kPlacidus;
  engine::PointMask PlanetMask = engine::AllPoints();
  bool FastMode = false;
  int DateFormat = engine::kDayFirst;
  engine::MonthTable MonthLengths = engine::kCommonYearMonths;

  // ---- The last calculation ----
  engine::CastFrame Frame;
  int HouseSystemUsed = engine::kPlacidus;
  int ChartKind = 1;
  std::array<int, 4> ModeValues{};
  double CuspOffset = 0.0;
  std::string TimeText;

  // ---- The last house positions ----
  std::array<int, 13> PointsPerHouse{};              // house 1..12
  std::array<std::array<int, 3>, 13> HouseQuality{}; // [house 1..12][1..2]

  bool operator==(const CastState&) const = default;
};


}  // namespace model
