// TimeZonesTest.cpp: the zone table lookup, the zone texts of the time-zone
// help, and the generated time-zone file.
//
// The zone table here is a test table (the real one comes with the program
// data file); the real-data rows read the "\data\timezone.txt" that the build
// generates from the IANA time-zone data, whose standard offsets are the
// expected values (America/New_York -5, Europe/London 0, Asia/Kolkata +5:30,
// Australia/Sydney +10, America/St_Johns -3:30, Asia/Tokyo +9).
#include "model/TimeZones.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ChartRecord.h"
#include "model/ProgramState.h"
#include "model/TypedText.h"
#include "platform/Files.h"

namespace {

chart::ZoneRows TestZoneTable() {
  chart::ZoneRows table{};
  // West list (rows 1..14): size of the longitude, offset in hours.
  table[1] = {0, 7.5, 0, "GMT"};
  table[2] = {7.5, 22.5, 1, "WAT"};
  table[3] = {67.5, 82.5, 5, "EST"};
  table[4] = {75, 80, 5.5, "LATER"};  // overlaps row 3: the later row wins
  table[5] = {112.5, 127.5, 8, "PST"};
  table[6] = {170, 180, 360, "DATELINE"};  // 360 stands for 0
  // Row 15 belongs to neither list.
  table[15] = {0, 180, 99, "NEVER"};
  // East list (rows 16..33).
  table[16] = {0, 7.5, 0, "GMT"};
  table[17] = {7.5, 22.5, 1, "CET"};
  table[18] = {142.5, 157.5, 10, "AEST"};
  table[33] = {172.5, 180, 12, "NZST"};
  return table;
}

class TimeZonesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model::ResetProgramState();
    chart::SolarTimeFlag = false;
    savedDirectory_ = platform::ProgramDirectory;
    platform::ProgramDirectory = KESTREL_STAGE_DIR;
  }
  void TearDown() override { platform::ProgramDirectory = savedDirectory_; }
  std::string TimeZoneFile() const { return platform::ProgramPath("\\data\\timezone.txt"); }

 private:
  std::string savedDirectory_;
};

TEST_F(TimeZonesTest, LookupZoneTakesTheLastMatchingRows) {
  struct Row {
    const char* id;
    chart::ZoneList list;
    double x;
    double bandOffset;
    const char* bandName;
    const char* exactName;
  };
  const chart::ZoneRows table = TestZoneTable();
  using chart::ZoneList;
  const Row rows[] = {
      {"L1", ZoneList::kWest, 3, 0, "GMT", "(unset)"},
      {"L2", ZoneList::kWest, 70, 5, "EST", "(unset)"},
      {"L3", ZoneList::kWest, 77, 5.5, "LATER", "(unset)"},  // two bands: the later
      {"L4", ZoneList::kWest, 7.5, 1, "WAT", "(unset)"},     // both bounds count
      {"L5", ZoneList::kWest, 5, 0, "GMT", "EST"},           // offset 5 is EST's
      {"L6", ZoneList::kEast, 150, 10, "AEST", "(unset)"},
      {"L7", ZoneList::kEast, 1, 0, "GMT", "CET"},
      {"L8", ZoneList::kEast, 99, -7, "(unset)", "(unset)"},  // row 15 is never searched
      {"L9", ZoneList::kEast, 180, 12, "NZST", "(unset)"},
  };
  for (const Row& row : rows) {
    chart::ZoneLookupResult result{-7, "(unset)", "(unset)"};
    chart::LookupZone(table, row.list, row.x, result);
    EXPECT_EQ(result.bandOffset, row.bandOffset) << "row " << row.id << " x " << row.x;
    EXPECT_EQ(result.bandName, row.bandName) << "row " << row.id << " x " << row.x;
    EXPECT_EQ(result.exactName, row.exactName) << "row " << row.id << " x " << row.x;
  }
}

