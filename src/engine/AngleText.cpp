// AngleText.cpp: the text forms of angles and numbers.
#include "engine/AngleText.h"

#include <charconv>
#include <cmath>

namespace engine {

std::string TwoDigits(int value) {
  std::string text = std::to_string(value);
  return value < 10 ? "0" + text : text;
}

std::string ShortestDecimal(double value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

SplitAngle SplitLongitude(double L) {
  int sign = static_cast<int>(std::trunc(L / 30)) + 1;
  double m = (L - std::floor(L)) * 60;
  int second = static_cast<int>(std::trunc((m - std::floor(m)) * 60));
  int degree = static_cast<int>(std::trunc(std::floor(L - (sign - 1) * 30)));
  int minute = static_cast<int>(std::trunc(std::floor(m)));
  if (minute > 59) {
    minute = 0;
    ++degree;
  }
  if (degree >= 30) {
    degree = 0;
    ++sign;
  }
  // Folded into 1..12 whatever the input: sign 13 becomes 1, and a longitude
  // outside 0..390 still names a sign that exists.
  sign = ((sign - 1) % 12 + 12) % 12 + 1;
  return {sign, TwoDigits(degree), TwoDigits(minute), TwoDigits(second)};
}

}  // namespace engine
