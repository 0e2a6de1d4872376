// PlanetsTest.cpp: the main planetary method against independent references.
#include <gtest/gtest.h>

#include <cmath>

#include "EngineTestSupport.h"
#include "D7Table.h"
#include "ReferenceTables.h"
#include "engine/AngleMath.h"
#include "engine/Calendar.h"
#include "engine/Cast.h"
#include "engine/LocalTime.h"
#include "engine/Planets.h"

namespace engine {
namespace {

using enginetest::ArcDiffDeg;
using enginetest::CastAtUt;
using enginetest::kArcminPerDeg;

// Reference: Meeus ch. 25 (kSunRows). Tolerances: longitude 0.6 arcmin,
// declination 0.6 arcmin (Newcomb's Sun of the chart with its one-term
// nutation; Meeus' low-accuracy Sun is good to 0.01 degrees).
TEST(MainMethod, SunAgainstMeeus) {
  for (const auto& r : enginetest::kSunRows) {
    const ChartPositions p = CastAtUt(r.year, r.month, r.day, r.hourUt);
    const double lonErr = ArcDiffDeg(p.longitude[kSun], r.longitudeDeg);
    const double decErr = p.declination[kSun] - r.declinationDeg;
    EXPECT_NEAR(lonErr * kArcminPerDeg, 0.0, 0.6) << r.id;
    EXPECT_NEAR(decErr * kArcminPerDeg, 0.0, 0.6) << r.id;
  }
}

// Reference: Meeus ch. 47 (kMoonRows). Tolerances: longitude 2 arcmin,
// declination 2 arcmin (the chart's 38-term series is good to about 1
// arcmin; Meeus' series to a few arcseconds).
TEST(MainMethod, MoonAgainstMeeus) {
  for (const auto& r : enginetest::kMoonRows) {
    const ChartPositions p = CastAtUt(r.year, r.month, r.day, r.hourUt);
    const double lonErr = ArcDiffDeg(p.longitude[kMoon], r.longitudeDeg);
    const double decErr = p.declination[kMoon] - r.declinationDeg;
    EXPECT_NEAR(lonErr * kArcminPerDeg, 0.0, 2.0) << r.id;
    EXPECT_NEAR(decErr * kArcminPerDeg, 0.0, 2.0) << r.id;
  }
}

// Reference: Standish's JPL elements, Table 1 (kPlanetRows; good to about
// 1 arcmin in 1800..2050 except Jupiter and Saturn, whose great inequality
// it leaves out: up to about 15 arcmin, so their longitudes are checked
// against section D.7 below). Tolerances per planet, in arcminutes of
// longitude and of declination: the main method's own accuracy (its
// Keplerian outer planets drift by up to 12 arcmin towards 1860).
TEST(MainMethod, PlanetsAgainstJplElements) {
  struct Tolerance { double lonArcmin, decArcmin; };
  const Tolerance tol[8] = {
      {2, 1},    // Mercury
      {2, 1},    // Venus
      {2, 1},    // Mars
      {25, 3},   // Jupiter
      {25, 9},   // Saturn
      {7, 2},    // Uranus
      {2, 1},    // Neptune
      {12, 7},   // Pluto
  };
  for (const auto& r : enginetest::kPlanetRows) {
    const ChartPositions c = CastAtUt(r.year, r.month, r.day, r.hourUt);
    for (int p = 0; p < 8; ++p) {
      const int k = kMercury + p;
      const double lonErr = ArcDiffDeg(c.longitude[k], r.planet[p].longitudeDeg);
      const double decErr = c.declination[k] - r.planet[p].declinationDeg;
      EXPECT_NEAR(lonErr * kArcminPerDeg, 0.0, tol[p].lonArcmin) << r.id << " K=" << k;
      EXPECT_NEAR(decErr * kArcminPerDeg, 0.0, tol[p].decArcmin) << r.id << " K=" << k;
    }
  }
}

// Reference: the planet-theory reference, section D.7, the dates inside
// 1860..2010: the Swiss Ephemeris longitude is the tabulated value minus
// its difference. Tolerances in arcminutes: Jupiter 10, Saturn 10, Uranus
// 7, Neptune 2, Pluto 12 (the main method with its corrections; the largest
// errors fall at the ends of 1860..2010).
TEST(MainMethod, OuterPlanetsAgainstSwissEphemeris) {
  const double tolArcmin[5] = {10, 10, 7, 2, 12};
  int rowsUsed = 0;
  for (const auto& r : enginetest::kD7Rows) {
    if (r.year < 1860 || r.year > 2010) continue;
    ++rowsUsed;
    const ChartPositions c = CastAtUt(r.year, r.month, r.day, r.hour + r.minute / 60.0);
    for (int p = 0; p < 5; ++p) {
      const double reference = r.methodDeg[p] - r.deltaArcmin[p] / kArcminPerDeg;
      const double err = ArcDiffDeg(c.longitude[kJupiter + p], reference);
      EXPECT_NEAR(err * kArcminPerDeg, 0.0, tolArcmin[p]) << "JD " << r.jd << " K=" << 6 + p;
    }
  }
  EXPECT_EQ(rowsUsed, 10);
}

// The declinations of the two dates: Saturn on 1865 April 17 and
// Pluto on 1882 November 21 (the sky: about -8 and +7 degrees; rows D01 and
// D02 of kPlanetRows). With the corrected longitude in the latitude formula
// they came out near -62 and +54. Tolerance 0.5 degree.
TEST(MainMethod, LatitudeUsesTheGeometricLongitude) {
  EXPECT_NEAR(CastAtUt(1865, 4, 17, 12.0).declination[kSaturn],
              enginetest::kPlanetRows[0].planet[4].declinationDeg, 0.5);
  EXPECT_NEAR(CastAtUt(1882, 11, 21, 0.0).declination[kPluto],
              enginetest::kPlanetRows[1].planet[7].declinationDeg, 0.5);
}

// The correction of Jupiter and Saturn is a few to about 20 arcminutes in
// 1860..2010 and Pluto's never uses the sine term (its size is B alone).
TEST(MainMethod, EmpiricalCorrectionSizes) {
  for (double y = -40; y <= 110; y += 0.5) {
    const double jup = (EmpiricalCorrection(6, y, 100.0) - 100.0) * kArcminPerDeg;
    const double sat = (EmpiricalCorrection(7, y, 100.0) - 100.0) * kArcminPerDeg;
    const double plu = (EmpiricalCorrection(10, y, 100.0) - 100.0) * kArcminPerDeg;
    EXPECT_LE(std::fabs(jup), 15.0) << y;
    EXPECT_LE(std::fabs(sat), 25.0) << y;
    EXPECT_LE(std::fabs(plu), 3.5) << y;
  }
  // Jupiter at Y = 30: A = 6 + 2, c = 30 Y - 210 = 690, B = 0.
  EXPECT_NEAR((EmpiricalCorrection(6, 30, 100.0) - 100.0) * 60.0, 8 * std::sin(690 * kDegreeFactor), 1e-9);
  // No correction of Jupiter for 57 < Y < 65.
  EXPECT_EQ(EmpiricalCorrection(6, 60, 100.0), 100.0);
  // Pluto at Y = 20: q1 = 1, B = 0.9 minutes.
  EXPECT_NEAR((EmpiricalCorrection(10, 20, 100.0) - 100.0) * 60.0, 0.9, 1e-9);
  // A negative result gets 360 added.
  EXPECT_NEAR(EmpiricalCorrection(10, 70, 0.0), 360.0 - 1.0 / 60.0, 1e-9);
}

// A planet whose three-hour step crosses 0 Aries gets a small motion of the
// right sign, not a value near 2 pi: Mercury passes 0 Aries in spring 2000;
// the first three-hourly chart within its step of 360 is checked.
TEST(MainMethod, MotionAcrossZeroAries) {
  bool found = false;
  for (int step = 0; step < 8 * 120 && !found; ++step) {
    const int day = 1 + step / 8, hour = 3 * (step % 8);
    enginetest::Birth b = enginetest::UtMoment(2000, 3, 1, 0, 0);
    b.moment.day = static_cast<std::int16_t>(day);
    b.moment.hour = static_cast<std::int16_t>(hour);
    b.moment = NormalizeUtDate(b.moment, kCommonYearMonths);
    const ChartPositions p = enginetest::CastAt(b);
    const double lon = p.longitude[kMercury];
    const double motion = p.motion[kMercury];
    if (lon > 359.0 && lon + motion / kDegreeFactor > 360.0) {
      found = true;
      EXPECT_GT(motion, 0.0);
      EXPECT_LT(motion, 0.01);  // radians in three hours
      EXPECT_EQ(p.retrograde[kMercury], 0);
    }
  }
  EXPECT_TRUE(found);
}

// A point that does not move over the step is not retrograde and has no
// motion; the Sun's motion is about 0.0022 radians in three hours.
TEST(MainMethod, SunMotionAndStationaryRule) {
  const ChartPositions p = enginetest::CastAt(enginetest::UtMoment(2000, 3, 20, 7, 35));
  EXPECT_NEAR(p.motion[kSun], 0.00215, 0.0001);
  bool retrograde = true;
  EXPECT_EQ(ShorterArc(1.0, 1.0, &retrograde), 0.0);
  EXPECT_FALSE(retrograde);
}

}  // namespace
}  // namespace engine
