// BirthDataReaderTest.cpp: the Data Entry dialog's reading and checking
// rules, and the Date Input dialog's date check.
#include <gtest/gtest.h>

#include "model/BirthDataReader.h"
#include "model/ChartRecord.h"
#include "engine/ChartDate.h"

namespace chart {
namespace {

// The tests here run ReadBirthEntry and CheckDateInput on typed texts and compare the verdict, the
// failed field, the message and the stored numbers. The ReadBirthEntry tests start from this
// accepted entry and change only the texts under test, so a refusal can be traced to the changed
// text. It has to stay acceptable in every field, or tests of unrelated rules fail with it.
BirthEntryTexts London() {
  return {"Test", "15 10 1990", "14 30", "London", "51 32N", "000 05W", "1", "0E"};
}

// Starts from a zeroed table, so a field the reader never stores shows up as 0. A test that needs
// to see old values survive calls ReadBirthEntry with a table of its own.
BirthEntry Read(const BirthEntryTexts& t, int dateFormat = engine::kDayFirst) {
  return ReadBirthEntry(t, dateFormat, BirthTable{});
}

TEST(BirthDataReader, AcceptsTheDialogsExample) {
  const BirthEntry e = Read(London());
  ASSERT_TRUE(e.accepted) << e.message;
  // The values stand in table order: hour, minute, day, month and year from index 1, then latitude
  // and longitude as degrees, minutes and sign (north 1, west -1), with daylight saving and zone
  // in the last two. The hour stays 14 despite the daylight saving of 1, as reading does not
  // convert to universal time.
  const BirthTable expected = {0, 14, 30, 15, 10, 1990, 51, 32, 1, 0, 5, -1, 0, 1, 0};
  EXPECT_EQ(e.fields, expected);
  EXPECT_EQ(e.name, "Test");
  EXPECT_EQ(e.place, "London");
}

// The accepted and refused texts of the dialog's rules; expected values
// from the rules themselves.
TEST(BirthDataReader, LatitudeLongitudeAndZoneRows) {
  struct Row {
    const char* id;
    const char* lat;
    const char* lon;
    const char* zone;
    EntryField failed;  // kNone: accepted
    const char* message;
  };
  // Limits are tried on both sides: 90 00S passes but 90 30N fails, so minutes count towards the
  // 90 degrees. R12 is refused because a western zone contradicts an eastern longitude, while a
  // zero zone passes with either letter (R13, R14). R8 must fail at the longitude, which also
  // shows that the lower-case n was taken.
  const Row rows[] = {
      {"R1", "23 59N", "001 05W", "0W", EntryField::kNone, ""},
      {"R2", "23 59", "001 05W", "0W", EntryField::kLatitude, kInputErrorMessage},   // no letter
      {"R3", "5 30N", "001 05W", "0W", EntryField::kLatitude, kInputErrorMessage},   // 5 characters
      {"R4", "91 00N", "001 05W", "0W", EntryField::kLatitude, kInputErrorMessage},  // over 90
      {"R5", "90 30N", "001 05W", "0W", EntryField::kLatitude, kInputErrorMessage},  // over 90
      {"R6", "90 00S", "001 05W", "0W", EntryField::kNone, ""},
      {"R7", "51 60N", "001 05W", "0W", EntryField::kLatitude, kInputErrorMessage},
      {"R8", "51 32n", "180 01E", "0E", EntryField::kLongitude, kInputErrorMessage},  // over 180
      {"R9", "51 32N", "180 00W", "0W", EntryField::kNone, ""},
      {"R10", "51 32N", "000 60E", "0E", EntryField::kLongitude, kInputErrorMessage},
      {"R11", "51 32N", "00 05W", "0E", EntryField::kLongitude, kInputErrorMessage},  // 6 characters
      {"R12", "51 32N", "010 00E", "5W", EntryField::kTimeZone, kZoneSideMessage},
      {"R13", "51 32N", "010 00E", "0W", EntryField::kNone, ""},
      {"R14", "51 32N", "010 00W", "0E", EntryField::kNone, ""},
      {"R15", "51 32N", "010 00E", "13E", EntryField::kTimeZone, kInputErrorMessage},
      {"R16", "51 32N", "010 00E", "12E", EntryField::kNone, ""},
      {"R17", "51 32N", "010 00W", "12W", EntryField::kNone, ""},
      {"R18", "51 32N", "010 00W", "5", EntryField::kTimeZone, kInputErrorMessage},
      {"R19", "51 32N", "080 00E", "5.5e", EntryField::kNone, ""},
  };
  for (const auto& r : rows) {
    BirthEntryTexts t = London();
    t.latitude = r.lat;
    t.longitude = r.lon;
    t.timeZone = r.zone;
    const BirthEntry e = Read(t);
    EXPECT_EQ(e.accepted, r.failed == EntryField::kNone) << r.id;
    EXPECT_EQ(e.failedField, r.failed) << r.id;
    EXPECT_EQ(e.message, r.message) << r.id;
  }
  BirthEntryTexts t = London();
  t.longitude = "080 00E";
  t.timeZone = "5.5e";
  EXPECT_EQ(Read(t).fields[kZoneHours], 5.5);
  // The longitude has to move west along with the zone, since a western zone on an eastern
  // longitude is refused as in R12. West is stored as a negative number of hours.
  t.longitude = "080 00W";
  t.timeZone = "5w";
  EXPECT_EQ(Read(t).fields[kZoneHours], -5.0);
}

TEST(BirthDataReader, DatesTimesAndEmptyFields) {
  BirthEntryTexts t = London();
  t.date = "12 25 1990";
  BirthEntry e = Read(t, engine::kMonthFirst);
  ASSERT_TRUE(e.accepted);
  EXPECT_EQ(e.fields[kDay], 25);
  EXPECT_EQ(e.fields[kMonth], 12);
  EXPECT_EQ(Read(t).failedField, EntryField::kDate);  // month 25 day first
  // The date text of 15 October 44 BC gives back the year -44.
  t.date = engine::ChartDateText(15, 10, -44, engine::kDayFirst);
  e = Read(t);
  ASSERT_TRUE(e.accepted);
  EXPECT_EQ(e.fields[kYear], -44);
  t = London();
  t.time = "24 00";
  EXPECT_EQ(Read(t).failedField, EntryField::kTime);
  t.time = "23 59";
  EXPECT_TRUE(Read(t).accepted);
  // Pointers to members let one loop blank each required text in turn. Three spaces count as
  // empty, so a test for a zero-length text would not be enough.
  for (std::string BirthEntryTexts::*field :
       {&BirthEntryTexts::name, &BirthEntryTexts::place, &BirthEntryTexts::daylightSaving}) {
    t = London();
    t.*field = "   ";
    EXPECT_FALSE(Read(t).accepted);
    EXPECT_EQ(Read(t).message, kInputErrorMessage);
  }
}

// Daylight saving is bounded to a day either way; the bounds are taken.
TEST(BirthDataReader, DaylightSavingWithinADay) {
  struct Row { const char* id; const char* text; bool accepted; } rows[] = {
      {"one hour", "1", true},
      {"half an hour", "0.5", true},
      {"24 hours", "24", true},
      {"-24 hours", "-24", true},
      {"just beyond a day", "24.01", false},
      {"-30000 wraps the year", "-30000", false},
      {"99999 overflows the hour", "99999", false},
  };
  for (const Row& row : rows) {
    BirthEntryTexts t = London();
    t.daylightSaving = row.text;
    BirthEntry e = Read(t);
    EXPECT_EQ(e.accepted, row.accepted) << row.id;
    if (!row.accepted) {
      EXPECT_EQ(e.failedField, EntryField::kDaylightSaving) << row.id;
      EXPECT_EQ(e.message, kInputErrorMessage) << row.id;
    }
  }
}

// Fields read before a failure are stored; later fields keep their values.
TEST(BirthDataReader, StoresFieldsReadBeforeTheFailure) {
  // Latitude 91 is stored although it is refused, and the 77 survives because longitude is read
  // after latitude. The fields of a refused entry therefore mix new and old values, and accepted
  // must be checked before they are used.
  BirthEntryTexts t = London();
  t.latitude = "91 00N";
  BirthTable start{};
  start[kLonDegrees] = 77;
  const BirthEntry e = ReadBirthEntry(t, engine::kDayFirst, start);
  EXPECT_EQ(e.fields[kYear], 1990);
  EXPECT_EQ(e.fields[kLatDegrees], 91);
  EXPECT_EQ(e.fields[kLonDegrees], 77);
}

TEST(BirthDataReader, DateInputCheck) {
  struct Row { const char* id; const char* text; bool valid; };
  // The days between 4 and 15 October 1582 do not exist in the change to the Gregorian calendar,
  // so the 10th is refused in October but valid in November. DI8 passes because the day is not
  // held against the month's own length: 31 February is valid, 32 January is not.
  const Row rows[] = {
      {"DI1", "10 10 1582", false}, {"DI2", "15 10 1582", true}, {"DI3", "04 10 1582", true},
      {"DI4", "10 11 1582", true},  {"DI5", "01 01 0", false},   {"DI6", "01 01 5501", false},
      {"DI7", "01 01 -4701", false}, {"DI8", "31 02 1990", true}, {"DI9", "32 01 1990", false},
      {"DI10", "01 13 1990", false},
  };
  for (const auto& r : rows) EXPECT_EQ(CheckDateInput(r.text, engine::kDayFirst).valid, r.valid) << r.id;
  const DateInput d = CheckDateInput("12 25 1990", engine::kMonthFirst);
  EXPECT_TRUE(d.valid);
  EXPECT_EQ(d.day, 25);
}

}  // namespace
}  // namespace chart
