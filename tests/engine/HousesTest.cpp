// HousesTest.cpp: the chart angles, the nine house systems and house
// positions.
#include <gtest/gtest.h>

#include <cmath>

#include "EngineTestSupport.h"
#include "ReferenceTables.h"
#include "engine/AngleMath.h"
#include "engine/Cast.h"
#include "engine/CastFrame.h"
#include "engine/ChartAngles.h"
#include "engine/Houses.h"

namespace engine {
namespace {

using enginetest::ArcDiffDeg;

// The working values a calculation takes for RAMC, obliquity and latitude.
CastFrame FrameFor(double ramcDeg, double obliquityDeg, double latitudeDeg) {
  CastFrame f;
  f.ramcDeg = ramcDeg;
  f.ramcRad = ToRadiansExact(ramcDeg);
  f.obliquityDeg = obliquityDeg;
  f.obliquityRad = ToRadians(obliquityDeg);
  f.sinObliquity = std::sin(f.obliquityRad);
  f.cosObliquity = std::cos(f.obliquityRad);
  f.latitudeDeg = latitudeDeg;
  f.latitudeRad = ToRadiansExact(latitudeDeg);
  return f;
}

struct HouseCast {
  ChartAngleSet angles;
  HouseCusps houses;
};

// The angles of a frame and the cusps of `system` from them, as Cast finds
// them.
HouseCast HousesOf(int system, const CastFrame& f) {
  HouseCast out{AnglesOf(f), {}};
  out.houses = ComputeHouseCusps(f, out.angles.ascendantDeg, out.angles.midHeavenDeg, system, 0.0);
  return out;
}

HouseCast CastHouses(int system, double ramcDeg, double obliquityDeg, double latitudeDeg) {
  return HousesOf(system, FrameFor(ramcDeg, obliquityDeg, latitudeDeg));
}

// Reference: the cusps by each system's geometric definition
// (kHouseRows). Tolerance 0.002 degrees (7 arcseconds), and 0.01 degrees
// for Placidus beyond latitude 55, where its ten passes stop short of full
// convergence.
TEST(Houses, AllSystemsAgainstTheirDefinitions) {
  for (const auto& r : enginetest::kHouseRows) {
    const CuspArray c = CastHouses(r.system, r.ramcDeg, r.obliquityDeg, r.latitudeDeg).houses.cusp;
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
  const HousePlacement placed = FindHousePositions(LongitudeArray{}, CuspArray{}, kPlacidus);
  const int first[13] = {0, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3};
  const int second[13] = {0, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4};
  for (int h = 1; h <= 12; ++h) {
    EXPECT_EQ(placed.houseQuality[h][1], first[h]) << h;
    EXPECT_EQ(placed.houseQuality[h][2], second[h]) << h;
  }
}

// Latitude 0: Regiomontanus, Campanus, Koch, Placidus and Topocentric give
// the Meridian cusps (to rounding: 2e-6 degrees, Campanus' millionth of a
// degree included).
TEST(Houses, LatitudeZeroGivesTheMeridianCusps) {
  for (double ramc : {15.0, 95.0, 200.0, 333.0}) {
    // The calculation's frame sets the latitude guard.
    CastFrame f = enginetest::CastAt(enginetest::UtMoment(2000, 1, 1, 0, 0, 0, 0, 1)).frame;
    EXPECT_EQ(f.latitudeRad, 0.000000000000000005);
    f.ramcDeg = ramc;
    f.ramcRad = ToRadiansExact(ramc);
    const CuspArray meridian = HousesOf(kMeridian, f).houses.cusp;
    for (int system : {kPlacidus, kKoch, kTopocentric, kRegiomontanus, kCampanus}) {
      const CuspArray c = HousesOf(system, f).houses.cusp;
      for (int k = 1; k <= 12; ++k) {
        EXPECT_NEAR(ArcDiffDeg(c[k], meridian[k]), 0.0, 2e-6)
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
      const HouseCast h = CastHouses(system, ramc, 23.44, -37.8);
      const CuspArray& c = h.houses.cusp;
      EXPECT_NEAR(ArcDiffDeg(c[1], h.angles.ascendantDeg), 0.0, 2e-6) << system << " " << ramc;
      if (system != kEqualHouse) {
        EXPECT_NEAR(ArcDiffDeg(c[10], h.angles.midHeavenDeg), 0.0, 2e-6) << system << " " << ramc;
      }
    }
  }
}

TEST(Houses, EqualHouseAndHousePositions) {
  const CuspArray c = ComputeHouseCusps(CastFrame{}, 350.0, 0.0, kEqualHouse, 0.0).cusp;
  EXPECT_EQ(c[2], 380.0);
  EXPECT_EQ(c[12], 680.0);
  LongitudeArray lon{};
  lon[kAscendant] = 350.0;
  lon[kSun] = 5.0;        // house 1
  lon[kMoon] = 20.0;      // exactly on cusp 2: house 2
  lon[kMercury] = 349.9;  // house 12
  lon[kVenus] = 360.0;    // 0 Aries, house 1
  const HousePlacement placed = FindHousePositions(lon, c, kEqualHouse);
  EXPECT_EQ(placed.housePosition[kSun], 1);
  EXPECT_EQ(placed.housePosition[kMoon], 2);
  EXPECT_EQ(placed.housePosition[kMercury], 12);
  EXPECT_EQ(placed.housePosition[kVenus], 1);
  int total = 0;
  for (int h = 1; h <= 12; ++h) total += placed.pointsPerHouse[h];
  EXPECT_EQ(total, 14);

  // Quadrant systems: a point exactly on a cusp begins that house.
  const CuspArray q = CastHouses(kPorphyry, 100.0, 23.44, 45.0).houses.cusp;
  lon[kSun] = q[4];
  lon[kMoon] = q[1];
  const HousePlacement quadrant = FindHousePositions(lon, q, kPorphyry);
  EXPECT_EQ(quadrant.housePosition[kSun], 4);
  EXPECT_EQ(quadrant.housePosition[kMoon], 1);
}

// The offset is added to every cusp, after the unwrapping.
TEST(Houses, CuspOffsetIsAddedToEveryCusp) {
  const CastFrame f = FrameFor(100.0, 23.44, 45.0);
  const ChartAngleSet a = AnglesOf(f);
  for (int system = 0; system <= 8; ++system) {
    const HouseCusps plain = ComputeHouseCusps(f, a.ascendantDeg, a.midHeavenDeg, system, 0.0);
    const HouseCusps moved = ComputeHouseCusps(f, a.ascendantDeg, a.midHeavenDeg, system, 2.5);
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(moved.cusp[k], plain.cusp[k] + 2.5) << system << " " << k;
    EXPECT_EQ(moved.systemUsed, plain.systemUsed) << system;
  }
}

// Cusps below Cusp 1 get a turn added; Cusp 1 and the others stay.
TEST(Houses, UnwrapCuspsTurnsTheCuspsBelowTheFirst) {
  CuspArray c{};
  c[1] = 300.0;
  for (int k = 2; k <= 12; ++k) c[k] = 300.0 + 30.0 * (k - 1) - (k > 2 ? 360.0 : 0.0);
  const CuspArray u = UnwrapCusps(c);
  EXPECT_EQ(u[1], 300.0);
  EXPECT_EQ(u[2], 330.0);
  for (int k = 3; k <= 12; ++k) EXPECT_EQ(u[k], 300.0 + 30.0 * (k - 1)) << k;
}

TEST(Houses, CodeOutsideTheRangeLeavesZeroCusps) {
  const HouseCusps h = CastHouses(9, 100.0, 23.44, 45.0).houses;
  for (int k = 0; k <= 13; ++k) EXPECT_EQ(h.cusp[k], 0.0) << k;
}

// Beyond the polar circles Placidus and Koch have no semi-arcs for some
// meridians: the chart then falls back to Porphyry, and every cusp is
// finite whatever the meridian.
TEST(Houses, PolarLatitudesFallBackToPorphyry) {
  for (int system : {kPlacidus, kKoch}) {
    for (double ramc = 5.0; ramc < 360.0; ramc += 10.0) {
      const HouseCusps got = CastHouses(system, ramc, 23.44, 75.0).houses;
      const int used = got.systemUsed;
      EXPECT_TRUE(used == system || used == kPorphyry) << system << " " << ramc;
      const CuspArray porphyry = CastHouses(kPorphyry, ramc, 23.44, 75.0).houses.cusp;
      for (int k = 1; k <= 12; ++k) {
        EXPECT_TRUE(std::isfinite(got.cusp[k])) << system << " " << ramc << " cusp " << k;
        if (used == kPorphyry) {
          EXPECT_EQ(got.cusp[k], porphyry[k]) << system << " " << ramc << " cusp " << k;
        }
      }
    }
  }
  // Koch's argument sin RAMC tan phi tan e: 0.28 at RAMC 10, 1.59 at RAMC 80.
  EXPECT_EQ(CastHouses(kKoch, 10.0, 23.44, 75.0).houses.systemUsed, kKoch);
  EXPECT_EQ(CastHouses(kKoch, 80.0, 23.44, 75.0).houses.systemUsed, kPorphyry);
  EXPECT_EQ(CastHouses(kPlacidus, 80.0, 23.44, 75.0).houses.systemUsed, kPorphyry);
  EXPECT_EQ(CastHouses(kPlacidus, 10.0, 23.44, 51.5).houses.systemUsed, kPlacidus);
  // The other systems stay finite up to the pole's neighbourhood.
  for (int system = 0; system <= 8; ++system) {
    const CuspArray c = CastHouses(system, 123.0, 23.44, 89.0).houses.cusp;
    for (int k = 1; k <= 12; ++k) EXPECT_TRUE(std::isfinite(c[k])) << system;
  }
}

}  // namespace
}  // namespace engine
