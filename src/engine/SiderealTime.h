// SiderealTime.h: the chart's sidereal angle and Greenwich sidereal time.
//
// ChartSiderealAngle is the right ascension of the meridian (RAMC) of a chart
// in degrees, from Newcomb's sidereal time at 0h (6h 38m 45.836s +
// 8640184.542s T0, T0 in centuries from 1899 December 31, 12h) with 3609.833
// sidereal seconds per clock hour. UtToGst/GstToUt serve the ephemeris:
// hours, from centuries since 2000 January 1, 12h (P. Duffett-Smith,
// Practical Astronomy with your Calculator, 3rd ed., sections 12 and 13).
#pragma once

namespace engine {

// RAMC in degrees 0..360. longitudeMinutes = side * (degrees * 60 + minutes),
// side +1 east, -1 west.
double ChartSiderealAngle(double t0, double hours, double longitudeMinutes);

// Greenwich sidereal time in hours 0..24 of a universal-time date and hour.
double UtToGst(double day, double month, double year, double utHours);

// Local sidereal time: NormalizeHours(GST + longitude/15), longitude in
// degrees east positive.
double GstToLst(double gstHours, double longitudeDeg);

struct GstToUtResult {
  double utHours;
  bool ambiguous;  // the sidereal time occurs twice on that date
};

// The universal time of a Greenwich sidereal time on a date. When the result
// is below 0.06552 hours the moment is ambiguous; pick = +1 or -1 shifts the
// 0h sidereal time by +-0.0657098244 hours to pick the other of the two.
GstToUtResult GstToUt(double day, double month, double year, double gstHours,
                      int pick = 0);

}  // namespace engine
