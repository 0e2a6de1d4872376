// CalendarTest.cpp: day counts, the chart's time argument, weekdays and the
// date texts.
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "model/ChartRecord.h"
#include "model/ProgramState.h"
#include "engine/Calendar.h"
#include "engine/ChartDate.h"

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
  EXPECT_EQ(MonthLengths[2], 28.0);  // 1900 is common: no 29 February
  // 2000 is leap; 2000 January 1, 12h is exactly one century on.
  const ChartTime j2000 = ChartCenturies(1, 1, 2000, 12.0);
  EXPECT_DOUBLE_EQ(j2000.T, 1.0);
  EXPECT_EQ(MonthLengths[2], 29.0);
  // Between 1900 and 2000 T carries the clock-time correction (seconds).
  const ChartTime mid = ChartCenturies(1, 1, 1950, 0.0);
  const double secs = (mid.T - mid.T0) * 86400.0 * 36525.0;
  const double tc = mid.T0;
  EXPECT_NEAR(secs, -3.936 + 167 * tc - 332.1 * tc * tc + 259.5 * tc * tc * tc, 1e-4);
}

TEST(Calendar, DayOfYearAndMonthLengths) {
  SetMonthLengths(1996);
  EXPECT_EQ(DayOfYear(1, 3), 61.0);
  SetMonthLengths(1997);
  EXPECT_EQ(DayOfYear(1, 3), 60.0);
  EXPECT_EQ(DayOfYear(31, 12), 365.0);
  SetMonthLengths(1600);
  EXPECT_EQ(MonthLengths[2], 29.0);
  SetMonthLengths(1500);  // the Gregorian rule for every year
  EXPECT_EQ(MonthLengths[2], 28.0);
}

TEST(Calendar, DayNumberToDateInvertsDateToDayNumber) {
  struct Row { const char* id; int hour, minute, day, month, year; };
  const Row rows[] = {
      {"RT1", 0, 0, 1, 1, 1900}, {"RT2", 23, 59, 31, 12, 1999}, {"RT3", 12, 30, 29, 2, 2000},
      {"RT4", 6, 15, 15, 10, 1582}, {"RT5", 18, 0, 4, 10, 1582}, {"RT6", 9, 45, 15, 3, -44},
      {"RT7", 3, 1, 1, 1, 1}, {"RT8", 20, 17, 20, 7, 1969},
  };
  for (const auto& r : rows) {
    model::ResetProgramState();
    auto& ut = chart::Current.UtFields;
    ut[chart::kHour] = r.hour;
    ut[chart::kMinute] = r.minute;
    ut[chart::kDay] = r.day;
    ut[chart::kMonth] = r.month;
    ut[chart::kYear] = r.year;
    const double jd = DateToDayNumber();
    ut.fill(0);
    DayNumberToDate(jd - 0.5);
    EXPECT_EQ(ut[chart::kHour], r.hour) << r.id;
    EXPECT_EQ(ut[chart::kMinute], r.minute) << r.id;
    EXPECT_EQ(ut[chart::kDay], r.day) << r.id;
    EXPECT_EQ(ut[chart::kMonth], r.month) << r.id;
    EXPECT_EQ(ut[chart::kYear], r.year) << r.id;
  }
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

  enginetest::FreshEngine();
  auto& b = chart::Current.BirthFields;
  b[chart::kHour] = 14; b[chart::kMinute] = 30;
  b[chart::kDay] = 15; b[chart::kMonth] = 10; b[chart::kYear] = 1990;
  FormatChartDate();
  EXPECT_EQ(chart::ChartLabels[chart::kCurrentDate], "15/10/1990");
  EXPECT_EQ(TimeText, "14:30");
  DateFormat = kMonthFirst;
  FormatChartDate();
  EXPECT_EQ(chart::ChartLabels[chart::kCurrentDate], "10-15-1990 ");
  DateFormat = kDayFirst;
}

}  // namespace
}  // namespace engine