TEST_F(TimeZonesTest, CountryKeyText) {
  struct Row {
    const char* id;
    const char* answer;
    const char* expected;
  };
  const Row rows[] = {
      {"C1", " u.s.a. ", "USA"}, {"C2", "The U.S.A", "USA"},
      {"C3", "france", "FRANCE"}, {"C4", "  ", ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(chart::CountryKeyText(row.answer), row.expected) << "row " << row.id;
  }
}

TEST_F(TimeZonesTest, ZoneTextFromChoice) {
  struct Row {
    const char* id;
    const char* line;
    const char* expected;
  };
  const Row rows[] = {
      {"Z1", "  USA EASTERN                         WEST   05", "05W"},
      {"Z2", "  UNITED KINGDOM                      EAST   00", "00E"},
      {"Z3", "  INDIA                               EAST  5.5", "5.5E"},
      {"Z4", "", "00E"},  // nothing chosen
      {"Z5", "  Canada west  3.5", "3.5W"},  // WEST in any case
      {"Z6", "  JAPAN  9", "9E"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(chart::ZoneTextFromChoice(row.line), row.expected) << "row " << row.id;
  }
}

TEST_F(TimeZonesTest, ZoneByLongitudeAndBySolarTime) {
  struct Row {
    const char* id;
    const char* longitude;
    bool solar;
    const char* zoneText;
    double degrees, minutes, side;
  };
  const chart::ZoneRows table = TestZoneTable();
  const Row rows[] = {
      {"S1", "007 30E", true, "0.5E", 7, 30, 1},
      {"S2", "075 00w", true, "5W", 75, 0, -1},
      {"S3", "070 00W", false, "5W", 70, 0, -1},
      {"S4", "077 00W", false, "5.5W", 77, 0, -1},  // the later band
      {"S5", "151 12E", false, "10E", 151, 12, 1},
      {"S6", "175 00W", false, "0W", 175, 0, -1},   // offset 360 counts as 0
      {"S7", "100 00W", false, "0W", 100, 0, -1},   // no band: 0
      {"S8", "180 30E", false, "0E", 180, 30, 1},   // degrees up to 180 pass
  };
  for (const Row& row : rows) {
    chart::ZoneByLongitudeResult result = chart::ZoneByLongitude(row.longitude, row.solar, table);
    EXPECT_TRUE(result.ok) << "row " << row.id;
    EXPECT_EQ(result.zoneText, row.zoneText) << "row " << row.id << " " << row.longitude;
    EXPECT_EQ(chart::SolarTimeFlag, row.solar) << "row " << row.id;
    EXPECT_EQ(chart::Current.BirthFields[chart::kLonDegrees], row.degrees) << "row " << row.id;
    EXPECT_EQ(chart::Current.BirthFields[chart::kLonMinutes], row.minutes) << "row " << row.id;
    EXPECT_EQ(chart::Current.BirthFields[chart::kLonSide], row.side) << "row " << row.id;
  }
}

TEST_F(TimeZonesTest, RefusedLongitudesChangeNothing) {
  const char* refused[] = {"07 30E", "007 30", "007 30X", "181 00E", "007 60E",
                           "-07 30E", "007 30E ", ""};
  const chart::ZoneRows table = TestZoneTable();
  for (const char* text : refused) {
    model::ResetProgramState();
    chart::Current.BirthFields[chart::kLonDegrees] = 42;
    chart::SolarTimeFlag = true;
    chart::ZoneByLongitudeResult result = chart::ZoneByLongitude(text, false, table);
    EXPECT_FALSE(result.ok) << "input \"" << text << "\"";
    EXPECT_EQ(chart::Current.BirthFields[chart::kLonDegrees], 42) << "input \"" << text << "\"";
    EXPECT_TRUE(chart::SolarTimeFlag) << "input \"" << text << "\"";
  }
}

TEST_F(TimeZonesTest, CountryListFromTheGeneratedFile) {
  std::vector<std::string> usa = chart::ZoneListLines(chart::CountryKeyText("u.s.a."));
  ASSERT_GE(usa.size(), 8u);
  EXPECT_EQ(usa[1], "");
  for (std::size_t i = 2; i < usa.size(); ++i) {
    EXPECT_EQ(usa[i].substr(0, 5), "  USA") << usa[i];
  }
  std::vector<std::string> none = chart::ZoneListLines("XYZZY");
  EXPECT_EQ(none.size(), 3u);
  EXPECT_EQ(none.back(), "    Sorry no Data found for XYZZY");
  platform::ProgramDirectory = std::string(KESTREL_STAGE_DIR) + "/no-such-folder";
  EXPECT_TRUE(chart::ZoneListLines("USA").empty());
}

// The zone text each region's line gives, through the same steps as a
// choice from the list.
TEST_F(TimeZonesTest, GeneratedZonesGiveTheStandardOffsets) {
  struct Row {
    const char* id;
    const char* region;
    const char* zoneText;
  };
  const Row rows[] = {
      {"G1", "USA EASTERN", "05W"},   {"G2", "USA PACIFIC", "08W"},
      {"G3", "UNITED KINGDOM", "00E"}, {"G4", "INDIA", "5.5E"},
      {"G5", "AUSTRALIA NSW", "10E"},  {"G6", "CANADA NEWFOUNDLAND", "3.5W"},
      {"G7", "JAPAN", "09E"},          {"G8", "AUSTRALIA WA", "08E"},
  };
  for (const Row& row : rows) {
    std::string wanted = std::string("  ") + row.region + "  ";
    std::string found;
    for (const std::string& line : chart::ZoneListLines(row.region)) {
      if (line.starts_with(wanted)) found = line;
    }
    ASSERT_FALSE(found.empty()) << "row " << row.id << ": no line for " << row.region;
    EXPECT_EQ(chart::ZoneTextFromChoice(found), row.zoneText) << "row " << row.id << ": " << found;
  }
}

// Every line of the generated file gives a zone the Data Entry dialog
// accepts (a number from -12 to 12 and a side), and no east zone carries the
// word WEST, which would turn its side.
TEST_F(TimeZonesTest, GeneratedFileIsWellFormed) {
  std::vector<std::string> lines = chart::ReadListLines(TimeZoneFile());
  ASSERT_GT(lines.size(), 200u);
  for (const std::string& line : lines) {
    std::string zone = chart::ZoneTextFromChoice(line);
    double hours = chart::ReadTypedNumber(zone);
    EXPECT_GE(hours, 0) << line;
    EXPECT_LE(hours, 12) << line;
    bool east = line.find(" EAST ") != std::string::npos;
    EXPECT_EQ(east, zone.back() == 'E') << "an east zone whose name holds WEST: " << line;
  }
}

}  // namespace
