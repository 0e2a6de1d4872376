// CastCurrentChartTest.cpp: the calculation of the Current chart, its
// universal time and its date texts, from the program's own start-up.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "Harness.h"
#include "model/CastCurrentChart.h"
#include "model/CurrentDateText.h"
#include "engine/Calendar.h"
#include "engine/Cast.h"
#include "engine/ChartDate.h"
#include "engine/Houses.h"
#include "engine/LocalTime.h"
#include "model/CastState.h"
#include "model/ChartRecord.h"
#include "model/OrbTables.h"
#include "model/ProgramData.h"
#include "model/UniversalTime.h"

namespace {

using chart::Current;
using kestrel_test::ProgramFolder;

// Birth data as the Data Entry dialog stores them.
struct BirthRow {
  const char* id;
  double hour, minute, day, month, year;
  double latDeg, latMin, latSign, lonDeg, lonMin, lonSide, dst, zone;
};

class CastCurrentChartTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(kestrel_test::StartProgram(folder)); }
  void TearDown() override { kestrel_test::StopProgram(); }

  // BirthFields, UtFields 1..14 truncated, then LocalToUniversal, as the
  // commit of the Data Entry dialog does.
  static void SetBirth(const BirthRow& r) {
    Current.BirthFields = {0,        r.hour,   r.minute, r.day,    r.month, r.year, r.latDeg, r.latMin,
                           r.latSign, r.lonDeg, r.lonMin, r.lonSide, 0,      r.dst,  r.zone};
    for (int i = 1; i <= 14; ++i) {
      Current.UtFields[i] = static_cast<std::int16_t>(std::trunc(Current.BirthFields[i]));
    }
    chart::LocalToUniversal();
  }

  // The moment and site of a row as the engine takes them, built from the
  // row itself rather than from the chart record.
  static engine::Moment MomentOf(const BirthRow& r) {
    engine::LocalMoment local;
    local.hour = r.hour;
    local.minute = r.minute;
    local.day = r.day;
    local.month = r.month;
    local.year = r.year;
    local.lonSide = r.lonSide;
    local.daylightSaving = r.dst;
    local.zoneHours = r.zone;
    return engine::LocalToUniversal(local, engine::kCommonYearMonths);
  }
  static std::int16_t Whole(double x) { return static_cast<std::int16_t>(std::trunc(x)); }
  static engine::Site SiteOf(const BirthRow& r) {
    return {Whole(r.latDeg), Whole(r.latMin), Whole(r.latSign),
            Whole(r.lonDeg), Whole(r.lonMin), Whole(r.lonSide)};
  }

  ProgramFolder folder;
};

const BirthRow kLondon{"B1", 14, 30, 15, 10, 1990, 51, 32, 1, 0, 5, -1, 0, 0};

