// Perturbations.h: the periodic perturbations of Jupiter, Saturn, Uranus and
// Neptune of the second planetary method.
//
// The classical 1900-epoch theory (J. Meeus, Astronomical Formulae for
// Calculators, ch. 23; the same terms in P. Duffett-Smith's routines), every
// published term, sums in the units of the theory: A, B, heliocentric
// longitude and latitude in degrees, eccentricity in 1e-7, semi-major axis
// and radius vector in 1e-6 astronomical units. The sines and cosines of
// the arguments depend on the moment alone; PerturbationArgumentsAt computes
// them once for every planet of a moment.
#pragma once

#include <array>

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

// The largest multiple of an argument in the terms.
inline constexpr int kPerturbationMultiples = 5;

// The arguments' multiples of one moment: the mean longitudes P, Q, S, G of
// Jupiter, Saturn, Uranus and Neptune and the angles built from them.
struct PerturbationArguments {
  enum Angle : int {
    kV, kW, kQMinusP, kQ, kSMinusQ, kH, kSMinusP, kGMinusS, kS, kSPlusEtaUranus,
    kTwoSPlusEtaUranus, kSPlus3Theta, kGMinusP, kGMinusQ, kG, kAngleCount
  };
  // Each angle's sin(n x) for n = 0..5, then cos(n x) for n = 0..5; only
  // the multiples that some term takes of the angle are set.
  static constexpr int kValueCount = 2 * (kPerturbationMultiples + 1);
  using AngleValues = std::array<double, kValueCount>;
  double nu = 0.0;  // t / 5 + 0.1
  std::array<AngleValues, kAngleCount> angles{};
};

// The bit of planet block `planet` in the set PerturbationArgumentsAt takes.
constexpr unsigned PlanetBit(int planet) { return 1u << planet; }

// The arguments at t centuries from 1899 December 31, 12h, for the planet
// blocks whose bits are in `planets` (the other angles stay unset).
PerturbationArguments PerturbationArgumentsAt(double t, unsigned planets);

// The sums for planet block `planet` (kElJupiter..kElNeptune of Elements.h)
// at t centuries from 1899 December 31, 12h; zero sums for other blocks.
PerturbationSums OuterPerturbations(int planet, double t);

// The same from the arguments of the moment (computed for this planet).
PerturbationSums OuterPerturbations(int planet, const PerturbationArguments& moment);

}  // namespace engine
