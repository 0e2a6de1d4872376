// OrbitStep.cpp: the common orbit step of the main planetary method.
#include "engine/OrbitStep.h"

#include <cmath>

#include "engine/AngleMath.h"
#include "engine/Kepler.h"

namespace engine {

double PointLongitudeRad = 0.0;
double PointLatitudeRad = 0.0;

namespace {
constexpr double kKeplerToleranceRad = 3e-5;
constexpr double kProjectionLimitRad = 10.0 * kDegreeFactor;
}  // namespace

OrbitPoint SunFromElements(double meanAnomalyRad, double e, double perigeeRad) {
  const KeplerSolution k = SolveKepler(meanAnomalyRad, e, kKeplerToleranceRad);
  const double l = k.trueAnomaly + perigeeRad;
  const double r = (1.0 - e * e) / (1.0 + e * std::cos(k.trueAnomaly));
  return {FoldTwoPi(l), r};
}

PlanetOrbitPoint PlanetFromElements(double meanAnomalyRad, double e, double perihelionRad,
                                    double semiMajorAxisAu, double nodeRad,
                                    double inclinationRad) {
  const KeplerSolution k = SolveKepler(meanAnomalyRad, e, kKeplerToleranceRad);
  const double l = k.trueAnomaly + perihelionRad;
  const double r = semiMajorAxisAu * (1.0 - e * e) / (1.0 + e * std::cos(k.trueAnomaly));
  const double psi = std::asin(std::sin(l - nodeRad) * std::sin(inclinationRad));
  double lp = std::atan(std::tan(l - nodeRad) * std::cos(inclinationRad)) + nodeRad;
  // The arctangent leaves l' within half a turn of the right branch.
  while (std::fabs(lp - l) > kProjectionLimitRad) {
    lp += lp > l ? -kPiChart : kPiChart;
  }
  return {l, psi, lp, r * std::cos(psi)};
}

double GeocentricLongitude(int k, const PlanetOrbitPoint& p, double earthLongitudeRad,
                           double earthRadiusAu) {
  const double z = p.projectedLongitude - earthLongitudeRad;
  const double rp = p.projectedRadius;
  const double R = earthRadiusAu;
  double lambda;
  if (k > 4) {
    lambda = p.projectedLongitude + std::atan(R * std::sin(z) / (rp - R * std::cos(z)));
  } else {
    lambda = kPiChart + earthLongitudeRad + std::atan(rp * std::sin(-z) / (R - rp * std::cos(-z)));
  }
  return FoldTwoPi(lambda);
}

}  // namespace engine
