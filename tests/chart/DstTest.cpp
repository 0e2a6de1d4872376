// DstTest.cpp: the daylight-saving database: records and day counts, region
// lines, the lookup and its three messages, flexible dates and times, and
// the update with its 10000-record limit and "Database Full".
//
// The real-data rows read "\data\dsthd" and "\data\dst" as the build
// generates them from the IANA time-zone data into the staged program folder.
// Their expected corrections are the published summer times: United Kingdom
// 1990 from 25 March to 28 October (+1), 1944 double summer time from 2 April
// to 17 September (+2); United States 2020 from 8 March to 1 November (+1);
// New South Wales 2019-20 from 6 October to 5 April (+1). The other rows use
// small rule files written by the test into a temporary program folder.
#include "chart/Dst.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "model/TypedText.h"
#include "platform/Files.h"

namespace {

namespace fs = std::filesystem;
using chart::DstRecord;

// Concatenates the records without header or separator, so record n of a test's list lies at bytes
// (n - 1) * 16 to n * 16 - 1. The order of the list is thus the numbering that a region line such
// as "TEST  0001.1" points into.
std::string Records(const std::vector<DstRecord>& records) {
  std::string bytes;
  for (const DstRecord& record : records) bytes += chart::EncodeDstRecord(record);
  return bytes;
}

// A fixture whose program folder is a fresh temporary folder with data/.
class DstTest : public ::testing::Test {
 protected:
  // mkdtemp replaces the X's in the buffer it is given, so the path is first built in a mutable
  // string. The data folder starts empty: a test that writes no rules runs with both the region
  // file and the rule file missing.
  void SetUp() override {
    savedDirectory_ = platform::ProgramDirectory;
    std::string pattern = (fs::temp_directory_path() / "kestrel-dst-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    fs::create_directories(folder_ / "data");
    platform::ProgramDirectory = folder_.string();
  }
  // The write fault and the program directory are process-wide, so both are put back here or they
  // would leak into the next test. GoogleTest runs this even when an ASSERT has ended the test
  // body early.
  void TearDown() override {
    platform::SetWriteFault(nullptr);
    platform::ProgramDirectory = savedDirectory_;
    fs::remove_all(folder_);
  }
  // Writes to the temporary folder even while the program directory points at the staged data, so
  // a test that has used staged data must call UseTemporaryData before a lookup can see these
  // rules. The ASSERT leaves only this helper; the calling test runs on.
  void WriteRules(const std::string& bytes) {
    ASSERT_TRUE(platform::WriteFileAtomic((folder_ / "data" / "dst").string(), bytes));
  }
  // The marker text keeps a missing file distinct from an empty one when two results are compared.
  std::string RuleBytes() const {
    return platform::ReadFileBytes((folder_ / "data" / "dst").string()).value_or("<missing>");
  }
  void UseStagedData() { platform::ProgramDirectory = KESTREL_STAGE_DIR; }
  void UseTemporaryData() { platform::ProgramDirectory = folder_.string(); }

  // The staged region line that begins with name and two blanks.
  std::string StagedRegionLine(const std::string& name) {
    // The switch stays in force after the return. The lookup tests rely on this, because their
    // next DstLookup must read the staged rule file that belongs to the returned line.
    UseStagedData();
    for (const std::string& line : chart::DstRegionLines()) {
      // The two blanks close the name, so a region whose name merely begins with the wanted one is
      // not picked by mistake.
      if (line.starts_with(name + "  ")) return line;
    }
    return "";
  }

 private:
  std::string savedDirectory_;
  fs::path folder_;
};

// DstDay counts days from 1900 January 1, 0h, of the local clock time.
TEST_F(DstTest, DstDayCountsFrom1900) {
  struct Row {
    const char* id;
    double day, month, year, hour, minute;
    double expected;
    const char* source;
  };
  // D1 can be checked by hand: 90 years of 365 days make 32850, and the 22 leap days from 1904 to
  // 1988 bring it to 32872, as 1900 itself was no leap year. D5 and D7 differ by one day although
  // their dates are eleven apart, because 4 October 1582 was followed directly by 15 October.
  const Row rows[] = {
      {"D1", 1, 1, 1990, 0, 0, 32872, "the database's own reference day"},
      {"D2", 1, 1, 1900, 0, 0, 0, "the origin"},
      {"D3", 1, 1, 1900, 12, 0, 0.5, "half a day on"},
      {"D4", 1, 1, 1970, 6, 0, 25567.25, "25567 days to the Unix epoch"},
      {"D5", 15, 10, 1582, 0, 0, -115860, "Gregorian reform day, JD 2299160.5"},
      {"D6", 15, 10, 1582, 11, 0, -115860 + 11.0 / 24, "its morning is Gregorian too"},
      {"D7", 4, 10, 1582, 0, 0, -115861, "the Julian day before it, JD 2299159.5"},
  };
  for (const Row& row : rows) {
    double actual = chart::DstDay(row.day, row.month, row.year, row.hour, row.minute);
    // Fractions such as 11/24 have no exact binary form, hence a tolerance; 1e-9 day is about a
    // tenth of a millisecond.
    EXPECT_NEAR(actual, row.expected, 1e-9) << "row " << row.id << " (" << row.source << ")";
  }
}

// Expected bytes: little-endian IEEE 754 singles; 12 = 0x41400000,
// 32872 = 0x47006800, 33053 = 0x47011D00, -1 = 0xBF800000.
TEST_F(DstTest, RecordLayoutAndRoundTrip) {
  DstRecord record{12, 32872, 33053, -1};
  std::string bytes = chart::EncodeDstRecord(record);
  // The length 16 must be given, because the literal begins with a zero byte and would otherwise
  // yield an empty string.
  EXPECT_EQ(bytes, std::string("\x00\x00\x40\x41\x00\x68\x00\x47\x00\x1d\x01\x47\x00\x00\x80\xbf", 16));
  DstRecord back = chart::DecodeDstRecord(bytes);
  // Exact comparison is sound here because 12, 32872, 33053 and -1 all fit a single without
  // rounding.
  EXPECT_EQ(back.regionCode, 12);
  EXPECT_EQ(back.start, 32872);
  EXPECT_EQ(back.end, 33053);
  EXPECT_EQ(back.hours, -1);
}

TEST_F(DstTest, RegionLines) {
  struct Row {
    const char* id;
    const char* line;
    double code;
    int first;
    const char* lookupName;
    const char* updateName;
  };
  // The digits after the point are a whole record number, not a fraction: "0003.40" means record
  // 40, which reading it as the number 3.4 would turn into 4. The name ends at a double blank, so
  // G4, with a single one, keeps "0007.77" in its name. The lookup name is also cut at a comma,
  // while the update name keeps the part after it.
  const Row rows[] = {
      {"G1", "USA EASTERN                         0201.9168", 201, 9168, "USA EASTERN :",
       "USA EASTERN "},
      {"G2", "  FRANCE, Paris   0010.5  ", 10, 5, "FRANCE :", "FRANCE, Paris "},
      {"G3", "GREAT BRITAIN (U.K.)   0003.40", 3, 40, "UNITED KINGDOM", "THE UNITED KINGDOM"},
      {"G4", "ICELAND 0007.77", 7, 77, "ICELAND 0007.77 :", "ICELAND 0007.77"},
  };
  for (const Row& row : rows) {
    std::optional<chart::DstRegion> region = chart::ReadDstRegion(row.line);
    // Has to be an ASSERT, since the lines below dereference the optional.
    ASSERT_TRUE(region) << "row " << row.id;
    EXPECT_EQ(region->code, row.code) << "row " << row.id;
    EXPECT_EQ(region->firstRecord, row.first) << "row " << row.id;
    EXPECT_EQ(region->lookupName, row.lookupName) << "row " << row.id;
    EXPECT_EQ(region->updateName, row.updateName) << "row " << row.id;
  }
  // The last line has a well-formed block but names record 0; records are numbered from 1, so it
  // must be refused as well.
  for (const char* bad : {"", "    ", "NO BLOCK AT ALL", "BROKEN  0001.0"}) {
    EXPECT_FALSE(chart::ReadDstRegion(bad)) << "line \"" << bad << "\"";
  }
}

TEST_F(DstTest, RegionListOfTheGeneratedFile) {
  UseStagedData();
  std::vector<std::string> lines = chart::DstRegionLines();
  // Stops the test before lines[0] is read from a list that may be empty.
  ASSERT_GT(lines.size(), 100u);
  EXPECT_EQ(lines[0], "* Daylight Saving - Select Country *");
  // Entry 0 is the title, not a region, so the check of region lines starts at 1.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    EXPECT_TRUE(chart::ReadDstRegion(lines[i])) << lines[i];
    EXPECT_NE(lines[i], "^");
  }
}

TEST_F(DstTest, MissingRegionFileGivesAnEmptyList) {
  // Needs no preparation, because SetUp leaves the data folder empty.
  EXPECT_TRUE(chart::DstRegionLines().empty());
}

TEST_F(DstTest, HelpNeedsTenDateAndFiveTimeCharacters) {
  struct Row {
    const char* id;
    const char* date;
    const char* time;
    chart::DstHelpField failing;
    const char* prompt;
  };
  using chart::DstHelpField;
  // The length must match exactly: H2 fails with nine characters and H3 with eleven. In H5 both
  // texts are too short and the date is the one reported, so the date takes precedence over the
  // time.
  const Row rows[] = {
      {"H1", "01/07/1990", "12:00", DstHelpField::kNone, ""},
      {"H2", "01/07/990", "12:00", DstHelpField::kDate, " Date Error !"},
      {"H3", "15/10/44 BC", "12:00", DstHelpField::kDate, " Date Error !"},
      {"H4", "01/07/1990", "1200", DstHelpField::kTime, " Time Error !"},
      {"H5", "1/7/90", "1:00", DstHelpField::kDate, " Date Error !"},
  };
  for (const Row& row : rows) {
    chart::DstHelpCheck check = chart::CheckDstHelpTexts(row.date, row.time);
    EXPECT_EQ(check.failing, row.failing) << "row " << row.id;
    EXPECT_EQ(check.prompt, row.prompt) << "row " << row.id;
  }
}

// The acceptance dates on the generated database.
TEST_F(DstTest, LookupOnTheGeneratedDatabase) {
  struct Row {
    const char* id;
    const char* region;
    const char* date;
    const char* time;
    bool monthFirst;
    double value;
  };
  // A5 is the moment of A1 with day and month exchanged, so it fails if the monthFirst flag is
  // ignored. A8 and A9 lie on either side of the 02:00 change on the same day, which tests the
  // time of day and not only the date. A10 lies in a period that runs across the turn of the year.
  const Row rows[] = {
      {"A1", "UNITED KINGDOM", "01/07/1990", "12:00", false, 1},
      {"A2", "UNITED KINGDOM", "01/01/1990", "12:00", false, 0},
      {"A3", "UNITED KINGDOM", "01/07/1944", "12:00", false, 2},
      {"A4", "UNITED KINGDOM", "01/01/1944", "12:00", false, 1},  // wartime winter
      {"A5", "UNITED KINGDOM", "07/01/1990", "12:00", true, 1},   // month first
      {"A6", "USA EASTERN", "15/03/2020", "12:00", false, 1},
      {"A7", "USA EASTERN", "01/03/2020", "12:00", false, 0},
      {"A8", "USA EASTERN", "08/03/2020", "01:30", false, 0},  // before 02:00 EST
      {"A9", "USA EASTERN", "08/03/2020", "03:30", false, 1},
      {"A10", "AUSTRALIA NSW", "15/01/2020", "12:00", false, 1},
      {"A11", "AUSTRALIA NSW", "15/07/2020", "12:00", false, 0},
      {"A12", "USA ARIZONA", "15/07/2020", "12:00", false, 0},
      {"A13", "UNITED KINGDOM", "01/07/2040", "12:00", false, 1},
  };
  for (const Row& row : rows) {
    std::string line = StagedRegionLine(row.region);
    // Without this stop a misspelt or missing region would go into DstLookup as an empty line and
    // show up as a wrong correction instead of a missing name.
    ASSERT_FALSE(line.empty()) << "row " << row.id << ": no region " << row.region;
    chart::DstAnswer answer = chart::DstLookup(line, row.date, row.time, row.monthFirst);
    EXPECT_TRUE(answer.shown) << "row " << row.id;
    EXPECT_EQ(answer.value, row.value) << "row " << row.id << " " << row.region << " "
                                       << row.date << " " << row.time;
  }
}

// The three messages, word for word.
TEST_F(DstTest, TheThreeMessages) {
  std::string uk = StagedRegionLine("UNITED KINGDOM");
  chart::DstAnswer summer = chart::DstLookup(uk, "01/07/1990", "12:00", false);
  EXPECT_EQ(summer.message,
            "|  Daylight Saving  |         UNITED KINGDOM :01/07/1990|            +1 Hr.");
  EXPECT_EQ(summer.valueText, "1");
  chart::DstAnswer winter = chart::DstLookup(uk, "01/01/1990", "12:00", false);
  EXPECT_EQ(winter.message, "| No Daylight Saving |         UNITED KINGDOM :01/01/1990");
  EXPECT_EQ(winter.valueText, "0");

  // StagedRegionLine has left the program directory on the staged data; without the switch back
  // the lookup would not read the one-record file written next.
  UseTemporaryData();
  // The only record of region 4 has hours -1, the mark of a free record, so its span from 33000 to
  // 33100 must not count as a period even though it covers the date.
  WriteRules(Records({{4, 33000, 33100, -1}}));
  chart::DstAnswer noData = chart::DstLookup("ATLANTIS  0004.1", "01/07/1990", "12:00", false);
  EXPECT_EQ(noData.message, "| No Data for ATLANTIS :01/07/1990 ");
  EXPECT_EQ(noData.value, 0);
  EXPECT_EQ(noData.valueText, "0");
}

// Rule files written here; the moment 1 July 1990, 0h is DstDay 33053.
TEST_F(DstTest, LookupRules) {
  struct Row {
    const char* id;
    std::vector<DstRecord> records;
    const char* time;
    double value;
    const char* valueText;
    const char* messageStart;
    const char* why;
  };
  // The moment looked up is 33053 at "00:00" and 33053.5 at "12:00". A period covers it only if
  // start < moment < end, so in B1 33053 < 33053 is false and the answer is 0. B6 and B11 show
  // that the message and the value are separate results: a correction below one hour is announced
  // as none, yet value and text still carry it. B8 differs from B9: a block whose first record has
  // another code gives "No Daylight", a block with only a free record gives "No Data".
  const Row rows[] = {
      {"B1", {{1, 33053, 33100, 1}}, "00:00", 0, "0", "| No Daylight", "on the start: outside"},
      {"B2", {{1, 33000, 33053, 1}}, "00:00", 0, "0", "| No Daylight", "on the end: outside"},
      {"B3", {{1, 33000, 33100, 1}}, "00:00", 1, "1", "|  Daylight", "inside"},
      {"B4", {{1, 33000, 33100, 1}, {1, 33050, 33060, 2}}, "12:00", 2, "2", "|  Daylight",
       "two cover it: the later wins"},
      {"B5", {{1, 33050, 33060, 2}, {1, 33000, 33100, 1}}, "12:00", 1, "1", "|  Daylight",
       "the later wins even when it is the wider"},
      {"B6", {{1, 33000, 33100, 0.5}}, "12:00", 0.5, "0.5", "| No Daylight",
       "0.5 announced as none, written as 0.5"},
      {"B7", {{1, 33000, 33100, 1}, {2, 33000, 33100, 2}}, "12:00", 1, "1", "|  Daylight",
       "the block ends at another code"},
      {"B8", {{2, 33000, 33100, 2}, {1, 33000, 33100, 1}}, "12:00", 0, "0", "| No Daylight",
       "a block starts at its first record only"},
      {"B9", {{1, 33000, 33100, -1}}, "12:00", 0, "0", "| No Data for", "no data: OK writes 0"},
      {"B10", {{1.9f, 33000, 33100, 1}}, "12:00", 1, "1", "|  Daylight", "codes are truncated"},
      {"B11", {{1, 33000, 33100, 1.0f / 3}}, "12:00", 1.0f / 3, "0.33333334", "| No Daylight",
       "a twenty-minute correction keeps its single-precision text"},
  };
  for (const Row& row : rows) {
    // Each row replaces the whole rule file, so no record of an earlier row can influence a later
    // one.
    WriteRules(Records(row.records));
    chart::DstAnswer answer = chart::DstLookup("TEST  0001.1", "01/07/1990", row.time, false);
    EXPECT_EQ(answer.value, row.value) << "row " << row.id << " (" << row.why << ")";
    EXPECT_EQ(answer.valueText, row.valueText) << "row " << row.id << " (" << row.why << ")";
    EXPECT_TRUE(answer.message.starts_with(row.messageStart))
        << "row " << row.id << " (" << row.why << "): " << answer.message;
  }
}

TEST_F(DstTest, LookupWithoutRegionOrRuleFile) {
  // There is no rule file in this test either, yet a blank region line gives no answer at all
  // rather than the unreadable message expected below.
  EXPECT_FALSE(chart::DstLookup("   ", "01/07/1990", "12:00", false).shown);
  chart::DstAnswer missing = chart::DstLookup("TEST  0001.1", "01/07/1990", "12:00", false);
  EXPECT_TRUE(missing.shown);
  EXPECT_TRUE(missing.unreadable) << "a missing rule file must not be answered as no data";
  EXPECT_TRUE(missing.message.starts_with("|The daylight-saving database cannot be read.| |")) << missing.message;
  EXPECT_NE(missing.message.find("\"\\data\\dst\" is missing or cannot be read"), std::string::npos)
      << missing.message;
  // The value is 0 here just as for winter time, so a caller has to look at the unreadable flag to
  // tell the two apart.
  EXPECT_EQ(missing.value, 0);
}

// A damaged rule file is said to be so, never answered as "No Daylight
// Saving"; the whole database (with its region file) is checked at start-up.
TEST_F(DstTest, ADamagedDatabaseIsToldNotAnswered) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // These lines promise that the block of TEST begins at record 1 and that of OTHER at record 3;
  // the rows below keep or break that promise.
  const std::vector<std::string> regions = {"TEST  0001.1", "OTHER  0002.3"};
  // An empty problem text stands for a sound database. lookupRefuses is a separate column because
  // the two checks differ in reach: D7 and D8 contradict the region list, which only
  // DstDatabaseProblem is given, so the lookup still answers. In D2, 10 of 16 bytes remain. In D7,
  // record 2 has code 7 between the two blocks, and in D8 record 3 has code 1 where OTHER should
  // begin.
  struct Row { const char* id; std::string rules; bool lookupRefuses; const char* problem; } rows[] = {
      {"D1 sound", Records({{1, 33000, 33100, 1}, {1, 0, 0, -1}, {2, 33000, 33100, 1}}), false, ""},
      {"D2 a cut record", Records({{1, 33000, 33100, 1}}).substr(0, 10), true,
       "its length is no whole number of records"},
      {"D3 a start that is no number", Records({{1, nan, 33100, 1}, {1, 0, 0, -1}, {2, 0, 0, -1}}), true,
       "record 1 holds a number that is not finite"},
      {"D4 an endless end", Records({{1, 33000, inf, 1}, {1, 0, 0, -1}, {2, 0, 0, -1}}), true,
       "record 1 holds a number that is not finite"},
      {"D5 a correction of 1000 hours", Records({{1, 33000, 33100, 1000}, {1, 0, 0, -1}, {2, 0, 0, -1}}), true,
       "record 1 has a correction of 1000 hours"},
      {"D6 an end before the start", Records({{1, 33100, 33000, 1}, {1, 0, 0, -1}, {2, 0, 0, -1}}), true,
       "record 1 ends before it starts"},
      {"D7 a record of no region", Records({{1, 33000, 33100, 1}, {7, 0, 0, -1}, {2, 0, 0, -1}}), false,
       "record 2 lies outside every region's block"},
      {"D8 a block that begins elsewhere", Records({{1, 33000, 33100, 1}, {1, 0, 0, -1}, {1, 0, 0, -1}}), false,
       "the block of OTHER  0002.3 does not begin at record 3"},
  };
  for (const Row& row : rows) {
    std::optional<std::string> problem = chart::DstDatabaseProblem(regions, row.rules);
    EXPECT_EQ(problem.has_value(), *row.problem != '\0') << row.id << ": " << problem.value_or("");
    if (*row.problem) {
      EXPECT_NE(problem.value_or("").find(row.problem), std::string::npos) << row.id << ": " << *problem;
    }
    WriteRules(row.rules);
    chart::DstAnswer answer = chart::DstLookup("TEST  0001.1", "01/07/1990", "12:00", false);
    EXPECT_EQ(answer.unreadable, row.lookupRefuses) << row.id << ": " << answer.message;
    if (row.lookupRefuses) {
      EXPECT_NE(answer.message.find(row.problem), std::string::npos) << row.id;
    }
  }
}

