// EmpiricalCorrection.cpp: the main method's correction of Jupiter to Pluto.
//
// A table of fitted sine waves and offsets, in minutes of arc, that bring
// the Keplerian longitudes of the outer planets closer to the almanac in the
// years 1860..2010 (the chart programs of the 1980s carried it as code). Y is
// years from 1900 (100 T) and Dk = Floor(Y / 10). Intervals are open unless
// written with <=.
#include <cmath>

#include "engine/AngleMath.h"
#include "engine/Planets.h"

namespace engine {

namespace {

// A sin(c degrees) + B minutes of arc; `apply` false leaves the longitude.
struct Correction {
  // Has to stay the first member, because return {false} fills the struct by position.
  bool apply = true;
  double a = 0.0;
  double b = 0.0;
  double c = 0.0;
};

bool Between(double lo, double y, double hi) { return lo < y && y < hi; }

// The amplitude is 2 plus the steps that hold for y, and at most one phase range matches. For y =
// 91, a = 6 + 2 + 1 = 9 and c = 20 * 91 - 1810 = 10 degrees.
Correction Jupiter(double y) {
  Correction k;
  if (Between(57, y, 65)) return {false};
  k.b = Between(-5, y, 20) ? 4.0 : 0.0;
  const double a1 = ((20 <= y && y < 42) || y > 85) ? 6.0 : 0.0;
  const double a3 = ((42 <= y && y < 52) || y > 90.5) ? 1.0 : 0.0;
  const double a4 = (Between(81, y, 85) || Between(52, y, 57)) ? 2.0 : 0.0;
  k.a = a1 + 2.0 + a3 + a4;
  if (y > 90.5) k.c += 20 * y - 1810;
  if (20 <= y && y < 28) k.c += 27.7 * y - 160;
  if (28 <= y && y < 39.5) k.c += 30 * y - 210;
  if (Between(39.5, y, 42)) k.c += 40 * y + 130;
  if (42 <= y && y < 52) k.c += 37.16 * y + 239;
  if (52 <= y && y < 57) k.c += 37.16 * y + 228;
  if (Between(84.7, y, 90.5)) k.c += 29 * y - 116;
  if (y < 20 || Between(57, y, 84.7)) k.c += 37.16 * y + 278;
  return k;
}

// The branch follows the unreduced phase 13.09 y, so its limits 360 and 615 fall near y = 27.5 and
// 46.98.
Correction SaturnFirstPass(double y) {
  Correction k;
  const double dk = Floor(y / 10);
  k.c = 13.09 * y;
  if (k.c < 360) {
    k.a = 8;
  } else if (k.c >= 615) {
    k.c -= 75;
    k.a = 10;
    if (y < 59) {
      k.b = -1;
    } else if (y < 63) {
      k.b = -3;
    } else if (y < 76) {
      k.b = -5;
    } else if (dk < 9) {
      k.b = -2;
    } else if (k.c > 1140) {
      // The 75 is already taken off here, so 1140 is passed from about y = 92.8, and b stays 0.
      k.c = (k.c - 577) * 0.7;
      k.a = 15;
    }
  } else {
    if (Between(42.8, y, 46.1)) {
      k.b = -1.8;
    } else if (y > 41.4) {
      k.b = -1;
    }
    // Maps 360..615 onto 0..178.5 degrees, about half a wave; y = 40 gives 523.6, then 114.5.
    k.c = (k.c - 360) * 0.7;
    k.a = 20;
  }
  return k;
}

Correction SaturnSecondPass(double y) {
  Correction k;
  if (Between(10.2, y, 17.2) || Between(31.6, y, 36.4)) {
    k.b = -1;
  } else if (Between(25.7, y, 29.6) || Between(59.2, y, 60.5) || Between(74.1, y, 76)) {
    k.b = 1;
  } else if (Between(37.4, y, 40)) {
    k.b = 0.3;
  }
  if (32.25 <= y && y <= 43.25) {
    k.a = 2;
    if (y < 36.5) {
      // One full wave a year, starting from zero: y = 32.5 gives 90 degrees, the full 2 minutes.
      k.c = (y - 32.25) * 360;
    } else if (y < 40) {
      k.c = (y - 36.5) * 361;
    } else {
      // Cancels the amplitude set above; b is 0 here too, so from 40 on this pass changes nothing.
      k.a = 0;
    }
  }
  return k;
}

Correction Uranus(double y) {
  Correction k;
  if (Between(29, y, 34) || Between(42, y, 48) || y > 92) return {false};
  const double dk = Floor(y / 10);
  k.a = 1;
  k.c = 25 * y;
  if (y < 7) {
    k.b = -0.5;
  } else if (dk == 2) {
    k.b = -0.3;
  } else if (Between(32, y, 45)) {
    // Because of the early return, this is reached only for y from 34 to 42; y = 40 turns 1000
    // into 1030.
    k.c = 0.9 * k.c + 130;
  } else if (y > 47) {
    k.c += 75;
  }
  if (y > 70) k.b = 0.5;
  return k;
}

Correction Neptune(double y) {
  Correction k;
  if (y < 30 || y > 70) {
    k.b = -1;
  } else if (Between(46.3, y, 56) || Between(65, y, 70)) {
    // Leaves the longitude alone altogether, unlike the return below, which still applies b.
    return {false};
  }
  // With a still 0 only the offset acts: y = 15 gives -1 minute.
  if (Between(10, y, 18) || y > 86) return k;
  k.a = 1;
  if (y < 11) {
    k.c = -18 * y;
  } else if (y < 50) {
    k.c = 27.7 * y + 160;
  } else if (y < 65) {
    k.c = (y - 56) * 18;
  } else {
    k.c = (y - 70) * 24;
  }
  return k;
}

// An offset only, since a and c stay 0; y = 92 gives 1 + 0.5 = 1.5 minutes.
Correction Pluto(double y) {
  Correction k;
  const double dk = Floor(y / 10);
  const double q1 = (Between(18, y, 25.5) || Between(31, y, 38.7)) ? 1 : 0;
  const double q2 = y > 83.8 ? 1 : 0;
  const double q3 = y > 90.5 ? 1 : 0;
  const double q4 = y < 7 ? 1 : 0;
  const double q5 = ((y >= 7 && dk == 6) || dk == 7) ? 1 : 0;
  k.b = 0.9 * q1 + q2 + 0.5 * q3 - 1.7 * q4 - q5;
  return k;
}

// Dividing by 60 turns minutes into degrees. A shift of -1.7 minutes takes 0.01 to about -0.0183,
// which wraps to 359.9817.
double Apply(const Correction& k, double longitudeDeg) {
  if (!k.apply) return longitudeDeg;
  longitudeDeg += (k.a * std::sin(k.c * kDegreeFactor) + k.b) / 60.0;
  if (longitudeDeg < 0) longitudeDeg += 360;
  return longitudeDeg;
}

}  // namespace

double EmpiricalCorrection(int k, double y, double longitudeDeg) {
  switch (k) {
    case 6: return Apply(Jupiter(y), longitudeDeg);
    // The second pass works on the longitude the first has already shifted and wrapped; both take
    // their terms from y alone.
    case 7: return Apply(SaturnSecondPass(y), Apply(SaturnFirstPass(y), longitudeDeg));
    case 8: return Apply(Uranus(y), longitudeDeg);
    case 9: return Apply(Neptune(y), longitudeDeg);
    case 10: return Apply(Pluto(y), longitudeDeg);
    default: return longitudeDeg;
  }
}

}  // namespace engine
