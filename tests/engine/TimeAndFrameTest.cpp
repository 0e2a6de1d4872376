// TimeAndFrameTest.cpp: sidereal time, obliquity, nutation, Kepler's
// equation and the ecliptic-to-equatorial rotation.
#include <gtest/gtest.h>

#include <cmath>

#include "EngineTestSupport.h"
#include "ReferenceTables.h"
#include "engine/AngleMath.h"
#include "engine/Calendar.h"
#include "engine/Kepler.h"
#include "engine/Obliquity.h"
#include "engine/SiderealTime.h"

namespace engine {
namespace {

using enginetest::ArcDiffDeg;

// Reference: Meeus eq. 12.4 (kSiderealRows). Tolerance 0.004 degrees: the
// chart's 3609.833 sidereal seconds per clock hour lose up to 0.55 s of time
// in a day against 3609.856.
TEST(SiderealTime, ChartSiderealAngleAtGreenwich) {
  for (const auto& r : enginetest::kSiderealRows) {
    int hour, minute;
    enginetest::SplitHour(r.hourUt, hour, minute);
    const double hours = hour + minute / 60.0;
    const ChartTime t = ChartCenturies(r.day, r.month, r.year, hours);
    const double ramc = ChartSiderealAngle(t.T0, hours, 0.0);
    EXPECT_NEAR(ArcDiffDeg(ramc, r.gmstDeg), 0.0, 0.004) << r.id;
    // The ephemeris' Greenwich sidereal time, hours; same reference.
    const double gst = UtToGst(r.day, r.month, r.year, hours);
    EXPECT_NEAR(ArcDiffDeg(gst * 15.0, r.gmstDeg), 0.0, 0.002) << r.id;
  }
  // Four minutes of time per degree of longitude east.
  const ChartTime t = ChartCenturies(1, 1, 2000, 12.0);
  EXPECT_NEAR(ChartSiderealAngle(t.T0, 12.0, 60.0) - ChartSiderealAngle(t.T0, 12.0, 0.0),
              1.0, 1e-9);
}

TEST(SiderealTime, GstToUtInvertsUtToGst) {
  for (double ut : {0.5, 6.25, 13.75, 23.5}) {
    const double gst = UtToGst(10, 4, 1987, ut);
    const GstToUtResult back = GstToUt(10, 4, 1987, gst);
    EXPECT_NEAR(back.utHours, ut, 2e-4) << ut;
    EXPECT_FALSE(back.ambiguous);
  }
  const GstToUtResult early = GstToUt(10, 4, 1987, UtToGst(10, 4, 1987, 0.01));
  EXPECT_TRUE(early.ambiguous);
}

// Meeus example 22.a, 1987 April 10, 0h: nutation -3.788" and +9.443",
// true obliquity 23 26' 36.850". Tolerance 0.5" (the low-precision series).
TEST(Obliquity, NutationAndTrueObliquityMatchMeeus) {
  const double dn = DayNumber(10, 4, 1987);
  const NutationAngles n = Nutation(dn / 36525.0);
  EXPECT_NEAR(n.deltaPsiDeg * 3600.0, -3.788, 0.5);
  EXPECT_NEAR(n.deltaEpsilonDeg * 3600.0, 9.443, 0.5);
  EXPECT_NEAR(TrueObliquity(dn) * 3600.0, (23 * 3600 + 26 * 60 + 36.850), 0.5);
}

// The chart obliquity: mean obliquity at J2000 is 23.4392911 (IAU 1976);
// the one-term nutation adds at most 0.0027 degrees.
TEST(Obliquity, ChartObliquityNearJ2000) {
  EXPECT_NEAR(ChartObliquity(1.0), 23.4392911, 0.0035);
  EXPECT_NEAR(ChartObliquity(0.0), 23.452294 + 0.0027 * std::cos(-0.041 * 33.762), 1e-12);
}

// Meeus example 30.a: e = 0.1, M = 5 degrees gives E = 5.554589 degrees.
TEST(Kepler, SolveKeplerMatchesMeeus) {
  const KeplerSolution k = SolveKepler(5.0 * kRadPerDegExact, 0.1, 1e-12);
  EXPECT_NEAR(k.eccentricAnomaly * kDegPerRadExact, 5.554589, 1e-6);
  const double v = 2 * std::atan(std::sqrt(1.1 / 0.9) * std::tan(k.eccentricAnomaly / 2));
  EXPECT_NEAR(k.trueAnomaly, v, 1e-15);
  // The chart tolerance: the residual is within 3e-5 radians.
  const KeplerSolution c = SolveKepler(2.0, 0.2056, 3e-5);
  EXPECT_LE(std::fabs(c.eccentricAnomaly - 0.2056 * std::sin(c.eccentricAnomaly) - 2.0), 3e-5);
}

// Inputs whose iteration never meets the tolerance end: a mean anomaly that
// is not a number (elements damaged beyond use, found by fuzzing the
// birth data, which hung the program) and one too large for the
// tolerance to be reached in doubles.
TEST(Kepler, SolveKeplerEndsForEveryInput) {
  struct Row {
    const char* id;
    double meanAnomaly, eccentricity;
    bool finite;  // whether the eccentric anomaly found is a number
  } rows[] = {
      {"not a number", std::nan(""), 0.1, false},
      {"infinite", INFINITY, 0.1, false},
      {"1e17 radians: one ulp is larger than the tolerance", 1e17, 0.2, true},
      {"eccentricity not a number: E stays M", 1.0, std::nan(""), true},
  };
  for (const Row& row : rows) {
    const KeplerSolution k = SolveKepler(row.meanAnomaly, row.eccentricity, 1e-6);
    EXPECT_EQ(std::isfinite(k.eccentricAnomaly), row.finite) << row.id;
  }
}

// Meeus example 13.a (Pollux): alpha 116.328942, delta 28.026183 with
// epsilon 23.4392911 give lambda 113.215630, beta 6.684170. 1e-5 degrees.
TEST(Kepler, EclipticToEquatorialMatchesMeeus) {
  const double eps = 23.4392911 * kRadPerDegExact;
  const SphericalPair eq = EclipticToEquatorial(113.215630 * kRadPerDegExact,
                                                6.684170 * kRadPerDegExact, eps, kToEquatorial);
  EXPECT_NEAR(eq.longitude * kDegPerRadExact, 116.328942, 1e-5);
  EXPECT_NEAR(eq.latitude * kDegPerRadExact, 28.026183, 1e-5);
  const SphericalPair ec = EclipticToEquatorial(116.328942 * kRadPerDegExact,
                                                28.026183 * kRadPerDegExact, eps, kToEcliptic);
  EXPECT_NEAR(ec.longitude * kDegPerRadExact, 113.215630, 1e-5);
  EXPECT_NEAR(ec.latitude * kDegPerRadExact, 6.684170, 1e-5);
}

}  // namespace
}  // namespace engine