TEST_F(DstTest, NoRecordBeyond10000IsRead) {
  // Records 1 to 10000 are free and only record 10001 covers the date. The region line starts the
  // search at record 9999, so reading just two records too many would turn the expected 0 into 1.
  std::vector<DstRecord> records(10000, DstRecord{1, 0, 0, -1});
  records.push_back({1, 33000, 33100, 1});  // record 10001
  WriteRules(Records(records));
  chart::DstAnswer answer = chart::DstLookup("TEST  0001.9999", "01/07/1990", "12:00", false);
  EXPECT_EQ(answer.value, 0);
  EXPECT_TRUE(answer.message.starts_with("| No Daylight Saving")) << answer.message;
}

TEST_F(DstTest, ReadFlexibleDate) {
  struct Row {
    const char* id;
    const char* text;
    bool monthFirst;
    bool failed;
    bool noSeparator;
    double day, month, year;
  };
  // A slash is no separator, so F4 fails before any number is read. With one separator, as in F11,
  // the first number is the day, the last the year, and the month stays 0. Out-of-range numbers
  // are still returned beside the failure, as 32 in F7. A minus sign separates in F3 but makes the
  // year negative in F12, where a blank already stands before it; year 0 is refused.
  const Row rows[] = {
      {"F1", "12 5 1990", false, false, false, 12, 5, 1990},
      {"F2", "12.05.1990", false, false, false, 12, 5, 1990},
      {"F3", "12-05-1990", false, false, false, 12, 5, 1990},
      {"F4", "12/05/1990", false, true, true, 0, 0, 0},
      {"F5", "12 25 1990", true, false, false, 25, 12, 1990},
      {"F6", "  1 7 1990  ", false, false, false, 1, 7, 1990},
      {"F7", "32 1 1990", false, true, false, 32, 1, 1990},
      {"F8", "1 13 1990", false, true, false, 1, 13, 1990},
      {"F9", "1 1 0", false, true, false, 1, 1, 0},
      {"F10", "0 1 1990", false, true, false, 0, 1, 1990},
      {"F11", "1 1990", false, true, false, 1, 0, 1990},  // one separator: no month
      {"F12", "15 10 -44", false, false, false, 15, 10, -44},
  };
  for (const Row& row : rows) {
    chart::FlexibleDate date = chart::ReadFlexibleDate(row.text, row.monthFirst);
    EXPECT_EQ(date.failed, row.failed) << "row " << row.id << " \"" << row.text << "\"";
    EXPECT_EQ(date.noSeparator, row.noSeparator) << "row " << row.id;
    // The zeros in such a row are fillers, since a date without a separator has no parts to
    // compare.
    if (row.noSeparator) continue;
    EXPECT_EQ(date.day, row.day) << "row " << row.id;
    EXPECT_EQ(date.month, row.month) << "row " << row.id;
    EXPECT_EQ(date.year, row.year) << "row " << row.id;
  }
}

