// CalendarTest.cpp: day counts, the chart's time argument, weekdays and the
// date texts.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/Calendar.h"
#include "engine/ChartDate.h"
#include "engine/Moment.h"

namespace engine {
namespace {

constexpr double kJd1900 = 2415020.0;

// Julian day numbers from J. Meeus, Astronomical Algorithms (2nd ed.), ch. 7
// (example 7.a and the table of the chapter). Program years: -1 is 1 BC, so
// the astronomical years -1000 and -4712 are -1001 and -4713. Exact.
TEST(Calendar, DayNumberMatchesPublishedJulianDays) {
  struct Row { const char* id; double day, month, year, jd; };
  const Row rows[] = {
      {"JD1", 4.81, 10, 1957, 2436116.31}, {"JD2", 27.5, 1, 333, 1842713.0},
      {"JD3", 1.5, 1, 2000, 2451545.0},    {"JD4", 1.0, 1, 1999, 2451179.5},
      {"JD5", 27.0, 1, 1987, 2446822.5},   {"JD6", 19.5, 6, 1988, 2447332.0},
      {"JD7", 1.0, 1, 1600, 2305447.5},    {"JD8", 31.0, 12, 1600, 2305812.5},
      {"JD9", 10.3, 4, 837, 2026871.8},    {"JD10", 12.5, 7, -1001, 1356001.0},
      {"JD11", 1.5, 1, -4713, 0.0},        {"JD12", 4.0, 10, 1582, 2299159.5},
      {"JD13", 15.0, 10, 1582, 2299160.5},
  };
  for (const auto& r : rows) {
    EXPECT_NEAR(DayNumber(r.day, r.month, r.year) + kJd1900, r.jd, 1e-6)
        << r.id << " " << r.day << "/" << r.month << "/" << r.year;
  }
}

TEST(Calendar, DayNumberEdgeCases) {
  EXPECT_EQ(DayNumber(0.5, 1, 1900), 0.0);
  EXPECT_EQ(DayNumber(15, 10, 1582) - DayNumber(4, 10, 1582), 1.0);
  // The ten dropped days are counted as Julian dates, without an error.
  EXPECT_EQ(DayNumber(10, 10, 1582) - DayNumber(4, 10, 1582), 6.0);
  // Year -1 (1 BC) is astronomical year 0, a day before 1 January of year 1.
  EXPECT_EQ(DayNumber(1, 1, 1) - DayNumber(31, 12, -1), 1.0);
}

TEST(Calendar, ChartCenturiesAt1900) {
  const ChartTime t = ChartCenturies(1, 1, 1900, 0.0);
  EXPECT_DOUBLE_EQ(t.T0, 0.5 / 36525.0);
  // 1900 is common: no 29 February, 1 March is the day after 28 February
  // (to rounding: 1e-12 centuries is 3 microseconds).
  EXPECT_NEAR(ChartCenturies(1, 3, 1900, 0.0).T0 - ChartCenturies(28, 2, 1900, 0.0).T0,
              1.0 / 36525.0, 1e-12);
  // 2000 is leap; 2000 January 1, 12h is exactly one century on.
  const ChartTime j2000 = ChartCenturies(1, 1, 2000, 12.0);
  EXPECT_DOUBLE_EQ(j2000.T, 1.0);
  EXPECT_NEAR(ChartCenturies(1, 3, 2000, 0.0).T0 - ChartCenturies(28, 2, 2000, 0.0).T0,
              2.0 / 36525.0, 1e-12);
  // Between 1900 and 2000 T carries the clock-time correction (seconds).
  const ChartTime mid = ChartCenturies(1, 1, 1950, 0.0);
  const double secs = (mid.T - mid.T0) * 86400.0 * 36525.0;
  const double tc = mid.T0;
  EXPECT_NEAR(secs, -3.936 + 167 * tc - 332.1 * tc * tc + 259.5 * tc * tc * tc, 1e-4);
}

TEST(Calendar, DayOfYearAndMonthLengths) {
  EXPECT_EQ(DayOfYear(1, 3, IsLeapYear(1996)), 61.0);
  EXPECT_EQ(DayOfYear(1, 3, IsLeapYear(1997)), 60.0);
  EXPECT_EQ(DayOfYear(31, 12, IsLeapYear(1997)), 365.0);
  EXPECT_EQ(DayOfYear(31, 12, IsLeapYear(1996)), 366.0);
  struct Row { const char* id; double year; double february; };
  const Row rows[] = {
      {"ML1", 1600, 29}, {"ML2", 1500, 28},  // the Gregorian rule for every year
      {"ML3", 1900, 28}, {"ML4", 2000, 29}, {"ML5", 1996, 29}, {"ML6", 1997, 28},
  };
  MonthTable months = kCommonYearMonths;
  months[4] = 99;  // the other months are the table's
  for (const auto& r : rows) {
    const MonthTable got = MonthLengthsOf(r.year, months);
    EXPECT_EQ(got[2], r.february) << r.id;
    EXPECT_EQ(got[4], 99.0) << r.id;
    EXPECT_EQ(IsLeapYear(r.year), r.february == 29) << r.id;
  }
}

// The chart's year -1 (1 BC) is the astronomical year 0, and so on back.
TEST(Calendar, AstronomicalYears) {
  EXPECT_EQ(AstronomicalYear(1990), 1990.0);
  EXPECT_EQ(AstronomicalYear(1), 1.0);
  EXPECT_EQ(AstronomicalYear(-1), 0.0);
  EXPECT_EQ(AstronomicalYear(-44), -43.0);
  EXPECT_EQ(AstronomicalYear(0), 1.0);
}

TEST(Calendar, DayNumberToDateInvertsDateToDayNumber) {
  struct Row { const char* id; int hour, minute, day, month, year; };
  const Row rows[] = {
      {"RT1", 0, 0, 1, 1, 1900}, {"RT2", 23, 59, 31, 12, 1999}, {"RT3", 12, 30, 29, 2, 2000},
      {"RT4", 6, 15, 15, 10, 1582}, {"RT5", 18, 0, 4, 10, 1582}, {"RT6", 9, 45, 15, 3, -44},
      {"RT7", 3, 1, 1, 1, 1}, {"RT8", 20, 17, 20, 7, 1969},
  };
  for (const auto& r : rows) {
    Moment m;
    m.hour = static_cast<std::int16_t>(r.hour);
    m.minute = static_cast<std::int16_t>(r.minute);
    m.day = static_cast<std::int16_t>(r.day);
    m.month = static_cast<std::int16_t>(r.month);
    m.year = static_cast<std::int16_t>(r.year);
    const double jd = DateToDayNumber(m);
    const Moment back = DayNumberToDate(jd - 0.5);
    EXPECT_EQ(back.hour, r.hour) << r.id;
    EXPECT_EQ(back.minute, r.minute) << r.id;
    EXPECT_EQ(back.day, r.day) << r.id;
    EXPECT_EQ(back.month, r.month) << r.id;
    EXPECT_EQ(back.year, r.year) << r.id;
  }
  // The seconds are not counted.
  Moment a{6, 15, 0, 15, 10, 1582};
  Moment b = a;
  b.seconds = 59;
  EXPECT_EQ(DateToDayNumber(a), DateToDayNumber(b));
}

// Weekdays from the calendar: 2000 Jan 1 Saturday, 1969 Jul 20 Sunday,
// 1990 Oct 15 Monday, 1900 Jan 1 Monday, 2008 Dec 31 Wednesday.
TEST(Calendar, WeekdaysAtMidnightAndAt2359) {
  struct Row { const char* id; double day, month, year; const char* name; };
  const Row rows[] = {
      {"WD1", 1, 1, 2000, "Saturday "}, {"WD2", 20, 7, 1969, "Sunday   "},
      {"WD3", 15, 10, 1990, "Monday   "}, {"WD4", 1, 1, 1900, "Monday   "},
      {"WD5", 31, 12, 2008, "Wednesday"}, {"WD6", 29, 2, 2000, "Tuesday  "},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(WeekdayName(WeekdayCount(r.day, r.month, r.year, 0, 0)), r.name) << r.id;
    EXPECT_EQ(WeekdayName(WeekdayCount(r.day, r.month, r.year, 23, 59)), r.name) << r.id << " 23:59";
  }
  EXPECT_EQ(WeekdayIndex(WeekdayCount(1, 1, 2000, 0, 0)), 1);
}

TEST(ChartDate, TextsInBothFormats) {
  EXPECT_EQ(ChartDateText(3, 3, -44, kDayFirst), "03/03/-44 BC");
  EXPECT_EQ(ChartDateText(3, 3, -44, kMonthFirst), "03-03--44 ");
  EXPECT_EQ(ChartDateText(15, 10, 1990, kDayFirst), "15/10/1990");
  EXPECT_EQ(ChartDateText(15, 10, 1990, kMonthFirst), "10-15-1990 ");
  EXPECT_EQ(ChartTimeText(9, 5), "09:05");
  EXPECT_EQ(ChartTimeText(14, 30), "14:30");
  EXPECT_EQ(DateFormatText(kDayFirst), "DD MM YYYY");
  EXPECT_EQ(DateFormatText(kMonthFirst), "MM DD YYYY");
}

}  // namespace
}  // namespace engine
