// CastChartTest.cpp: the chart calculation, LocalToUniversal and the
// roll-over of the universal-time date.
#include <gtest/gtest.h>

#include <cmath>

#include "EngineTestSupport.h"
#include "model/OrbTables.h"
#include "model/ChartRecord.h"
#include "engine/AngleMath.h"
#include "engine/Calendar.h"
#include "engine/CastChart.h"
#include "engine/ChartDate.h"
#include "engine/EngineState.h"
#include "engine/Houses.h"
#include "engine/LocalTime.h"
#include "engine/SiderealTime.h"

namespace engine {
namespace {

// Runs the chart calculation through the shared program state and checks what it leaves there.
// FreshEngine resets that state, then SetBirth or SetUtMoment fills the birth fields and derives
// the universal-time fields through LocalToUniversal. CastChart reads them and writes its results
// to chart::Current and to engine globals such as T and RamcDeg. That order matters, and any value
// needed after a second cast has to be copied first.
const auto& Ut() { return chart::Current.UtFields; }

// One local clock time with the universal time expected from it. The inputs are doubles because
// dst and zone may hold fractions of an hour, such as 0.5 or 5.5. lonSide is 1 for east and -1 for
// west and decides the direction of the zone shift, whatever the sign of zone.
struct UtRow {
  const char* id;
  double hour, minute, day, month, year, lonSide, dst, zone;
  int utHour, utMinute, utDay, utMonth, utYear;
};

// Expected values: the clock arithmetic of the zone and daylight-saving
// rules (worked by hand).
TEST(LocalToUniversal, ZoneAndDaylightSavingShifts) {
  // Universal time is the local time less dst, then less the size of zone in the east or plus it
  // in the west. In LU10, 1:00 less one hour of saving and one of zone is -1, giving 23:00 on 28
  // February. In LU6, 20 plus 5 is 25, giving 1:00 on the next day, month and year.
  const UtRow rows[] = {
      {"LU1", 0, 30, 15, 6, 1990, 1, 0, 2, 22, 30, 14, 6, 1990},    // 2 h east: previous day
      {"LU2", 0, 30, 1, 1, 1990, 1, 0, 2, 22, 30, 31, 12, 1989},    // and previous year
      {"LU3", 12, 0, 15, 6, 1990, 1, 0.5, 0, 11, 30, 15, 6, 1990},  // half an hour of saving
      {"LU4", 12, 0, 15, 6, 1990, 1, 1, 0, 11, 0, 15, 6, 1990},
      {"LU5", 12, 0, 15, 6, 1990, 1, 0, 5.5, 6, 30, 15, 6, 1990},   // 5.5 h east
      {"LU6", 20, 0, 31, 12, 1999, -1, 0, -5, 1, 0, 1, 1, 2000},    // 5 h west: next year
      {"LU7", 20, 0, 31, 12, 1999, -1, 0, 5, 1, 0, 1, 1, 2000},     // only the size counts
      {"LU8", 23, 0, 28, 2, 2000, -1, 0, -3, 2, 0, 29, 2, 2000},    // leap day
      {"LU9", 23, 0, 28, 2, 2001, -1, 0, -3, 2, 0, 1, 3, 2001},
      {"LU10", 1, 0, 1, 3, 2001, 1, 1, 1, 23, 0, 28, 2, 2001},
      {"LU11", 12, 0, 29, 2, 2001, 1, 0, 0, 12, 0, 1, 3, 2001},     // 29 Feb of a common year
      {"LU12", 0, 15, 1, 1, 1, 1, 0, 1, 23, 15, 31, 12, -1},        // no year 0
  };
  for (const auto& r : rows) {
    enginetest::FreshEngine();
    // The degrees of latitude and longitude are the same for every row; the expected shift comes
    // from zone, dst and the side alone.
    enginetest::SetBirth(r.hour, r.minute, r.day, r.month, r.year, 51, 30, 1, 10, 0, r.lonSide,
                         r.dst, r.zone);
    EXPECT_EQ(Ut()[chart::kHour], r.utHour) << r.id;
    EXPECT_EQ(Ut()[chart::kMinute], r.utMinute) << r.id;
    EXPECT_EQ(Ut()[chart::kDay], r.utDay) << r.id;
    EXPECT_EQ(Ut()[chart::kMonth], r.utMonth) << r.id;
    EXPECT_EQ(Ut()[chart::kYear], r.utYear) << r.id;
    // BirthFields keep the local date and time.
    EXPECT_EQ(chart::Current.BirthFields[chart::kDay], r.day) << r.id;
  }
}

TEST(NormalizeUtDate, RollsOverEveryField) {
  enginetest::FreshEngine();
  auto& ut = chart::Current.UtFields;
  // Carries run from the smallest field up. 130 minutes leave 10 and add 2 hours; 47 plus 2 hours
  // is 49, leaving 1 and adding 2 days; 31 plus 2 is 33 December, which becomes 2 January 2000.
  ut[chart::kMinute] = 130; ut[chart::kHour] = 47; ut[chart::kDay] = 31;
  ut[chart::kMonth] = 12; ut[chart::kYear] = 1999;
  NormalizeUtDate();
  EXPECT_EQ(ut[chart::kMinute], 10);
  EXPECT_EQ(ut[chart::kHour], 1);
  EXPECT_EQ(ut[chart::kDay], 2);
  EXPECT_EQ(ut[chart::kMonth], 1);
  EXPECT_EQ(ut[chart::kYear], 2000);
  // Borrowing runs through the same chain: minute -1 becomes 59 of hour 23, and day 0 of March
  // becomes the last day of February, the 29th because 2000 is leap.
  ut[chart::kMinute] = -1; ut[chart::kHour] = 0; ut[chart::kDay] = 1;
  ut[chart::kMonth] = 3; ut[chart::kYear] = 2000;
  NormalizeUtDate();
  EXPECT_EQ(ut[chart::kHour], 23);
  EXPECT_EQ(ut[chart::kMinute], 59);
  EXPECT_EQ(ut[chart::kDay], 29);
  EXPECT_EQ(ut[chart::kMonth], 2);
  // The year is still 2000 from the step before, so month 13 becomes January 2001.
  ut[chart::kMonth] = 13; ut[chart::kDay] = 5;
  NormalizeUtDate();
  EXPECT_EQ(ut[chart::kMonth], 1);
  EXPECT_EQ(ut[chart::kYear], 2001);
}

TEST(CastChart, YearMinusOneIsAstronomicalYearZero) {
  enginetest::FreshEngine();
  enginetest::SetUtMoment(-1, 6, 15, 12, 0);
  CastChart();
  // The expected time is built with year 0, while the chart was given -1. The conversion must
  // affect only the calculation, since the date label still shows -1 BC.
  const ChartTime t = ChartCenturies(15, 6, 0, 12.0);
  EXPECT_DOUBLE_EQ(T, t.T);
  EXPECT_DOUBLE_EQ(T0, t.T0);
  EXPECT_DOUBLE_EQ(d, 36525.0 * T);
  EXPECT_EQ(chart::ChartLabels[chart::kCurrentDate], "15/06/-1 BC");
}

// 70 degrees north lies beyond 90 - e: the meridian is turned by 180
// degrees before the angles and houses; 60 degrees north is not turned.
TEST(CastChart, PolarCircleTurnsTheMeridian) {
  enginetest::FreshEngine();
  enginetest::SetUtMoment(1990, 10, 15, 13, 30, 60, 0, 1);
  CastChart();
  // RamcDeg is overwritten by the next cast, so the unturned value is copied here as the base for
  // both 70-degree checks.
  const double ramc60 = RamcDeg;
  const ChartTime t = ChartCenturies(15, 10, 1990, 13.5);
  EXPECT_NEAR(ramc60, ChartSiderealAngle(t.T0, 13.5, 0.0), 1e-9);
  enginetest::SetUtMoment(1990, 10, 15, 13, 30, 70, 0, 1);
  CastChart();
  EXPECT_NEAR(RamcDeg, FoldDegreesOnce(ramc60 + 180.0), 1e-9);
  // The radian value has to be turned together with the degree value, or code using one would
  // disagree with code using the other.
  EXPECT_NEAR(ToDegreesExact(RamcRad), RamcDeg, 1e-9);
  for (int k = 1; k <= 12; ++k) EXPECT_TRUE(std::isfinite(chart::Current.Cusp[k]));
  // 70 degrees south is turned too.
  enginetest::SetUtMoment(1990, 10, 15, 13, 30, 70, 0, -1);
  CastChart();
  EXPECT_NEAR(RamcDeg, FoldDegreesOnce(ramc60 + 180.0), 1e-9);
  EXPECT_EQ(LatitudeLetter, "S");
}

TEST(CastChart, FastModeKeepsTheCusps) {
  enginetest::FreshEngine();
  enginetest::SetUtMoment(1990, 10, 15, 13, 30);
  CastChart();
  // This must be a copy and not a reference, because the comparison would otherwise set the table
  // against itself.
  const chart::CuspTable before = chart::Current.Cusp;
  enginetest::SetUtMoment(1990, 10, 16, 2, 0);
  FastMode = true;
  CastChart();
  // FastMode is a global, so it is cleared before the full cast below and before other tests run.
  FastMode = false;
  EXPECT_EQ(chart::Current.Cusp, before);
  // The same moment cast in full must change the cusps, which shows that their equality above came
  // from fast mode and not from similar charts.
  CastChart();
  EXPECT_NE(chart::Current.Cusp, before);
}

TEST(CastChart, FortunaAndTheFixedEntries) {
  for (int hour : {3, 13, 22}) {  // night, day and evening births
    enginetest::FreshEngine();
    // The 99 is planted after the reset, so the later check for 0 passes only if the cast itself
    // writes this entry.
    chart::Current.Longitude[chart::kAlwaysZero] = 99.0;
    enginetest::SetUtMoment(1990, 10, 15, hour, 0);
    CastChart();
    const auto& lon = chart::Current.Longitude;
    EXPECT_DOUBLE_EQ(lon[chart::kFortuna],
                     NormalizeDegrees(lon[chart::kAscendant] + lon[chart::kMoon] - lon[chart::kSun]))
        << hour;
    EXPECT_EQ(lon[chart::kAlwaysZero], 0.0);
    EXPECT_EQ(lon[17], 0.0);
    EXPECT_EQ(lon[18], 0.0);
    for (int k = 1; k <= 16; ++k) {
      EXPECT_GE(lon[k], 0.0) << k;
      // 360 is allowed because NormalizeDegrees returns 360, not 0, for a full turn.
      EXPECT_LE(lon[k], 360.0) << k;
    }
  }
}

TEST(CastChart, ResetsModesAndRestoresOrbs) {
  enginetest::FreshEngine();
  // Non-default modes and a changed orb are set before the cast, so each check below shows that
  // the cast puts the value back; the orb returns from 1.0 to its default of 8.0.
  ChartKind = 80;
  ModeValues = {0, 1, 1, 1};
  aspects::DefaultOrbs[1] = 8.0;
  aspects::CurrentOrbs[1] = 1.0;
  enginetest::SetUtMoment(1990, 10, 15, 13, 30);
  CastChart();
  EXPECT_EQ(ChartKind, 1);
  EXPECT_EQ(ModeValues[1] + ModeValues[2] + ModeValues[3], 0);
  EXPECT_EQ(aspects::CurrentOrbs[1], 8.0);
  EXPECT_EQ(LatitudeLetter, "N");
  EXPECT_EQ(LongitudeLetter, "E");
  EXPECT_EQ(TimeText, "13:30");
}

// With PlanetMask 2 = 1 and all others 0 only the Sun and Moon change, in
// a year of either planetary method.
TEST(CastChart, PlanetMaskLimitsTheWork) {
  for (int year : {1990, 2020}) {
    enginetest::FreshEngine();
    enginetest::SetUtMoment(year, 1, 1, 0, 0);
    CastChart();
    // The whole record is copied after a full cast, giving every planet a computed value that the
    // limited cast must leave alone.
    const chart::ChartRecord before = chart::Current;
    PlanetMask.fill(0);
    PlanetMask[chart::kMoon] = 1;
    enginetest::SetUtMoment(year, 3, 1, 0, 0);
    CastChart();
    const auto& now = chart::Current;
    // The Sun is updated although its mask entry is 0.
    EXPECT_NE(now.Longitude[chart::kSun], before.Longitude[chart::kSun]) << year;
    EXPECT_NE(now.Longitude[chart::kMoon], before.Longitude[chart::kMoon]) << year;
    for (int k = chart::kMercury; k <= chart::kPluto; ++k) {
      EXPECT_EQ(now.Longitude[k], before.Longitude[k]) << year << " K=" << k;
      EXPECT_EQ(now.Declination[k], before.Declination[k]) << year << " K=" << k;
      EXPECT_EQ(now.Motion[1][k], before.Motion[1][k]) << year << " K=" << k;
    }
  }
}

// The Moon's motion entry keeps its start-up 0.031 (not computed here).
TEST(CastChart, MoonMotionIsNotComputed) {
  enginetest::FreshEngine();
  enginetest::SetUtMoment(1990, 10, 15, 13, 30);
  CastChart();
  // FreshEngine supplies the 0.031, and the exact comparison would catch even a small recomputed
  // change.
  EXPECT_EQ(chart::Current.Motion[1][chart::kMoon], 0.031);
}

}  // namespace
}  // namespace engine
