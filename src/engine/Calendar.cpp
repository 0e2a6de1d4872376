// Calendar.cpp: month lengths, day counts, the chart's time argument, weekdays.
#include "engine/Calendar.h"

#include <cmath>

#include "engine/AngleMath.h"

namespace engine {

namespace {

// Turns dates into day counts and back, by three separate routes. ChartCenturies applies the
// Gregorian leap rule to every year and expects astronomical years. DayNumber and DayNumberToDate
// switch calendars in October 1582 and use years without a 0. The weekday count has its own
// origin, so its values must not be mixed with the others.
constexpr double kDaysPerCentury = 36525.0;
constexpr double kSecondsPerDay = 86400.0;
constexpr double kJulianDay1900 = 2415020.0;  // 1899 December 31, 12h

// The seven weekday names, each padded to 9 characters; index 1 is Saturday.
constexpr const char* kWeekdayTable =
    "Saturday Sunday   Monday   Tuesday  WednesdayThursday Friday   ";

bool DivisibleBy(double year, double n) { return year / n == Floor(year / n); }

// Seconds by which clock time differs from the theories' uniform time,
// fitted for 1900..2000 (T in centuries).
double ClockCorrectionSeconds(double t) {
  return -3.936 + 167.0 * t - 332.1 * t * t + 259.5 * t * t * t;
}

}  // namespace

bool IsLeapYear(double year) {
  return (DivisibleBy(year, 4) && !DivisibleBy(year, 100)) || DivisibleBy(year, 400);
}

MonthTable MonthLengthsOf(double year, MonthTable months) {
  months[2] = IsLeapYear(year) ? 29.0 : 28.0;
  return months;
}

double AstronomicalYear(std::int16_t year) {
  double astronomical = year;
  if (astronomical <= 0) astronomical += 1;  // 1 BC is year 0
  return astronomical;
}

double DayOfYear(double day, double month, bool leapYear) {
  const double k = leapYear ? 62.0 : 63.0;
  if (month < 3.0) return day + Floor((month - 1.0) * k * 0.5);
  // March 1 of a common year gives 1 + 122 - 63 = 60, and of a leap year 61.
  return day + Floor((month + 1.0) * 30.6) - k;
}

ChartTime ChartCenturies(double day, double month, double year, double hours) {
  const bool leapYear = IsLeapYear(year);
  const double leap = leapYear ? 1.0 : 0.0;
  ChartTime out{};
  // Floor(year / 4) already counts this year's leap day from January on, and DayOfYear counts it
  // again from March, so leap takes one away. 1900 January 1 gives 0.5 days, the half day since
  // the origin.
  out.T0 = ((year - 1900.0) * 365.0 + DayOfYear(day, month, leapYear) + Floor(year / 4.0) +
            Floor(year / 400.0) - Floor(year / 100.0) - leap - 460.5) /
           kDaysPerCentury;
  out.T = out.T0 + hours / (24.0 * kDaysPerCentury);
  // The cubic is fitted to this span only and would grow quickly outside it.
  if (out.T > 0.0 && out.T < 1.0) {
    out.T += ClockCorrectionSeconds(out.T) / (kSecondsPerDay * kDaysPerCentury);
  }
  return out;
}

double DayNumber(double day, double month, double year) {
  double y = year;
  double m = month;
  if (y < 1.0) y += 1.0;
  // January and February become months 13 and 14 of the year before, which puts the leap day at
  // the end of the counted year.
  if (month < 3.0) {
    m = month + 12.0;
    y -= 1.0;
  }
  double b = 0.0;
  const bool gregorian = year > 1582.0 || (year == 1582.0 && month > 10.0) ||
                         (year == 1582.0 && month == 10.0 && day >= 15.0);
  if (gregorian) {
    const double a = Floor(y / 100.0);
    b = 2.0 - a + Floor(a / 4.0);
  }
  // Fix cuts toward zero, so the 0.75 makes negative years round down: y = -3 gives -1096.5, cut
  // to -1096.
  const double c = y < 0.0 ? Fix(365.25 * y - 0.75) - 694025.0
                           : Floor(365.25 * y) - 694025.0;
  const double d = Floor(30.6001 * (m + 1.0));
  return b + c + d + day - 0.5;
}

double DateToDayNumber(const Moment& moment) {
  double day = moment.day;
  if (moment.hour > 0) day += moment.hour / 24.0;
  if (moment.minute > 0) day += moment.minute / 1440.0;
  return DayNumber(day, moment.month, moment.year) + kJulianDay1900;
}

Moment DayNumberToDate(double julianDay) {
  const double x = julianDay - kJulianDay1900 + 1.0;
  double z = HalfFloor(x);
  double f = x - z;
  // HalfFloor puts a negative whole x one too low, leaving f = 1: x = -3 gives z = -4, set back
  // here to -3 with f = 0.
  if (f == 1.0) {
    f = 0.0;
    z += 1.0;
  }
  // 1582 October 15 has z = -115859, the first day to pass; earlier days skip the Gregorian
  // correction.
  if (z > -115860.0) {
    const double a = HalfFloor(z / 36524.25 + 0.99835726) + 14.0;
    z = z + 1.0 + a - HalfFloor(a / 4.0);
  }
  const double c = HalfFloor(z / 365.25 + 0.802601);
  const double ePrime = z - HalfFloor(365.25 * c + 0.750001) + 416.0;
  const double e = HalfFloor(ePrime / 30.6001);
  const double day = Floor(ePrime - HalfFloor(30.6001 * e) + f);
  // e runs from 4 for March to 15 for February, so 14 and 15 belong to the next calendar year.
  const double month = e > 13.5 ? e - 13.0 : e - 1.0;
  double year = month < 2.5 ? c + 1900.0 : c + 1899.0;
  if (year < 1.0) year -= 1.0;
  const double hours = 24.0 * f;
  const double hour = Fix(hours);
  const double minute = std::round((hours - hour) * 60.0);

  Moment out;
  out.hour = static_cast<std::int16_t>(hour);
  out.minute = static_cast<std::int16_t>(minute);
  out.day = static_cast<std::int16_t>(day);
  out.month = static_cast<std::int16_t>(month);
  out.year = static_cast<std::int16_t>(year);
  return out;
}

double WeekdayCount(double day, double month, double year, double hour,
                    double minute) {
  const double c = month < 3.0 ? 1.0 : 0.0;
  double n = Floor(365.25 * (year - c)) + (day + hour / 24.0 + minute / 1440.0) +
             Floor(30.6001 * (month + 1.0 + 12.0 * c)) - Floor(year / 100.0) +
             Floor(year / 400.0);
  // The century term uses the unshifted year, so in January and February of 1900 it has already
  // dropped a leap day that is not yet due; this puts it back.
  if (DivisibleBy(year, 100) && !DivisibleBy(year, 400) && month < 3.0) n += 1.0;
  return n;
}

int WeekdayIndex(double count) {
  // 2000 January 1 counts 730548, a multiple of 7, so the index is 1, Saturday.
  return static_cast<int>(Floor(count - Floor(count / 7.0) * 7.0 + 1.0));
}

std::string WeekdayName(double count) {
  const int k = WeekdayIndex(count);
  return std::string(kWeekdayTable).substr(static_cast<std::size_t>(9 * k - 9), 9);
}

}  // namespace engine