TEST_F(DstTest, ReadFlexibleTime) {
  struct Row {
    const char* id;
    const char* text;
    bool failed;
    double hour, minute;
  };
  // A missing minute counts as 0, as in T2. Hour 24 is still accepted and 25 is not, while minute
  // 60 is already too many. In T8 the leading minus belongs to the number, giving hour -1, which
  // fails.
  const Row rows[] = {
      {"T1", "2 30", false, 2, 30},  {"T2", "14", false, 14, 0},
      {"T3", "25 00", true, 25, 0},  {"T4", "24 00", false, 24, 0},
      {"T5", "14.30", false, 14, 30}, {"T6", "14-30", false, 14, 30},
      {"T7", "12 60", true, 12, 60}, {"T8", "-1 00", true, -1, 0},
      {"T9", " 7 05 ", false, 7, 5},
  };
  for (const Row& row : rows) {
    chart::FlexibleTime time = chart::ReadFlexibleTime(row.text);
    EXPECT_EQ(time.failed, row.failed) << "row " << row.id << " \"" << row.text << "\"";
    EXPECT_EQ(time.hour, row.hour) << "row " << row.id;
    EXPECT_EQ(time.minute, row.minute) << "row " << row.id;
  }
}

TEST_F(DstTest, UpdateChecks) {
  struct Row {
    const char* id;
    // The five texts stand in the order start date, start time, end date, end time, increment.
    chart::DstUpdateFields fields;
    chart::DstUpdateOutcome outcome;
    chart::DstUpdateField failing;
    int beeps;
    const char* text;
  };
  using chart::DstUpdateField;
  using chart::DstUpdateOutcome;
  // A single field is reported even when several fail: in U3 the start date and the end time are
  // both bad, and the later one is named. The beep in U5 comes from the date without a usable
  // separator; the impossible month in U2 gives none. An unusual increment such as 3 or 0.25 is
  // not an input error, so its failing field stays kNone and only a question is returned.
  const Row rows[] = {
      {"U1", {"25 3 1990", "1 00", "28 10 1990", "2 00", "1"}, DstUpdateOutcome::kWrite,
       DstUpdateField::kNone, 0, ""},
      {"U2", {"25 13 1990", "1 00", "28 10 1990", "2 00", "1"}, DstUpdateOutcome::kInputError,
       DstUpdateField::kStartDate, 0, " Date Input Error"},
      {"U3", {"25 13 1990", "1 00", "28 10 1990", "25 00", "1"}, DstUpdateOutcome::kInputError,
       DstUpdateField::kEndTime, 0, " Date Input Error"},  // the last failing field
      {"U4", {"28 10 1990", "2 00", "25 3 1990", "1 00", "1"}, DstUpdateOutcome::kInputError,
       DstUpdateField::kEndDate, 0, " Date Input Error"},  // end before start
      {"U5", {"25/3/1990", "1 00", "28 10 1990", "2 00", "1"}, DstUpdateOutcome::kInputError,
       DstUpdateField::kStartDate, 1, " Date Input Error"},
      {"U6", {"25 3 1990", "1 00", "28 10 1990", "2 00", "3"}, DstUpdateOutcome::kCheckIncrement,
       DstUpdateField::kNone, 0, "Are you Quite Sure of the 3 Increment"},
      {"U7", {"25 3 1990", "1 00", "28 10 1990", "2 00", "0.25"},
       DstUpdateOutcome::kCheckIncrement, DstUpdateField::kNone, 0,
       "Are you Quite Sure of the 0.25 Increment"},
      {"U8", {"25 3 1990", "1 00", "25 3 1990", "1 00", "2"}, DstUpdateOutcome::kWrite,
       DstUpdateField::kNone, 0, ""},  // start equal to end is not after it
  };
  for (const Row& row : rows) {
    chart::DstUpdateCheck check = chart::CheckDstUpdate(row.fields, false);
    EXPECT_EQ(check.outcome, row.outcome) << "row " << row.id;
    EXPECT_EQ(check.failing, row.failing) << "row " << row.id;
    EXPECT_EQ(check.separatorBeeps, row.beeps) << "row " << row.id;
    EXPECT_EQ(check.text, row.text) << "row " << row.id;
  }
  // The loop compares only outcome and messages; the first row is checked again for the numbers
  // that a write would use.
  chart::DstUpdateCheck good = chart::CheckDstUpdate(rows[0].fields, false);
  EXPECT_NEAR(good.start, chart::DstDay(25, 3, 1990, 1, 0), 1e-9);
  EXPECT_NEAR(good.end, chart::DstDay(28, 10, 1990, 2, 0), 1e-9);
  EXPECT_EQ(good.hours, 1);
  EXPECT_EQ(good.endYear, 1990);
}

