// AspectSet.cpp: the operations over the switch sets.
#include "model/AspectSet.h"

namespace aspects {

namespace {

// The copy kept by SaveActiveFlags, while there is one.
std::optional<FlagSaveTable>& savedFlags = model::Program.aspects.SavedFlags;

void CopyRows(const SwitchSet& from, SwitchSet& to) {
  // Element 0 is skipped, so the destination keeps whatever it held there.
  for (int k = 1; k <= kSwitchedPoints; ++k) to[k] = from[k];
}

}  // namespace

void SetAllSwitches() {
  ActivePlanets = AllSwitchesOn();
  AspectedPlanets = AllSwitchesOn();
  ActiveAspects = AllSwitchesOn();
}

void SaveActiveFlags() {
  // Any earlier copy is destroyed here, so saves do not nest: after two saves, one restore brings
  // back the later state.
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
  // The count is not part of the copy. It becomes 16 whatever it was before the save, and even
  // when nothing was kept.
  AspectTestCount = kAspectCount;
  savedFlags.reset();
}

std::int16_t ToggleMinorAspects() {
  MinorAspectsOff = MinorAspectsOff == 0 ? 1 : 0;
  // The switch is the inverse of the toggle: 1 means the minor aspects go to 0.
  std::int32_t minorSwitch = MinorAspectsOff == 1 ? 0 : 1;
  for (int a = kMajorAspectCount + 1; a <= kAspectCount; ++a) {
    ActiveAspects[a] = minorSwitch;
  }
  return MinorAspectsOff;
}

}  // namespace aspects
