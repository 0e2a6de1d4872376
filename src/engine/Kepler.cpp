// Kepler.cpp: Kepler's equation and the ecliptic-to-equatorial rotation.
#include "engine/Kepler.h"

#include <cmath>

#include "engine/AngleMath.h"

namespace engine {

namespace {

// The residual check that Newton's step may skip (LastStepWithin) is sure
// for tolerances down to this one: the rounding of a step and of the
// residual after it is some 1e-14 at most for the anomalies allowed below.
constexpr double kSureToleranceFloor = 1e-12;
constexpr double kSureAnomalyLimit = 16.0;  // radians

// Whether LastStepWithin may decide for this solution: a real orbit
// (abs(e) < 1), a mean anomaly of a few turns at most, a tolerance above
// the rounding.
bool MaySkipLastCheck(double meanAnomaly, double eccentricity, double tolerance) {
  return tolerance >= kSureToleranceFloor && std::fabs(eccentricity) < 1.0 &&
         std::fabs(meanAnomaly) <= kSureAnomalyLimit;
}

// Whether the Newton step `step` surely leaves a residual within the
// tolerance, so that the iteration would stop at its next check: the
// residual after a step is at most abs(e) step^2 / 2 (the second
// derivative of E - e sin E is e sin E) plus the rounding, and the test
// leaves half the tolerance for the rounding. The check's sine at the
// last E is then not needed: E is the one the iteration returns either way.
bool LastStepWithin(double step, double eccentricity, double tolerance) {
  return std::fabs(eccentricity) * step * step <= tolerance;
}

}  // namespace

// Needs an eccentricity below 1, as the divisor reaches 0 there; 0.6 gives sqrt(1.6 / 0.4) = 2.
double TrueAnomalyFactor(double eccentricity) {
  return std::sqrt((1.0 + eccentricity) / (1.0 - eccentricity));
}

KeplerSolution SolveKepler(double meanAnomaly, double eccentricity, double tolerance) {
  return SolveKepler(meanAnomaly, eccentricity, tolerance, TrueAnomalyFactor(eccentricity));
}

KeplerSolution SolveKepler(double meanAnomaly, double eccentricity, double tolerance,
                           double trueAnomalyFactor) {
  const bool maySkip = MaySkipLastCheck(meanAnomaly, eccentricity, tolerance);
  double e = meanAnomaly;
  for (int step = 0; step < kKeplerStepLimit; ++step) {
    const double d = e - eccentricity * std::sin(e) - meanAnomaly;
    if (std::fabs(d) <= tolerance || std::isnan(d)) break;
    const double newtonStep = d / (1.0 - eccentricity * std::cos(e));
    e -= newtonStep;
    if (maySkip && LastStepWithin(newtonStep, eccentricity, tolerance)) break;
  }
  const double v = 2.0 * std::atan(trueAnomalyFactor * std::tan(e / 2.0));
  return {e, v};
}

std::array<KeplerSolution, 2> SolveKeplerPair(const KeplerPair& meanAnomaly, const KeplerPair& eccentricity,
                                              double tolerance, const KeplerPair& trueAnomalyFactor) {
  std::array<double, 2> e = meanAnomaly;
  std::array<bool, 2> done{false, false};
  const std::array<bool, 2> maySkip = {MaySkipLastCheck(meanAnomaly[0], eccentricity[0], tolerance),
                                       MaySkipLastCheck(meanAnomaly[1], eccentricity[1], tolerance)};
  for (int step = 0; step < kKeplerStepLimit && !(done[0] && done[1]); ++step) {
    for (std::size_t i = 0; i < 2; ++i) {
      if (done[i]) continue;
      // The sine and cosine taken together: one call of the pair costs less
      // than the two apart, even when the cosine goes unused.
      const double sinE = std::sin(e[i]);
      const double cosE = std::cos(e[i]);
      const double d = e[i] - eccentricity[i] * sinE - meanAnomaly[i];
      if (std::fabs(d) <= tolerance || std::isnan(d)) {
        done[i] = true;
        continue;
      }
      const double newtonStep = d / (1.0 - eccentricity[i] * cosE);
      e[i] -= newtonStep;
      done[i] = maySkip[i] && LastStepWithin(newtonStep, eccentricity[i], tolerance);
    }
  }
  std::array<KeplerSolution, 2> out{};
  for (std::size_t i = 0; i < 2; ++i)
    out[i] = {e[i], 2.0 * std::atan(trueAnomalyFactor[i] * std::tan(e[i] / 2.0))};
  return out;
}

// A direction of -1 flips only the sine of epsilon, which gives the inverse rotation.
SphericalPair EclipticToEquatorial(double lambda, double beta, double epsilon, int direction) {
  const double eps = epsilon * direction;
  const double cosE = std::cos(eps);
  const double sinE = std::sin(eps);
  const double latitude =
      ArcSine(cosE * std::sin(beta) + sinE * std::cos(beta) * std::sin(lambda));
  double longitude =
      std::atan((cosE * std::sin(lambda) - sinE * std::tan(beta)) / std::cos(lambda));
  // The arctangent covers only half the circle; a negative cosine means the other half.
  if (std::cos(lambda) < 0.0) longitude += kPiExact;
  longitude = ReduceTwoPiExact(longitude);
  return {longitude, latitude};
}

}  // namespace engine
