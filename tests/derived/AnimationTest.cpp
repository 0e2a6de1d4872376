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
#include "platform/Events.h"
#include "platform/Windows.h"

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

}  // namespace
