// OuterPlanets.h: the second planetary method for Jupiter to Pluto.
//
// Perturbed elements of the 1900-epoch theory (the element table plus the
// sums of Perturbations.h), Kepler's equation to 1e-6 radians, the
// heliocentric position with the after-orbit terms, the geocentric position
// from the companion Sun (Newcomb's elements with five periodic terms),
// light time (0.005775518 days per astronomical unit, three re-evaluations),
// then, unless in fast mode, nutation, aberration and the declination, and
// Pluto's year-dependent offset. Used by Cast for universal-time years
// before 1860 and after 2010. Time t in centuries from 1899 December 31,
// 12h; angles in degrees in the results.
#pragma once

#include "engine/Cast.h"
#include "engine/Elements.h"
#include "engine/Moment.h"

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
SecondMethodPosition SecondMethodGeometric(const PlanetElementTable& elements, int k, double t,
                                           int lightTimePasses = 1);

struct ApparentPosition {
  double longitudeDeg;    // 0..360, with Pluto's offset for `year`
  double declinationDeg;  // only when `apparent`
};

// The longitude Cast stores: light-time position, then, when apparent,
// nutation, aberration and the declination; then Pluto's offset for the
// universal-time year.
ApparentPosition SecondMethodLongitude(const PlanetElementTable& elements, int k, double t,
                                       double year, bool apparent);

// Pluto's year-dependent offset in degrees for a universal-time year.
double PlutoOffsetDeg(double year);

// Longitude K, and unless in fast mode Declination K, motion K and the
// retrograde flag K of `out`, for K = 6..10 whose mask entry is 1, at the
// moment (its DayNumber and universal time).
void SecondMethodPlanets(const Moment& moment, const CastOptions& options, ChartPositions& out);

}  // namespace engine
