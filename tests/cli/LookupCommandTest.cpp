// LookupCommandTest.cpp: the place, zone, daylight-saving and IANA zone
// verbs on the generated data of the staged program folder (GeoNames
// places, IANA tz) and the system's tzdata.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/LookupCommand.h"

namespace cli {
namespace {

// Runs the place, zone, dst and tz verbs on the staged program folder and compares exit status and
// printed text with known places and clock changes. Lookup() takes the verb as a function pointer,
// adds the folder and captures both streams, so the tests differ mainly in their tables of options
// and expected texts. Status 2 stands for refused or missing options, and 1 for a place or region
// that is not found.
struct LookupRun {
  int status;
  std::string out, err;
};

// The status is stored first because the captured texts are complete only once the verb has
// returned. Reading them also ends the captures, which must happen before the next call can start
// its own.
LookupRun Lookup(int (*verb)(const std::vector<std::string>&), std::vector<std::string> args) {
  args.insert(args.end(), {"--program-dir", KESTREL_STAGE_DIR});
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int status = verb(args);
  return {status, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

TEST(PlaceCommand, LonListsBothLondons) {
  // The typed text is only the start of a name and in mixed case, and one run has to list both
  // matches.
  const LookupRun r = Lookup(RunPlaceCommand, {"Lon"});
  ASSERT_EQ(r.status, 0) << r.err;
  // Only the first digits of the latitude are compared, so a small shift in the listed position
  // does not break the test.
  EXPECT_NE(r.out.find("LONDON ENG GB  51.3"), std::string::npos) << "London, England";
  EXPECT_NE(r.out.find("LONDON ON CA  42.5"), std::string::npos) << "London, Ontario";
}

TEST(PlaceCommand, ATextNamingNoPlaceFileFails) {
  const LookupRun r = Lookup(RunPlaceCommand, {"./x"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("no place file"), std::string::npos) << r.err;
}

TEST(ZoneCommand, ByLongitudeAndByCountry) {
  // An hour of time is 15 degrees of longitude. 74 W is 4.93 hours and gives the whole zone 5W,
  // while with --solar 7.5 E stays at exactly 0.5E. A longitude without minutes, 74W, is refused.
  struct Row { const char* id; std::vector<std::string> args; int status; const char* expected; } rows[] = {
      {"New York's longitude", {"--longitude", "074 00W"}, 0, "5W\n"},
      {"solar time at 7.5 E", {"--longitude", "007 30E", "--solar"}, 0, "0.5E\n"},
      {"refused longitude", {"--longitude", "74W"}, 2, ""},
      {"both or neither", {}, 2, ""},
  };
  for (const Row& row : rows) {
    const LookupRun r = Lookup(RunZoneCommand, row.args);
    EXPECT_EQ(r.status, row.status) << row.id << ": " << r.err;
    // Refused rows carry an empty expected text and are judged by status alone. For the others the
    // whole output must match, newline included.
    if (row.status == 0) {
      EXPECT_EQ(r.out, row.expected) << row.id;
    }
  }
  // Typed as the dialog takes it: any letter case, blanks around, and the
  // dotted U.S.A.
  for (const char* typed : {"usa", "  USA ", "u.s.a.", "U.S.A"}) {
    const LookupRun usa = Lookup(RunZoneCommand, {"--country", typed});
    ASSERT_EQ(usa.status, 0) << typed;
    // The country form prints more than a bare zone, so parts of it are searched for. Its zone has
    // two digits, 05W, unlike the 5W of the longitude form.
    EXPECT_NE(usa.out.find("USA EASTERN"), std::string::npos) << typed << ": " << usa.out;
    EXPECT_NE(usa.out.find("->  05W"), std::string::npos) << typed << ": " << usa.out;
  }
}

// Expected corrections: UK summer time 1990 (+1), British Double Summer Time
// 1944 (+2), US eastern daylight time from 8 March 2020 (+1).
TEST(DstCommand, CorrectionsOfKnownPeriods) {
  // Dates are day first: 01 07 is 1 July and 15 03 is 15 March. The two US rows stand a week
  // before and a week after the change of 8 March 2020.
  struct Row { const char* region; const char* date; const char* expected; } rows[] = {
      {"united k", "01 07 1990", "1\nDaylight Saving"},
      {"united k", "01 01 1990", "0\nNo Daylight Saving"},
      {"united k", "01 07 1944", "2\nDaylight Saving"},
      {"usa eastern", "15 03 2020", "1\nDaylight Saving"},
      {"usa eastern", "01 03 2020", "0\nNo Daylight Saving"},
  };
  for (const Row& row : rows) {
    const LookupRun r = Lookup(RunDstCommand, {"--region", row.region, "--date", row.date, "--time", "12 00"});
    ASSERT_EQ(r.status, 0) << row.region << " " << row.date << ": " << r.err;
    // The output must start with the number and the verdict under it. A plain search for "Daylight
    // Saving" would also match "No Daylight Saving".
    EXPECT_EQ(r.out.rfind(row.expected, 0), 0u) << row.region << " " << row.date << ":\n" << r.out;
  }
}

TEST(DstCommand, RefusedTextsAndUnknownRegions) {
  // The date 1 7 1990 is refused where 01 07 1990 is taken, so day and month need two digits. The
  // unknown region comes with well-formed date and time texts and gives 1, not 2.
  struct Row { const char* id; std::vector<std::string> args; int status; const char* message; } rows[] = {
      {"short date", {"--region", "united k", "--date", "1 7 1990", "--time", "12 00"}, 2, "Date Error !"},
      {"short time", {"--region", "united k", "--date", "01 07 1990", "--time", "12"}, 2, "Time Error !"},
      {"no such region", {"--region", "atlantis", "--date", "01 07 1990", "--time", "12 00"}, 1, "no daylight-saving region"},
  };
  for (const Row& row : rows) {
    const LookupRun r = Lookup(RunDstCommand, row.args);
    EXPECT_EQ(r.status, row.status) << row.id;
    EXPECT_NE(r.err.find(row.message), std::string::npos) << row.id << ": " << r.err;
  }
}

// Historic clock readings through `orrery tz`. Expected offsets are tzdata's
// own answer, `zdump -v` of Debian's tzdata 2025b (gmtoff, isdst) at the
// local noon given; the standard offset is the STDOFF of the zone's line in
// tzdata.zi then. "fields" is what the Data Entry fill writes.
TEST(TzCommand, HistoricReadingsAgreeWithTzdata) {
  // In each row standard plus saving makes ut: for New York -5:00 and 1:00 give -4:00. The fields
  // text must give the same sum in hours, east counted positive: 5.75E is 5:45, and Chatham's
  // 0.25W with saving 13 is -0.25 + 13 = 12.75, or 12:45.
  struct Row {
    const char* id; const char* place; const char* date; const char* time;
    // The local text tells whether the clock showed the time once, twice or not at all. For the
    // repeated 01:30 of 25 October 2020 the earlier reading is at UT+1:00, so 00:30 universal
    // time; the later one would be 01:30. The skipped 01:30 of 29 March takes the offset from
    // before the jump, UT+0:00.
    const char* zone; const char* standard; const char* saving; const char* ut; const char* local;
    const char* fields;
  } rows[] = {
      {"London 1944, double summer time", "london eng gb", "01 06 1944", "12 00", "Europe/London",
       "UT+0:00", "2:00", "UT+2:00", "unique", "zone 0W, daylight saving 2"},
      {"New York 1943, war time", "NEW YORK CITY NY US", "01 06 1943", "12 00", "America/New_York",
       "UT-5:00", "1:00", "UT-4:00", "unique", "zone 5W, daylight saving 1"},
      {"Paris 1941, occupied", "PARIS IF FR", "01 07 1941", "12 00", "Europe/Paris",
       "UT+1:00", "1:00", "UT+2:00", "unique", "zone 1E, daylight saving 1"},
      {"Istanbul 2000, summer", "ISTANBUL IST TR", "01 07 2000", "12 00", "Europe/Istanbul",
       "UT+2:00", "1:00", "UT+3:00", "unique", "zone 2E, daylight saving 1"},
      {"Istanbul 2020, +3 all year", "ISTANBUL IST TR", "01 01 2020", "12 00", "Europe/Istanbul",
       "UT+3:00", "0:00", "UT+3:00", "unique", "zone 3E, daylight saving 0"},
      {"Asuncion 1980, southern summer", "ASUNCION AS PY", "01 01 1980", "12 00", "America/Asuncion",
       "UT-4:00", "1:00", "UT-3:00", "unique", "zone 4W, daylight saving 1"},
      {"Windhoek 1960, no saving", "WINDHOEK KH NA", "01 06 1960", "12 00", "Africa/Windhoek",
       "UT+2:00", "0:00", "UT+2:00", "unique", "zone 2E, daylight saving 0"},
      {"Kathmandu 1990, +5:45", "KATHMANDU BA NP", "01 01 1990", "12 00", "Asia/Kathmandu",
       "UT+5:45", "0:00", "UT+5:45", "unique", "zone 5.75E, daylight saving 0"},
      {"Sydney 2001, southern summer", "SYDNEY NSW AU", "01 01 2001", "12 00", "Australia/Sydney",
       "UT+10:00", "1:00", "UT+11:00", "unique", "zone 10E, daylight saving 1"},
      // 29 March 2020 01:00 GMT became 02:00 BST; 25 October 02:00 BST became 01:00 GMT.
      {"London, skipped hour", "LONDON ENG GB", "29 03 2020", "01 30", "Europe/London",
       "UT+0:00", "0:00", "UT+0:00", "skipped hour, earlier reading", "zone 0W, daylight saving 0"},
      {"London, repeated hour", "LONDON ENG GB", "25 10 2020", "01 30", "Europe/London",
       "UT+0:00", "1:00", "UT+1:00", "repeated hour, earlier reading", "zone 0W, daylight saving 1"},
      // West of 180 degrees at UT+12:45: the fields cannot hold the zone itself.
      {"Chatham Islands 2000, winter", "WAITANGI CI NZ", "01 07 2000", "12 00", "Pacific/Chatham",
       "UT+12:45", "0:00", "UT+12:45", "unique", "zone 0.25W, daylight saving 13"},
  };
  for (const Row& row : rows) {
    const LookupRun r = Lookup(RunTzCommand, {"--place", row.place, "--date", row.date, "--time", row.time});
    ASSERT_EQ(r.status, 0) << row.id << ": " << r.err;
    // The tzdata line must follow the zone line directly, but its version is left open because it
    // depends on the system's data.
    const std::string expected = std::string("zone: ") + row.zone + "\ntzdata: ";
    EXPECT_NE(r.out.find(expected), std::string::npos) << row.id << ":\n" << r.out;
    for (const std::string& line : {std::string("standard offset: ") + row.standard,
                                   std::string("daylight saving: ") + row.saving,
                                   std::string("ut offset: ") + row.ut, std::string("local time: ") + row.local,
                                   std::string("fields: ") + row.fields}) {
      // The newline closes the match: without it a wanted "daylight saving 1" would also be found
      // in "daylight saving 13".
      EXPECT_NE(r.out.find(line + "\n"), std::string::npos) << row.id << ": no \"" << line << "\" in\n" << r.out;
    }
  }
}

TEST(TzCommand, RefusedTextsAndUnknownPlaces) {
  // A date in the wrong form and a missing option both give 2 but have different messages: the
  // first asks for date and time, the second prints the usage. The place outside the atlas gives
  // 1.
  struct Row { const char* id; std::vector<std::string> args; int status; const char* message; } rows[] = {
      {"no such place", {"--place", "ATLANTIS XX", "--date", "01 07 1990", "--time", "12 00"}, 1, "no atlas place"},
      {"short date", {"--place", "LONDON ENG GB", "--date", "1 7 1990", "--time", "12 00"}, 2, "enter date and time"},
      {"no time", {"--place", "LONDON ENG GB", "--date", "01 07 1990"}, 2, "usage: orrery tz --place TEXT --date TEXT"},
  };
  for (const Row& row : rows) {
    const LookupRun r = Lookup(RunTzCommand, row.args);
    EXPECT_EQ(r.status, row.status) << row.id;
    EXPECT_NE(r.err.find(row.message), std::string::npos) << row.id << ": " << r.err;
    // Error text must stay on standard error, so that a caller reading standard output gets no
    // partial result from a failed lookup.
    EXPECT_TRUE(r.out.empty()) << row.id;
  }
}

}  // namespace
}  // namespace cli
