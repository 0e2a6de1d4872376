// TimeStepping.h: moving the Current chart through time by the increment.
//
// Exports StepChart (one step of TimeIncrement forward or backward on the
// chart's local clock time), the handler of " &Forward in Time" and
// " &Backward in Time" (StepInTime, commands 193 and 194) and of the
// stepped chart's own display (ShowSteppedChart, command 0).
#pragma once

#include <array>
#include <optional>

namespace derived {

// A step of hours, minutes, days, months and years (index 1..5).
using TimeStep = std::array<int, 6>;

// The chart's local clock time (BirthFields 1..5) moved by the step,
// normalised through the calendar.
void StepLocalTime(const TimeStep& step, bool forward);

// Daylight saving 0 from now on, and the universal time again.
void DropDaylightSaving();

// One step: false (and the abandon flag set) when the five increment values
// add up to 0 or less, so the caller asks for an increment instead. The
// stepped moment becomes the chart's local clock time, without daylight
// saving; the chart is named "TRANSIT ..." and, when something was shown
// before (LastDisplayCommand), cast again. When the display shown last is
// a progression and the Current chart still is that progression (the
// progression mode value), its target is stepped instead (at the natal
// zone and daylight saving) and the progression command that the caller
// re-dispatches repeats it for the new target.
bool StepChart(bool forward);

// 193 forward, 194 backward: the step, then the display that was last shown
// (re-dispatched), or the Set Increment dialog (191) when no step is set.
std::optional<int> StepInTime(int id);

// Command 0, reached by re-dispatch: the stepped chart in a chart window.
std::optional<int> ShowSteppedChart(int id);

}  // namespace derived
