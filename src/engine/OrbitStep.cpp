// OrbitStep.cpp: the common orbit step of the main planetary method.
#include "engine/OrbitStep.h"

#include <cmath>

#include "engine/AngleMath.h"
#include "engine/Kepler.h"

namespace engine {

namespace {
// 3e-5 radians is about 6 seconds of arc. The Sun and the planets share this one tolerance, so
// their longitudes are matched in precision.
constexpr double kKeplerToleranceRad = 3e-5;
constexpr double kProjectionLimitRad = 10.0 * kDegreeFactor;

// The heliocentric quantities of the planet at the solution found.
PlanetOrbitPoint PlanetPointOf(const KeplerSolution& k, const PlanetOrbitShape& shape) {
  const double l = k.trueAnomaly + shape.perihelionRad;
  const double r = shape.semiLatusRectumAu / (1.0 + shape.e * std::cos(k.trueAnomaly));
  const double fromNode = l - shape.nodeRad;
  const double psi = std::asin(std::sin(fromNode) * shape.sinInclination);
  // The arctangent forgets the quadrant. With l 200 degrees past the node it gives about 20
  // degrees, half a turn short, and the loop below adds the missing half turn.
  double lp = std::atan(std::tan(fromNode) * shape.cosInclination) + shape.nodeRad;
  // The arctangent leaves l' within half a turn of the right branch.
  while (std::fabs(lp - l) > kProjectionLimitRad) {
    // The loop ends because on the right branch l' stays close to l: at an inclination of 17
    // degrees they differ by at most about 1.3 degrees, far inside the limit of ten.
    lp += lp > l ? -kPiChart : kPiChart;
  }
  return {l, psi, lp, r * std::cos(psi)};
}

// The superior formula, with the sine of z = l' - LE given.
double SuperiorLongitude(const PlanetOrbitPoint& p, double z, double sinZ, double earthRadiusAu) {
  const double R = earthRadiusAu;
  // With r' > R the denominator stays positive, so the arctangent needs no quadrant repair. For r'
  // = 5, R = 1 and z = 90 degrees it adds atan(0.2), about 11.3 degrees, to l'.
  return FoldTwoPi(p.projectedLongitude + std::atan(R * sinZ / (p.projectedRadius - R * std::cos(z))));
}

// The inferior formula.
double InferiorLongitude(const PlanetOrbitPoint& p, double z, double earthLongitudeRad,
                         double earthRadiusAu) {
  const double rp = p.projectedRadius;
  const double R = earthRadiusAu;
  // Half a turn plus the Earth's longitude is the direction of the Sun; the arctangent adds the
  // planet's angle from it. With r' < R the denominator stays positive.
  return FoldTwoPi(kPiChart + earthLongitudeRad + std::atan(rp * std::sin(-z) / (R - rp * std::cos(-z))));
}

}  // namespace

std::array<OrbitPoint, 2> SunFromElements(const MeanAnomalyPair& meanAnomalyRad, double e, double perigeeRad) {
  const double factor = TrueAnomalyFactor(e);
  const std::array<KeplerSolution, 2> k = SolveKeplerPair(meanAnomalyRad, {e, e}, kKeplerToleranceRad, {factor, factor});
  std::array<OrbitPoint, 2> out{};
  for (std::size_t i = 0; i < 2; ++i) {
    const double l = k[i].trueAnomaly + perigeeRad;
    // The semi-major axis is taken as 1, so r runs from 1 - e to 1 + e.
    const double r = (1.0 - e * e) / (1.0 + e * std::cos(k[i].trueAnomaly));
    out[i] = {FoldTwoPi(l), r};
  }
  return out;
}

PlanetOrbitShape OrbitShape(double e, double perihelionRad, double semiMajorAxisAu,
                            double nodeRad, double inclinationRad) {
  // The values are matched to the fields by position, so their order must follow the struct's.
  return {e,
          TrueAnomalyFactor(e),
          semiMajorAxisAu * (1.0 - e * e),
          perihelionRad,
          nodeRad,
          std::sin(inclinationRad),
          std::cos(inclinationRad)};
}

std::array<PlanetOrbitPoint, 2> PlanetFromElements(const MeanAnomalyPair& meanAnomalyRad,
                                                   const PlanetOrbitShape& shape) {
  const double e = shape.e;
  const double factor = shape.trueAnomalyFactor;
  const std::array<KeplerSolution, 2> k = SolveKeplerPair(meanAnomalyRad, {e, e}, kKeplerToleranceRad, {factor, factor});
  std::array<PlanetOrbitPoint, 2> out{};
  // Unlike the Sun's, these longitudes are not folded to one turn; GeocentricLongitude folds its
  // result.
  for (std::size_t i = 0; i < 2; ++i) out[i] = PlanetPointOf(k[i], shape);
  return out;
}

double GeocentricLongitude(int k, const PlanetOrbitPoint& p, double earthLongitudeRad,
                           double earthRadiusAu) {
  const double z = p.projectedLongitude - earthLongitudeRad;
  if (k > 4) return SuperiorLongitude(p, z, std::sin(z), earthRadiusAu);
  return InferiorLongitude(p, z, earthLongitudeRad, earthRadiusAu);
}

GeocentricPlace GeocentricPlaceOf(int k, const PlanetOrbitPoint& p, double earthLongitudeRad,
                                  double earthRadiusAu) {
  const double z = p.projectedLongitude - earthLongitudeRad;
  const double sinZ = std::sin(z);
  if (k > 4) return {SuperiorLongitude(p, z, sinZ, earthRadiusAu), sinZ};
  return {InferiorLongitude(p, z, earthLongitudeRad, earthRadiusAu), sinZ};
}

}  // namespace engine
