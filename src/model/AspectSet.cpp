// AspectSet.cpp: storage of the switch sets and the operations over them.
#include "model/AspectSet.h"

#include <optional>

namespace aspects {

namespace {

constexpr SwitchSet AllOn() {
  SwitchSet set{};
  set.fill(1);
  return set;
}

}  // namespace

SwitchSet ActivePlanets = AllOn();
SwitchSet AspectedPlanets = AllOn();
SwitchSet ActiveAspects = AllOn();
std::int16_t AspectTestCount = kAspectCount;
std::int16_t MinorAspectsOff = 0;

namespace {

// The kept copy: rows 1..16, columns active planets, aspected planets,
// active aspects.
struct FlagSaveTable {
  SwitchSet activePlanets{};
  SwitchSet aspectedPlanets{};
  SwitchSet activeAspects{};
};

std::optional<FlagSaveTable> savedFlags;

void CopyRows(const SwitchSet& from, SwitchSet& to) {
  for (int k = 1; k <= kSwitchedPoints; ++k) to[k] = from[k];
}

}  // namespace

void SetAllSwitches() {
  ActivePlanets = AllOn();
  AspectedPlanets = AllOn();
  ActiveAspects = AllOn();
}

void SaveActiveFlags() {
  savedFlags.emplace();
  CopyRows(ActivePlanets, savedFlags->activePlanets);
  CopyRows(AspectedPlanets, savedFlags->aspectedPlanets);
  CopyRows(ActiveAspects, savedFlags->activeAspects);
  AspectTestCount = kMajorAspectCount;
}

void RestoreActiveFlags() {
  if (savedFlags) {
    CopyRows(savedFlags->activePlanets, ActivePlanets);
    CopyRows(savedFlags->aspectedPlanets, AspectedPlanets);
    CopyRows(savedFlags->activeAspects, ActiveAspects);
  }
  AspectTestCount = kAspectCount;
  savedFlags.reset();
}

std::int16_t ToggleMinorAspects() {
  MinorAspectsOff = MinorAspectsOff == 0 ? 1 : 0;
  std::int32_t minorSwitch = MinorAspectsOff == 1 ? 0 : 1;
  for (int a = kMajorAspectCount + 1; a <= kAspectCount; ++a) {
    ActiveAspects[a] = minorSwitch;
  }
  return MinorAspectsOff;
}

void ResetAspectSet() {
  SetAllSwitches();
  AspectTestCount = kAspectCount;
  MinorAspectsOff = 0;
  savedFlags.reset();
}

}  // namespace aspects
