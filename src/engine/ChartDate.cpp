// ChartDate.cpp: the text forms of a chart's date and time.
//
// The texts are written digit by digit into a small buffer: every chart
// writes them, and stream or printf formatting cost more than the rest of a
// search step.
#include "engine/ChartDate.h"

#include <cmath>
#include <cstddef>

namespace engine {

namespace {

// Room for two fields of a date text: a long long has at most 20 characters.
constexpr std::size_t kTextRoom = 64;

// A text under construction.
struct TextBuffer {
  char chars[kTextRoom];
  std::size_t size = 0;

  void Put(char c) { chars[size++] = c; }
  void Put(const char* text) {
    while (*text != '\0') Put(*text++);
  }
  // A whole number (truncated toward zero); two-digit fields get a leading 0,
  // as printf's "%02lld" writes them.
  void Whole(double value, bool twoDigits) {
    const long long n = static_cast<long long>(std::trunc(value));
    unsigned long long magnitude =
        n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    char digits[24];
    std::size_t count = 0;
    do {
      digits[count++] = static_cast<char>('0' + magnitude % 10);
      magnitude /= 10;
    } while (magnitude != 0);
    if (n < 0) Put('-');
    if (twoDigits && n >= 0 && count < 2) Put('0');
    while (count > 0) Put(digits[--count]);
  }
};

TextBuffer DateText(double day, double month, double year, int dateFormat) {
  TextBuffer text;
  if (dateFormat == kMonthFirst) {
    text.Whole(month, true);
    text.Put('-');
    text.Whole(day, true);
    text.Put('-');
    text.Whole(year, false);
    text.Put(' ');
    return text;
  }
  text.Whole(day, true);
  text.Put('/');
  text.Whole(month, true);
  text.Put('/');
  text.Whole(year, false);
  if (year < 0.0) text.Put(" BC");
  return text;
}

TextBuffer TimeTextOf(double hour, double minute) {
  TextBuffer text;
  text.Whole(hour, true);
  text.Put(':');
  text.Whole(minute, true);
  return text;
}

}  // namespace

std::string DateFormatText(int dateFormat) {
  return dateFormat == kMonthFirst ? "MM DD YYYY" : "DD MM YYYY";
}

std::string ChartDateText(double day, double month, double year, int dateFormat) {
  const TextBuffer text = DateText(day, month, year, dateFormat);
  return std::string(text.chars, text.size);
}

std::string ChartTimeText(double hour, double minute) {
  const TextBuffer text = TimeTextOf(hour, minute);
  return std::string(text.chars, text.size);
}

}  // namespace engine