// The Current chart gets exactly what engine::Cast gives for the same
// moment, site and settings, starting from the positions it held: every
// array and every working value, bit for bit (tolerance 0). Rows in both
// planetary methods, both hemispheres and sides, with seconds, a polar
// latitude and several house systems.
TEST_F(CastCurrentChartTest, TakesWhatTheEngineCasts) {
  struct Row {
    BirthRow birth;
    int houseSystem;
    std::int16_t seconds;
  };
  const Row rows[] = {
      {kLondon, engine::kPlacidus, 0},
      {{"B2", 3, 5, 1, 1, 1700, 33, 52, -1, 151, 13, 1, 0, 10}, engine::kKoch, 0},
      {{"B3", 23, 59, 31, 12, 2100, 40, 43, 1, 74, 0, -1, 1, 5}, engine::kCampanus, 17},
      {{"B4", 12, 0, 21, 6, 1975, 75, 0, 1, 18, 57, 1, 0, 1}, engine::kPlacidus, 0},
      {{"B5", 6, 45, 29, 2, 2000, 1, 17, -1, 36, 49, 1, 0.5, 3}, engine::kEqualHouse, 59},
  };
  for (const Row& r : rows) {
    SetBirth(r.birth);
    Current.UtFields[chart::kUtSeconds] = r.seconds;
    model::Cast.HouseSystem = r.houseSystem;
    engine::ChartPositions previous;
    previous.longitude = Current.Longitude;
    previous.cusp = Current.Cusp;
    previous.declination = Current.Declination;
    previous.motion = Current.Motion[1];
    previous.retrograde = Current.Retrograde[1];
    previous.houseSystemUsed = model::Cast.HouseSystemUsed;
    engine::Moment moment = MomentOf(r.birth);
    moment.seconds = r.seconds;
    engine::CastOptions options{model::ElementTable};
    options.houseSystem = r.houseSystem;
    const engine::ChartPositions want = engine::Cast(moment, SiteOf(r.birth), options, previous);

    chart::CastChart();
    const char* id = r.birth.id;
    EXPECT_EQ(Current.Longitude, want.longitude) << id;
    EXPECT_EQ(Current.Cusp, want.cusp) << id;
    EXPECT_EQ(Current.Declination, want.declination) << id;
    EXPECT_EQ(Current.Motion[1], want.motion) << id;
    EXPECT_EQ(Current.Retrograde[1], want.retrograde) << id;
    EXPECT_EQ(model::Cast.HouseSystemUsed, want.houseSystemUsed) << id;
    const engine::CastFrame& f = model::Cast.Frame;
    EXPECT_EQ(f.T, want.frame.T) << id;
    EXPECT_EQ(f.T0, want.frame.T0) << id;
    EXPECT_EQ(f.d, want.frame.d) << id;
    EXPECT_EQ(f.ramcDeg, want.frame.ramcDeg) << id;
    EXPECT_EQ(f.obliquityDeg, want.frame.obliquityDeg) << id;
    EXPECT_EQ(f.latitudeRad, want.frame.latitudeRad) << id;
    EXPECT_EQ(f.latitudeLetter, want.frame.latitudeLetter) << id;
    EXPECT_EQ(f.longitudeLetter, want.frame.longitudeLetter) << id;
  }
}

TEST_F(CastCurrentChartTest, ResetsModesAndRestoresOrbs) {
  model::Cast.ChartKind = 80;
  model::Cast.ModeValues = {0, 1, 1, 1};
  aspects::DefaultOrbs[1] = 8.0;
  aspects::CurrentOrbs[1] = 1.0;
  SetBirth({"B6", 13, 30, 15, 10, 1990, 51, 29, 1, 0, 0, 1, 0, 0});
  chart::CastChart();
  EXPECT_EQ(model::Cast.ChartKind, 1);
  EXPECT_EQ(model::Cast.ModeValues[1] + model::Cast.ModeValues[2] + model::Cast.ModeValues[3], 0);
  EXPECT_EQ(model::Cast.CuspOffset, 0.0);
  EXPECT_EQ(aspects::CurrentOrbs[1], 8.0);
  EXPECT_EQ(model::Cast.Frame.latitudeLetter, 'N');
  EXPECT_EQ(model::Cast.Frame.longitudeLetter, 'E');
  EXPECT_EQ(model::Cast.TimeText, "13:30");
}

