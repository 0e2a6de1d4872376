// SiderealTime.cpp: the chart's sidereal angle and Greenwich sidereal time.
#include "engine/SiderealTime.h"

#include "engine/AngleMath.h"
#include "engine/Calendar.h"

namespace engine {

namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr double kAmbiguityHours = 0.06552;
constexpr double kAmbiguityShiftHours = 0.0657098244;

// Greenwich sidereal time at 0h universal time of a date, hours 0..24.
double SiderealAtZeroHours(double day, double month, double year) {
  // The Floor and the two halves put the day count on a half, so a fractional day argument still
  // gives 0h. Subtracting 1 then moves the origin on by one century of 36525 days.
  const double t = (Floor(DayNumber(day, month, year) - 0.5) + 0.5) / 36525.0 - 1.0;
  // 2400 hours per century is 24 hours a year; taking off the whole years leaves only the part of
  // the year. For t = 0.245 in 2024 the term is 2400 * 0.005 = 12 hours.
  const double t0 = 6.697374558 + 2400.0 * (t - (year - 2000.0) / 100.0) +
                    t * (0.0513366 + t * (2.586222e-5 - 1.722e-9 * t));
  return NormalizeHours(t0);
}

}  // namespace

double ChartSiderealAngle(double t0, double hours, double longitudeMinutes) {
  const double s = (8640184.542 * t0 + 23925.836 + 3609.833 * hours +
                    4.0 * longitudeMinutes) / kSecondsPerDay;
  // The whole turns are dropped and the sign is kept, so -0.25 turn gives -90 degrees and the next
  // line makes it 270.
  double ramcDeg = (s - Fix(s)) * 360.0;
  if (ramcDeg < 0.0) ramcDeg += 360.0;
  return ramcDeg;
}

double UtToGst(double day, double month, double year, double utHours) {
  return NormalizeHours(1.002737908 * utHours + SiderealAtZeroHours(day, month, year));
}

double GstToLst(double gstHours, double longitudeDeg) {
  return NormalizeHours(gstHours + longitudeDeg / 15.0);
}

GstToUtResult GstToUt(double day, double month, double year, double gstHours, int pick) {
  const double t0 = SiderealAtZeroHours(day, month, year) + pick * kAmbiguityShiftHours;
  const double ut = 0.9972695677 * NormalizeHours(gstHours - t0);
  // 24 sidereal hours last about 23.9345 clock hours, so a sidereal time met in the first 0.0655
  // hours of a date comes again before midnight.
  return {ut, ut < kAmbiguityHours};
}

}  // namespace engine
