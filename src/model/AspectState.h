// AspectState.h: the state of the aspect subsystem, with its start-up
// values.
//
// Exports the types of the aspect tables (SwitchSet, FlagSaveTable,
// OrbTable, ParallelOrbTable), kAspectCount, and AspectTables
// (model::Program.aspects): the switch sets with the kept copy (named in
// model/AspectSet.h), the orb tables (model/OrbTables.h), the state of the
// aspect modes and listings (aspects/AspectListing.h) and the tables of the
// aspect grid (aspects/AspectGrid.h, AspectGridTable and OrbGridTable). Every switch starts
// on, the orbs at 0 until start-up loads them. Data types only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace aspects {

constexpr int kAspectCount = 16;   // AspectIndex 1..16 (model/AspectSet.h)

using SwitchSet = std::array<std::int32_t, 17>;  // index 0..16

// Every element 1: the switch sets at start-up.
constexpr SwitchSet AllSwitchesOn() {
  SwitchSet set{};
  set.fill(1);
  return set;
}

// The copy SaveActiveFlags keeps: rows 1..16 of the active planets, the
// aspected planets and the active aspects.
struct FlagSaveTable {
  SwitchSet activePlanets{};
  SwitchSet aspectedPlanets{};
  SwitchSet activeAspects{};

  bool operator==(const FlagSaveTable&) const = default;
};

using OrbTable = std::array<double, 17>;  // index 0..16 (AspectIndex)

// The tables of the aspect grid, [row point][column point], points 1..14.
constexpr int kGridPoints = 14;
using AspectGridTable = std::array<std::array<std::int16_t, kGridPoints + 1>, kGridPoints + 1>;
using OrbGridTable = std::array<std::array<double, kGridPoints + 1>, kGridPoints + 1>;

constexpr OrbGridTable NoGridOrbs() {
  OrbGridTable table{};
  for (auto& row : table) row.fill(-1);
  return table;
}

// ParallelOrbs[i][j], planets 1..10; -1 where no parallel was found.
using ParallelOrbTable = std::array<std::array<double, 11>, 11>;

constexpr ParallelOrbTable NoParallels() {
  ParallelOrbTable table{};
  for (auto& row : table) row.fill(-1);
  return table;
}

struct AspectTables {
  // The switch sets (model/AspectSet.h).
  SwitchSet ActivePlanets = AllSwitchesOn();
  SwitchSet AspectedPlanets = AllSwitchesOn();
  SwitchSet ActiveAspects = AllSwitchesOn();
  std::int16_t AspectTestCount = kAspectCount;
  std::int16_t MinorAspectsOff = 0;
  std::optional<FlagSaveTable> SavedFlags;

  // The orbs (model/OrbTables.h).
  OrbTable DefaultOrbs{};
  OrbTable CurrentOrbs{};

  // The aspect modes and listings (aspects/AspectListing.h).
  std::int16_t AspectMode = 1;
  int FirstPointLimit = 10;
  bool SecondFromNext = true;
  int SecondPointLimit = 14;
  std::string ModeTitle;
  std::string NameLine;
  std::string OrbUnit = " Deg's";
  std::string OrbText;
  std::array<std::int16_t, 17> AspectCounts{};
  bool GridMode = false;
  ParallelOrbTable ParallelOrbs = NoParallels();

  // The aspect grid (aspects/AspectGrid.h).
  AspectGridTable AspectGrid{};
  OrbGridTable OrbGrid = NoGridOrbs();
  AspectGridTable ApplyingGrid{};

  bool operator==(const AspectTables&) const = default;
};

}  // namespace aspects
