// Kepler.cpp: Kepler's equation and the ecliptic-to-equatorial rotation.
#include "engine/Kepler.h"

#include <cmath>

#include "engine/AngleMath.h"

namespace engine {

double TrueAnomalyFactor(double eccentricity) {
  return std::sqrt((1.0 + eccentricity) / (1.0 - eccentricity));
}

KeplerSolution SolveKepler(double meanAnomaly, double eccentricity, double tolerance) {
  return SolveKepler(meanAnomaly, eccentricity, tolerance, TrueAnomalyFactor(eccentricity));
}

KeplerSolution SolveKepler(double meanAnomaly, double eccentricity, double tolerance,
                           double trueAnomalyFactor) {
  double e = meanAnomaly;
  for (int step = 0; step < kKeplerStepLimit; ++step) {
    const double d = e - eccentricity * std::sin(e) - meanAnomaly;
    if (std::fabs(d) <= tolerance || std::isnan(d)) break;
    e -= d / (1.0 - eccentricity * std::cos(e));
  }
  const double v = 2.0 * std::atan(trueAnomalyFactor * std::tan(e / 2.0));
  return {e, v};
}

std::array<KeplerSolution, 2> SolveKeplerPair(const KeplerPair& meanAnomaly, const KeplerPair& eccentricity,
                                              double tolerance, const KeplerPair& trueAnomalyFactor) {
  std::array<double, 2> e = meanAnomaly;
  std::array<bool, 2> done{false, false};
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
      e[i] -= d / (1.0 - eccentricity[i] * cosE);
    }
  }
  std::array<KeplerSolution, 2> out{};
  for (std::size_t i = 0; i < 2; ++i)
    out[i] = {e[i], 2.0 * std::atan(trueAnomalyFactor[i] * std::tan(e[i] / 2.0))};
  return out;
}

SphericalPair EclipticToEquatorial(double lambda, double beta, double epsilon, int direction) {
  const double eps = epsilon * direction;
  const double cosE = std::cos(eps);
  const double sinE = std::sin(eps);
  const double latitude =
      ArcSine(cosE * std::sin(beta) + sinE * std::cos(beta) * std::sin(lambda));
  double longitude =
      std::atan((cosE * std::sin(lambda) - sinE * std::tan(beta)) / std::cos(lambda));
  if (std::cos(lambda) < 0.0) longitude += kPiExact;
  longitude = ReduceTwoPiExact(longitude);
  return {longitude, latitude};
}

}  // namespace engine
