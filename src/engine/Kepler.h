// Kepler.h: Kepler's equation and the ecliptic-to-equatorial rotation.
//
// SolveKepler finds the eccentric anomaly by Newton's iteration from E = M
// and the true anomaly from it (SolveKeplerPair: two such iterations run
// side by side); EclipticToEquatorial turns ecliptic
// longitude and latitude into right ascension and declination (or back, with
// the direction switch). Radians throughout.
#pragma once

#include <array>

namespace engine {

struct KeplerSolution {
  double eccentricAnomaly;  // E, radians
  double trueAnomaly;       // v, radians in (-pi, pi]
};

// Newton's iteration on E - e sin E = M from E = M until abs(D) <= tolerance
// (the chart engine uses 3e-5, the second planetary method 1e-6). It
// converges in a few steps for e < 0.3; the iteration stops after
// kKeplerStepLimit steps, or at once when D is not a number (elements
// damaged beyond use), so that no input can hold the program in the loop.
inline constexpr int kKeplerStepLimit = 100;
KeplerSolution SolveKepler(double meanAnomaly, double eccentricity, double tolerance);

// sqrt((1 + e) / (1 - e)), the factor of tan(E / 2) in the true anomaly.
double TrueAnomalyFactor(double eccentricity);

// SolveKepler with the factor given, for several solutions of one orbit.
KeplerSolution SolveKepler(double meanAnomaly, double eccentricity, double tolerance,
                           double trueAnomalyFactor);

// SolveKepler for two orbits (or two mean anomalies of one orbit), each
// with its factor, the two iterations run side by side: each sees the steps
// it would see alone, so each solution is SolveKepler's to the bit.
using KeplerPair = std::array<double, 2>;
std::array<KeplerSolution, 2> SolveKeplerPair(const KeplerPair& meanAnomaly, const KeplerPair& eccentricity,
                                              double tolerance, const KeplerPair& trueAnomalyFactor);

inline constexpr int kToEquatorial = 1;
inline constexpr int kToEcliptic = -1;

struct SphericalPair {
  double longitude;  // right ascension (or ecliptic longitude), 0..2 pi
  double latitude;   // declination (or ecliptic latitude)
};

// With kToEquatorial: (lambda, beta) -> (alpha, delta) for obliquity epsilon;
// with kToEcliptic the same rotation with -epsilon: (alpha, delta) -> (lambda,
// beta). The latitude goes through the guarded ArcSine.
SphericalPair EclipticToEquatorial(double lambda, double beta, double epsilon,
                                   int direction = kToEquatorial);

}  // namespace engine
