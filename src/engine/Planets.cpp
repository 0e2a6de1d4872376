// Planets.cpp: Mercury to Pluto by the main method, and declinations.
//
// Mean elements of 1900 as polynomials in T (centuries) and d (days); the
// planet is computed at the moment and three hours later (its own step in
// mean anomaly, the Earth three hours on) for the motion and retrograde flag.
#include <cmath>

#include "engine/AngleMath.h"
#include "engine/OrbitStep.h"
#include "engine/Planets.h"
#include "engine/Points.h"

namespace engine {

namespace {

struct ChartElements {
  double meanAnomalyDeg;
  double perihelionRad;
  double eccentricity;
  double semiMajorAxisAu;
  double nodeRad;
  double inclinationRad;
  double threeHourStepRad;  // change of the mean anomaly in three hours
};

// The elements of planet K (3..10) at the frame's T and d.
ChartElements ElementsOf(int k, const CastFrame& frame) {
  const double T = frame.T;
  const double d = frame.d;
  const double T2 = frame.T2;
  const double T3 = frame.T3;
  const double T4 = frame.T4;
  switch (k) {
    case kMercury:
      return {102.27938 + 4.09233434 * d, 1.3247 + 0.0271484 * T, 0.2056142 + 0.00002046 * T,
              0.3870986, 0.822852 + 0.02068579 * T, 0.1222233 + 0.00003247767 * T, 0.008928};
    case kVenus:
      return {212.603219 + 1.6021302 * d + 0.00128606 * T2,
              2.27179 + 0.02457487 * T - 0.0000170412 * T2, 0.00682069 - 0.00004774 * T,
              0.7233316, 1.322604 + 0.01570534 * T, 0.05923 + 0.000017555 * T, 0.003495};
    case kMars:
      return {319.529425 + 0.5240207666 * d, 5.833208 + 0.0000008795974 * d,
              0.0933129 + 0.000092064 * T, 1.5236915, 0.851484 + 0.01345634 * T,
              0.0322944 - 0.00001178097 * T, 0.001143};
    case kJupiter:
      return {225.55 + 0.0830752 * d - 0.1 * T2 + 2.1 * T3 - 1.99 * T4,
              0.2218834 + 0.02811919 * T, 0.0483376 + 0.000163 * T, 5.202804,
              1.735517 + 0.0176424 * T, 0.0228422 - 0.0009696 * T, 0.0001812};
    case kSaturn:
      return {174.845 + 0.03344668 * d + 1.9 * T2 - 2.8 * T3 + 1.4 * T4,
              1.589786 + 0.03424 * T, 0.05589 - 0.000347 * T, 9.538844,
              1.968434 + 0.01526769 * T, 0.0435575 - 0.0002439 * T, 0.00007297};
    case kUranus:
      return {74.35 + 0.01172538 * d - 0.073 * T2 - 0.48 * T3 + 0.538 * T4,
              2.95046 + 0.02767975 * T + 0.000512563 * T2, 0.0470463 + 0.000272 * T,
              19.182309 - 0.0006568 * T, 1.28261 + 0.0089109 * T, 0.0134921 - 0.00009696 * T,
              0.00002558};
    case kNeptune:
      return {41.282 + 0.005995071 * d - 0.0502 * T2 + 0.094 * T3 - 0.022 * T4,
              0.763818 + 0.01443423 * T + 0.000686806 * T2, 0.0085285 + 0.000077 * T,
              30.057025 + 0.0012968 * T, 2.280805 + 0.0192374 * T, 0.0310454 - 0.00016 * T,
              0.00001308};
    default:  // Pluto
      return {231.955 + 0.003964 * d - 1.35 * T2 - 0.9 * T3 + 2.37 * T4, 3.85651, 0.2460034,
              39.51322 + 0.05128 * T + 0.004 * T2, 1.90283 + 0.014457 * T + 0.00349 * T2,
              0.298833 + 0.00004475 * T, 0.000008648};
  }
}

}  // namespace

PlanetPosition ComputePlanet(int k, const CastFrame& frame, const SunWorkingState& sun) {
  const ChartElements el = ElementsOf(k, frame);
  const double meanAnomalyRad = DegreesToTurnRadians(el.meanAnomalyDeg);
  const PlanetOrbitShape shape = OrbitShape(el.eccentricity, el.perihelionRad,
                                            el.semiMajorAxisAu, el.nodeRad, el.inclinationRad);

  const auto [now, later] = PlanetFromElements({meanAnomalyRad, meanAnomalyRad + el.threeHourStepRad}, shape);
  const GeocentricPlace place = GeocentricPlaceOf(k, now, sun.earthLongitudeRad, sun.earthRadiusAu);
  const double lambda1 = place.longitude;
  const double lambda2 =
      GeocentricLongitude(k, later, sun.earthLongitudeLaterRad, sun.earthRadiusLaterAu);

  PlanetPosition out;
  out.motionRad = ShorterArc(lambda1, lambda2, &out.retrograde);

  double longitudeDeg = lambda1 / kDegreeFactor;
  if (k >= kJupiter) longitudeDeg = EmpiricalCorrection(k, 100.0 * frame.T, longitudeDeg);

  // The latitude takes the geometric longitude lambda1: with the corrected
  // longitude the ratio loses its balance near opposition and conjunction.
  const double lp = now.projectedLongitude;
  out.ecliptic.latitudeRad = std::atan(now.projectedRadius * std::tan(now.latitude) *
                                       std::sin(lambda1 - lp) / (sun.earthRadiusAu * place.sinFromEarth));
  out.ecliptic.longitudeRad = longitudeDeg * kDegreeFactor;
  out.longitudeDeg = longitudeDeg;
  return out;
}

double DeclinationOf(const EclipticPoint& point, const CastFrame& frame) {
  const double beta = point.latitudeRad;
  const double lambda = point.longitudeRad;
  return std::asin(std::sin(beta) * frame.cosObliquity +
                   std::cos(beta) * frame.sinObliquity * std::sin(lambda)) /
         kDegreeFactor;
}

}  // namespace engine
