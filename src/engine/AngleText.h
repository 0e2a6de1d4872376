// AngleText.h: the text forms of angles and numbers.
//
// Exports SplitLongitude (sign 1..12 and the degree, minute and second
// texts of a longitude, truncated), TwoDigits and ShortestDecimal. The
// chart listings, the chart pictures and the command line all write angles
// through these, so they agree to the second.
#pragma once

#include <string>

namespace engine {

struct SplitAngle {
  int sign = 1;             // 1..12
  std::string degree;       // within the sign, two characters at least
  std::string minute;
  std::string second;
};

// Sign 1..12 and the degree, minute and second texts of a longitude in
// degrees (normally 0 <= L < 360; also used with an absolute declination),
// each truncated, never rounded: 12.99999 gives 12 degrees 59'59".
SplitAngle SplitLongitude(double longitude);

// A whole number as decimal text with a leading "0" below 10.
std::string TwoDigits(int value);

// A number in its shortest decimal form: "51", "0.5", "-3".
std::string ShortestDecimal(double value);

}  // namespace engine
