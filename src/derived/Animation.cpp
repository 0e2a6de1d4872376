// Animation.cpp: the animated chart and its keyboard controls.
#include "derived/Animation.h"

#include <array>
#include <cstdio>
#include <string>

#include "chart/MomentCharts.h"
#include "derived/TimeStepping.h"
#include "display/AspectLink.h"
#include "display/ChartText.h"
#include "model/Colours.h"
#include "display/Geometry.h"
#include "display/Wheel.h"
#include "display/WheelPlanets.h"
#include "model/CastCurrentChart.h"
#include "model/CastState.h"
#include "model/UniversalTime.h"
#include "services/WindowTable.h"
#include "platform/Events.h"
#include "platform/Windows.h"

namespace derived {

namespace {

// Runs the Current chart through time in a loop that takes input, moves the clock, redraws and
// waits. Keys change only the shared Animation state, which the same pass then reads to step and
// draw. The chart travels through shared state too: its local time is stepped, converted to
// universal time and cast before the wheel is drawn. When the loop ends, the chart is cast once
// more outside the fast mode.
constexpr int kTicksPerFrame = 2;   // about nine frames a second
constexpr int kEscape = 27;

// One step in two forms: fields moves the clock and days feeds the running total, so both must
// describe the same length.
struct Step {
  TimeStep fields;   // hours, minutes, days, months, years at 1..5
  double days;
};
constexpr std::array<Step, 5> kSteps{{
    {{0, 1, 0, 0, 0, 0}, 1.0 / 24}, {{0, 6, 0, 0, 0, 0}, 0.25}, {{0, 0, 0, 1, 0, 0}, 1},
    {{0, 0, 0, 7, 0, 0}, 7}, {{0, 0, 0, 30, 0, 0}, 30},
}};

constexpr std::array<const char*, 13> kControls{
    "    Controls", "Reverse Motion", "   Key [ R ]", "Increase Motion", "   Key [ I ]",
    "Decrease Motion", "   Key [ D ]", "Show Aspects", "   Key [ A ]", "Pause Display",
    "   Key [SPACE]", "Exit Display", "   Key [Esc]"};

// Applies one key; false for Esc.
bool TakeKey(int key) {
  switch (key) {
    case 'R': Animation.reverse = !Animation.reverse; break;
    // The index stops at either end of kSteps, so AdvanceChart can use it unchecked.
    case 'I': if (Animation.stepIndex + 1 < static_cast<int>(kSteps.size())) ++Animation.stepIndex; break;
    case 'D': if (Animation.stepIndex > 0) --Animation.stepIndex; break;
    case 'A': Animation.aspects = !Animation.aspects; break;
    case ' ': Animation.paused = !Animation.paused; break;
    case kEscape: return false;
    default: break;
  }
  return true;
}

// Takes at most one key of window n; other events go to the program's
// handler so other windows keep repainting. False when the animation ends.
bool TakeEvents(int n) {
  if (platform::EscapePressed()) return false;
  platform::Event event;
  while (platform::PollEvent(event)) {
    // Returns at the first key, leaving later events queued for the next frame.
    if (event.kind == platform::EventKind::Key && event.window == n) return TakeKey(event.key);
    services::ForwardEvent(event);
    // The forwarded event may have closed the window, and the caller draws on it straight after a
    // true result.
    if (!platform::WindowExists(n)) return false;
  }
  return true;
}

void AdvanceChart() {
  const Step& step = kSteps[Animation.stepIndex];
  // Stepping changes local time, so universal time must be derived again before the cast.
  StepLocalTime(step.fields, !Animation.reverse);
  chart::LocalToUniversal();
  chart::CastChart();
  // The total is signed: three one-day steps in reverse from 0 give -3.
  Animation.days += Animation.reverse ? -step.days : step.days;
}

std::string DaysText() {
  char text[32];
  // Six significant digits at most, so one hourly step shows as 0.0416667.
  std::snprintf(text, sizeof text, " Days : %g", Animation.days);
  return text;
}

void DrawControls(platform::Canvas& canvas) {
  canvas.SetTextColour(display::ItemColour(display::kTextHeaderLines));
  canvas.SetTextBackground(display::ItemColour(display::kMainScreen), true);
  // The last of the 13 lines is at 40 + 24 * 12 = 328, above the day count at 440.
  for (int i = 0; i < static_cast<int>(kControls.size()); ++i)
    display::DrawTextAt(canvas, 10, 40 + 24 * i, kControls[i]);
  display::DrawTextAt(canvas, 10, 440, DaysText());
}

}  // namespace

void DrawAnimationFrame(platform::Canvas& canvas) {
  // Sizes are computed from the canvas on every frame, so the picture follows a resized window.
  display::ComputeGeometry(canvas.Width(), canvas.Height(), false, true);
  display::SelectWheelFont(canvas);
  canvas.FillRect(0, 0, canvas.Width(), canvas.Height(), display::ItemColour(display::kMainScreen));
  display::DrawWheel(canvas);
  display::DrawHouseSpokes(canvas, true);
  if (Animation.aspects) display::DrawWheelAspects(canvas);
  display::DrawPlanets(canvas);
  DrawControls(canvas);
}

std::optional<int> AnimateChart(int id) {
  int n = services::OpenWindow(" Animate", id);
  if (n == 0) return std::nullopt;
  // Reset after the window opens, so a failed open leaves the previous state alone.
  Animation = AnimationState{};
  DropDaylightSaving();
  model::Cast.FastMode = true;
  while (TakeEvents(n)) {
    // A paused animation still redraws and takes keys, so A works and SPACE can resume.
    if (!Animation.paused) AdvanceChart();
    DrawAnimationFrame(platform::WindowCanvas(n));
    platform::RefreshWindow(n);
    platform::WaitTicks(kTicksPerFrame);
  }
  // Fast mode must be off before this cast, which replaces the last frame's fast positions; it
  // runs even if the window was closed.
  model::Cast.FastMode = false;
  chart::CastChart();
  chart::NameTransitChart();
  if (platform::WindowExists(n)) {
    DrawAnimationFrame(platform::WindowCanvas(n));
    platform::RefreshWindow(n);
    services::OutputWindow = n;
    services::SnapshotWindow();
  }
  return std::nullopt;
}

}  // namespace derived
