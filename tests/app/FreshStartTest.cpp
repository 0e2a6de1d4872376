// FreshStartTest.cpp: the desktop start-up in a process of its own, with
// nothing reset beforehand: the program's tables must get every start
// value from the start-up itself.
#include <gtest/gtest.h>

#include "Harness.h"
#include "app/Startup.h"
#include "aspects/FindAspect.h"
#include "model/AspectSet.h"
#include "model/ChartRecord.h"

namespace {

using namespace kestrel_test;

// The shipped User chart (3 April 1982, 14:35) has the Moon 120 deg 16'
// ahead of the Sun: a trine the faster Moon is leaving. It is marked
// applying only when the Moon's motion lacks its start value.
TEST(FreshStart, TheUserChartsMoonSunTrineIsSeparating) {
  ProgramFolder folder(false, true);
  ScriptedUser user;
  app::StartupOptions options;
  options.programDirectory = folder.Path().string();
  ASSERT_TRUE(app::StartupSteps(options));
  RunUntilIdle();

  const auto& lon = chart::Current.Longitude;
  const aspects::AspectResult trine = aspects::FindAspect(lon[chart::kMoon], lon[chart::kSun]);
  ASSERT_EQ(trine.aspect, aspects::kTrine);
  EXPECT_DOUBLE_EQ(chart::Current.Motion[1][chart::kMoon], 0.031);
  EXPECT_EQ(aspects::ApplyingMark(1, chart::kMoon, chart::kSun, lon[chart::kMoon], lon[chart::kSun], trine), " ");
  StopProgram();
}

}  // namespace
