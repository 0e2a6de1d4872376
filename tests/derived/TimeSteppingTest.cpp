// TimeSteppingTest.cpp: " &Forward in Time" and " &Backward in Time" on the
// real program, offscreen.
#include <gtest/gtest.h>

#include "Harness.h"
#include "model/ChartRecord.h"
#include "chart/TimeIncrement.h"
#include "derived/TimeStepping.h"
#include "model/CastCurrentChart.h"
#include "model/ChartSlots.h"
#include "model/UniversalTime.h"
#include "app/Dispatch.h"
#include "services/WindowTable.h"
#include "platform/Dialogs.h"
#include "platform/Windows.h"
#include "model/Modes.h"

namespace {

using namespace kestrel_test;
using chart::Current;

// Steps a chart in time and checks the calendar moment, the label and the window that results.
// Each test starts the program in its own folder, casts a known chart with SetChart, then either
// calls StepChart directly or dispatches command 193 (forward) or 194 (backward). All of this
// works on shared program state (Current, TimeIncrement, the window table), so a test must set
// whatever it depends on.
class TimeSteppingTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(StartProgram(folder)); }
  void TearDown() override { StopProgram(); }

  // A chart at the given local moment in London (zone 0) with dst hours.
  void SetChart(int hour, int minute, int day, int month, int year, double dst) {
    // Entry 0 is filler: the moment occupies 1 to 5 and dst is entry 13, so the order of this list
    // matters.
    chart::BirthTable b{0, double(hour), double(minute), double(day), double(month), double(year),
                        51, 30, 1, 0, 7, -1, 0, dst, 0};
    Current.BirthFields = b;
    // Only the place, zone and dst entries are copied. The conversion to int16 drops any fraction,
    // so dst should be whole hours.
    for (int i = 6; i <= 14; ++i) Current.UtFields[i] = static_cast<std::int16_t>(b[i]);
    chart::ChartLabels[chart::kCurrentName] = "Ada Example";
    // Conversion precedes the cast so that the chart is cast for this moment, not the previous
    // one.
    chart::LocalToUniversal();
    chart::CastChart();
  }
  void SetIncrement(const char* hours, const char* minutes, const char* days, const char* months,
                    const char* years) {
    // The leading empty string is filler too, putting hours at index 1.
    chart::TimeIncrement = {"", hours, minutes, days, months, years};
  }
  std::array<double, 5> LocalMoment() const {
    const auto& b = Current.BirthFields;
    return {b[chart::kHour], b[chart::kMinute], b[chart::kDay], b[chart::kMonth], b[chart::kYear]};
  }

  // Outlives the program, since the fixture's members are destroyed after TearDown.
  ProgramFolder folder;
  ScriptedUser user;
};

// Expected moments by the calendar (Gregorian; 2000 and 2024 are leap years).
TEST_F(TimeSteppingTest, StepsRollTheDateByTheCalendar) {
  struct Row {
    const char* id;
    std::array<int, 5> from;           // hour, minute, day, month, year
    // An empty string leaves that unit unchanged.
    std::array<const char*, 5> step;   // hours, minutes, days, months, years
    bool forward;
    std::array<double, 5> expected;
  } rows[] = {
      {"past midnight into a new year", {23, 0, 31, 12, 1999}, {"6", "", "", "", ""}, true, {5, 0, 1, 1, 2000}},
      {"a month from 31 January", {12, 0, 31, 1, 2023}, {"", "", "", "1", ""}, true, {12, 0, 3, 3, 2023}},
      {"a month from 31 January, leap year", {12, 0, 31, 1, 2024}, {"", "", "", "1", ""}, true, {12, 0, 2, 3, 2024}},
      {"back over the start of a month", {1, 30, 1, 3, 2023}, {"2", "", "", "", ""}, false, {23, 30, 28, 2, 2023}},
      {"minutes and years together", {10, 50, 15, 6, 1990}, {"", "20", "", "", "10"}, true, {11, 10, 15, 6, 2000}},
  };
  for (const Row& row : rows) {
    SetChart(row.from[0], row.from[1], row.from[2], row.from[3], row.from[4], 0);
    SetIncrement(row.step[0], row.step[1], row.step[2], row.step[3], row.step[4]);
    // A month step keeps the day number and lets the excess run over: 31 January 2023 becomes 31
    // February, which is 3 March after 28 days, or 2 March in leap year 2024.
    ASSERT_TRUE(derived::StepChart(row.forward)) << row.id;
    EXPECT_EQ(LocalMoment(), row.expected) << row.id;
  }
}