TEST_F(DstTest, UpdateFillsTheFirstFreeRecordAndSurvivesARestart) {
  // Region 1 owns records 1 to 3, of which 2 and 3 are free, and record 4 belongs to region 2. The
  // new period must go into record 2 and leave record 3 free for the next update.
  WriteRules(Records({{1, 100, 200, 1}, {1, 0, 0, -1}, {1, 0, 0, -1}, {2, 300, 400, 1}}));
  chart::DstRegion region = *chart::ReadDstRegion("TEST  0001.1");
  double start = chart::DstDay(1, 6, 1990, 0, 0);
  double end = chart::DstDay(1, 8, 1990, 0, 0);
  chart::DstWriteResult result = chart::WriteDstPeriod(region, start, end, 1.5, 1990);
  EXPECT_EQ(result.status, chart::DstWriteStatus::kUpdated);
  EXPECT_EQ(result.message, "Database Updated for 1990");
  // A fresh lookup reads the file again, as the next run of the program does.
  EXPECT_EQ(RuleBytes(), Records({{1, 100, 200, 1}, {1, static_cast<float>(start),
                                  static_cast<float>(end), 1.5f}, {1, 0, 0, -1},
                                  {2, 300, 400, 1}}));
  EXPECT_EQ(chart::DstLookup("TEST  0001.1", "01/07/1990", "12:00", false).value, 1.5);
}

