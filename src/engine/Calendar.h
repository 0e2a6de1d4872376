// Calendar.h: month lengths, day counts, the chart's time argument, weekdays.
//
// Exports MonthLengths (index 1..12, days of each month; element 2 follows
// SetMonthLengths), the chart engine's time argument ChartCenturies (Julian
// centuries from 1899 December 31, 12h, Gregorian rule for every year), the
// general DayNumber (days from 1899 December 31, 12h; Julian calendar before
// 1582 October 15, Gregorian from that day; years before the common era
// negative, no year 0), its inverse on UtFields, and the weekday count.
// Sources: the day-count steps are those of J. Meeus, Astronomical Formulae
// for Calculators, ch. 3, shifted to the 1900 origin.
#pragma once

#include <array>
#include <string>

namespace engine {

// Days of each month, index 1..12 (element 0 unused).
extern std::array<double, 13> MonthLengths;

// MonthLengths 2 := 28, or 29 when the year is divisible by 4 and not by 100,
// or by 400 (the Gregorian rule for every year, also before 1582).
void SetMonthLengths(double year);

// True when MonthLengths 2 is not 28.
bool IsLeapInTable();

// Day of the year by the table in force (SetMonthLengths first).
double DayOfYear(double day, double month);

struct ChartTime {
  double T0;  // centuries at 0h universal time of the date
  double T;   // centuries at the moment, with the clock-time correction
};

// The chart engine's time argument for a universal-time date and hours;
// the year is astronomical (0 = 1 BC). Calls SetMonthLengths(year).
// Between 1900 and 2000 (0 < T < 1) T carries the clock-time correction.
ChartTime ChartCenturies(double day, double month, double year, double hours);

// Days since 1899 December 31, 12h for a date whose day may carry a fraction
// (year -1 is 1 BC). 1582 October 5..14 are counted as Julian dates.
double DayNumber(double day, double month, double year);

// The Julian day number of chart::Current.UtFields (day, hour, minute,
// month, year).
double DateToDayNumber();

// Sets chart::Current.UtFields 1..5 (hour, minute, day, month, year) from a
// day number d. The steps count the day from d + 0.5, so the inverse of
// DateToDayNumber() is DayNumberToDate(DateToDayNumber() - 0.5), which is how
// the searches and the ephemeris call it. The minute is rounded; a result of
// 60 is kept.
void DayNumberToDate(double julianDay);

// The weekday day count (Gregorian, its own origin) of a local date and time.
double WeekdayCount(double day, double month, double year, double hour,
                    double minute);

// Weekday index 1..7 of a count (1 Saturday .. 7 Friday).
int WeekdayIndex(double count);

// The weekday name of a count, padded to 9 characters ("Saturday ").
std::string WeekdayName(double count);

}  // namespace engine