// Every cast forms the date and time texts of the local birth data in the
// date order in force; so does FormatChartDate on its own.
TEST_F(CastCurrentChartTest, DateTextsFollowTheDateOrder) {
  struct Row {
    BirthRow birth;
    int order;
    const char* date;
    const char* time;
  };
  const Row rows[] = {
      {{"D1", 14, 30, 15, 10, 1990, 51, 29, 1, 0, 0, 1, 0, 0}, engine::kDayFirst, "15/10/1990", "14:30"},
      {{"D2", 14, 30, 15, 10, 1990, 51, 29, 1, 0, 0, 1, 0, 0}, engine::kMonthFirst, "10-15-1990 ", "14:30"},
      {{"D3", 12, 0, 15, 6, -1, 51, 29, 1, 0, 0, 1, 0, 0}, engine::kDayFirst, "15/06/-1 BC", "12:00"},
      {{"D4", 0, 15, 1, 1, 2000, 51, 29, 1, 0, 0, 1, 0, 2}, engine::kDayFirst, "01/01/2000", "00:15"},
  };
  for (const Row& r : rows) {
    model::Cast.DateFormat = r.order;
    SetBirth(r.birth);
    chart::CastChart();
    EXPECT_EQ(chart::ChartLabels[chart::kCurrentDate], r.date) << r.birth.id;
    EXPECT_EQ(model::Cast.TimeText, r.time) << r.birth.id;
    chart::ChartLabels[chart::kCurrentDate].clear();
    model::Cast.TimeText.clear();
    chart::FormatChartDate();
    EXPECT_EQ(chart::ChartLabels[chart::kCurrentDate], r.date) << r.birth.id;
    EXPECT_EQ(model::Cast.TimeText, r.time) << r.birth.id;
  }
}

// No method computes the Moon's motion: after start-up it keeps 0.031.
TEST_F(CastCurrentChartTest, MoonMotionKeepsItsStartUpValue) {
  SetBirth(kLondon);
  chart::CastChart();
  EXPECT_EQ(Current.Motion[1][chart::kMoon], 0.031);
}

// The point mask and fast mode leave the rest of the Current chart as the
// last cast left it: the other planets, the cusps and the system used.
TEST_F(CastCurrentChartTest, PointMaskAndFastModeKeepTheRest) {
  SetBirth({"B7", 12, 0, 21, 6, 1975, 75, 0, 1, 18, 57, 1, 0, 1});
  chart::CastChart();
  const chart::ChartRecord before = Current;
  const int usedBefore = model::Cast.HouseSystemUsed;
  model::Cast.PlanetMask.fill(0);
  model::Cast.PlanetMask[chart::kMoon] = 1;
  model::Cast.FastMode = true;
  model::Cast.HouseSystem = engine::kKoch;
  SetBirth({"B8", 18, 0, 22, 6, 1975, 51, 29, 1, 0, 0, 1, 0, 0});
  chart::CastChart();
  EXPECT_NE(Current.Longitude[chart::kMoon], before.Longitude[chart::kMoon]);
  for (int k = chart::kMercury; k <= chart::kPluto; ++k) {
    EXPECT_EQ(Current.Longitude[k], before.Longitude[k]) << k;
    EXPECT_EQ(Current.Declination[k], before.Declination[k]) << k;
  }
  EXPECT_EQ(Current.Cusp, before.Cusp);
  EXPECT_EQ(model::Cast.HouseSystemUsed, usedBefore);
}

// February of the month lengths in force follows the year of the last date
// worked on: the universal-time year of LocalToUniversal and
// NormalizeUtDate, the astronomical year of a cast (1 BC is year 0, leap).
TEST_F(CastCurrentChartTest, FebruaryFollowsTheLastYear) {
  struct Row { const char* id; double year; bool cast; double february; };
  const Row rows[] = {
      {"F1", 2000, false, 29}, {"F2", 1990, false, 28}, {"F3", 1996, true, 29},
      {"F4", 1900, true, 28},  {"F5", -1, false, 28},   {"F6", -1, true, 29},
  };
  for (const Row& r : rows) {
    SetBirth({r.id, 12, 0, 15, 6, r.year, 51, 29, 1, 0, 0, 1, 0, 0});
    if (r.cast) chart::CastChart();
    EXPECT_EQ(model::Cast.MonthLengths[2], r.february) << r.id;
    EXPECT_EQ(model::Cast.MonthLengths[4], 30) << r.id << ": the loaded table";
  }
}

