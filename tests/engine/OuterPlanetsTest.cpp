// OuterPlanetsTest.cpp: the second planetary method for Jupiter to Pluto.
#include <gtest/gtest.h>

#include <cmath>

#include "D7Table.h"
#include "EngineTestSupport.h"
#include "ReferenceTables.h"
#include "engine/AngleMath.h"
#include "engine/Calendar.h"
#include "engine/Cast.h"
#include "engine/Elements.h"
#include "engine/Obliquity.h"
#include "engine/OuterPlanets.h"
#include "engine/Perturbations.h"

namespace engine {
namespace {

using enginetest::ArcDiffDeg;
using enginetest::Elements;
using enginetest::kArcminPerDeg;

// The planet-theory reference, section E (worked values of the verification
// program, from the same tables): the three dates' t.
constexpr double kT[3] = {-0.9999589322, 1.0000000000, 1.9999863107};

struct ERow {
  int k;
  int date;  // index into kT
  double l, b, r, lambdaLightTime;
};

// Section E.1..E.3: heliocentric l, b (degrees), r (AU) without light time
// and the geocentric light-time longitude. Tolerances: 2e-6 degrees and
// 2e-7 AU (the table's last digit).
TEST(SecondMethod, WorkedValuesOfTheReference) {
  const ERow rows[] = {
      {6, 0, 87.530954, -0.248648, 5.1319978, 84.516387},
      {6, 1, 36.299658, -1.172744, 4.9653822, 25.260927},
      {6, 2, 190.989898, 1.297315, 5.4515996, 201.202838},
      {7, 0, 125.858033, 0.599371, 9.1047185, 128.796806},
      {7, 1, 45.726777, -2.303045, 9.1837303, 40.401449},
      {7, 2, 199.999421, 2.474350, 9.6659267, 205.641344},
      {8, 0, 174.122903, 0.758455, 18.2983544, 177.119072},
      {8, 1, 316.417770, -0.684736, 19.9246307, 314.816993},
      {8, 2, 20.546387, -0.624985, 19.9710136, 17.744541},
      {9, 0, 225.125682, 1.780188, 30.3211406, 226.625032},
      {9, 1, 303.935124, 0.241815, 30.1204103, 303.208246},
      {9, 2, 165.581952, 0.951464, 30.2085159, 167.294238},
      {10, 0, 339.088078, -13.077305, 41.9778788, 337.925325},
      {10, 1, 250.392967, 11.162085, 30.2363442, 251.314432},
      {10, 2, 30.812128, -16.856148, 49.4939283, 29.687206},
  };
  for (const auto& r : rows) {
    const double t = kT[r.date];
    const SecondMethodPosition geometric = SecondMethodGeometric(Elements(), r.k, t, 0);
    EXPECT_NEAR(geometric.helioLongitudeDeg, r.l, 2e-6) << "K=" << r.k << " t=" << t;
    EXPECT_NEAR(geometric.helioLatitudeDeg, r.b, 2e-6) << "K=" << r.k << " t=" << t;
    EXPECT_NEAR(geometric.helioRadiusAu, r.r, 2e-7) << "K=" << r.k << " t=" << t;
    EXPECT_NEAR(SecondMethodGeometric(Elements(), r.k, t).longitudeDeg, r.lambdaLightTime, 2e-6)
        << "K=" << r.k << " t=" << t;
  }
}

// Section E.1 and E.2: the perturbation sums and perturbed elements of
// Jupiter and Saturn. Tolerances: 2e-6 degrees, 2e-9 in e, 2e-7 AU.
TEST(SecondMethod, PerturbationSumsOfJupiterAndSaturn) {
  struct Row { int planet, date; double L, A, B, de, da; };
  const Row rows[] = {
      {kElJupiter, 0, 81.872302, 0.373126, 0.011642, -0.000268934, 0.0001199},
      {kElJupiter, 1, 34.351576, 0.022913, 0.055164, 0.000234812, 0.0013520},
      {kElJupiter, 2, 190.612990, -0.140705, 0.013949, -0.000961578, 0.0019283},
      {kElSaturn, 0, 123.105070, -0.982482, 0.112432, 0.003302662, 0.0294596},
      {kElSaturn, 1, 50.074580, -0.066742, -0.191820, 0.000223468, 0.0278579},
      {kElSaturn, 2, 193.568648, 0.336131, 0.109662, -0.001049105, 0.0215310},
  };
  for (const auto& r : rows) {
    const double t = kT[r.date];
    const PerturbationSums s = OuterPerturbations(r.planet, t);
    EXPECT_NEAR(EvaluateElements(Elements(), r.planet, t).meanLongitudeDeg, r.L, 2e-6) << r.planet << " " << t;
    EXPECT_NEAR(s.meanLongitudeDeg, r.A, 2e-6) << r.planet << " " << t;
    EXPECT_NEAR(s.perihelionDeg, r.B, 2e-6) << r.planet << " " << t;
    EXPECT_NEAR(s.eccentricity1e7 * 1e-7, r.de, 2e-9) << r.planet << " " << t;
    EXPECT_NEAR(s.semiMajorAxis1e6 * 1e-6, r.da, 2e-7) << r.planet << " " << t;
  }
}

// Section E.1 and E.2, "after the aberration step" (no nutation): the
// longitude step of the aberration. Tolerance 2e-6 degrees.
TEST(SecondMethod, AberrationStep) {
  struct Row { int k, date; double lambda; };
  const Row rows[] = {
      {6, 0, 84.521559}, {6, 1, 25.262309}, {6, 2, 201.201849},
      {7, 0, 128.801539}, {7, 1, 40.404143}, {7, 2, 205.639948},
  };
  for (const auto& r : rows) {
    const double t = kT[r.date];
    const double withNutation = SecondMethodLongitude(Elements(), r.k, t, 1990, true).longitudeDeg;
    EXPECT_NEAR(withNutation - Nutation(t).deltaPsiDeg, r.lambda, 2e-6) << r.k << " " << t;
  }
}

// Section D.7: at all 40 dates the light-time longitude equals the
// reference's own method value (tabulated to 1e-4 degrees; tolerance
// 1.5e-4), and is within the reference's maxima of D.2 of the Swiss
// Ephemeris: Jupiter 0.5, Saturn 2.3, Uranus 0.6, Neptune 0.8 arcminutes.
// Pluto, with the year-dependent offset, in the years the program takes it
// from this method (outside 1860..2010): within 340 arcminutes, the limit of
// the published Pluto block and its fitted offsets (worst near 1740).
TEST(SecondMethod, FortyDatesOfTheReference) {
  const double tolArcmin[5] = {0.5, 2.3, 0.6, 0.8, 340.0};
  for (const auto& r : enginetest::kD7Rows) {
    const double t = (r.jd - 2415020.0) / 36525.0;
    for (int p = 0; p < 5; ++p) {
      const int k = kJupiter + p;
      const double lambda = SecondMethodGeometric(Elements(), k, t).longitudeDeg;
      EXPECT_NEAR(ArcDiffDeg(lambda, r.methodDeg[p]), 0.0, 1.5e-4) << "JD " << r.jd << " K=" << k;
      if (k == kPluto && r.year >= 1860 && r.year <= 2010) continue;
      const double reference = r.methodDeg[p] - r.deltaArcmin[p] / kArcminPerDeg;
      const double withOffset = lambda + (k == kPluto ? PlutoOffsetDeg(r.year) : 0.0);
      EXPECT_NEAR(ArcDiffDeg(withOffset, reference) * kArcminPerDeg, 0.0, tolArcmin[p])
          << "JD " << r.jd << " K=" << k;
    }
  }
}

// Reference: Standish Table 1 (kAltPlanetRows) at dates outside
// 1860..2010, through Cast. Tolerances in arcminutes of longitude and
// declination: Jupiter and Saturn 25 and 9 (the reference's own error),
// Uranus 3 and 2, Neptune 2 and 1, Pluto 90 and 120 (the published Pluto
// block is an osculating orbit of 1984; the year offsets mend its longitude
// only, so its latitude, and with it the declination, is off by up to two
// degrees in 1800..1860).
TEST(SecondMethod, CastOutsideTheCorrectionYears) {
  struct Tolerance { double lon, dec; };
  const Tolerance tol[5] = {{25, 9}, {25, 9}, {3, 2}, {2, 1}, {90, 120}};
  for (const auto& r : enginetest::kAltPlanetRows) {
    const ChartPositions c = enginetest::CastAtUt(r.year, r.month, r.day, r.hourUt);
    for (int p = 0; p < 5; ++p) {
      const int k = kJupiter + p;
      const auto& ref = r.planet[3 + p];
      EXPECT_NEAR(ArcDiffDeg(c.longitude[k], ref.longitudeDeg) * kArcminPerDeg, 0.0,
                  tol[p].lon) << r.id << " K=" << k;
      EXPECT_NEAR((c.declination[k] - ref.declinationDeg) * kArcminPerDeg, 0.0,
                  tol[p].dec) << r.id << " K=" << k;
    }
  }
}

// The aberration in latitude is -kappa sin x sin beta: for a planet on the
// ecliptic it leaves the latitude alone, so the declination equals that of
// the ecliptic point (the 1/cos beta form would shift it by up to 19").
TEST(SecondMethod, AberrationInLatitudeVanishesOnTheEcliptic) {
  // Pluto near its node (heliocentric latitude about 0) in 2180 (t = 2.8).
  double bestT = 2.8, bestB = 90.0;
  for (double t = 2.6; t < 3.2; t += 0.0005) {
    const double b = std::fabs(SecondMethodGeometric(Elements(), kPluto, t).latitudeDeg);
    if (b < bestB) {
      bestB = b;
      bestT = t;
    }
  }
  ASSERT_LT(bestB, 0.01);
  const SecondMethodPosition p = SecondMethodGeometric(Elements(), kPluto, bestT);
  const ApparentPosition a = SecondMethodLongitude(Elements(), kPluto, bestT, 2000, true);
  const double eps = TrueObliquity(bestT * 36525.0) * kRadPerDegExact;
  const double lambda = (a.longitudeDeg) * kRadPerDegExact;
  const double beta = p.latitudeDeg * kRadPerDegExact;
  const double expectedDec = std::asin(std::sin(beta) * std::cos(eps) +
                                       std::cos(beta) * std::sin(eps) * std::sin(lambda));
  EXPECT_NEAR(a.declinationDeg * 3600.0, expectedDec * kDegPerRadExact * 3600.0, 0.05);
}

// 1859 and 2011 take Jupiter to Pluto from the second method, 1860 and
// 2010 from the first.
TEST(SecondMethod, MethodSwitchYears) {
  struct Row { int year, month, day; bool second; };
  const Row rows[] = {{1859, 12, 31, true}, {1860, 1, 1, false},
                      {2010, 12, 31, false}, {2011, 1, 1, true}};
  for (const auto& r : rows) {
    const ChartPositions c = enginetest::CastAt(enginetest::UtMoment(r.year, r.month, r.day, 12, 0));
    const double t = DayNumber(r.day, r.month, r.year) / 36525.0 + 12.0 / 876600.0;
    for (int k = kJupiter; k <= kPluto; ++k) {
      const double second = SecondMethodLongitude(Elements(), k, t, r.year, true).longitudeDeg;
      if (r.second) {
        EXPECT_EQ(c.longitude[k], second) << r.year << " K=" << k;
      } else {
        EXPECT_NE(c.longitude[k], second) << r.year << " K=" << k;
      }
    }
  }
}

// Motion by the second method: a day's change in longitude, radians per
// three hours, negative and retrograde when backward; with the year's Pluto
// offset on both days (no jump at 2011 January 1).
TEST(SecondMethod, MotionAndRetrograde) {
  const ChartPositions jan = enginetest::CastAt(enginetest::UtMoment(2011, 1, 1, 0, 0));
  for (int k = kJupiter; k <= kPluto; ++k) {
    EXPECT_LT(std::fabs(jan.motion[k]), 0.004) << k;  // under 2.7 deg a day
    EXPECT_EQ(jan.retrograde[k] == 1, jan.motion[k] < 0) << k;
  }
  // Saturn turned retrograde on 2011 January 26 and direct on June 13
  // (almanac): direct on January 1, retrograde on March 1.
  EXPECT_EQ(jan.retrograde[kSaturn], 0);
  const enginetest::Birth march = enginetest::UtMoment(2011, 3, 1, 0, 0);
  const ChartPositions mar = enginetest::CastAt(march);
  EXPECT_EQ(mar.retrograde[kSaturn], 1);
  EXPECT_LT(mar.motion[kSaturn], 0.0);
  // Fast mode leaves motion, retrograde flags and declinations as they were.
  ChartPositions previous = mar;
  previous.motion[kSaturn] = 7.0;
  previous.declination[kSaturn] = 7.0;
  previous.retrograde[kSaturn] = 3;
  CastOptions fast = enginetest::FullCast();
  fast.fastMode = true;
  const ChartPositions fastCast = enginetest::CastAt(march, fast, previous);
  EXPECT_EQ(fastCast.motion[kSaturn], 7.0);
  EXPECT_EQ(fastCast.declination[kSaturn], 7.0);
  EXPECT_EQ(fastCast.retrograde[kSaturn], 3);
}

TEST(SecondMethod, PlutoOffsets) {
  EXPECT_EQ(PlutoOffsetDeg(1984), 0.0);
  EXPECT_EQ(PlutoOffsetDeg(2010), 0.0);
  EXPECT_NEAR(PlutoOffsetDeg(1859), -0.02642954 * 125, 1e-12);
  EXPECT_NEAR(PlutoOffsetDeg(1500), -(0.02642954 * 484 + 2), 1e-12);
  EXPECT_NEAR(PlutoOffsetDeg(1000), -(0.02642954 * 984 + 8), 1e-12);
  EXPECT_NEAR(PlutoOffsetDeg(2100), 0.0243772 * 116, 1e-12);
  EXPECT_NEAR(PlutoOffsetDeg(2300), 0.0488 * 316 - 2, 1e-12);
  EXPECT_EQ(PlutoOffsetDeg(-5000), 0.0);
}

}  // namespace
}  // namespace engine
