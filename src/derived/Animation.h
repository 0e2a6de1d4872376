// Animation.h: "&Animate Current Chart", the chart run through time in its
// own window until Esc.
//
// Exports the animation's state (direction, step, aspect lines, pause and
// the days run), AnimateChart (command 196) and ResetAnimation. Each frame
// steps the Current chart's local clock time by the step, casts it in the
// fast mode and draws the wheel with the controls panel; one key is taken a
// frame: R reverses, I and D increase and decrease the step, A switches the
// aspect lines, SPACE pauses and resumes, Esc ends and leaves the chart at
// the moment reached.
#pragma once

#include <optional>

#include "platform/Canvas.h"

namespace derived {

struct AnimationState {
  bool reverse = false;
  int stepIndex = 2;        // into the steps: 1 hour, 6 hours, 1 day, 7 days, 30 days
  bool aspects = false;
  bool paused = false;
  double days = 0;          // days run, negative when run backward
};
extern AnimationState Animation;

std::optional<int> AnimateChart(int id);

// One frame of the picture: the wheel, its aspect lines when on, the
// controls panel and the days run.
void DrawAnimationFrame(platform::Canvas& canvas);

void ResetAnimation();

}  // namespace derived
