// OuterPlanets.h: the second planetary method for Jupiter to Pluto.
//
// Perturbed elements of the 1900-epoch theory (ElementTable plus the sums of
// Perturbations.h), Kepler's equation to 1e-6 radians, the heliocentric
// position with the after-orbit terms, the geocentric position from the
// companion Sun (Newcomb's elements with five periodic terms), light time
// (0.005775518 days per astronomical unit, three re-evaluations), then,
// unless FastMode, nutation, aberration and the declination, and Pluto's
// year-dependent offset. Used by CastChart for universal-time years before
// 1860 and after 2010. Time t in centuries from 1899 December 31, 12h;
// angles in degrees in the results.
#pragma once

namespace engine {

// The Sun of the second method: geometric, mean equinox of date.
struct CompanionSun {
  double longitudeDeg;
  double radiusAu;
};
CompanionSun SecondMethodSun(double t);

struct SecondMethodPosition {
  double helioLongitudeDeg;  // l of the orbit at the retarded time
  double helioLatitudeDeg;   // b
  double helioRadiusAu;      // r
  double longitudeDeg;       // geocentric, light time, no aberration/nutation
  double latitudeDeg;
  double distanceAu;         // Earth to planet
};

// Planet K = 6..10 at t; lightTimePasses 0 gives the geometric position.
SecondMethodPosition SecondMethodGeometric(int k, double t, int lightTimePasses = 1);

struct ApparentPosition {
  double longitudeDeg;    // 0..360, with Pluto's offset for `year`
  double declinationDeg;  // only when `apparent`
};

// The longitude CastChart stores: light-time position, then, when apparent,
// nutation, aberration and the declination; then Pluto's offset for the
// universal-time year.
ApparentPosition SecondMethodLongitude(int k, double t, double year, bool apparent);

// Pluto's year-dependent offset in degrees for a universal-time year.
double PlutoOffsetDeg(double year);

// Longitude K, and unless FastMode Declination K, Motion [1, K] and
// Retrograde [1, K], for K = 6..10 whose PlanetMask entry is 1, from
// chart::Current.UtFields (its DayNumber and universal time).
void ComputeOuterPlanetsAlternative();

}  // namespace engine
