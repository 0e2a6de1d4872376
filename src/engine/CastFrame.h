// CastFrame.h: the working values of one chart calculation.
//
// CastFrame holds what every step of a calculation reads: the time arguments
// (T with the clock-time correction and T0 at 0h, in centuries from 1899
// December 31, 12h; d = 36525 T in days; the powers of T), the right
// ascension of the meridian (RAMC) as the angles and houses use it, the
// chart obliquity with its sine and cosine, the birth latitude (signed,
// north positive) and the hemisphere letters the listings print. Degrees
// and radians as the names say; RAMC and the latitude in radians with the
// exact pi/180, the obliquity with the ten-digit factor.
#pragma once

#include "engine/Moment.h"

namespace engine {

struct CastFrame {
  double T = 0.0;
  double T0 = 0.0;
  double d = 0.0;
  double T2 = 0.0;
  double T3 = 0.0;
  double T4 = 0.0;
  double ramcDeg = 0.0;
  double ramcRad = 0.0;
  double obliquityDeg = 0.0;
  double obliquityRad = 0.0;
  double sinObliquity = 0.0;
  double cosObliquity = 1.0;
  double latitudeDeg = 0.0;
  double latitudeRad = 0.0;
  char latitudeLetter = 'N';   // 'N' or 'S'
  char longitudeLetter = 'E';  // 'E' or 'W'

  bool operator==(const CastFrame&) const = default;
};

// The frame of a moment and place: the time argument of the universal-time
// date (the year taken astronomically, 1 BC as year 0), the letters, RAMC
// and obliquity, the latitude; then the guards (a latitude of exactly 0 gets
// 5e-18 radians, a RAMC of exactly 0 gets 5e-18 degrees), the turn of RAMC
// by 180 degrees beyond the polar circles (abs latitude > 90 - obliquity),
// and a millionth of a degree on a RAMC of exactly 90 or 270.
CastFrame FrameOf(const Moment& moment, const Site& site);

}  // namespace engine
