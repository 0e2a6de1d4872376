// AspectTables.h: the aspect tables of a test, set by hand so that each
// expected value can be worked out from the row alone.
//
// Angles are the usual ones the aspects' names fix (Conjunct 0, Opposition
// 180, Trine 120, Square 90, Sextile 60, Inconjunct 150, Semi-sextile 30,
// Semi-square 45, Sesqiquadrate 135, Quintile 72, Semi-quintile 36,
// Bi-quintile 144, Tridectile 108, Septile 360/7, Nonagon 40, Vigintile 18);
// names are those of "\data\kes8.dat". Every switch is on, every point of
// the charts at 0 with no motion unless a test says otherwise.
#pragma once

#include <array>
#include <string>

#include "aspects/AspectListing.h"
#include "model/AspectSet.h"
#include "model/OrbTables.h"
#include "model/ChartRecord.h"
#include "model/Modes.h"
#include "model/ProgramData.h"
#include "model/ProgramState.h"
#include "output/CaptureFile.h"

namespace aspects_test {

inline void SetAllOrbs(double orbDeg) {
  for (int a = 1; a <= 16; ++a) aspects::CurrentOrbs[a] = aspects::DefaultOrbs[a] = orbDeg;
}

inline void InstallAspectTables() {
  model::AspectAngles = {0, 0, 180, 120, 90, 60, 150, 30, 45, 135, 72, 36, 144, 108, 360.0 / 7, 40, 18};
  model::AspectNames = {"", "ConConjunct", "OppOpposition", "TriTrine", "SquSquare", "SexSextile",
                        "IncInconjunct", "SSxSemi-sextile", "SSqSemi-square", "SesSesqiquadrate",
                        "QuiQuintile", "SQuSemi-quintile", "BQuBi-quintile", "TdcTridectile", "SepSeptile",
                        "NonNonagon", "VigVigintile"};
  model::PlanetNames = {"", "Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus",
                        "Neptune", "Pluto", "N.Node", "Ascendant", "M.C.", "Fortuna", "Vertex", "East Point"};
  for (auto& row : model::ConjunctionNature) row.fill(0);
  model::Program.aspects = aspects::AspectTables{};
  SetAllOrbs(8);
  model::Program.chart = chart::ChartTables{};
  for (auto& row : chart::Current.Motion) row.fill(0);
  chart::ChartLabels[chart::kCurrentName] = "Test Chart";
  chart::ChartLabels[chart::kResidentName] = "Partner";
  model::TextMode = false;
  model::CPL = 74;
  output::CaptureOpen = false;
  output::PrinterOutputActive = false;
}

// Only these points take part (as first and second points).
inline void OnlyPoints(std::initializer_list<int> points) {
  aspects::ActivePlanets.fill(0);
  aspects::AspectedPlanets.fill(0);
  for (int p : points) aspects::ActivePlanets[p] = aspects::AspectedPlanets[p] = 1;
}

}  // namespace aspects_test
