// Sun.cpp: the Sun of the main planetary method.
//
// Newcomb's solar elements for 1900 (mean anomaly 358.4758 + 0.9856003 d,
// perigee 4.90823 + 0.0300053 T radians, eccentricity 0.01675104 -
// 0.0000418 T), with the one-term nutation s = 0.005 sin W in the anomaly.
#include <cmath>

#include "model/ChartRecord.h"
#include "engine/AngleMath.h"
#include "engine/EngineState.h"
#include "engine/Kepler.h"
#include "engine/OrbitStep.h"
#include "engine/Planets.h"

namespace engine {

SunWorkingState SunState{};

namespace {
constexpr double kSunThreeHourStepRad = 0.00215;
}

void ComputeSun() {
  const double w = (T - 0.041) * 33.762;
  const double s = 0.005 * std::sin(w);
  const double perigeeRad = 4.90823 + 0.0300053 * T;
  const double meanAnomalyRad = DegreesToTurnRadians(358.4758 + 0.9856003 * d - s);
  const double e = 0.01675104 - 0.0000418 * T;

  const OrbitPoint now = SunFromElements(meanAnomalyRad, e, perigeeRad);
  const OrbitPoint later = SunFromElements(meanAnomalyRad + kSunThreeHourStepRad, e, perigeeRad);

  SunState.trueLongitudeRad = now.longitude;
  SunState.meanAnomalyRad = meanAnomalyRad;
  SunState.meanLongitudeRad = meanAnomalyRad + perigeeRad;
  SunState.earthLongitudeRad = FoldTwoPi(now.longitude - kPiChart);
  SunState.earthRadiusAu = now.radius;
  SunState.earthLongitudeLaterRad = FoldTwoPi(later.longitude - kPiChart);
  SunState.earthRadiusLaterAu = later.radius;

  chart::Current.Longitude[chart::kSun] = now.longitude / kDegreeFactor;
  chart::Current.Motion[1][chart::kSun] =
      ShorterArc(SunState.earthLongitudeRad, SunState.earthLongitudeLaterRad);
  PointLongitudeRad = now.longitude;
  PointLatitudeRad = 0.0;
}

}  // namespace engine
