// HousesTest.cpp: the chart angles, the nine house systems and house
// positions.
#include <gtest/gtest.h>

#include <cmath>

#include "EngineTestSupport.h"
#include "ReferenceTables.h"
#include "model/ChartRecord.h"
#include "engine/AngleMath.h"
#include "engine/CastChart.h"
#include "engine/ChartAngles.h"
#include "engine/EngineState.h"
#include "engine/Houses.h"

namespace engine {
namespace {

using enginetest::ArcDiffDeg;

// Sets the calculation's inputs as CastChart leaves them and computes the
// angles and the cusps of `system`.
void CastHouses(int system, double ramcDeg, double obliquityDeg, double latitudeDeg) {
  enginetest::FreshEngine();
  RamcDeg = ramcDeg;
  RamcRad = ToRadiansExact(ramcDeg);
  ObliquityDeg = obliquityDeg;
  ObliquityRad = ToRadians(obliquityDeg);
  SinObliquity = std::sin(ObliquityRad);
  CosObliquity = std::cos(ObliquityRad);
  LatitudeDeg = latitudeDeg;
  LatitudeRad = ToRadiansExact(latitudeDeg);
  ComputeAngles();
  HouseSystem = system;
  ComputeHouseCusps();
}

// Reference: the cusps by each system's geometric definition
// (kHouseRows). Tolerance 0.002 degrees (7 arcseconds), and 0.01 degrees
// for Placidus beyond latitude 55, where its ten passes stop short of full
// convergence.
TEST(Houses, AllSystemsAgainstTheirDefinitions) {
  for (const auto& r : enginetest::kHouseRows) {
    CastHouses(r.system, r.ramcDeg, r.obliquityDeg, r.latitudeDeg);
    const auto& c = chart::Current.Cusp;
    const double tolDeg = (r.system == kPlacidus && std::fabs(r.latitudeDeg) > 55) ? 0.01 : 0.002;
    for (int k = 1; k <= 12; ++k) {
      EXPECT_NEAR(ArcDiffDeg(c[k], r.cusp[k - 1]), 0.0, tolDeg)
          << r.id << " " << HouseSystemName(r.system) << " cusp " << k;
      if (k > 1) {
        EXPECT_GE(c[k], c[1]) << r.id << " system " << r.system << " cusp " << k;
      }
    }
    EXPECT_GE(c[1], 0.0);
    EXPECT_LE(c[1], 360.0);
  }
}

// The angles against the same definitions: the Ascendant and Mid Heaven of
// the Equal House rows (cusp 1 and cusp 10 of Porphyry). 0.0005 degrees.
TEST(Houses, AscendantAndMidHeaven) {
  for (const auto& r : enginetest::kHouseRows) {
    if (r.system != kPorphyry) continue;
    const ChartAngleSet a = AnglesFor(ToRadiansExact(r.ramcDeg), ToRadians(r.obliquityDeg),
                                      ToRadiansExact(r.latitudeDeg));
    EXPECT_NEAR(ArcDiffDeg(a.ascendantDeg, r.cusp[0]), 0.0, 0.0005) << r.id;
    EXPECT_NEAR(ArcDiffDeg(a.midHeavenDeg, r.cusp[9]), 0.0, 0.0005) << r.id;
    // The East Point is the Ascendant of the equator (latitude 0).
    const ChartAngleSet eq = AnglesFor(ToRadiansExact(r.ramcDeg), ToRadians(r.obliquityDeg), 5e-18);
    EXPECT_NEAR(ArcDiffDeg(a.eastPointDeg, eq.ascendantDeg), 0.0, 0.0005) << r.id;
  }
}

TEST(Houses, NamesAndQualities) {
  EXPECT_EQ(HouseSystemName(0), "Equal House");
  EXPECT_EQ(HouseSystemName(1), "Placidus");
  EXPECT_EQ(HouseSystemName(7), "Porphry");
  EXPECT_EQ(HouseSystemName(8), "Campanus");
  EXPECT_EQ(HouseSystemName(9), "");
  enginetest::FreshEngine();
  EXPECT_EQ(HouseSystem, 1);
  FindHousePositions();
  const int first[13] = {0, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3};
  const int second[13] = {0, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4};
  for (int h = 1; h <= 12; ++h) {
    EXPECT_EQ(HouseQuality[h][1], first[h]) << h;
    EXPECT_EQ(HouseQuality[h][2], second[h]) << h;
  }
}

// Latitude 0: Regiomontanus, Campanus, Koch, Placidus and Topocentric give
// the Meridian cusps (to rounding: 2e-6 degrees, Campanus' millionth of a
// degree included).
TEST(Houses, LatitudeZeroGivesTheMeridianCusps) {
  for (double ramc : {15.0, 95.0, 200.0, 333.0}) {
    enginetest::FreshEngine();
    enginetest::SetUtMoment(2000, 1, 1, 0, 0, 0, 0, 1);
    CastChart();  // sets the latitude guard
    EXPECT_EQ(LatitudeRad, 0.000000000000000005);
    RamcDeg = ramc;
    RamcRad = ToRadiansExact(ramc);
    ComputeAngles();
    HouseSystem = kMeridian;
    ComputeHouseCusps();
    const chart::CuspTable meridian = chart::Current.Cusp;
    for (int system : {kPlacidus, kKoch, kTopocentric, kRegiomontanus, kCampanus}) {
      HouseSystem = system;
      ComputeHouseCusps();
      for (int k = 1; k <= 12; ++k) {
        EXPECT_NEAR(ArcDiffDeg(chart::Current.Cusp[k], meridian[k]), 0.0, 2e-6)
            << "RAMC " << ramc << " " << HouseSystemName(system) << " cusp " << k;
      }
    }
  }
}

// A southern latitude: every system but Meridian and Morinus puts cusp 1 on
// the Ascendant and cusp 10 on the Mid Heaven (2e-6 degrees, for
// Campanus' millionth).
TEST(Houses, SouthernLatitudeCuspsOnTheAngles) {
  for (double ramc : {30.0, 150.0, 260.0}) {
    for (int system = 0; system <= 8; ++system) {
      if (system == kMeridian || system == kMorinus) continue;
      CastHouses(system, ramc, 23.44, -37.8);
      const auto& lon = chart::Current.Longitude;
      const auto& c = chart::Current.Cusp;
      EXPECT_NEAR(ArcDiffDeg(c[1], lon[chart::kAscendant]), 0.0, 2e-6) << system << " " << ramc;
      if (system != kEqualHouse) {
        EXPECT_NEAR(ArcDiffDeg(c[10], lon[chart::kMidHeaven]), 0.0, 2e-6) << system << " " << ramc;
      }
    }
  }
}

TEST(Houses, EqualHouseAndHousePositions) {
  enginetest::FreshEngine();
  auto& rec = chart::Current;
  rec.Longitude[chart::kAscendant] = 350.0;
  HouseSystem = kEqualHouse;
  ComputeHouseCusps();
  EXPECT_EQ(rec.Cusp[2], 380.0);
  EXPECT_EQ(rec.Cusp[12], 680.0);
  rec.Longitude[chart::kSun] = 5.0;      // house 1
  rec.Longitude[chart::kMoon] = 20.0;    // exactly on cusp 2: house 2
  rec.Longitude[chart::kMercury] = 349.9;  // house 12
  rec.Longitude[chart::kVenus] = 360.0;  // 0 Aries, house 1
  FindHousePositions();
  EXPECT_EQ(rec.HousePosition[chart::kSun], 1);
  EXPECT_EQ(rec.HousePosition[chart::kMoon], 2);
  EXPECT_EQ(rec.HousePosition[chart::kMercury], 12);
  EXPECT_EQ(rec.HousePosition[chart::kVenus], 1);
  int total = 0;
  for (int h = 1; h <= 12; ++h) total += PointsPerHouse[h];
  EXPECT_EQ(total, 14);

  // Quadrant systems: a point exactly on a cusp begins that house.
  CastHouses(kPorphyry, 100.0, 23.44, 45.0);
  rec.Longitude[chart::kSun] = rec.Cusp[4];
  rec.Longitude[chart::kMoon] = rec.Cusp[1];
  FindHousePositions();
  EXPECT_EQ(rec.HousePosition[chart::kSun], 4);
  EXPECT_EQ(rec.HousePosition[chart::kMoon], 1);
}

TEST(Houses, CodeOutsideTheRangeLeavesZeroCusps) {
  CastHouses(9, 100.0, 23.44, 45.0);
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(chart::Current.Cusp[k], 0.0) << k;
}

// Beyond the polar circles Placidus and Koch have no semi-arcs for some
// meridians: the chart then falls back to Porphyry, and every cusp is
// finite whatever the meridian.
TEST(Houses, PolarLatitudesFallBackToPorphyry) {
  for (int system : {kPlacidus, kKoch}) {
    for (double ramc = 5.0; ramc < 360.0; ramc += 10.0) {
      CastHouses(system, ramc, 23.44, 75.0);
      const chart::CuspTable got = chart::Current.Cusp;
      const int used = HouseSystemUsed;
      EXPECT_TRUE(used == system || used == kPorphyry) << system << " " << ramc;
      CastHouses(kPorphyry, ramc, 23.44, 75.0);
      for (int k = 1; k <= 12; ++k) {
        EXPECT_TRUE(std::isfinite(got[k])) << system << " " << ramc << " cusp " << k;
        if (used == kPorphyry) {
          EXPECT_EQ(got[k], chart::Current.Cusp[k]) << system << " " << ramc << " cusp " << k;
        }
      }
    }
  }
  // Koch's argument sin RAMC tan phi tan e: 0.28 at RAMC 10, 1.59 at RAMC 80.
  CastHouses(kKoch, 10.0, 23.44, 75.0);
  EXPECT_EQ(HouseSystemUsed, kKoch);
  CastHouses(kKoch, 80.0, 23.44, 75.0);
  EXPECT_EQ(HouseSystemUsed, kPorphyry);
  CastHouses(kPlacidus, 80.0, 23.44, 75.0);
  EXPECT_EQ(HouseSystemUsed, kPorphyry);
  CastHouses(kPlacidus, 10.0, 23.44, 51.5);
  EXPECT_EQ(HouseSystemUsed, kPlacidus);
  // The other systems stay finite up to the pole's neighbourhood.
  for (int system = 0; system <= 8; ++system) {
    CastHouses(system, 123.0, 23.44, 89.0);
    for (int k = 1; k <= 12; ++k) EXPECT_TRUE(std::isfinite(chart::Current.Cusp[k])) << system;
  }
}

}  // namespace
}  // namespace engine
