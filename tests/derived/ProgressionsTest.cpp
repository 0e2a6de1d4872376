// ProgressionsTest.cpp: the progressions and directions of the Progressed
// menu on the real program, offscreen, with the scripted user typing the
// target into "Date Input".
//
// Expected values come from the definitions, not from a second program:
// the elapsed days E from the birth to the target at the same clock time,
// the offset E / 365.25 (secondary, a day for a year), the Sun's motion of
// about a degree a day (0.95..1.02 degrees), and plain casts of the
// Current chart at the day numbers the rules name. Angles in degrees;
// tolerances are named at each check.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Harness.h"
#include "app/Dispatch.h"
#include "chart/TimeIncrement.h"
#include "derived/Progressions.h"
#include "engine/AngleMath.h"
#include "engine/Calendar.h"
#include "engine/Houses.h"
#include "model/CastCurrentChart.h"
#include "model/CastState.h"
#include "model/ChartRecord.h"
#include "model/ChartSlots.h"
#include "model/Modes.h"
#include "model/UniversalTime.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "platform/Windows.h"
#include "services/WindowTable.h"

namespace {

using namespace kestrel_test;
using chart::Current;
using chart::Resident;
using engine::NormalizeDegrees;

constexpr double kExactDeg = 1e-9;       // the same arithmetic on the same numbers
constexpr int kSecondary = 168, kDegreeForYear = 169, kSolarArc = 170, kDaily = 174;
constexpr int kForward = 193, kBackward = 194;

// The arc from a to b, -180..180 degrees.
double ArcDeg(double a, double b) {
  double d = NormalizeDegrees(b - a);
  return d > 180 ? d - 360 : d;
}

class ProgressionsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(StartProgram(folder)); }
  void TearDown() override {
    platform::SetClockOverride(std::nullopt);
    StopProgram();
  }

  // The natal chart: London, 15 October 1990 14:30 with an hour of
  // daylight saving (13:30 universal time), made resident.
  void SetNatalChart(double zoneHours = 0, double lonSide = -1) {
    Current.BirthFields = {0, 14, 30, 15, 10, 1990, 51, 32, 1, 0, 5, lonSide, 0, 1, zoneHours};
    for (int i = 1; i <= 14; ++i) Current.UtFields[i] = static_cast<std::int16_t>(Current.BirthFields[i]);
    chart::ChartLabels[chart::kCurrentName] = "John Smith";
    chart::ChartLabels[chart::kCurrentPlace] = "London";
    chart::LocalToUniversal();
    chart::CastChart();
    chart::MakeCurrentResident();
    natal = Current;
  }

  // The next "Date Input" is answered with the text and OK (or Cancel).
  void TypeTarget(const std::string& text, const std::string& button = "&OK") {
    user.OnDialog("Date Input", [text, button](int dialog) {
      for (const platform::ControlSpec& c : platform::DialogControls(dialog)) {
        if (c.kind == platform::ControlKind::Edit) platform::SetControlText(dialog, c.id, text);
      }
      for (const platform::ControlSpec& c : platform::DialogControls(dialog)) {
        if (c.text == button) platform::PressControl(dialog, c.id);
      }
    });
  }

  void Progress(int command, const std::string& target) {
    TypeTarget(target);
    app::DispatchCommand(command);
  }

  // B, the birth's day number as the progression keeps it.
  static double BirthDay() { return engine::DateToDayNumber(chart::MomentOf(derived::Progression.SaveTable)) - 0.5; }

  // The Current chart cast plainly at day number d (universal time).
  static chart::ChartRecord PlainCastAt(double dayNumber) {
    const engine::Moment m = engine::DayNumberToDate(dayNumber);
    Current.UtFields[chart::kUtSeconds] = 0;
    Current.UtFields[chart::kHour] = m.hour;
    Current.UtFields[chart::kMinute] = m.minute;
    Current.UtFields[chart::kDay] = m.day;
    Current.UtFields[chart::kMonth] = m.month;
    Current.UtFields[chart::kYear] = m.year;
    chart::NormalizeUtDate();
    chart::CastChart();
    return Current;
  }

  ProgramFolder folder;
  ScriptedUser user;
  chart::ChartRecord natal;
};

