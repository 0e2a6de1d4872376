// LocalTimeTest.cpp: LocalToUniversal and the roll-over of a universal-time
// date.
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/Calendar.h"
#include "engine/LocalTime.h"
#include "engine/Moment.h"

namespace engine {
namespace {

struct UtRow {
  const char* id;
  double hour, minute, day, month, year, lonSide, dst, zone;
  int utHour, utMinute, utDay, utMonth, utYear;
};

// Expected values: the clock arithmetic of the zone and daylight-saving
// rules (worked by hand).
TEST(LocalToUniversal, ZoneAndDaylightSavingShifts) {
  const UtRow rows[] = {
      {"LU1", 0, 30, 15, 6, 1990, 1, 0, 2, 22, 30, 14, 6, 1990},    // 2 h east: previous day
      {"LU2", 0, 30, 1, 1, 1990, 1, 0, 2, 22, 30, 31, 12, 1989},    // and previous year
      {"LU3", 12, 0, 15, 6, 1990, 1, 0.5, 0, 11, 30, 15, 6, 1990},  // half an hour of saving
      {"LU4", 12, 0, 15, 6, 1990, 1, 1, 0, 11, 0, 15, 6, 1990},
      {"LU5", 12, 0, 15, 6, 1990, 1, 0, 5.5, 6, 30, 15, 6, 1990},   // 5.5 h east
      {"LU6", 20, 0, 31, 12, 1999, -1, 0, -5, 1, 0, 1, 1, 2000},    // 5 h west: next year
      {"LU7", 20, 0, 31, 12, 1999, -1, 0, 5, 1, 0, 1, 1, 2000},     // only the size counts
      {"LU8", 23, 0, 28, 2, 2000, -1, 0, -3, 2, 0, 29, 2, 2000},    // leap day
      {"LU9", 23, 0, 28, 2, 2001, -1, 0, -3, 2, 0, 1, 3, 2001},
      {"LU10", 1, 0, 1, 3, 2001, 1, 1, 1, 23, 0, 28, 2, 2001},
      {"LU11", 12, 0, 29, 2, 2001, 1, 0, 0, 12, 0, 1, 3, 2001},     // 29 Feb of a common year
      {"LU12", 0, 15, 1, 1, 1, 1, 0, 1, 23, 15, 31, 12, -1},        // no year 0
  };
  for (const auto& r : rows) {
    const enginetest::Birth b = enginetest::BirthAt(r.hour, r.minute, r.day, r.month, r.year, 51,
                                                    30, 1, 10, 0, r.lonSide, r.dst, r.zone);
    EXPECT_EQ(b.moment.hour, r.utHour) << r.id;
    EXPECT_EQ(b.moment.minute, r.utMinute) << r.id;
    EXPECT_EQ(b.moment.day, r.utDay) << r.id;
    EXPECT_EQ(b.moment.month, r.utMonth) << r.id;
    EXPECT_EQ(b.moment.year, r.utYear) << r.id;
    EXPECT_EQ(b.moment.seconds, 0) << r.id;
  }
}

// Moments before and after the roll-over; the seconds pass through.
TEST(NormalizeUtDate, RollsOverEveryField) {
  struct Row {
    const char* id;
    Moment in;
    Moment out;
  };
  // Moment fields: hour, minute, seconds, day, month, year.
  const Row rows[] = {
      {"NU1", {47, 130, 0, 31, 12, 1999}, {1, 10, 0, 2, 1, 2000}},
      {"NU2", {0, -1, 0, 1, 3, 2000}, {23, 59, 0, 29, 2, 2000}},     // leap year
      {"NU3", {0, -1, 0, 1, 3, 1900}, {23, 59, 0, 28, 2, 1900}},     // common year
      {"NU4", {23, 59, 0, 5, 13, 2000}, {23, 59, 0, 5, 1, 2001}},    // month 13
      {"NU5", {12, 0, 0, 1, 0, 2000}, {12, 0, 0, 1, 12, 1999}},      // month 0
      {"NU6", {12, 0, 0, 31, 12, -1}, {12, 0, 0, 31, 12, -1}},       // in range already
      {"NU7", {24, 0, 0, 31, 12, -1}, {0, 0, 0, 1, 1, 1}},           // no year 0 forward
      {"NU8", {-1, 0, 0, 1, 1, 1}, {23, 0, 0, 31, 12, -1}},          // and back
      {"NU9", {10, 0, 42, 30, 2, 2001}, {10, 0, 42, 2, 3, 2001}},    // seconds kept
  };
  for (const auto& r : rows) {
    const Moment got = NormalizeUtDate(r.in, kCommonYearMonths);
    EXPECT_EQ(got.hour, r.out.hour) << r.id;
    EXPECT_EQ(got.minute, r.out.minute) << r.id;
    EXPECT_EQ(got.seconds, r.out.seconds) << r.id;
    EXPECT_EQ(got.day, r.out.day) << r.id;
    EXPECT_EQ(got.month, r.out.month) << r.id;
    EXPECT_EQ(got.year, r.out.year) << r.id;
  }
}

// The month lengths come from the table given, February from the year.
TEST(NormalizeUtDate, TakesTheMonthLengthsGiven) {
  MonthTable months = kCommonYearMonths;
  months[4] = 31;  // an April of 31 days
  const Moment in{0, 0, 0, 31, 4, 1990};
  EXPECT_EQ(NormalizeUtDate(in, months).month, 4);
  EXPECT_EQ(NormalizeUtDate(in, kCommonYearMonths).month, 5);
  months[2] = 31;  // February still follows the year
  const Moment leap{0, 0, 0, 30, 2, 2000};
  EXPECT_EQ(NormalizeUtDate(leap, months).month, 3);
  EXPECT_EQ(NormalizeUtDate(leap, months).day, 1);
}

}  // namespace
}  // namespace engine
