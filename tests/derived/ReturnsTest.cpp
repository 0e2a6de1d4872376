// ReturnsTest.cpp: "Solar R&eturns" and "&Lunar Returns" on the real
// program offscreen: the scripted user types the year or the date, and a
// queued key or mouse press answers the wait after each return shown.
//
// Expected values come from the definition of a return: the body back at
// its natal longitude. The search stops with less than two seconds of time
// left, which move the Sun 0.08 and the Moon up to 1.3 seconds of arc: the
// Sun is checked to a second of arc, the Moon to a second and a half.
// Angles in degrees.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "Harness.h"
#include "app/Dispatch.h"
#include "derived/Returns.h"
#include "engine/AngleMath.h"
#include "engine/Calendar.h"
#include "model/CastCurrentChart.h"
#include "model/CastState.h"
#include "model/ChartRecord.h"
#include "model/ChartSlots.h"
#include "model/Modes.h"
#include "model/UniversalTime.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/System.h"
#include "platform/Windows.h"
#include "services/WindowTable.h"

namespace {

using namespace kestrel_test;
using chart::Current;
using chart::Resident;

constexpr double kArcSecondDeg = 1.0 / 3600;
// What two seconds of time can leave, by body (1 Sun, 2 Moon).
constexpr double kReturnedDeg[] = {0, kArcSecondDeg, 1.5 * kArcSecondDeg};
constexpr int kSolar = 180, kLunar = 181;
constexpr int kInputEdit = 100, kInputOk = 101;

// The arc between two longitudes, 0..180 degrees.
double ArcDeg(double a, double b) {
  const double d = engine::NormalizeDegrees(b - a);
  return d > 180 ? 360 - d : d;
}

// The day number of a date at an hour of universal time.
double DayNumberOf(double day, double month, double year, int hour) {
  engine::Moment m;
  m.hour = static_cast<std::int16_t>(hour);
  m.day = static_cast<std::int16_t>(day);
  m.month = static_cast<std::int16_t>(month);
  m.year = static_cast<std::int16_t>(year);
  return engine::DateToDayNumber(m);
}

class ReturnsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(StartProgram(folder)); }
  void TearDown() override {
    platform::SetClockOverride(std::nullopt);
    StopProgram();
  }

  // The natal chart, made resident: born at the clock time in a zone
  // (hours, west when lonSide is -1) at 40 45N.
  void SetNatalChart(double hour, double minute, double day, double month, double year, double zone = 5,
                     double lonSide = -1) {
    Current.BirthFields = {0, hour, minute, day, month, year, 40, 45, 1, 73, 59, lonSide, 0, 0, zone};
    for (int i = 1; i <= 14; ++i) Current.UtFields[i] = static_cast<std::int16_t>(Current.BirthFields[i]);
    chart::ChartLabels[chart::kCurrentName] = "John Smith";
    chart::ChartLabels[chart::kCurrentPlace] = "New York";
    chart::LocalToUniversal();
    chart::CastChart();
    chart::MakeCurrentResident();
  }

  // The next "YEAR Only!" answered with the text and OK; then the answers
  // to the waits are queued (a dialog's loop takes every event before it).
  void TypeYear(const std::string& text, std::function<void()> then = [] {}) {
    user.OnDialog("YEAR Only!", [text, then](int dialog) {
      platform::SetControlText(dialog, kInputEdit, text);
      platform::PressControl(dialog, kInputOk);
      then();
    });
  }
  void TypeDate(const std::string& text, std::function<void()> then) {
    user.OnDialog("Date Input", [text, then](int dialog) {
      for (const platform::ControlSpec& c : platform::DialogControls(dialog)) {
        if (c.kind == platform::ControlKind::Edit) platform::SetControlText(dialog, c.id, text);
      }
      for (const platform::ControlSpec& c : platform::DialogControls(dialog)) {
        if (c.text == "&OK") platform::PressControl(dialog, c.id);
      }
      then();
    });
  }
  // The date or year a command asks for, then the waits.
  void TypeStart(int command, std::function<void()> then) {
    if (command == kSolar) {
      TypeYear("2021", then);
    } else {
      TypeDate("15 10 2021", then);
    }
  }
  // The answers to the waits, in order: a right press asks for the next
  // return, a key ends the command.
  static void QueueRightClick(int window) {
    platform::Event e;
    e.kind = platform::EventKind::MouseDown;
    e.window = window;
    e.leftButton = false;
    platform::PostEvent(e);
  }
  static void QueueKey(int window) {
    platform::Event e;
    e.kind = platform::EventKind::Key;
    e.window = window;
    e.key = 'X';
    platform::PostEvent(e);
  }

  // The return chart as found: its body at the natal longitude, the moment
  // it was cast the one its fields show.
  void ExpectReturned(int body, const std::string& id) const {
    EXPECT_TRUE(derived::Return.ToleranceReached) << id;
    EXPECT_LT(ArcDeg(Current.Longitude[body], Resident.Longitude[body]), kReturnedDeg[body]) << id;
    EXPECT_GE(Current.UtFields[chart::kUtSeconds], 0) << id;
    EXPECT_LT(Current.UtFields[chart::kUtSeconds], 60) << id;
    EXPECT_EQ(Current.BirthFields[chart::kDaylightSaving], 0) << id;
    for (int i = 1; i <= 14; ++i) EXPECT_EQ(model::Cast.PlanetMask[i], 1) << id << " mask " << i;
  }

  ProgramFolder folder;
  ScriptedUser user;
};