TEST_F(ProgressionsTest, DailyAtTheBirthDateGivesTheBirthChart) {
  SetNatalChart();
  Progress(kDaily, "15 10 1990");
  EXPECT_EQ(derived::Progression.ProgressionKind, 'D');
  EXPECT_EQ(derived::Progression.ProgressionOffset, 0);
  for (int i = 1; i <= 14; ++i) EXPECT_NEAR(Current.Longitude[i], natal.Longitude[i], kExactDeg) << "point " << i;
  for (int k = 1; k <= 12; ++k) EXPECT_NEAR(Current.Cusp[k], natal.Cusp[k], kExactDeg) << "cusp " << k;
  EXPECT_EQ(Current.UtFields[chart::kHour], 13);
  EXPECT_EQ(Current.UtFields[chart::kMinute], 30);
  EXPECT_EQ(chart::ChartLabels[chart::kCurrentName], "JOHN SMITH DAILY 15/10/1990");
}

// 30 years of 365.25 days hold 10957.5 days; from 15 October 1990 to 15
// October 2020 at the same clock time are 10958 days (8 leap days), so the
// offset is 10958 / 365.25 = 30.00137 days and the Sun moves by that many
// days of its motion in October and November, 0.99..1.01 degrees a day.
TEST_F(ProgressionsTest, SecondaryAtThirtyYearsMovesTheSunAboutThirtyDegrees) {
  SetNatalChart();
  Progress(kSecondary, "15 10 2020");
  EXPECT_NEAR(derived::Progression.ProgressionOffset, 10958 / 365.25, kExactDeg);
  EXPECT_NEAR(derived::Progression.AgeInYears, 10958 / 365.25, kExactDeg);
  const double sunArc = ArcDeg(natal.Longitude[chart::kSun], Current.Longitude[chart::kSun]);
  EXPECT_GT(sunArc, 29.5);
  EXPECT_LT(sunArc, 30.5);
  // The chart's own moment: B + 30.00137 days, 14 November 1990 13:32 UT.
  EXPECT_EQ(Current.BirthFields[chart::kDay], 14);
  EXPECT_EQ(Current.BirthFields[chart::kMonth], 11);
  EXPECT_EQ(Current.BirthFields[chart::kHour], 13);
  EXPECT_EQ(Current.BirthFields[chart::kMinute], 32);
  EXPECT_EQ(Current.BirthFields[chart::kZoneHours], 0);
  EXPECT_EQ(chart::ChartLabels[chart::kCurrentDate], "14/11/1990");
  // The titles.
  EXPECT_EQ(chart::ChartLabels[chart::kCurrentName], "JOHN SMITH SECONDARY 15/10/2020");
  EXPECT_EQ(derived::Progression.KindTitle, "SECONDARY");
  EXPECT_EQ(derived::Progression.SecondTitle, "John Smith Progressed 15/10/2020");
  EXPECT_EQ(derived::Progression.AgeText, "AGE 30.00 Yrs");
  // The natal reference keeps its positions and takes the birth data.
  EXPECT_EQ(Resident.Longitude, natal.Longitude);
  EXPECT_EQ(Resident.BirthFields, natal.BirthFields);
  EXPECT_EQ(chart::ChartLabels[chart::kResidentPlace], "London");
  // Shown in a new window of the command's kind, marked as a progression.
  ASSERT_EQ(services::InUse[2], 1);
  EXPECT_EQ(services::WindowKind[2], kSecondary);
  EXPECT_EQ(platform::WindowCaption(2), "Win.1  JOHN SMITH SECONDARY 15/10/2020");
  EXPECT_EQ(model::Cast.ModeValues[derived::kProgressionMode], 1);
  EXPECT_EQ(model::LastDisplayCommand, kSecondary);
}

