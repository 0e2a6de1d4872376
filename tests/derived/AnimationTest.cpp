// AnimationTest.cpp: "&Animate Current Chart" driven by queued keys, one
// key a frame, on the real program offscreen.
#include <gtest/gtest.h>

#include "Harness.h"
#include "model/ChartRecord.h"
#include "derived/Animation.h"
#include "model/CastCurrentChart.h"
#include "model/CastState.h"
#include "model/UniversalTime.h"
#include "app/Dispatch.h"
#include "services/WindowTable.h"
#include "platform/Canvas.h"
#include "platform/Events.h"
#include "platform/Windows.h"
#include "display/ChartWindow.h"
#include "display/Geometry.h"
#include "model/Colours.h"
#include "engine/Houses.h"

namespace {

using namespace kestrel_test;
using chart::Current;

class AnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartProgram(folder));
    CastStartingChart();
  }
  // 14:00 on 1 July 1990 in London with an hour of daylight saving.
  void CastStartingChart() {
    chart::BirthTable b{0, 14, 0, 1, 7, 1990, 51, 30, 1, 0, 7, -1, 0, 1, 0};
    Current.BirthFields = b;
    for (int i = 6; i <= 14; ++i) Current.UtFields[i] = static_cast<std::int16_t>(b[i]);
    chart::LocalToUniversal();
    chart::CastChart();
  }
  void TearDown() override { StopProgram(); }

  // Queues keys for the window the animation will open (number 2).
  void QueueKeys(const std::string& keys) {
    for (char key : keys) {
      platform::Event event;
      event.kind = platform::EventKind::Key;
      event.window = 2;
      event.key = key;
      platform::PostEvent(event);
    }
  }
  std::array<double, 3> LocalDate() const {
    return {Current.BirthFields[chart::kDay], Current.BirthFields[chart::kMonth], Current.BirthFields[chart::kYear]};
  }

  ProgramFolder folder;
  ScriptedUser user;
};

// One key is taken before each frame; a frame not paused moves the chart by
// the step (1 hour, 6 hours, 1 day, 7 days, 30 days; 1 day at the start).
TEST_F(AnimationTest, KeysSteerTheChartFrameByFrame) {
  struct Row { const char* id; const char* keys; std::array<double, 3> date; double days; } rows[] = {
      {"Esc at once", "\x1b", {1, 7, 1990}, 0},
      {"two frames forward", "xx\x1b", {3, 7, 1990}, 2},
      {"reversed", "R\x1b", {30, 6, 1990}, -1},
      {"increased to a week", "I\x1b", {8, 7, 1990}, 7},
      {"decreased to six hours, four frames", "DXXX\x1b", {2, 7, 1990}, 1},
      {"paused", " \x1b", {1, 7, 1990}, 0},
  };
  for (const Row& row : rows) {
    CastStartingChart();
    QueueKeys(row.keys);
    app::DispatchCommand(196);
    EXPECT_EQ(LocalDate(), row.date) << row.id;
    EXPECT_DOUBLE_EQ(derived::Animation.days, row.days) << row.id;
    services::CloseWindow(2);
  }
}

TEST_F(AnimationTest, TheChartIsLeftCastAtTheMomentReached) {
  QueueKeys("\x1b");
  app::DispatchCommand(196);
  ASSERT_EQ(services::InUse[2], 1);
  EXPECT_EQ(platform::WindowCaption(2), "Win.1  Animate");
  EXPECT_EQ(services::WindowKind[2], 196);
  EXPECT_TRUE(services::Snapshot[2].has_value()) << "the last picture is kept";
  EXPECT_FALSE(model::Cast.FastMode);
  EXPECT_EQ(Current.BirthFields[chart::kDaylightSaving], 0) << "the animation runs without daylight saving";
  EXPECT_EQ(chart::ChartLabels[chart::kCurrentName], "TRANSIT 01/07/1990 14:00 Hrs");
}

