// Planets.h: the main planetary method of the chart calculation.
//
// The Sun, the Moon series and the eight planets from mean Keplerian
// elements (P. Duffett-Smith, Astronomy with your Personal Computer, CUP
// 1985, and the older chart programs built on it), the empirical corrections
// of Jupiter to Pluto, declinations and the three-hour motion. Each function
// takes the time arguments and obliquity of a calculation's frame and
// returns the point's values; the Sun's working state goes from ComputeSun
// to the Moon and planets, each point's ecliptic position to DeclinationOf.
// Angles in radians inside, longitudes returned in degrees. The ten-digit
// DegreeFactor set.
#pragma once

#include "engine/CastFrame.h"

namespace engine {

// The Sun's working state of one calculation: the Moon and planets need it.
struct SunWorkingState {
  double trueLongitudeRad = 0.0;   // S
  double meanAnomalyRad = 0.0;     // M
  double meanLongitudeRad = 0.0;   // Ls
  double earthLongitudeRad = 0.0;  // LE at the moment
  double earthRadiusAu = 0.0;      // R at the moment
  double earthLongitudeLaterRad = 0.0;  // LE' three hours later
  double earthRadiusLaterAu = 0.0;      // R' three hours later
  double nutationTermDeg = 0.0;  // s = 0.005 sin W, in the Sun's anomaly and the Moon's node
};

// A point's ecliptic longitude and latitude, radians, for its declination.
struct EclipticPoint {
  double longitudeRad = 0.0;
  double latitudeRad = 0.0;
};

struct SunPosition {
  SunWorkingState state;
  double longitudeDeg = 0.0;
  double motionRad = 0.0;  // in three hours
  EclipticPoint ecliptic;  // latitude 0
};

struct MoonPosition {
  double longitudeDeg = 0.0;
  double nodeDeg = 0.0;          // the mean node, Longitude 11
  double nodeWithTermDeg = 0.0;  // the node with its main periodic term, Longitude 19
  EclipticPoint ecliptic;
};

struct PlanetPosition {
  double longitudeDeg = 0.0;  // with the empirical correction for K = 6..10
  double motionRad = 0.0;     // in three hours, negative when backward
  bool retrograde = false;
  EclipticPoint ecliptic;
};

// The Sun at the frame's moment.
SunPosition ComputeSun(const CastFrame& frame);

// The Moon and its node.
MoonPosition ComputeMoon(const CastFrame& frame, const SunWorkingState& sun);

// Planet K = 3..10.
PlanetPosition ComputePlanet(int k, const CastFrame& frame, const SunWorkingState& sun);

// The declination (degrees) of an ecliptic position with the frame's
// obliquity.
double DeclinationOf(const EclipticPoint& point, const CastFrame& frame);

// The empirical correction of the main method for Jupiter to Pluto
// (K = 6..10) in the years 1860..2010: the corrected longitude in degrees
// for years since 1900 y = 100 T; a negative result gets 360 added.
double EmpiricalCorrection(int k, double yearsSince1900, double longitudeDeg);

}  // namespace engine
