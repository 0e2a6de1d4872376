// Points.h: the index numbers of the chart points and the arrays a chart
// calculation fills.
//
// Exports PointIndex (1 Sun .. 10 Pluto, 11 the mean node, 12 Ascendant, 13
// Mid Heaven, 14 Fortuna, 15 Vertex, 16 East Point, 19 the node with its
// main periodic term, 20 a point always at 0) and the array shapes of the
// positions, which keep these 1-based indexes and are sized one larger:
// longitudes, cusps (1..12) and declinations in degrees, motion in radians
// per three hours, retrograde flags 1 or 0, and the mask of the points a
// calculation computes. The model's chart record uses the same numbers and
// shapes.
#pragma once

#include <array>
#include <cstdint>

namespace engine {

enum PointIndex : int {
  kSun = 1, kMoon = 2, kMercury = 3, kVenus = 4, kMars = 5, kJupiter = 6,
  kSaturn = 7, kUranus = 8, kNeptune = 9, kPluto = 10, kNorthNode = 11,
  kAscendant = 12, kMidHeaven = 13, kFortuna = 14, kVertex = 15,
  kEastPoint = 16, kNodeWithTerm = 19, kAlwaysZero = 20
};

using LongitudeArray = std::array<double, 21>;          // index 0..20 (PointIndex)
using CuspArray = std::array<double, 14>;               // index 1..12, room for 0..13
using DeclinationArray = std::array<double, 11>;        // index 1..10
using MotionArray = std::array<double, 15>;             // index 0..14
using RetrogradeArray = std::array<std::int16_t, 18>;   // index 0..17

// Which points a calculation computes, by PointIndex 2..10 (room for 0..16):
// 1 compute, anything else leave the entries as they were.
using PointMask = std::array<std::int32_t, 17>;

// The mask with every entry 1.
constexpr PointMask AllPoints() {
  PointMask mask{};
  for (auto& entry : mask) entry = 1;
  return mask;
}

}  // namespace engine
