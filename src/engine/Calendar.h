// Calendar.h: month lengths, day counts, the chart's time argument, weekdays.
//
// Exports the month-length table type with the lengths of a common year and
// the leap rule that adjusts February (the Gregorian rule for every year),
// the astronomical year of a chart year, the chart engine's time argument
// ChartCenturies (Julian centuries from 1899 December 31, 12h, Gregorian
// rule for every year), the general DayNumber (days from 1899 December 31,
// 12h; Julian calendar before 1582 October 15, Gregorian from that day;
// years before the common era negative, no year 0), the Julian day of a
// Moment and its inverse, and the weekday count. Every function is pure.
// Sources: the day-count steps are those of J. Meeus, Astronomical Formulae
// for Calculators, ch. 3, shifted to the 1900 origin.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Moment.h"

namespace engine {

// Days of each month, index 1..12 (element 0 unused).
using MonthTable = std::array<double, 13>;

// The month lengths of a common year.
inline constexpr MonthTable kCommonYearMonths = {0, 31, 28, 31, 30, 31, 30,
                                                 31, 31, 30, 31, 30, 31};

// True when the year is divisible by 4 and not by 100, or by 400 (the
// Gregorian rule for every year, also before 1582).
bool IsLeapYear(double year);

// The table with February set for the year: 29 in a leap year, else 28.
MonthTable MonthLengthsOf(double year, MonthTable months);

// The astronomical number of a chart year: 1 BC (-1) is year 0, 2 BC year
// -1; years of the common era stay as they are.
double AstronomicalYear(std::int16_t year);

// Day of the year of a date in a leap year or a common year.
double DayOfYear(double day, double month, bool leapYear);

struct ChartTime {
  double T0;  // centuries at 0h universal time of the date
  double T;   // centuries at the moment, with the clock-time correction
};

// The chart engine's time argument for a universal-time date and hours;
// the year is astronomical (0 = 1 BC) and leap by IsLeapYear.
// Between 1900 and 2000 (0 < T < 1) T carries the clock-time correction.
ChartTime ChartCenturies(double day, double month, double year, double hours);

// Days since 1899 December 31, 12h for a date whose day may carry a fraction
// (year -1 is 1 BC). 1582 October 5..14 are counted as Julian dates.
double DayNumber(double day, double month, double year);

// The Julian day number of a moment's day, hour, minute, month and year
// (its seconds are not counted).
double DateToDayNumber(const Moment& moment);

// The hour, minute, day, month and year of a day number d (seconds 0). The
// steps count the day from d + 0.5, so the inverse of DateToDayNumber(m) is
// DayNumberToDate(DateToDayNumber(m) - 0.5), which is how the searches and
// the ephemeris call it. The minute is rounded; a result of 60 is kept.
Moment DayNumberToDate(double julianDay);

// The weekday day count (Gregorian, its own origin) of a local date and time.
double WeekdayCount(double day, double month, double year, double hour,
                    double minute);

// Weekday index 1..7 of a count (1 Saturday .. 7 Friday).
int WeekdayIndex(double count);

// The weekday name of a count, padded to 9 characters ("Saturday ").
std::string WeekdayName(double count);

}  // namespace engine
