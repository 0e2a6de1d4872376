// Animation.h: "&Animate Current Chart", the chart run through time in its
// own window until Esc.
//
// Exports the animation's state (direction, step, aspect lines, pause and
// the days run; a member of the program state, AnimationState in
// model/DerivedState.h) and AnimateChart (command 196). Each frame
// steps the Current chart's local clock time by the step, casts it in the
// fast mode and draws the wheel with the controls panel; one key is taken a
// frame: R reverses, I and D increase and decrease the step, A switches the
// aspect lines, SPACE pauses and resumes, Esc ends and leaves the chart at
// the moment reached.
#pragma once

#include <optional>

#include "model/ProgramState.h"
#include "platform/Canvas.h"

namespace derived {

// Every animation starts from the start-up value, AnimationState{}.
inline AnimationState& Animation = model::Program.derived.Animation;

std::optional<int> AnimateChart(int id);

// One frame's step while the animation runs (in the fast mode): the
// Current chart's local clock time moved by the step in the direction in
// force, the chart cast with the cusps of the new moment, the days run
// counted.
void AdvanceAnimation();

// One frame of the picture: the wheel, its aspect lines when on, the
// controls panel and the days run.
void DrawAnimationFrame(platform::Canvas& canvas);

}  // namespace derived
