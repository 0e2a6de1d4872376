// Planets.h: the main planetary method of the chart calculation.
//
// The Sun, the Moon series and the eight planets from mean Keplerian
// elements (P. Duffett-Smith, Astronomy with your Personal Computer, CUP
// 1985, and the older chart programs built on it), the empirical corrections
// of Jupiter to Pluto, declinations and the three-hour motion. Reads the time
// arguments and obliquity of EngineState.h; writes Longitude, Declination,
// Motion row 1 and Retrograde row 1 of chart::Current. Angles in radians
// inside, longitudes returned in degrees. The ten-digit DegreeFactor set.
#pragma once

namespace engine {

// The Sun's working state of one calculation: the Moon and planets need it.
struct SunWorkingState {
  double trueLongitudeRad;   // S
  double meanAnomalyRad;     // M
  double meanLongitudeRad;   // Ls
  double earthLongitudeRad;  // LE at the moment
  double earthRadiusAu;      // R at the moment
  double earthLongitudeLaterRad;  // LE' three hours later
  double earthRadiusLaterAu;      // R' three hours later
};
extern SunWorkingState SunState;

// Fills Longitude 1, Motion [1, 1] and SunState; the Sun's latitude is 0.
void ComputeSun();

// The Moon (K = 2, which also writes Longitude 11 and 19) or a planet
// (K = 3..10; writes Motion [1, K] and Retrograde [1, K]). Returns the
// longitude in degrees (with the empirical correction for K = 6..10) and
// keeps the point's ecliptic latitude and longitude for ComputeDeclination.
double ComputePoint(int k);

// Declination K (degrees) from the latitude and longitude that ComputeSun
// (K = 1) or ComputePoint(K) left.
void ComputeDeclination(int k);

// The empirical correction of the main method for Jupiter to Pluto
// (K = 6..10) in the years 1860..2010: the corrected longitude in degrees
// for years since 1900 y = 100 T; a negative result gets 360 added.
double EmpiricalCorrection(int k, double yearsSince1900, double longitudeDeg);

}  // namespace engine