// A float holds these day counts to 1/256 day (5.6 minutes): the stored
// start is rounded up and the end down, so the minute before a 02:00 start
// and the minute after a 03:00 end stay outside the period.
TEST_F(DstTest, AStoredPeriodNeverReachesOutsideTheGivenOne) {
  // The start, 32955 days and 2 hours, falls between two storable steps: 2/24 day is 21.33/256,
  // rounded up to 22/256, which is 02:03:45. That is why the second row asks at 02:06 and not at
  // 02:01. The end at 03:00 is exactly 32/256 day and needs no rounding.
  struct Row { const char* id; const char* date; const char* time; double expected; } rows[] = {
      {"a minute before the start", "25/03/1990", "01:59", 0},
      {"a minute after the start", "25/03/1990", "02:06", 1},
      {"inside", "01/07/1990", "12:00", 1},
      {"a minute before the end", "28/10/1990", "02:54", 1},
      {"a minute after the end", "28/10/1990", "03:01", 0},
  };
  WriteRules(Records({{1, 0, 0, -1}, {2, 300, 400, 1}}));
  const double start = chart::DstDay(25, 3, 1990, 2, 0);
  const double end = chart::DstDay(28, 10, 1990, 3, 0);
  // The stored values and all lookups below depend on this write, so the test stops here if it
  // fails.
  ASSERT_EQ(chart::WriteDstPeriod(*chart::ReadDstRegion("TEST  0001.1"), start, end, 1, 1990).status,
            chart::DstWriteStatus::kUpdated);
  const std::string bytes = RuleBytes();
  float stored[4];
  // The free record 1 was filled, so the first 16 bytes are the new period: code, start, end,
  // hours. Copying them straight into floats presumes a little-endian host, as the file's byte
  // order is fixed.
  std::memcpy(stored, bytes.data(), sizeof stored);
  // The float is widened to double without loss, so these comparisons show the true direction of
  // the rounding.
  EXPECT_GE(stored[1], start);
  EXPECT_LE(stored[2], end);
  for (const Row& row : rows)
    EXPECT_EQ(chart::DstLookup("TEST  0001.1", row.date, row.time, false).value, row.expected) << row.id;
}