// A target 30 years before the birth gives a negative offset; converse
// changes its sign again, so the chart moves forward from the birth.
TEST_F(ProgressionsTest, ConverseSecondaryForATargetBeforeTheBirthMovesForward) {
  SetNatalChart();
  model::ConverseProgression = true;
  Progress(kSecondary, "15 10 1960");
  EXPECT_GT(derived::Progression.ProgressionOffset, 29.9);
  EXPECT_LT(derived::Progression.AgeInYears, -29.9);
  EXPECT_EQ(Current.BirthFields[chart::kMonth], 11) << "about 30 days after the birth";
  EXPECT_EQ(Current.BirthFields[chart::kYear], 1990);
  EXPECT_GT(ArcDeg(natal.Longitude[chart::kSun], Current.Longitude[chart::kSun]), 29);
  EXPECT_EQ(chart::ChartLabels[chart::kCurrentName], "JOHN SMITH CONVERSE SECONDARY 15/10/1960");
  EXPECT_EQ(derived::Progression.KindTitle, "CONVERSE SECONDARY");
  EXPECT_EQ(derived::Progression.AgeText, "AGE -29.9 Yrs") << "10957 days back: -29.9986 years";
}

TEST_F(ProgressionsTest, ConverseSecondaryAfterTheBirthMovesBackward) {
  SetNatalChart();
  model::ConverseProgression = true;
  Progress(kSecondary, "15 10 2020");
  EXPECT_LT(derived::Progression.ProgressionOffset, -29.9);
  EXPECT_EQ(Current.BirthFields[chart::kMonth], 9) << "about 30 days before the birth";
  EXPECT_LT(ArcDeg(natal.Longitude[chart::kSun], Current.Longitude[chart::kSun]), -29);
}

// Every planet and the node move by exactly the secondary Sun's arc.
TEST_F(ProgressionsTest, SolarArcMovesEveryPointByTheSameArc) {
  SetNatalChart();
  Progress(kSecondary, "15 10 2020");
  const double secondarySun = Current.Longitude[chart::kSun];
  chart::RecallResident();
  chart::CastChart();
  Progress(kSolarArc, "15 10 2020");
  const double arc = NormalizeDegrees(secondarySun - natal.Longitude[chart::kSun]);
  EXPECT_GT(arc, 29.5);
  for (int i = 1; i <= chart::kNorthNode; ++i) {
    EXPECT_NEAR(NormalizeDegrees(Current.Longitude[i] - natal.Longitude[i]), arc, kExactDeg) << "point " << i;
    EXPECT_EQ(Current.Retrograde[1][i], 0) << "directed points have no retrograde mark, point " << i;
  }
  EXPECT_EQ(chart::ChartLabels[chart::kCurrentName], "JOHN SMITH SOLAR ARC 15/10/2020");
  EXPECT_EQ(derived::Progression.KindTitle, "SOLAR ARC");
}

