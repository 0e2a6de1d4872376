// Sun.cpp: the Sun of the main planetary method.
//
// Newcomb's solar elements for 1900 (mean anomaly 358.4758 + 0.9856003 d,
// perigee 4.90823 + 0.0300053 T radians, eccentricity 0.01675104 -
// 0.0000418 T), with the one-term nutation s = 0.005 sin W in the anomaly.
#include <cmath>

#include "engine/AngleMath.h"
#include "engine/Kepler.h"
#include "engine/OrbitStep.h"
#include "engine/Planets.h"

namespace engine {

namespace {
constexpr double kSunThreeHourStepRad = 0.00215;
}

SunPosition ComputeSun(const CastFrame& frame) {
  const double T = frame.T;
  const double d = frame.d;
  const double w = (T - 0.041) * 33.762;
  const double s = 0.005 * std::sin(w);
  const double perigeeRad = 4.90823 + 0.0300053 * T;
  const double meanAnomalyRad = DegreesToTurnRadians(358.4758 + 0.9856003 * d - s);
  const double e = 0.01675104 - 0.0000418 * T;

  const auto [now, later] = SunFromElements({meanAnomalyRad, meanAnomalyRad + kSunThreeHourStepRad}, e, perigeeRad);

  SunPosition out;
  SunWorkingState& sun = out.state;
  sun.trueLongitudeRad = now.longitude;
  sun.meanAnomalyRad = meanAnomalyRad;
  sun.meanLongitudeRad = meanAnomalyRad + perigeeRad;
  sun.earthLongitudeRad = FoldTwoPi(now.longitude - kPiChart);
  sun.earthRadiusAu = now.radius;
  sun.earthLongitudeLaterRad = FoldTwoPi(later.longitude - kPiChart);
  sun.earthRadiusLaterAu = later.radius;
  sun.nutationTermDeg = s;

  out.longitudeDeg = now.longitude / kDegreeFactor;
  out.motionRad = ShorterArc(sun.earthLongitudeRad, sun.earthLongitudeLaterRad);
  out.ecliptic.longitudeRad = now.longitude;
  out.ecliptic.latitudeRad = 0.0;
  return out;
}

}  // namespace engine