TEST_F(DstTest, FullBlockLeavesTheFileUnchanged) {
  struct Row {
    const char* id;
    std::vector<DstRecord> records;
    const char* line;
  };
  std::vector<DstRecord> atLimit(10000, DstRecord{1, 100, 200, 1});
  atLimit.push_back({1, 0, 0, -1});  // record 10001 is never written
  // W1 has a free record right behind the block, but it belongs to region 2 and must not be taken.
  // W2 ends with the file, which must not be lengthened to make room. In W3 the search runs from
  // record 9990 to 10000, all in use, and must stop before the free record 10001.
  const Row rows[] = {
      {"W1", {{1, 100, 200, 1}, {1, 300, 400, 2}, {2, 0, 0, -1}}, "TEST  0001.1"},
      {"W2", {{1, 100, 200, 1}, {1, 300, 400, 2}}, "TEST  0001.1"},
      {"W3", atLimit, "TEST  0001.9990"},
  };
  for (const Row& row : rows) {
    WriteRules(Records(row.records));
    // Read back before the call, so that the comparison afterwards catches a change to any byte,
    // not only to the block.
    std::string before = RuleBytes();
    chart::DstWriteResult result =
        chart::WriteDstPeriod(*chart::ReadDstRegion(row.line), 33000, 33100, 1, 1990);
    EXPECT_EQ(result.status, chart::DstWriteStatus::kFull) << "row " << row.id;
    EXPECT_EQ(result.message, "Database Full") << "row " << row.id;
    EXPECT_EQ(RuleBytes(), before) << "row " << row.id;
  }
}