// Born at 12:00 in a zone 3 hours east: the zone adds 3 / 24 = 0.125 of a
// day, and from 1 January 1990 to 2 July 2000 are 3835 days (2000 is a leap
// year, no leap correction): (3835 + 0.125) / 365.25 = 10.5 exactly.
TEST_F(ProgressionsTest, DegreeForYearAtTenAndAHalfMovesEveryPointAndCuspByTenAndAHalf) {
  Current.BirthFields = {0, 12, 0, 1, 1, 1990, 55, 45, 1, 37, 37, 1, 0, 0, 3};
  for (int i = 1; i <= 14; ++i) Current.UtFields[i] = static_cast<std::int16_t>(Current.BirthFields[i]);
  chart::ChartLabels[chart::kCurrentName] = "Ivan";
  chart::LocalToUniversal();
  chart::CastChart();
  chart::MakeCurrentResident();
  natal = Current;
  Progress(kDegreeForYear, "02 07 2000");
  ASSERT_NEAR(derived::Progression.ProgressionOffset, 10.5, kExactDeg);
  for (int i = 1; i <= 14; ++i)
    EXPECT_NEAR(NormalizeDegrees(Current.Longitude[i] - natal.Longitude[i]), 10.5, kExactDeg) << "point " << i;
  for (int k = 1; k <= 12; ++k)
    EXPECT_NEAR(NormalizeDegrees(Current.Cusp[k] - natal.Cusp[k]), 10.5, kExactDeg) << "cusp " << k;
  for (int k = 2; k <= 12; ++k) EXPECT_GE(Current.Cusp[k], Current.Cusp[1]) << "cusp " << k;
  EXPECT_EQ(chart::ChartLabels[chart::kCurrentName], "IVAN DEGREE-FOR-YEAR 02/07/2000");
  EXPECT_EQ(derived::Progression.AgeText, "AGE 10.50 Yrs");
}

// Without " Daily Angle&s" the angles are those of the whole day
// B + floor(offset) and move on by the day's fraction in degrees; with it
// they are the exact moment's. The planets are the exact moment's in both.
TEST_F(ProgressionsTest, DailyAnglesChooseTheAnglesOfTheExactMoment) {
  SetNatalChart();
  Progress(kSecondary, "15 10 2020");
  const chart::ChartRecord wholeDay = Current;
  const double offset = derived::Progression.ProgressionOffset;
  model::DailyAngles = true;
  chart::RecallResident();
  chart::CastChart();
  Progress(kSecondary, "15 10 2020");
  const chart::ChartRecord exact = Current;

  const double f = offset - std::trunc(offset);
  ASSERT_GT(f, 0.001);
  const chart::ChartRecord day = PlainCastAt(BirthDay() + std::floor(offset));
  const chart::ChartRecord moment = PlainCastAt(BirthDay() + offset);
  for (int k = 1; k <= 12; ++k) {
    EXPECT_NEAR(NormalizeDegrees(wholeDay.Cusp[k]), NormalizeDegrees(day.Cusp[k] + f), kExactDeg) << "cusp " << k;
    EXPECT_NEAR(exact.Cusp[k], moment.Cusp[k], kExactDeg) << "cusp " << k;
  }
  EXPECT_NEAR(wholeDay.Longitude[chart::kAscendant], NormalizeDegrees(day.Longitude[chart::kAscendant] + f), kExactDeg);
  EXPECT_NEAR(wholeDay.Longitude[chart::kMidHeaven], day.Longitude[chart::kMidHeaven], kExactDeg);
  EXPECT_NEAR(exact.Longitude[chart::kAscendant], moment.Longitude[chart::kAscendant], kExactDeg);
  for (int i = 1; i <= chart::kNorthNode; ++i) {
    EXPECT_NEAR(wholeDay.Longitude[i], moment.Longitude[i], kExactDeg) << "point " << i;
    EXPECT_NEAR(exact.Longitude[i], moment.Longitude[i], kExactDeg) << "point " << i;
  }
}

TEST_F(ProgressionsTest, CancelInDateInputChangesNothing) {
  SetNatalChart();
  chart::ChartLabels[chart::kResidentPlace] = "Elsewhere";
  const model::ProgramState before = model::Program;
  TypeTarget("15 10 2020", "&Cancel");
  app::DispatchCommand(kSecondary);
  EXPECT_EQ(Current, before.chart.Current);
  EXPECT_EQ(Resident, before.chart.Resident);
  EXPECT_EQ(chart::ChartLabels, before.chart.ChartLabels);
  EXPECT_EQ(derived::Progression, before.derived.Progression);
  EXPECT_EQ(model::Cast.ModeValues, before.cast.ModeValues);
  EXPECT_EQ(services::InUse[2], 0) << "no window";
}

