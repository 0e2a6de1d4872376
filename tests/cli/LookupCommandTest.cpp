// LookupCommandTest.cpp: the place, zone and daylight-saving verbs on the
// generated data of the staged program folder (GeoNames places, IANA tz).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/LookupCommand.h"

namespace cli {
namespace {

// Runs the place, zone and daylight-saving verbs on the staged data and checks status, output and
// messages. The three verbs share one signature, so the Lookup helper takes the verb as a function
// pointer, appends the staged folder and captures both streams around the call. In these tests
// status 2 marks missing or unreadable input, while status 1 marks a readable request that matches
// nothing.
struct LookupRun {
  int status;
  std::string out, err;
};

LookupRun Lookup(int (*verb)(const std::vector<std::string>&), std::vector<std::string> args) {
  args.insert(args.end(), {"--program-dir", KESTREL_STAGE_DIR});
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int status = verb(args);
  return {status, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

TEST(PlaceCommand, LonListsBothLondons) {
  const LookupRun r = Lookup(RunPlaceCommand, {"Lon"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("LONDON ENG GB  51.3"), std::string::npos) << "London, England";
  EXPECT_NE(r.out.find("LONDON ON CA  42.5"), std::string::npos) << "London, Ontario";
}

TEST(PlaceCommand, ATextNamingNoPlaceFileFails) {
  const LookupRun r = Lookup(RunPlaceCommand, {"./x"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("no place file"), std::string::npos) << r.err;
}

TEST(ZoneCommand, ByLongitudeAndByCountry) {
  // The zone follows from 15 degrees an hour: 74 W is 4.93 hours and gives the whole zone 5W,
  // while --solar keeps the fraction, 7.5 / 15 = 0.5. "74W" is refused for want of minutes.
  struct Row { const char* id; std::vector<std::string> args; int status; const char* expected; } rows[] = {
      {"New York's longitude", {"--longitude", "074 00W"}, 0, "5W\n"},
      {"solar time at 7.5 E", {"--longitude", "007 30E", "--solar"}, 0, "0.5E\n"},
      {"refused longitude", {"--longitude", "74W"}, 2, ""},
      {"both or neither", {}, 2, ""},
  };
  for (const Row& row : rows) {
    const LookupRun r = Lookup(RunZoneCommand, row.args);
    EXPECT_EQ(r.status, row.status) << row.id << ": " << r.err;
    // Refused rows carry an empty expected text, so only their status is compared.
    if (row.status == 0) {
      EXPECT_EQ(r.out, row.expected) << row.id;
    }
  }
  // Typed as the dialog takes it: any letter case, blanks around, and the
  // dotted U.S.A.
  for (const char* typed : {"usa", "  USA ", "u.s.a.", "U.S.A"}) {
    const LookupRun usa = Lookup(RunZoneCommand, {"--country", typed});
    ASSERT_EQ(usa.status, 0) << typed;
    EXPECT_NE(usa.out.find("USA EASTERN"), std::string::npos) << typed << ": " << usa.out;
    EXPECT_NE(usa.out.find("->  05W"), std::string::npos) << typed << ": " << usa.out;
  }
}

// Expected corrections: UK summer time 1990 (+1), British Double Summer Time
// 1944 (+2), US eastern daylight time from 8 March 2020 (+1).
TEST(DstCommand, CorrectionsOfKnownPeriods) {
  // The dates lie on both sides of a change: 1 and 15 March 2020 enclose the American start on 8
  // March, and January and July 1990 differ for the same British region.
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
    // The output must begin with the correction, so a sign or another digit before it would fail.
    // Whatever follows the expected text is left open.
    EXPECT_EQ(r.out.rfind(row.expected, 0), 0u) << row.region << " " << row.date << ":\n" << r.out;
  }
}

TEST(DstCommand, RefusedTextsAndUnknownRegions) {
  // The first two rows name a region that the test above finds, so only the short text can cause
  // the refusal. "1 7 1990" lacks the leading zeros of the accepted "01 07 1990".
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

}  // namespace
}  // namespace cli