TEST_F(DstTest, MissingRuleFileIsNotUpdated) {
  chart::DstWriteResult result =
      chart::WriteDstPeriod(*chart::ReadDstRegion("TEST  0001.1"), 33000, 33100, 1, 1990);
  EXPECT_EQ(result.status, chart::DstWriteStatus::kWriteFailed);
  // A failed update must not leave a new file behind, which later lookups would read as a database
  // instead of reporting it missing.
  EXPECT_FALSE(platform::FileExists(platform::ProgramPath("\\data\\dst")));
}

TEST_F(DstTest, FailedWriteIsReportedAndKeepsTheOldFile) {
  // The record is free, so the block has room and the injected fault is the only thing that can
  // stop the update.
  WriteRules(Records({{1, 0, 0, -1}}));
  std::string before = RuleBytes();
  // Set after WriteRules, which goes through the platform's file writing too and would fail under
  // a fault that matches every path. TearDown removes it again.
  platform::SetWriteFault(platform::FailWrites({.matches = [](const std::string&) { return true; }}));
  chart::DstWriteResult result =
      chart::WriteDstPeriod(*chart::ReadDstRegion("TEST  0001.1"), 33000, 33100, 1, 1990);
  EXPECT_EQ(result.status, chart::DstWriteStatus::kWriteFailed);
  EXPECT_FALSE(result.message.empty());
  // A failed write must lose nothing: the former rules have to remain readable in full.
  EXPECT_EQ(RuleBytes(), before);
}

