// Animation.cpp: the animated chart and its keyboard controls.
//
// Every frame is one consistent chart: the fast cast leaves the cusps of
// the previous calculation, so the frame computes the cusps of its own
// moment, and the sign ring, the house spokes, the axes and the "As" and
// "Mc" labels turn with the planets; the eclipse check reads the Sun-Moon
// aspect of the frame's own chart, with or without the aspect lines. The
// wheel takes the glyph-key layout (its centre a further 0.15 S to the
// left) and the controls stand at the right above the position column, in
// the small letters of the wheel's Vertex and East Point marks.
#include "derived/Animation.h"

#include <array>
#include <cstdio>
#include <string>

#include "chart/MomentCharts.h"
#include "derived/TimeStepping.h"
#include "display/AspectLines.h"
#include "display/AspectLink.h"
#include "display/ChartText.h"
#include "model/Colours.h"
#include "display/Geometry.h"
#include "display/Wheel.h"
#include "display/WheelPlanets.h"
#include "model/CastCurrentChart.h"
#include "model/CastState.h"
#include "model/ChartRecord.h"
#include "engine/Houses.h"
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

// The fast cast, then the cusps of the same moment from its angles.
void CastFrameChart() {
  chart::CastChart();
  const auto& lon = chart::Current.Longitude;
  const engine::HouseCusps houses = engine::ComputeHouseCusps(
      model::Cast.Frame, lon[chart::kAscendant], lon[chart::kMidHeaven], model::Cast.HouseSystem, model::Cast.CuspOffset);
  chart::Current.Cusp = houses.cusp;
  model::Cast.HouseSystemUsed = houses.systemUsed;
}

}  // namespace

void AdvanceAnimation() {
  const Step& step = kSteps[Animation.stepIndex];
  StepLocalTime(step.fields, !Animation.reverse);
  chart::LocalToUniversal();
  CastFrameChart();
  Animation.days += Animation.reverse ? -step.days : step.days;
}

namespace {

std::string DaysText() {
  char text[32];
  // Six significant digits at most, so one hourly step shows as 0.0416667.
  std::snprintf(text, sizeof text, " Days : %g", Animation.days);
  return text;
}

// Virtual units: the panel at the right of the shifted wheel, its 13 lines
// above the position column (which starts at 213), the days at the bottom
// left, outside the wheel's corner.
constexpr int kControlsX = 500, kControlsTop = 20, kControlsStep = 14;
constexpr int kDaysX = 10, kDaysY = 450;

// The shifted wheel with its "As" label (reaching from about CX - 1.29 S
// to CX + 0.70 S) and the controls at virtual x 500 (1.56 CX) fit side by
// side while S is at most 0.75 CX: a window of 4:3 or wider keeps its wheel
// as it is, a narrower one gets a smaller wheel rather than one cut off at
// the left.
constexpr double kLargestWheelPerCX = 0.75;

void FitWheelBesideControls() {
  const double largest = kLargestWheelPerCX * display::Wheel.CX;
  if (display::Wheel.S > largest) display::ScaleWheel(largest / display::Wheel.S);
}

void DrawControls(platform::Canvas& canvas) {
  canvas.SetTextColour(display::ItemColour(display::kTextHeaderLines));
  canvas.SetTextBackground(display::ItemColour(display::kMainScreen), true);
  display::SelectChartFont(canvas, display::Wheel.cellWidth / 1.5, display::Wheel.cellHeight / 1.5);
  for (int i = 0; i < static_cast<int>(kControls.size()); ++i)
    display::DrawTextAt(canvas, kControlsX, kControlsTop + kControlsStep * i, kControls[i]);
  display::SelectWheelFont(canvas);
  display::DrawTextAt(canvas, kDaysX, kDaysY, DaysText());
}

}  // namespace

void DrawAnimationFrame(platform::Canvas& canvas) {
  display::ComputeGeometry(canvas.Width(), canvas.Height(), false, true);
  FitWheelBesideControls();
  display::SelectWheelFont(canvas);
  canvas.FillRect(0, 0, canvas.Width(), canvas.Height(), display::ItemColour(display::kMainScreen));
  display::DrawWheel(canvas, true);
  display::DrawHouseSpokes(canvas, true);
  if (Animation.aspects) {
    display::DrawWheelAspects(canvas);
  } else {
    display::FindHubSunMoonAspect();
  }
  display::DrawPlanets(canvas);
  DrawControls(canvas);
}

std::optional<int> AnimateChart(int id) {
  int n = services::OpenWindow(" Animate", id);
  if (n == 0) return std::nullopt;
  Animation = AnimationState{};
  DropDaylightSaving();
  model::Cast.FastMode = true;
  while (TakeEvents(n)) {
    if (!Animation.paused) AdvanceAnimation();
    DrawAnimationFrame(platform::WindowCanvas(n));
    platform::RefreshWindow(n);
    platform::WaitTicks(kTicksPerFrame);
  }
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
