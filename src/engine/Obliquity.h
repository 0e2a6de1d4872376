// Obliquity.h: the obliquity of the ecliptic and nutation.
//
// ChartObliquity is the chart engine's obliquity (Newcomb's mean obliquity
// for 1900 with a one-term nutation in obliquity); TrueObliquity and Nutation
// serve the second planetary method and the ephemeris (the low-precision
// nutation series of the Explanatory Supplement to the Astronomical Ephemeris,
// 1961, as used by P. Duffett-Smith). All results in degrees.
#pragma once

namespace engine {

// 23.452294 - 0.0130125 T + 0.0027 cos((T - 0.041) * 33.762), T in centuries
// from 1899 December 31, 12h.
double ChartObliquity(double t);

struct NutationAngles {
  double deltaPsiDeg;      // nutation in longitude
  double deltaEpsilonDeg;  // nutation in obliquity
};

// Nutation for t in centuries from 1899 December 31, 12h (DayNumber/36525).
NutationAngles Nutation(double t);

// Mean obliquity of the equinox of date (Lieske, from J2000), for a day
// number (days since 1899 December 31, 12h).
double MeanObliquity(double dayNumber);

// MeanObliquity plus the nutation in obliquity.
double TrueObliquity(double dayNumber);

}  // namespace engine
