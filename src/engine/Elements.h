// Elements.h: the planetary element table of the second planetary method.
//
// A PlanetElementTable holds the 185 numbers of the planetary element file
// (index 0 unused; 1..184 eight blocks of 23 numbers, Mercury, Venus, Mars,
// Jupiter, Saturn, Uranus, Neptune, Pluto; each block L0 L1 L2 L3, w0..w3,
// e0..e3, i0..i3, N0..N3, a, diameter, magnitude; index 185 is spare). The
// program loads it once from the element file and passes it to every
// calculation. EvaluateElements gives one planet's elements at a moment:
// mean longitude, perihelion, inclination and node in degrees, the daily
// motion in degrees a day, the semi-major axis in astronomical units.
#pragma once

#include <array>

namespace engine {

using PlanetElementTable = std::array<double, 186>;

inline constexpr int kElementsPerPlanet = 23;
inline constexpr int kElementFileCount = 185;

// Planet block numbers of the element file (0 Mercury .. 7 Pluto).
enum ElementPlanet : int {
  kElMercury = 0, kElVenus, kElMars, kElJupiter, kElSaturn, kElUranus,
  kElNeptune, kElPluto
};

// The nine evaluated elements of one planet (the table's 1..9).
struct PlanetElements {
  double meanLongitudeDeg;   // 1, 0..360
  double dailyMotionDeg;     // 2, degrees a day
  double perihelionDeg;      // 3
  double eccentricity;       // 4
  double inclinationDeg;     // 5
  double nodeDeg;            // 6
  double semiMajorAxisAu;    // 7
  double diameterArcsec;     // 8, at 1 unit
  double magnitude;          // 9, at 1 unit
};

// The elements of block `planet` of the table at t centuries from 1899
// December 31, 12h.
PlanetElements EvaluateElements(const PlanetElementTable& table, int planet, double t);

}  // namespace engine
