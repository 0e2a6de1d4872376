// AngleMath.cpp: angle conversions, foldings and guarded arc functions.
#include "engine/AngleMath.h"

#include <cmath>

namespace engine {

double Atan2Degrees(double y, double x) {
  if (x == 0.0) x = 1e-6;
  double a = ToDegrees(std::atan(y / x));
  // A negative zero counts as negative in both tests: atan(0 / -1) is -0,
  // and (0, -1) points to 180.
  if (std::signbit(a)) a += 180.0;
  // (y, x) = (-1, 1) gives -45, then 135, then 315; (-1, -1) gives 45, then 225.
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
  // From 0.1 to 6.2 the difference exceeds half a turn, so the short way runs backward through 0
  // and the result is about -0.183.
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