// Whatever the birth time, the Sun comes back to its natal longitude
// within the tolerance, on or next to the birthday of the year asked.
TEST_F(ReturnsTest, SolarReturnIsFoundWithinTheToleranceForAnyBirthTime) {
  struct Row { const char* id; double hour, minute, day, month, zone, side; } rows[] = {
      {"just after midnight", 0, 10, 15, 10, 5, -1},  {"morning", 6, 45, 15, 10, 5, -1},
      {"noon east", 12, 0, 28, 2, 3, 1},              {"evening", 18, 30, 31, 12, 5, -1},
      {"just before midnight", 23, 55, 1, 1, 0, 1},   {"half-hour zone", 3, 20, 1, 3, 5.5, 1},
  };
  for (const Row& row : rows) {
    SetNatalChart(row.hour, row.minute, row.day, row.month, 1990, row.zone, row.side);
    TypeYear("2021", [] { QueueKey(2); });
    app::DispatchCommand(kSolar);
    ExpectReturned(chart::kSun, row.id);
    EXPECT_LE(derived::Return.PassCounter, derived::kMaxReturnPasses) << row.id;
    const chart::BirthTable& b = Current.BirthFields;
    const double daysFromBirthday =
        DayNumberOf(b[chart::kDay], b[chart::kMonth], b[chart::kYear], 12) - DayNumberOf(row.day, row.month, 2021, 12);
    EXPECT_LE(std::fabs(daysFromBirthday), 1) << row.id;
    EXPECT_EQ(chart::ChartLabels[chart::kCurrentName],
              "Solar Return " + chart::ChartLabels[chart::kCurrentDate] + " John Smith")
        << row.id;
    EXPECT_EQ(chart::ChartLabels[chart::kCurrentPlace], "New York") << row.id;
    ASSERT_EQ(services::InUse[2], 1) << row.id;
    EXPECT_EQ(services::WindowKind[2], kSolar) << row.id;
    services::CloseWindow(2);
  }
}

// The found local clock time is the universal time of the moment shifted
// by the natal zone: 5 hours west.
TEST_F(ReturnsTest, TheReturnShowsTheLocalClockTimeOfTheMoment) {
  SetNatalChart(14, 30, 15, 10, 1990);
  TypeYear("2021", [] { QueueKey(2); });
  app::DispatchCommand(kSolar);
  const chart::UtTable ut = Current.UtFields;
  Current.UtFields = {};
  chart::CopyBirthToUt(1, 14);
  chart::LocalToUniversal();
  for (int k = chart::kHour; k <= chart::kYear; ++k) EXPECT_EQ(Current.UtFields[k], ut[k]) << "field " << k;
}

// The first correction is not folded: natal Sun 0.3, the search starting
// with the Sun near 359.3 goes about 91 days forward, and the damped
// passes bring the moment back to the birthday.
TEST_F(ReturnsTest, TheUnfoldedFirstCorrectionComesBackToTheBirthday) {
  SetNatalChart(12, 0, 20, 3, 1990, 0, 1);
  Resident.Longitude[chart::kSun] = 0.3;
  // The start: 19 March 2021 at the Current chart's universal clock time.
  derived::StartSolarReturn(2021);
  chart::CastChart();
  ASSERT_NEAR(Current.Longitude[chart::kSun], 359.3, 0.5) << "the fixture's start";
  SetNatalChart(12, 0, 20, 3, 1990, 0, 1);
  Resident.Longitude[chart::kSun] = 0.3;
  TypeYear("2021", [] { QueueKey(2); });
  app::DispatchCommand(kSolar);
  ExpectReturned(chart::kSun, "0.3");
  EXPECT_EQ(Current.BirthFields[chart::kMonth], 3);
  EXPECT_EQ(Current.BirthFields[chart::kYear], 2021);
}

