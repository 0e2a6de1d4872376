// DerivedState.h: the state of the derived charts subsystem, with its
// start-up values.
//
// Exports kProgressionMode, AnimationState, ProgressionState, ReturnState
// and DerivedTables (model::Program.derived): the state of "&Animate
// Current Chart" (named in derived/Animation.h), what the progressions,
// directions, harmonic and composite charts keep between commands (named in
// derived/Progressions.h) and the last return search (derived/Returns.h).
// Data types only.
#pragma once

#include <string>

#include "model/ChartState.h"

namespace derived {

// The index of the progression mode value in model::Cast.ModeValues
// (model/CalculationState.h): 1 while the Current chart is a progression or
// direction; every cast of the Current chart clears it.
inline constexpr int kProgressionMode = 1;

// The animation's direction, step, aspect lines, pause and the days run.
struct AnimationState {
  bool reverse = false;
  int stepIndex = 2;        // into the steps: 1 hour, 6 hours, 1 day, 7 days, 30 days
  bool aspects = false;
  bool paused = false;
  double days = 0;          // days run, negative when run backward

  bool operator==(const AnimationState&) const = default;
};

// The last progression or direction: its kind, interval and age, the natal
// moment and the target it was made for (what a step in time repeats it
// from), and the titles of the derived chart.
struct ProgressionState {
  // The kind's letter as its character code: 'P' secondary, 'V' degree for
  // year, 'Z' solar arc, 'T' tertiary, 'M' monthly, 'W' weekly, 'D' daily,
  // 'H' harmonic, 'X' composite; 0 before the first progression.
  int ProgressionKind = 0;
  // Days added to the birth moment (negative when converse or before the
  // birth); for degree for year the age in years, used as degrees.
  double ProgressionOffset = 0;
  double AgeInYears = 0;      // at the target, years of 365.25 days
  // The save table: the natal chart's UtFields 1..14 (universal time and
  // place) when the progression started; a step in time keeps it.
  chart::UtTable SaveTable{};
  // The target: BirthFields 1..14 of its local clock time at the natal
  // place and zone. A step in time puts them back and steps them.
  chart::BirthTable TargetFields{};
  // The number of the last harmonic chart ("Harmonic No").
  double HarmonicNumber = 0;
  // Set by a step in time: the next progression command repeats the
  // progression for the stepped target without asking for a date.
  bool RepeatPending = false;
  // The titles (the chart name itself is ChartLabels column 1).
  std::string AgeText;        // "AGE 30.00 Yrs"
  std::string KindTitle;      // "CONVERSE SECONDARY"
  std::string SecondTitle;    // natal name + " Progressed " + target date

  bool operator==(const ProgressionState&) const = default;
};

// The last solar or lunar return search: the body (1 Sun, 2 Moon), the
// corrections it applied and whether the last one was within the tolerance.
struct ReturnState {
  int Body = 0;
  int PassCounter = 0;
  bool ToleranceReached = false;

  bool operator==(const ReturnState&) const = default;
};

struct DerivedTables {
  AnimationState Animation;       // derived/Animation.h
  ProgressionState Progression;   // derived/Progressions.h
  ReturnState Return;             // derived/Returns.h

  bool operator==(const DerivedTables&) const = default;
};

}  // namespace derived