// Whether any primitive of a drawing is in red, the colour of an eclipse.
bool DrawsRed(const platform::RecordingCanvas& canvas) {
  for (const platform::Primitive& p : canvas.Primitives()) {
    const bool text = p.kind == platform::Primitive::Kind::Text;
    if ((text ? p.textColour : p.pen.colour) == display::kRed) return true;
  }
  return false;
}

const platform::Primitive* TextNamed(const platform::RecordingCanvas& canvas, const std::string& text) {
  for (const platform::Primitive& p : canvas.Primitives())
    if (p.kind == platform::Primitive::Kind::Text && p.text == text) return &p;
  return nullptr;
}

// A week after the solar eclipse of 21 August 2017 (18:26 universal time,
// the Sun at the North Node) the Sun and the Moon are 90 degrees apart: no
// eclipse, though the chart window drawn before found the new moon.
TEST_F(AnimationTest, AFrameAWeekAfterAnEclipseIsNotMarkedAsOne) {
  chart::BirthTable b{0, 18, 26, 21, 8, 2017, 51, 30, 1, 0, 7, -1, 0, 0, 0};
  Current.BirthFields = b;
  for (int i = 6; i <= 14; ++i) Current.UtFields[i] = static_cast<std::int16_t>(b[i]);
  chart::LocalToUniversal();
  chart::CastChart();
  platform::RecordingCanvas window(800, 600);
  display::DrawChartWindow(window, false);
  ASSERT_TRUE(DrawsRed(window)) << "the eclipse chart itself is marked";

  derived::Animation.stepIndex = 3;   // 7 days
  model::Cast.FastMode = true;
  derived::AdvanceAnimation();
  model::Cast.FastMode = false;
  ASSERT_EQ(derived::Animation.aspects, false) << "\"Show Aspects\" is off at the start";
  platform::RecordingCanvas frame(800, 600);
  derived::DrawAnimationFrame(frame);
  EXPECT_FALSE(DrawsRed(frame));
}

// After 287 days in weekly frames the frame is one chart: the cusps are
// those of its own moment, so the Ascendant's "As" stays at the left at
// the height of the centre, on the axis of cusp 1, as in a chart cast
// plainly at that moment. The controls stand right of the wheel, in any
// shape of window.
TEST_F(AnimationTest, EveryFrameDrawsOneConsistentChart) {
  derived::Animation.stepIndex = 3;
  model::Cast.FastMode = true;
  for (int frame = 0; frame < 41; ++frame) derived::AdvanceAnimation();
  model::Cast.FastMode = false;
  const chart::ChartRecord animated = Current;
  chart::CastChart();
  for (int k = 1; k <= 12; ++k) EXPECT_NEAR(animated.Cusp[k], Current.Cusp[k], 1e-9) << "cusp " << k;
  Current = animated;

  // Landscape, square and portrait windows: the wheel, its "As" and the
  // controls fit side by side.
  for (const auto& [width, height] : {std::pair{800, 600}, std::pair{600, 600}, std::pair{500, 700}}) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    platform::RecordingCanvas canvas(width, height);
    derived::DrawAnimationFrame(canvas);
    const display::ChartGeometry& g = display::Wheel;
    const platform::Primitive* as = TextNamed(canvas, "As");
    ASSERT_NE(as, nullptr) << size;
    EXPECT_GE(as->x1, 0) << size << ": inside the window";
    EXPECT_LT(as->x1, g.CX - 0.93 * g.S) << size << ": left of the wheel";
    EXPECT_LT(std::abs(as->y1 - g.CY), 0.1 * g.S) << size << ": at the height of the centre";
    int wheelRight = 0;
    for (const platform::Primitive& p : canvas.Primitives())
      if (p.kind == platform::Primitive::Kind::Ellipse) wheelRight = std::max(wheelRight, p.x2);
    for (const char* control : {"    Controls", "Reverse Motion", "   Key [Esc]"}) {
      const platform::Primitive* text = TextNamed(canvas, control);
      ASSERT_NE(text, nullptr) << size << " " << control;
      EXPECT_GT(text->x1, wheelRight) << size << " " << control;
    }
  }
}

}  // namespace
