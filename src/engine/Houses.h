// Houses.h: the nine house systems, house positions and house qualities.
//
// Exports the house system codes (0..8) with the names shown for them,
// ComputeHouseCusps (the cusps of a system for the working values of a
// calculation, with the system actually used), UnwrapCusps and
// FindHousePositions (the house of each point, the points per house and the
// house qualities). Angles in degrees outside, radians inside, with the
// exact pi/180 factor throughout. Every function is pure.
// Cusp convention: Cusp 1 in 0..360 and every other cusp at least Cusp 1
// (cusps may reach Cusp 1 + 360).
// Sources: R. W. Holden, The Elements of House Division (1977) for the
// definitions of the systems; the formulas are those of the chart programs.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/CastFrame.h"
#include "engine/Points.h"

namespace engine {

enum HouseCode : int {
  kEqualHouse = 0, kPlacidus = 1, kKoch = 2, kMorinus = 3, kTopocentric = 4,
  kMeridian = 5, kRegiomontanus = 6, kPorphyry = 7, kCampanus = 8
};

// "Equal House", "Placidus", "Koch", "Morinus", "Topocentric", "Meridian",
// "Regiomontanus", "Porphry" (as the program writes it), "Campanus"; an
// empty text for a code outside 0..8.
std::string HouseSystemName(int code);

struct HouseCusps {
  CuspArray cusp{};               // 1..12
  int systemUsed = kPlacidus;     // the system asked for, or kPorphyry
};

// The cusps of houseSystem from the frame's RAMC, obliquity and latitude
// and the Ascendant and Mid Heaven (degrees), each with cuspOffset added.
// Every cusp is first set to 0, so a code outside 0..8 leaves them 0 (plus
// the offset). Placidus and Koch fall back to Porphyry for the chart when
// their semi-arcs do not exist (abs(sin A tan e tan phi) > 1): the result
// then says kPorphyry, and the cusps are always finite.
HouseCusps ComputeHouseCusps(const CastFrame& frame, double ascendantDeg, double midHeavenDeg,
                             int houseSystem, double cuspOffset);

// The cusps with 360 added to each cusp k (2..12) smaller than Cusp 1.
CuspArray UnwrapCusps(CuspArray cusp);

struct HousePlacement {
  std::array<std::int16_t, 15> housePosition{};          // house of point 1..14
  std::array<int, 13> pointsPerHouse{};                  // points in house 1..12
  std::array<std::array<int, 3>, 13> houseQuality{};     // [house 1..12][1..2]
};

// The house of each point 1..14 of the longitudes among the cusps, by equal
// thirty-degree steps from Cusp 1 when houseSystem is Equal House and by the
// cusps otherwise; the points in each house and the two quality codes of
// each house. A point exactly on a cusp belongs to the house it begins.
HousePlacement FindHousePositions(const LongitudeArray& longitude, const CuspArray& cusp,
                                  int houseSystem);

}  // namespace engine