TEST_F(TimeSteppingTest, AStepDropsDaylightSavingAndBackwardUndoesTheStep) {
  SetChart(14, 0, 1, 7, 1990, 1);
  SetIncrement("6", "", "", "", "");
  ASSERT_TRUE(derived::StepChart(true));
  // The step is added to the clock time, 14 + 6 = 20, although daylight saving put the start at
  // 13:00 universal time.
  EXPECT_EQ(LocalMoment(), (std::array<double, 5>{20, 0, 1, 7, 1990}));
  EXPECT_EQ(Current.BirthFields[chart::kDaylightSaving], 0);
  EXPECT_EQ(Current.UtFields[chart::kHour], 20) << "without daylight saving the clock time is universal time";
  EXPECT_EQ(chart::ChartLabels[chart::kCurrentName], "TRANSIT 01/07/1990 20:00 Hrs");
  ASSERT_TRUE(derived::StepChart(false));
  EXPECT_EQ(LocalMoment(), (std::array<double, 5>{14, 0, 1, 7, 1990}));
}

TEST_F(TimeSteppingTest, WithoutAnIncrementForwardAsksForOneAndLeavesTheChart) {
  SetChart(14, 0, 1, 7, 1990, 0);
  // A "0" counts as no increment, just like an empty field.
  SetIncrement("", "0", "", "", "");
  // The answer is registered before the command is dispatched, so that it is ready when the dialog
  // opens.
  user.OnDialog("Set Time Increment", [](int dialog) {
    for (const platform::ControlSpec& c : platform::DialogControls(dialog))
      if (c.text == "&Cancel") platform::PressControl(dialog, c.id);
  });
  app::DispatchCommand(193);
  EXPECT_EQ(LocalMoment(), (std::array<double, 5>{14, 0, 1, 7, 1990}));
  EXPECT_EQ(chart::ChartLabels[chart::kCurrentName], "Ada Example");
}

TEST_F(TimeSteppingTest, ForwardAfterANewChartShowsTheTransitChart) {
  SetChart(14, 0, 1, 7, 1990, 0);
  // With no earlier display to repeat, the step opens the chart itself, window kind 0.
  model::LastDisplayCommand = 0;
  // No increment is set here: 14:00 becoming 20:00 relies on six hours being in force after
  // StartProgram.
  app::DispatchCommand(193);
  ASSERT_EQ(services::InUse[2], 1);
  EXPECT_EQ(services::WindowKind[2], 0);
  EXPECT_EQ(platform::WindowCaption(2), "Win.1  TRANSIT 01/07/1990 20:00 Hrs");
}

TEST_F(TimeSteppingTest, ForwardAfterPlanetaryDataShowsTheListingAgain) {
  SetChart(14, 0, 1, 7, 1990, 0);
  app::DispatchCommand(115);
  ASSERT_EQ(model::LastDisplayCommand, 115);
  app::DispatchCommand(194);
  // The listing took window 2, so its repeat is window 3. Captions number one lower, hence
  // "Win.2".
  ASSERT_EQ(services::InUse[3], 1);
  EXPECT_EQ(services::WindowKind[3], 115);
  EXPECT_EQ(platform::WindowCaption(3), "Win.2 Planetary Data TRANSIT 01/07/1990 08:00 Hrs");
  EXPECT_EQ(Current.UtFields[chart::kHour], 8) << "the chart was cast for the new moment";
}

// A grid or graphic display is the display repeated for the stepped chart,
// in a window of its own kind.
TEST_F(TimeSteppingTest, ForwardAfterAnAspectDisplayDrawsItAgain) {
  struct Row { int command; const char* caption; } rows[] = {
      {137, "GRID ASPECTS FULL ORB.. TRANSIT 01/07/1990 20:00 Hrs"},
      {150, "GRAPHIC ASPECTS FULL ORB.. TRANSIT 01/07/1990 20:00 Hrs  To  Ada Example"},
  };
  for (const Row& row : rows) {
    SetChart(14, 0, 1, 7, 1990, 0);
    // Keeps the unstepped chart as Resident, which supplies the "To  Ada Example" in the second
    // caption.
    chart::MakeCurrentResident();
    SetIncrement("6", "", "", "", "");
    app::DispatchCommand(row.command);
    ASSERT_EQ(model::LastDisplayCommand, row.command);
    app::DispatchCommand(193);
    // Windows accumulate over the rows, so the index is looked up rather than fixed.
    const int n = services::NewestWindow;
    EXPECT_EQ(services::WindowKind[n], row.command) << row.command;
    const std::string caption = platform::WindowCaption(n);
    // Cuts the caption after its first space, because the "Win." number differs between rows.
    EXPECT_EQ(caption.substr(caption.find(' ') + 1), row.caption) << row.command;
    EXPECT_EQ(Current.UtFields[chart::kHour], 20) << row.command;
  }
}

}  // namespace
