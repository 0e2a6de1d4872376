// AspectGrid.cpp: FillAspectGrid.
#include "aspects/AspectGrid.h"

#include <string>

#include "aspects/AspectListing.h"
#include "aspects/FindAspect.h"
#include "model/AspectSet.h"
#include "model/ChartRecord.h"

namespace aspects {

namespace {

constexpr int kLastPlanet = 10;
constexpr double kOneDegree = 1;

bool CompareMode(int mode) { return mode == 2 || mode == 4; }

double ColumnLongitude(int mode, int j) {
  return CompareMode(mode) ? chart::Resident.Longitude[static_cast<std::size_t>(j)]
                           : chart::Current.Longitude[static_cast<std::size_t>(j)];
}

void FillCell(int mode, int i, int j) {
  auto row = static_cast<std::size_t>(i), column = static_cast<std::size_t>(j);
  double lon1 = chart::Current.Longitude[row];
  double lon2 = ColumnLongitude(mode, j);
  AspectResult r = FindAspect(lon1, lon2);
  AspectGrid[row][column] = r.aspect;
  // AspectGrid is already filled at this point. An aspect 1.4 degrees from exact in mode 3
  // therefore keeps its index there, while OrbGrid stays at -1 and the pair is neither counted nor
  // marked as applying.
  if (r.aspect == 0 || ((mode == 2 || mode == 3) && r.orbDistance > kOneDegree)) return;
  OrbGrid[row][column] = r.orbDistance;
  // Points 11..14 get an aspect and an orb but no count and no applying mark.
  if (i > kLastPlanet || j > kLastPlanet) return;
  ++AspectCounts[static_cast<std::size_t>(r.aspect)];
  if (ApplyingMark(mode, i, j, lon1, lon2, r) != " ") ApplyingGrid[row][column] = 1;
}

}  // namespace

bool IsGridCell(int mode, int i, int j) {
  if (mode == 1 || mode == 3) return j > i;
  if (mode == 5) return j != i;
  return true;
}

void FillAspectGrid(int mode) {
  ApplyingGrid = {};
  AspectGrid = {};
  OrbGrid = NoGridOrbs();
  AspectCounts.fill(0);
  for (int i = 1; i <= kGridPoints; ++i) {
    if (ActivePlanets[i] != 1) continue;
    for (int j = 1; j <= kGridPoints; ++j)
      if (IsGridCell(mode, i, j) && AspectedPlanets[j] == 1) FillCell(mode, i, j);
  }
  // A pair met as (i, j) and as (j, i) was counted twice. When the two switch sets differ, a pair
  // may be met in one order only, so odd counts can occur: 5 becomes 2.
  if (mode == 5)
    for (std::int16_t& count : AspectCounts) count = static_cast<std::int16_t>(count / 2);
}

}  // namespace aspects
