// AngleMath.h: angle conversions, foldings and guarded arc functions.
//
// Exports the two degree/radian factor sets, which are not interchangeable:
// the ten-digit chart-engine set (DegreeFactor 0.01745329252, 57.29577951,
// 2 pi as 6.283185308) used by the chart calculation, the Sun, Moon and
// planets; and the exact set (pi/180, 180/pi, 2 pi) used by the house systems.
// Every function is pure; angles are doubles, trigonometric arguments radians.
#pragma once

#include <cmath>

namespace engine {

// The chart engine's ten-digit factors.
inline constexpr double kDegreeFactor = 0.01745329252;   // radians per degree
inline constexpr double kRadianFactor = 57.29577951;     // degrees per radian
inline constexpr double kTwoPiChart = 6.283185308;       // whole turn, radians
inline constexpr double kPiChart = kTwoPiChart / 2.0;    // half turn, radians

// The exact factors.
inline constexpr double kPiExact = 3.14159265358979323846;
inline constexpr double kTwoPiExact = 2.0 * kPiExact;
inline constexpr double kRadPerDegExact = kPiExact / 180.0;
inline constexpr double kDegPerRadExact = 180.0 / kPiExact;

// Sign of x: -1, 0 or +1.
inline double Sign(double x) { return x > 0.0 ? 1.0 : (x < 0.0 ? -1.0 : 0.0); }
// Truncation toward zero: sign(x) * floor(abs(x)).
inline double Fix(double x) { return Sign(x) * std::floor(std::fabs(x)); }
// Largest whole number <= x.
inline double Floor(double x) { return std::floor(x); }
// Fix(x) + Fix((sign(x) - 1) / 2): floor(x) except that a negative whole
// number n gives n - 1; HalfFloor(0) is 0.
inline double HalfFloor(double x) { return Fix(x) + Fix((Sign(x) - 1.0) / 2.0); }

// Degrees and radians with the chart factors and with the exact ones.
inline double ToRadians(double degrees) { return degrees * kDegreeFactor; }
inline double ToDegrees(double radians) { return radians * kRadianFactor; }
inline double ToRadiansExact(double degrees) { return degrees * kRadPerDegExact; }
inline double ToDegreesExact(double radians) { return radians * kDegPerRadExact; }

// arctan(x / (sqrt(1 - x*x) + 1e-20)) in radians; finite at x = +-1.
// Undefined (NaN) for abs(x) > 1, as the square root is.
inline double ArcSine(double x) { return std::atan(x / (std::sqrt(1.0 - x * x) + 1e-20)); }
// arctan(x / sqrt(1 - x*x)), no guard.
inline double ArcSineRaw(double x) { return std::atan(x / std::sqrt(1.0 - x * x)); }
// arctan(sqrt(1 - x*x) / x), no guard; correct for x > 0 only.
inline double ArcCosineRaw(double x) { return std::atan(std::sqrt(1.0 - x * x) / x); }

// x - Floor(x / 6.283185308) * 6.283185308.
inline double ReduceTwoPi(double x) { return x - Floor(x / kTwoPiChart) * kTwoPiChart; }
// The same with the exact 2 pi: a radian value in 0..2 pi.
inline double ReduceTwoPiExact(double x) { return x - Floor(x / kTwoPiExact) * kTwoPiExact; }
// 360 * (turns - Floor(turns)): whole turns removed, degrees 0..360.
inline double TurnsToDegrees(double turns) { return 360.0 * (turns - Floor(turns)); }
// x - Floor(x / m) * m.
inline double ReduceModulo(double x, double m) { return x - Floor(x / m) * m; }
// While x > 360 subtract 360, then while x < 0 add 360; 360 stays 360.
inline double NormalizeDegrees(double x) {
  while (x > 360.0) x -= 360.0;
  while (x < 0.0) x += 360.0;
  return x;
}
// If x < 0 add 360 once, then if x > 360 subtract 360 once.
inline double FoldDegreesOnce(double x) {
  if (x < 0.0) x += 360.0;
  if (x > 360.0) x -= 360.0;
  return x;
}
// If x > 6.283185308 subtract it once, then if x < 0 add it once.
inline double FoldTwoPi(double x) {
  if (x > kTwoPiChart) x -= kTwoPiChart;
  if (x < 0.0) x += kTwoPiChart;
  return x;
}
// The remainder of x by 360 keeping the sign of x, times DegreeFactor:
// a radian value in (-2 pi, 2 pi).
inline double DegreesToTurnRadians(double degrees) {
  const double wholeTurns = Floor(std::fabs(degrees) / 360.0);
  return (degrees - Sign(degrees) * wholeTurns * 360.0) * kDegreeFactor;
}
// Quadrant arctangent in degrees 0..360 by the chart engine's rule: an exact
// zero x is replaced by 1e-6; 180 is added when the arctangent is negative
// and again when y is negative (a negative zero counts as negative in both
// tests), then folded once.
double Atan2Degrees(double y, double x);
// While h < 0 add 24, while h > 24 subtract 24.
double NormalizeHours(double hours);

// The arc from a to b along the shorter way, radians, for two longitudes in
// 0..2 pi: its size is abs(a - b) or 2 pi minus it, whichever is at most pi,
// and it is negative when the motion from a to b is backward. Sets
// *retrograde (when given) to that backward flag.
double ShorterArc(double a, double b, bool* retrograde = nullptr);

// The midpoint of two longitudes in degrees on the shorter arc between them:
// m = abs((a + b) / 2); when abs(a - b) > 180, m - 180, plus 360 when that is
// negative. Midpoint(350, 10) and Midpoint(10, 350) are 0; Midpoint(0, 180)
// is 90. The midpoint tables, the composite chart and the searches share it.
double Midpoint(double a, double b);

}  // namespace engine
