// AspectSet.h: the sixteen aspects and the switches that decide which points
// and aspects take part in the aspect test.
//
// Exports AspectIndex (the fixed order of the aspects; 1..5 are the major
// ones), the switch sets ActivePlanets, AspectedPlanets (indexed by
// PointIndex 0..16) and ActiveAspects (by AspectIndex 0..16), 1 on and 0 off;
// AspectTestCount (the test considers aspects 1..AspectTestCount);
// MinorAspectsOff (the state of the menu toggle " Turn &Off Minor Aspects");
// and the operations over them: SetAllSwitches, SaveActiveFlags,
// RestoreActiveFlags, ToggleMinorAspects.
// The switches are members of the program state (model::Program.aspects,
// model/AspectState.h with SwitchSet and kAspectCount) and are never saved:
// every start begins with all of them on, AspectTestCount 16, the toggle
// off and no kept copy.
// The aspect angles, names and conjunction natures are installed data, in
// model/ProgramData.h; the orbs are in model/OrbTables.h.
#pragma once

#include <array>
#include <cstdint>

#include "model/ProgramState.h"

namespace aspects {

// AspectIndex: the position of an aspect in every aspect table.
enum AspectIndex : int {
  kConjunct = 1, kOpposition = 2, kTrine = 3, kSquare = 4, kSextile = 5,
  kInconjunct = 6, kSemiSextile = 7, kSemiSquare = 8, kSesqiquadrate = 9,
  kQuintile = 10, kSemiQuintile = 11, kBiQuintile = 12, kTridectile = 13,
  kSeptile = 14, kNonagon = 15, kVigintile = 16
};
constexpr int kMajorAspectCount = 5;   // aspects 1..5
constexpr int kSwitchedPoints = 16;    // PointIndex 1..16

// A point whose ActivePlanets switch is on is drawn, listed and may be the
// first member of an aspect pair; AspectedPlanets lets it be the second.
inline SwitchSet& ActivePlanets = model::Program.aspects.ActivePlanets;
inline SwitchSet& AspectedPlanets = model::Program.aspects.AspectedPlanets;
// The aspect test considers an aspect only while its switch is on.
inline SwitchSet& ActiveAspects = model::Program.aspects.ActiveAspects;

// The aspect test considers aspects 1..AspectTestCount (5 for the chart
// window, 6 for the wheel's aspect lines, 16 for the listings).
inline std::int16_t& AspectTestCount = model::Program.aspects.AspectTestCount;

// 1 while " Turn &Off Minor Aspects" is checked.
inline std::int16_t& MinorAspectsOff = model::Program.aspects.MinorAspectsOff;

// Every element of the three switch sets := 1.
void SetAllSwitches();

// Keeps a copy of the three switch sets (points and aspects 1..16, replacing
// any copy kept before) and sets AspectTestCount := 5. Reports that change
// the switches call it first and RestoreActiveFlags after.
void SaveActiveFlags();

// Puts the copy kept by SaveActiveFlags back (1..16), discards it and sets
// AspectTestCount := 16. Without a kept copy the switches stay as they are.
void RestoreActiveFlags();

// The menu toggle: MinorAspectsOff flips; ActiveAspects 6..16 := 0 when it
// became 1, := 1 when it became 0; aspects 1..5 are not touched. Returns the
// new MinorAspectsOff, which the menu shows as its check mark.
std::int16_t ToggleMinorAspects();

}  // namespace aspects
