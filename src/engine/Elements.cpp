// Elements.cpp: evaluation of the planetary element table.
#include "engine/Elements.h"

#include "engine/AngleMath.h"

namespace engine {

namespace {

constexpr double kDegreesPerDayPerTurnPerCentury = 0.009856263;  // 360 / 36525

// x0 + t (x1 + t (x2 + t x3)) of the four numbers starting at index i.
double Cubic(const PlanetElementTable& el, int i, double t) {
  return el[i] + t * (el[i + 1] + t * (el[i + 2] + t * el[i + 3]));
}

}  // namespace

PlanetElements EvaluateElements(const PlanetElementTable& el, int planet, double t) {
  const int b = 1 + kElementsPerPlanet * planet;
  PlanetElements out{};
  out.meanLongitudeDeg = NormalizeDegrees(el[b] + TurnsToDegrees(el[b + 1] * t) +
                                          (el[b + 2] + el[b + 3] * t) * t * t);
  out.dailyMotionDeg =
      el[b + 1] * kDegreesPerDayPerTurnPerCentury + (el[b + 2] + el[b + 3]) / 36525.0;
  out.perihelionDeg = Cubic(el, b + 4, t);
  out.eccentricity = Cubic(el, b + 8, t);
  out.inclinationDeg = Cubic(el, b + 12, t);
  out.nodeDeg = Cubic(el, b + 16, t);
  out.semiMajorAxisAu = el[b + 20];
  out.diameterArcsec = el[b + 21];
  out.magnitude = el[b + 22];
  return out;
}

}  // namespace engine