TEST_F(ProgressionsTest, RealTimeTakesTheClockAtTheBirthPlace) {
  SetNatalChart();
  model::RealTimeProgression = true;
  platform::SetClockOverride(platform::LocalTime{2020, 10, 15, 9, 30, 0});
  app::DispatchCommand(kSecondary);   // no Date Input
  const chart::BirthTable& target = derived::Progression.TargetFields;
  EXPECT_EQ(target[chart::kHour], 10) << "the clock's hour and the birth's whole daylight-saving hour";
  EXPECT_EQ(target[chart::kMinute], 30);
  EXPECT_EQ(target[chart::kDay], 15);
  EXPECT_EQ(target[chart::kYear], 2020);
  EXPECT_EQ(target[chart::kLatDegrees], 51);
  EXPECT_EQ(chart::ChartLabels[chart::kCurrentName], "JOHN SMITH SECONDARY 15/10/2020");
}

// " &Forward in Time" after a progression steps its target, not the
// progressed moment, and repeats the progression without asking for a
// date; " &Backward in Time" comes back to the first target.
TEST_F(ProgressionsTest, ForwardInTimeRepeatsTheProgressionForTheSteppedTarget) {
  SetNatalChart();
  Progress(kSecondary, "15 10 2021");
  const chart::ChartRecord fresh2021 = Current;
  chart::RecallResident();
  chart::CastChart();
  Progress(kSecondary, "15 10 2020");
  const chart::ChartRecord first = Current;
  chart::TimeIncrement = {"", "", "", "", "", "1"};

  app::DispatchCommand(kForward);
  EXPECT_EQ(chart::ChartLabels[chart::kCurrentName], "JOHN SMITH SECONDARY 15/10/2021");
  EXPECT_EQ(derived::Progression.TargetFields[chart::kYear], 2021);
  EXPECT_EQ(derived::Progression.TargetFields[chart::kHour], 14) << "the target keeps the birth's clock time";
  EXPECT_EQ(derived::Progression.TargetFields[chart::kDaylightSaving], 1) << "and its daylight saving";
  for (int i = 1; i <= 14; ++i) EXPECT_NEAR(Current.Longitude[i], fresh2021.Longitude[i], kExactDeg) << "point " << i;
  EXPECT_EQ(Resident.BirthFields, natal.BirthFields) << "the natal chart stays";
  EXPECT_EQ(model::Cast.ModeValues[derived::kProgressionMode], 1);
  EXPECT_FALSE(derived::Progression.RepeatPending);
  EXPECT_EQ(model::LastDisplayCommand, kSecondary);
  ASSERT_EQ(services::InUse[4], 1) << "a new window, as the progression opens one";
  EXPECT_EQ(services::WindowKind[4], kSecondary);

  app::DispatchCommand(kBackward);
  EXPECT_EQ(chart::ChartLabels[chart::kCurrentName], "JOHN SMITH SECONDARY 15/10/2020");
  for (int i = 1; i <= 14; ++i) EXPECT_NEAR(Current.Longitude[i], first.Longitude[i], kExactDeg) << "point " << i;
}

// After another display the progressed chart steps as a chart of its own
// moment, as any chart does.
TEST_F(ProgressionsTest, ForwardAfterAnotherDisplayStepsTheProgressedChartItself) {
  SetNatalChart();
  Progress(kSecondary, "15 10 2020");
  app::DispatchCommand(115);   // " &Planetary Data"
  chart::TimeIncrement = {"", "1", "", "", "", ""};
  app::DispatchCommand(kForward);
  EXPECT_EQ(chart::ChartLabels[chart::kCurrentName], "TRANSIT 14/11/1990 14:32 Hrs");
  EXPECT_FALSE(derived::Progression.RepeatPending);
}

}  // namespace
