// DerivedState.h: the state of the derived charts subsystem, with its
// start-up values.
//
// Exports AnimationState and DerivedTables (model::Program.derived): the
// state of "&Animate Current Chart" (named in derived/Animation.h). Data
// types only.
#pragma once

namespace derived {

// The animation's direction, step, aspect lines, pause and the days run.
struct AnimationState {
  bool reverse = false;
  int stepIndex = 2;        // into the steps: 1 hour, 6 hours, 1 day, 7 days, 30 days
  bool aspects = false;
  bool paused = false;
  double days = 0;          // days run, negative when run backward

  bool operator==(const AnimationState&) const = default;
};

struct DerivedTables {
  AnimationState Animation;   // derived/Animation.h

  bool operator==(const DerivedTables&) const = default;
};

}  // namespace derived
