// AngleMath.cpp: angle conversions, foldings and guarded arc functions.
#include "engine/AngleMath.h"

#include <cmath>

namespace engine {

double Sign(double x) { return x > 0.0 ? 1.0 : (x < 0.0 ? -1.0 : 0.0); }

double Fix(double x) { return Sign(x) * std::floor(std::fabs(x)); }

double Floor(double x) { return std::floor(x); }

double HalfFloor(double x) { return Fix(x) + Fix((Sign(x) - 1.0) / 2.0); }

double ToRadians(double degrees) { return degrees * kDegreeFactor; }
double ToDegrees(double radians) { return radians * kRadianFactor; }
double ToRadiansExact(double degrees) { return degrees * kRadPerDegExact; }
double ToDegreesExact(double radians) { return radians * kDegPerRadExact; }

double ArcSine(double x) { return std::atan(x / (std::sqrt(1.0 - x * x) + 1e-20)); }
double ArcSineRaw(double x) { return std::atan(x / std::sqrt(1.0 - x * x)); }
double ArcCosineRaw(double x) { return std::atan(std::sqrt(1.0 - x * x) / x); }

double ReduceTwoPi(double x) { return x - Floor(x / kTwoPiChart) * kTwoPiChart; }

double ReduceTwoPiExact(double x) { return x - Floor(x / kTwoPiExact) * kTwoPiExact; }

double TurnsToDegrees(double turns) { return 360.0 * (turns - Floor(turns)); }

double ReduceModulo(double x, double m) { return x - Floor(x / m) * m; }

double NormalizeDegrees(double x) {
  while (x > 360.0) x -= 360.0;
  while (x < 0.0) x += 360.0;
  return x;
}

double FoldDegreesOnce(double x) {
  if (x < 0.0) x += 360.0;
  if (x > 360.0) x -= 360.0;
  return x;
}

double FoldTwoPi(double x) {
  if (x > kTwoPiChart) x -= kTwoPiChart;
  if (x < 0.0) x += kTwoPiChart;
  return x;
}

double DegreesToTurnRadians(double degrees) {
  const double wholeTurns = Floor(std::fabs(degrees) / 360.0);
  return (degrees - Sign(degrees) * wholeTurns * 360.0) * kDegreeFactor;
}

double Atan2Degrees(double y, double x) {
  if (x == 0.0) x = 1e-6;
  double a = ToDegrees(std::atan(y / x));
  // A negative zero counts as negative in both tests: atan(0 / -1) is -0,
  // and (0, -1) points to 180.
  if (std::signbit(a)) a += 180.0;
  if (std::signbit(y)) a += 180.0;
  return FoldDegreesOnce(a);
}

double NormalizeHours(double hours) {
  while (hours < 0.0) hours += 24.0;
  while (hours > 24.0) hours -= 24.0;
  return hours;
}

double ShorterArc(double a, double b, bool* retrograde) {
  const double diff = std::fabs(a - b);
  const bool backward = (b < a && diff < kPiChart) || (b > a && diff > kPiChart);
  if (retrograde) *retrograde = backward;
  const double arc = diff <= kPiChart ? diff : kTwoPiChart - diff;
  return backward ? -arc : arc;
}

double Midpoint(double a, double b) {
  double m = std::fabs((a + b) / 2.0);
  if (std::fabs(a - b) > 180.0) m -= 180.0;
  if (m < 0.0) m += 360.0;
  return m;
}

}  // namespace engine