// A right press on a return searches again from 350 days after it (Sun) or
// 25 days (Moon): the next year's or the next month's return, in a window
// of its own.
TEST_F(ReturnsTest, RightPressFindsTheNextReturn) {
  struct Row { const char* id; int command; int body; double minDays, maxDays; } rows[] = {
      {"solar", kSolar, chart::kSun, 364, 367}, {"lunar", kLunar, chart::kMoon, 27, 28}};
  for (const Row& row : rows) {
    SetNatalChart(14, 30, 15, 10, 1990);
    TypeStart(row.command, [] {
      QueueRightClick(2);
      QueueKey(3);
    });
    app::DispatchCommand(row.command);
    ASSERT_EQ(services::InUse[3], 1) << row.id;
    ExpectReturned(row.body, row.id);
    const double second = engine::DateToDayNumber(chart::MomentOf(Current.UtFields));
    EXPECT_NE(platform::WindowCaption(2), platform::WindowCaption(3)) << row.id;
    // The first return again, from its own caption's search.
    services::CloseWindow(3);
    services::CloseWindow(2);
    SetNatalChart(14, 30, 15, 10, 1990);
    TypeStart(row.command, [] { QueueKey(2); });
    app::DispatchCommand(row.command);
    const double first = engine::DateToDayNumber(chart::MomentOf(Current.UtFields));
    EXPECT_GT(second - first, row.minDays) << row.id;
    EXPECT_LT(second - first, row.maxDays) << row.id;
    services::CloseWindow(2);
  }
}

// The lunar return from 00:00 of the date typed: a time the Moon comes
// back, within a lunar month of it. The differences are not folded, so the
// passes run backward to the last return when the Moon starts a little
// past its natal longitude.
TEST_F(ReturnsTest, LunarReturnFindsTheMoonBackWithinAMonth) {
  SetNatalChart(14, 30, 15, 10, 1990);
  TypeDate("15 10 2021", [] { QueueKey(2); });
  app::DispatchCommand(kLunar);
  ExpectReturned(chart::kMoon, "lunar");
  const double start = DayNumberOf(15, 10, 2021, 5);
  const double found = engine::DateToDayNumber(chart::MomentOf(Current.UtFields));
  EXPECT_LT(std::fabs(found - start), 27.4) << found - start << " days";
  EXPECT_EQ(chart::ChartLabels[chart::kCurrentName],
            "Lunar Return " + chart::ChartLabels[chart::kCurrentDate] + " John Smith");
}

// "YEAR Only!" asks again, with a beep, until it gets four digits; closing
// it ends the command with nothing changed.
TEST_F(ReturnsTest, YearOnlyAsksUntilFourDigits) {
  SetNatalChart(14, 30, 15, 10, 1990);
  TypeYear("21");
  TypeYear("20x1");
  TypeYear(" 2021 ", [] { QueueKey(2); });
  app::DispatchCommand(kSolar);
  EXPECT_EQ(Current.BirthFields[chart::kYear], 2021);

  services::CloseWindow(2);
  const model::ProgramState before = model::Program;
  user.OnDialog("YEAR Only!", [](int dialog) {
    platform::Event close;
    close.kind = platform::EventKind::CloseRequest;
    close.dialog = dialog;
    platform::PostEvent(close);
  });
  app::DispatchCommand(kSolar);
  EXPECT_EQ(Current, before.chart.Current);
  EXPECT_EQ(chart::ChartLabels, before.chart.ChartLabels);
  EXPECT_EQ(services::InUse[2], 0);
}

TEST_F(ReturnsTest, RealTimeTakesTheYearOfTheClock) {
  SetNatalChart(14, 30, 15, 10, 1990);
  model::RealTimeProgression = true;
  platform::SetClockOverride(platform::LocalTime{2023, 6, 1, 9, 30, 0});
  QueueKey(2);
  app::DispatchCommand(kSolar);   // no "YEAR Only!"
  ExpectReturned(chart::kSun, "real time");
  EXPECT_EQ(Current.BirthFields[chart::kYear], 2023);
  EXPECT_EQ(Current.BirthFields[chart::kMonth], 10);
}

// With the Moon's Motion entry at 0 (left so by another calculation) the
// speed taken from the third pass on is a degree a day and the corrections
// overshoot: the search stops at its bound and says so.
TEST_F(ReturnsTest, ASearchThatCannotConvergeStopsAndSaysSo) {
  SetNatalChart(14, 30, 15, 10, 1990);
  Current.Motion[1][chart::kMoon] = 0;
  TypeDate("15 10 2021", [] { QueueKey(2); });
  user.AnswerAlert("OK", "not found to the second");
  app::DispatchCommand(kLunar);
  EXPECT_FALSE(derived::Return.ToleranceReached);
  EXPECT_EQ(derived::Return.PassCounter, derived::kMaxReturnPasses);
  EXPECT_EQ(services::InUse[2], 1) << "the moment reached is still shown";
}

}  // namespace
