// Perturbations.h: the periodic perturbations of Jupiter, Saturn, Uranus and
// Neptune of the second planetary method.
//
// The classical 1900-epoch theory (J. Meeus, Astronomical Formulae for
// Calculators, ch. 23; the same terms in P. Duffett-Smith's routines), every
// published term, sums in the units of the theory: A, B, heliocentric
// longitude and latitude in degrees, eccentricity in 1e-7, semi-major axis
// and radius vector in 1e-6 astronomical units.
#pragma once

namespace engine {

struct PerturbationSums {
  double meanLongitudeDeg = 0.0;     // A: L' = L + A
  double eccentricity1e7 = 0.0;      // e' = e + sum * 1e-7
  double perihelionDeg = 0.0;        // B: perihelion + B/e, anomaly + A - B/e
  double semiMajorAxis1e6 = 0.0;     // a' = a + sum * 1e-6
  double helioLongitudeDeg = 0.0;    // added to l after the orbit
  double helioLatitudeDeg = 0.0;     // added to b after the orbit
  double radiusVector1e6 = 0.0;      // added to r after the orbit, 1e-6 AU
};

// The sums for planet block `planet` (kElJupiter..kElNeptune of Elements.h)
// at t centuries from 1899 December 31, 12h; zero sums for other blocks.
PerturbationSums OuterPerturbations(int planet, double t);

}  // namespace engine
