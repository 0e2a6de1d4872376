// Obliquity.cpp: the obliquity of the ecliptic and nutation.
#include "engine/Obliquity.h"

#include <cmath>

#include "engine/AngleMath.h"

namespace engine {

namespace {

// The trigonometric arguments in Nutation are in degrees and are converted here; ChartObliquity
// calls std::cos directly because its argument is already in radians.
double SinDeg(double deg) { return std::sin(deg * kRadPerDegExact); }
double CosDeg(double deg) { return std::cos(deg * kRadPerDegExact); }

}  // namespace

// The cosine term swings the result by at most 0.0027 degrees and peaks at t = 0.041. Its period
// is 2 pi / 33.762 = 0.186 centuries, about 18.6 years.
double ChartObliquity(double t) {
  return 23.452294 - 0.0130125 * t + 0.0027 * std::cos((t - 0.041) * 33.762);
}

NutationAngles Nutation(double t) {
  const double t2 = t * t;
  // Factors inside TurnsToDegrees are turns per century; the constants and the t2 terms are
  // degrees.
  const double ls = 279.6967 + TurnsToDegrees(100.0021358 * t) + 0.000303 * t2;
  const double lm = 270.4342 + TurnsToDegrees(1336.855231 * t) - 0.001133 * t2;
  const double ms = 358.4758 + TurnsToDegrees(99.99736056 * t) - 0.00015 * t2;
  const double mm = 296.1046 + TurnsToDegrees(1325.552359 * t) + 0.009192 * t2;
  const double n = 259.1833 - TurnsToDegrees(5.372616667 * t) + 0.002078 * t2;

  const double psiArcsec =
      (-17.2327 - 0.01737 * t) * SinDeg(n) - (1.2729 + 0.00013 * t) * SinDeg(2 * ls) +
      0.2088 * SinDeg(2 * n) - 0.2037 * SinDeg(2 * lm) + (0.1261 - 0.00031 * t) * SinDeg(ms) +
      0.0675 * SinDeg(mm) - (0.0497 - 0.00012 * t) * SinDeg(2 * ls + ms) -
      0.0342 * SinDeg(2 * lm - n) - 0.0261 * SinDeg(2 * lm + mm) + 0.0214 * SinDeg(2 * ls - ms) -
      0.0149 * SinDeg(2 * ls - 2 * lm + mm) + 0.0124 * SinDeg(2 * ls - n) +
      0.0114 * SinDeg(2 * lm - mm);
  const double epsArcsec =
      (9.21 + 0.00091 * t) * CosDeg(n) + (0.5522 - 0.00029 * t) * CosDeg(2 * ls) -
      0.0904 * CosDeg(2 * n) + 0.0884 * CosDeg(2 * lm) + 0.0216 * CosDeg(2 * ls + ms) +
      0.0183 * CosDeg(2 * lm - n) + 0.0113 * CosDeg(2 * lm + mm) - 0.0093 * CosDeg(2 * ls - ms) -
      0.0066 * CosDeg(2 * ls - n);
  // The sums are seconds of arc, so 3600 brings them to degrees: at t = 0 the leading term in n
  // gives about 16.9 seconds, or 0.0047 degrees.
  return {psiArcsec / 3600.0, epsArcsec / 3600.0};
}

double MeanObliquity(double dayNumber) {
  // Subtracting 1 moves the origin to J2000: day 36525 gives t = 0 and 23.43929167 degrees.
  const double t = dayNumber / 36525.0 - 1.0;
  return 23.43929167 - (46.815 * t + 0.0006 * t * t - 0.00181 * t * t * t) / 3600.0;
}

double TrueObliquity(double dayNumber) {
  // Nutation counts centuries from day 0, so its argument must not take the shift by 1 that
  // MeanObliquity makes.
  return MeanObliquity(dayNumber) + Nutation(dayNumber / 36525.0).deltaEpsilonDeg;
}

}  // namespace engine
