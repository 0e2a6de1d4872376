// OrbitStep.h: the common orbit step of the main planetary method
// (engine-internal).
//
// SunFromElements and PlanetFromElements solve Kepler's equation (tolerance
// 3e-5 radians) and give the heliocentric quantities, each for a pair of
// mean anomalies (the moment and three hours later) whose iterations run
// side by side; GeocentricLongitude
// reduces a planet to the Earth. Radians, astronomical units.
#pragma once

#include <array>

namespace engine {

struct OrbitPoint {
  double longitude;  // true longitude l (Sun: geocentric, folded 0..2 pi)
  double radius;     // r
};

struct PlanetOrbitPoint {
  double longitude;           // l, heliocentric
  double latitude;            // psi, heliocentric
  double projectedLongitude;  // l', on the ecliptic
  double projectedRadius;     // r' = r cos psi
};

using MeanAnomalyPair = std::array<double, 2>;  // radians

std::array<OrbitPoint, 2> SunFromElements(const MeanAnomalyPair& meanAnomalyRad, double e, double perigeeRad);

// What the orbit step needs of a planet's elements besides the mean
// anomaly; the same for the moment and three hours later.
struct PlanetOrbitShape {
  double e;
  double trueAnomalyFactor;  // sqrt((1 + e) / (1 - e))
  double semiLatusRectumAu;  // a (1 - e^2)
  double perihelionRad;
  double nodeRad;
  double sinInclination;
  double cosInclination;
};

PlanetOrbitShape OrbitShape(double e, double perihelionRad, double semiMajorAxisAu,
                            double nodeRad, double inclinationRad);

std::array<PlanetOrbitPoint, 2> PlanetFromElements(const MeanAnomalyPair& meanAnomalyRad,
                                                   const PlanetOrbitShape& shape);

// Geocentric longitude 0..2 pi of planet K from its projected position and
// the Earth's heliocentric longitude and radius: the superior formula for
// K > 4, the inferior one for K < 5.
double GeocentricLongitude(int k, const PlanetOrbitPoint& p, double earthLongitudeRad,
                           double earthRadiusAu);

// GeocentricLongitude with sin(l' - LE), the sine of the planet's projected
// longitude less the Earth's, which the planet's latitude takes too: the
// superior formula has that sine already.
struct GeocentricPlace {
  double longitude;
  double sinFromEarth;
};
GeocentricPlace GeocentricPlaceOf(int k, const PlanetOrbitPoint& p, double earthLongitudeRad,
                                  double earthRadiusAu);

}  // namespace engine
