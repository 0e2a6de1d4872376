// CastTest.cpp: the chart calculation, values in and values out.
#include <gtest/gtest.h>

#include <cmath>

#include "EngineTestSupport.h"
#include "engine/AngleMath.h"
#include "engine/Calendar.h"
#include "engine/Cast.h"
#include "engine/CastFrame.h"
#include "engine/Houses.h"
#include "engine/SiderealTime.h"

namespace engine {
namespace {

using enginetest::CastAt;
using enginetest::UtMoment;

TEST(Cast, YearMinusOneIsAstronomicalYearZero) {
  const ChartPositions p = CastAt(UtMoment(-1, 6, 15, 12, 0));
  const ChartTime t = ChartCenturies(15, 6, 0, 12.0);
  EXPECT_DOUBLE_EQ(p.frame.T, t.T);
  EXPECT_DOUBLE_EQ(p.frame.T0, t.T0);
  EXPECT_DOUBLE_EQ(p.frame.d, 36525.0 * p.frame.T);
}

// 70 degrees north lies beyond 90 - e: the meridian is turned by 180
// degrees before the angles and houses; 60 degrees north is not turned.
TEST(Cast, PolarCircleTurnsTheMeridian) {
  const ChartPositions at60 = CastAt(UtMoment(1990, 10, 15, 13, 30, 60, 0, 1));
  const double ramc60 = at60.frame.ramcDeg;
  const ChartTime t = ChartCenturies(15, 10, 1990, 13.5);
  EXPECT_NEAR(ramc60, ChartSiderealAngle(t.T0, 13.5, 0.0), 1e-9);
  const ChartPositions north = CastAt(UtMoment(1990, 10, 15, 13, 30, 70, 0, 1));
  EXPECT_NEAR(north.frame.ramcDeg, FoldDegreesOnce(ramc60 + 180.0), 1e-9);
  EXPECT_NEAR(ToDegreesExact(north.frame.ramcRad), north.frame.ramcDeg, 1e-9);
  for (int k = 1; k <= 12; ++k) EXPECT_TRUE(std::isfinite(north.cusp[k]));
  // 70 degrees south is turned too.
  const ChartPositions south = CastAt(UtMoment(1990, 10, 15, 13, 30, 70, 0, -1));
  EXPECT_NEAR(south.frame.ramcDeg, FoldDegreesOnce(ramc60 + 180.0), 1e-9);
  EXPECT_EQ(south.frame.latitudeLetter, 'S');
  EXPECT_EQ(north.frame.latitudeLetter, 'N');
  EXPECT_EQ(north.frame.longitudeLetter, 'E');
}

// Fast mode keeps the cusps and the system used of the positions given.
TEST(Cast, FastModeKeepsTheCusps) {
  const ChartPositions first = CastAt(UtMoment(1990, 10, 15, 13, 30));
  CastOptions fast = enginetest::FullCast();
  fast.fastMode = true;
  fast.houseSystem = kKoch;
  const ChartPositions later = CastAt(UtMoment(1990, 10, 16, 2, 0), fast, first);
  EXPECT_EQ(later.cusp, first.cusp);
  EXPECT_EQ(later.houseSystemUsed, first.houseSystemUsed);
  const ChartPositions full = CastAt(UtMoment(1990, 10, 16, 2, 0), enginetest::FullCast(), first);
  EXPECT_NE(full.cusp, first.cusp);
}

TEST(Cast, FortunaAndTheFixedEntries) {
  for (int hour : {3, 13, 22}) {  // night, day and evening births
    ChartPositions previous;
    previous.longitude[kAlwaysZero] = 99.0;
    previous.longitude[17] = 17.0;
    previous.longitude[18] = 18.0;
    const ChartPositions p = CastAt(UtMoment(1990, 10, 15, hour, 0), enginetest::FullCast(), previous);
    const auto& lon = p.longitude;
    EXPECT_DOUBLE_EQ(lon[kFortuna],
                     NormalizeDegrees(lon[kAscendant] + lon[kMoon] - lon[kSun]))
        << hour;
    EXPECT_EQ(lon[kAlwaysZero], 0.0);
    EXPECT_EQ(lon[17], 17.0);  // no method writes 17 and 18
    EXPECT_EQ(lon[18], 18.0);
    for (int k = 1; k <= 16; ++k) {
      EXPECT_GE(lon[k], 0.0) << k;
      EXPECT_LE(lon[k], 360.0) << k;
    }
  }
}

// With only the Moon in the mask only the Sun and Moon change, in a year of
// either planetary method; the others keep the positions given.
TEST(Cast, PointMaskLimitsTheWork) {
  for (int year : {1990, 2020}) {
    const ChartPositions before = CastAt(UtMoment(year, 1, 1, 0, 0));
    CastOptions moonOnly = enginetest::FullCast();
    moonOnly.points.fill(0);
    moonOnly.points[kMoon] = 1;
    const ChartPositions now = CastAt(UtMoment(year, 3, 1, 0, 0), moonOnly, before);
    EXPECT_NE(now.longitude[kSun], before.longitude[kSun]) << year;
    EXPECT_NE(now.longitude[kMoon], before.longitude[kMoon]) << year;
    for (int k = kMercury; k <= kPluto; ++k) {
      EXPECT_EQ(now.longitude[k], before.longitude[k]) << year << " K=" << k;
      EXPECT_EQ(now.declination[k], before.declination[k]) << year << " K=" << k;
      EXPECT_EQ(now.motion[k], before.motion[k]) << year << " K=" << k;
    }
  }
}

// No method computes the Moon's motion: it keeps the value given (the
// program starts it at 0.031), whichever the method of the year.
TEST(Cast, MoonMotionIsNotComputed) {
  struct Row { const char* id; int year; double previousMotion; };
  const Row rows[] = {{"MM1", 1990, 0.031}, {"MM2", 1990, -7.5}, {"MM3", 1700, 0.031}};
  for (const auto& r : rows) {
    ChartPositions previous;
    previous.motion[kMoon] = r.previousMotion;
    const ChartPositions p = CastAt(UtMoment(r.year, 10, 15, 13, 30), enginetest::FullCast(), previous);
    EXPECT_EQ(p.motion[kMoon], r.previousMotion) << r.id;
  }
}

}  // namespace
}  // namespace engine
