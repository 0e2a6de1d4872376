// AspectLink.h: what the chart display takes from the aspect subsystem.
//
// The chart window needs four things that the aspect subsystem computes:
// the hub aspect lines with their counts (DrawWheelAspects, HubAspectCount),
// the aspect found between the Sun and the Moon by those lines
// (SunMoonAspect), the aspect test between the Sun and the North Node at the
// orbs in force (SunNodeAspect, for the eclipse check), and the row of pen
// styles for aspect lines that the colour schemes install. Every use by the
// display goes through this file, so the aspect subsystem joins here alone.
//
// The readings come from the aspect subsystem's hub drawing and aspect test
// (aspects/AspectLines.h, aspects/FindAspect.h). Tests can set readings of
// their own (SetAspectReadings) to exercise the eclipse paths; the readings
// set are a member of the program state (model::Program.display), so the
// program reset drops them.
#pragma once

#include <array>
#include <optional>

#include "model/ProgramState.h"
#include "platform/Canvas.h"

namespace display {

// The AspectIndex found between the Sun and the Moon by the last hub
// drawing, 0 when none.
int SunMoonAspect();

// The AspectIndex the aspect test finds between the Sun and the North Node
// of the Current chart at the orbs in force, 0 when none.
int SunNodeAspect();

// Aspects 1..5 counted by the last hub drawing.
int HubAspectCount(int aspect);

// The aspect lines in the hub of the wheel, for the geometry in force.
void DrawWheelAspects(platform::Canvas& canvas);

// Test readings (AspectReadings: the Sun-Moon and Sun-Node aspects, the
// counts of aspects 1..5) in place of the aspect subsystem's; nothing but
// std::nullopt or the program reset restores the subsystem's readings.
void SetAspectReadings(std::optional<AspectReadings> readings);

}  // namespace display
