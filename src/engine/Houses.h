// Houses.h: the nine house systems, house positions and house qualities.
//
// Exports HouseSystem (the code in force, 0..8, start-up value 1 Placidus),
// the names shown for each code, ComputeHouseCusps (Cusp 1..12 of
// chart::Current), UnwrapCusps, FindHousePositions (HousePosition,
// PointsPerHouse, HouseQuality) and HouseSystemUsed. Angles in degrees
// outside, radians inside, with the exact pi/180 factor throughout.
// Cusp convention: Cusp 1 in 0..360 and every other cusp at least Cusp 1
// (cusps may reach Cusp 1 + 360).
// Sources: R. W. Holden, The Elements of House Division (1977) for the
// definitions of the systems; the formulas are those of the chart programs.
#pragma once

#include <array>
#include <string>

namespace engine {

enum HouseCode : int {
  kEqualHouse = 0, kPlacidus = 1, kKoch = 2, kMorinus = 3, kTopocentric = 4,
  kMeridian = 5, kRegiomontanus = 6, kPorphyry = 7, kCampanus = 8
};

// The house system in force, 0..8; start-up value 1 (Placidus).
extern int HouseSystem;

// The system the last ComputeHouseCusps actually used: HouseSystem, or
// kPorphyry when Placidus or Koch had no solution (beyond the polar circles).
extern int HouseSystemUsed;

// "Equal House", "Placidus", "Koch", "Morinus", "Topocentric", "Meridian",
// "Regiomontanus", "Porphry" (as the program writes it), "Campanus"; an
// empty text for a code outside 0..8.
std::string HouseSystemName(int code);

// Houses with 1..12 points each, index 1..12.
extern std::array<int, 13> PointsPerHouse;

// The two quality codes of each house, index [house 1..12][1..2].
extern std::array<std::array<int, 3>, 13> HouseQuality;

// Cusp 1..12 of chart::Current for HouseSystem from RamcRad, the obliquity,
// LatitudeRad and Longitude 12, 13. Every cusp is first set to 0, so a code
// outside 0..8 leaves them 0. Placidus and Koch fall back to Porphyry for the
// chart when their semi-arcs do not exist (abs(sin A tan e tan phi) > 1),
// so the cusps are always finite.
void ComputeHouseCusps();

// Cusp k (2..12) gets 360 added when it is smaller than Cusp 1.
void UnwrapCusps();

// HousePosition 1..14 (the house of each point 1..14), PointsPerHouse and
// HouseQuality. A point exactly on a cusp belongs to the house it begins.
void FindHousePositions();

}  // namespace engine