// LocalToUniversal writes UtFields 1..5 from BirthFields through the
// engine; the birth data, the seconds and the place fields stay.
TEST_F(CastCurrentChartTest, LocalToUniversalKeepsTheBirthData) {
  struct Row { BirthRow birth; int hour, minute, day, month, year; };
  const Row rows[] = {
      {{"U1", 0, 30, 1, 1, 1990, 51, 30, 1, 10, 0, 1, 0, 2}, 22, 30, 31, 12, 1989},
      {{"U2", 12, 0, 15, 6, 1990, 51, 30, 1, 10, 0, 1, 0.5, 0}, 11, 30, 15, 6, 1990},
      {{"U3", 20, 0, 31, 12, 1999, 40, 43, 1, 74, 0, -1, 0, -5}, 1, 0, 1, 1, 2000},
  };
  for (const Row& r : rows) {
    Current.UtFields[chart::kUtSeconds] = 33;
    SetBirth(r.birth);
    const auto& ut = Current.UtFields;
    EXPECT_EQ(ut[chart::kHour], r.hour) << r.birth.id;
    EXPECT_EQ(ut[chart::kMinute], r.minute) << r.birth.id;
    EXPECT_EQ(ut[chart::kDay], r.day) << r.birth.id;
    EXPECT_EQ(ut[chart::kMonth], r.month) << r.birth.id;
    EXPECT_EQ(ut[chart::kYear], r.year) << r.birth.id;
    EXPECT_EQ(ut[chart::kUtSeconds], 33) << r.birth.id;
    EXPECT_EQ(ut[chart::kLonDegrees], r.birth.lonDeg) << r.birth.id;
    EXPECT_EQ(Current.BirthFields[chart::kDay], r.birth.day) << r.birth.id;
    EXPECT_EQ(Current.BirthFields[chart::kHour], r.birth.hour) << r.birth.id;
  }
  // NormalizeUtDate rolls the fields in place.
  Current.UtFields[chart::kMinute] = 75;
  chart::NormalizeUtDate();
  EXPECT_EQ(Current.UtFields[chart::kMinute], 15);
  EXPECT_EQ(Current.UtFields[chart::kHour], 2);
}

// Start-up puts the calculation's settings and results back with one
// assignment: every member returns to its start-up value.
TEST_F(CastCurrentChartTest, ResetGivesTheStartUpValues) {
  SetBirth(kLondon);
  chart::CastChart();
  model::Cast.HouseSystem = engine::kCampanus;
  model::Cast.PlanetMask.fill(0);
  model::Cast.FastMode = true;
  model::Cast.DateFormat = engine::kMonthFirst;
  model::Cast.MonthLengths.fill(1);
  model::Cast.ChartKind = 80;
  model::Cast.ModeValues = {0, 1, 1, 1};
  model::Cast.PointsPerHouse.fill(3);
  model::Cast = model::CastState{};
  const model::CastState& c = model::Cast;
  EXPECT_EQ(c.HouseSystem, engine::kPlacidus);
  EXPECT_EQ(c.PlanetMask, engine::AllPoints());
  EXPECT_FALSE(c.FastMode);
  EXPECT_EQ(c.DateFormat, engine::kDayFirst);
  EXPECT_EQ(c.MonthLengths, engine::kCommonYearMonths);
  EXPECT_EQ(c.Frame.T, 0.0);
  EXPECT_EQ(c.Frame.ramcDeg, 0.0);
  EXPECT_EQ(c.Frame.cosObliquity, 1.0);
  EXPECT_EQ(c.Frame.latitudeLetter, 'N');
  EXPECT_EQ(c.Frame.longitudeLetter, 'E');
  EXPECT_EQ(c.HouseSystemUsed, engine::kPlacidus);
  EXPECT_EQ(c.ChartKind, 1);
  EXPECT_EQ(c.ModeValues[1] + c.ModeValues[2] + c.ModeValues[3], 0);
  EXPECT_EQ(c.CuspOffset, 0.0);
  EXPECT_EQ(c.TimeText, "");
  EXPECT_EQ(c.PointsPerHouse[1], 0);
}

}  // namespace
