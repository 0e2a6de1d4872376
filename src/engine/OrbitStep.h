// OrbitStep.h: the common orbit step of the main planetary method
// (engine-internal).
//
// SunFromElements and PlanetFromElements solve Kepler's equation (tolerance
// 3e-5 radians) and give the heliocentric quantities; GeocentricLongitude
// reduces a planet to the Earth. Radians, astronomical units.
#pragma once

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

OrbitPoint SunFromElements(double meanAnomalyRad, double e, double perigeeRad);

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

PlanetOrbitPoint PlanetFromElements(double meanAnomalyRad, const PlanetOrbitShape& shape);

// Geocentric longitude 0..2 pi of planet K from its projected position and
// the Earth's heliocentric longitude and radius: the superior formula for
// K > 4, the inferior one for K < 5.
double GeocentricLongitude(int k, const PlanetOrbitPoint& p, double earthLongitudeRad,
                           double earthRadiusAu);

}  // namespace engine
