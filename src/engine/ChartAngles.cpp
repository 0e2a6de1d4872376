// ChartAngles.cpp: the Ascendant, Mid Heaven, Vertex and East Point.
#include "engine/ChartAngles.h"

#include <cmath>

#include "engine/AngleMath.h"

namespace engine {

namespace {

// arctan(y / x) brought into 0..2 pi by the half-turn rule of these angles:
// add pi when negative, and again when `secondHalf`.
double HalfTurnRule(double a, bool secondHalf) {
  if (a < 0.0) a += kPiExact;
  if (secondHalf) a += kPiExact;
  return a;
}

// The angles from the cosine and sine of the obliquity.
ChartAngleSet AnglesWith(double ramcRad, double cosE, double sinE, double latitudeRad) {
  const double tanPhi = std::tan(latitudeRad);
  const double sinR = std::sin(ramcRad), cosR = std::cos(ramcRad);
  ChartAngleSet out{};
  out.midHeavenDeg = Atan2Degrees(sinR, cosR * cosE);
  const double r = ramcRad + kPiExact;
  const double cosOpposite = std::cos(r), sinOpposite = std::sin(r);
  const double v = std::atan(cosOpposite / (-sinOpposite * cosE - sinE / tanPhi));
  out.vertexDeg = ToDegreesExact(HalfTurnRule(v, cosOpposite < 0.0));
  out.ascendantDeg = Atan2Degrees(cosR, -(sinR * cosE + sinE * tanPhi));
  const double east = std::atan(cosR / (-sinR * cosE));
  out.eastPointDeg = ToDegreesExact(HalfTurnRule(east, cosR < 0.0));
  return out;
}

}  // namespace

ChartAngleSet AnglesFor(double ramcRad, double obliquityRad, double latitudeRad) {
  return AnglesWith(ramcRad, std::cos(obliquityRad), std::sin(obliquityRad), latitudeRad);
}

ChartAngleSet AnglesOf(const CastFrame& frame) {
  return AnglesWith(frame.ramcRad, frame.cosObliquity, frame.sinObliquity, frame.latitudeRad);
}

}  // namespace engine