// The generated database: within the record limit, every region's block
// starts with its own code, holds periods that end after they start and a
// free record for updates, and corrections from 0.25 to 2 hours.
TEST_F(DstTest, GeneratedDatabaseIsWellFormed) {
  UseStagedData();
  std::string file = platform::ReadFileBytes(platform::ProgramPath("\\data\\dst")).value_or("");
  // A missing file becomes an empty string and passes this check, as 0 is a multiple of the record
  // size; the minimum count below catches it.
  ASSERT_EQ(file.size() % chart::kDstRecordBytes, 0u);
  std::size_t count = file.size() / chart::kDstRecordBytes;
  ASSERT_GT(count, 1000u);
  ASSERT_LE(count, static_cast<std::size_t>(chart::kMaxDstRecords));
  std::vector<std::string> lines = chart::DstRegionLines();
  for (std::size_t i = 1; i < lines.size(); ++i) {
    chart::DstRegion region = *chart::ReadDstRegion(lines[i]);
    int free = 0;
    int periods = 0;
    // Record numbers start at 1 and byte offsets at 0, hence r - 1 in the slice: record 9168
    // begins at byte 9167 * 16 = 146672.
    for (std::size_t r = static_cast<std::size_t>(region.firstRecord); r <= count; ++r) {
      DstRecord record = chart::DecodeDstRecord(
          std::string_view(file).substr((r - 1) * chart::kDstRecordBytes, chart::kDstRecordBytes));
      // The code is truncated as in the lookup, so both agree on where a block ends. If already
      // the first record has another code, the loop ends at once and both counts stay 0, which the
      // checks after it report.
      if (std::trunc(record.regionCode) != region.code) break;
      // Free records are counted but skip the period checks, because their start and end carry no
      // period and may be equal.
      if (record.hours == -1) {
        ++free;
        continue;
      }
      ++periods;
      // Equality would be useless as well: both limits lie outside the period, so such a record
      // could never cover a moment.
      EXPECT_LT(record.start, record.end) << lines[i] << " record " << r;
      EXPECT_GE(record.hours, 0.25) << lines[i] << " record " << r;
      EXPECT_LE(record.hours, 2) << lines[i] << " record " << r;
    }
    EXPECT_GT(periods, 0) << lines[i];
    // A region without a free record would answer its first update with "Database Full".
    EXPECT_GT(free, 0) << lines[i];
  }
}

}  // namespace
