// PlacesTest.cpp: place records, position texts, the place list on the
// generated place files, and the fields a chosen place fills.
//
// The real-data rows read the place files that the build generates into the
// staged program folder (KESTREL_STAGE_DIR) from the GeoNames cities data
// set; their expected coordinates are the GeoNames positions rounded to the
// minute (London 51.50853 N 0.12574 W; London, Ontario 42.98339 N 81.23304 W).
#include "chart/Places.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Files.h"

namespace {

namespace fs = std::filesystem;

class PlacesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedDirectory_ = platform::ProgramDirectory;
    platform::ProgramDirectory = KESTREL_STAGE_DIR;
  }
  void TearDown() override { platform::ProgramDirectory = savedDirectory_; }

  static bool Lists(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

 private:
  std::string savedDirectory_;
};

// Expected: the 37-byte layout (25-byte name, then A, B, C as little-endian
// IEEE 754 singles; 1.0 = 0x3F800000, -2.0 = 0xC0000000, 0.5 = 0x3F000000).
TEST_F(PlacesTest, RecordLayoutIsNameThenThreeSingles) {
  std::string bytes = chart::EncodePlaceRecord({"LONDON ENG GB", 1.0f, -2.0f, 0.5f});
  ASSERT_EQ(bytes.size(), chart::kPlaceRecordBytes);
  EXPECT_EQ(bytes.substr(0, 25), "LONDON ENG GB            ");
  EXPECT_EQ(bytes.substr(25), std::string("\x00\x00\x80\x3f\x00\x00\x00\xc0\x00\x00\x00\x3f", 12));
}

TEST_F(PlacesTest, RecordsRoundTrip) {
  struct Row {
    const char* id;
    chart::PlaceRecord input;
    const char* storedName;
  };
  const Row rows[] = {
      {"R1", {"LONDON ENG GB", 49.31f, 2.92f, 2.0f}, "LONDON ENG GB            "},
      {"R2", {"SANTA CRUZ DE LA SIERRA SCZ BO", -17.47f, -63.1f, 0.0f},
       "SANTA CRUZ DE LA SIERRA S"},
      {"R3", {"", 0.0f, 0.0f, 9.0f}, "                         "},
  };
  for (const Row& row : rows) {
    chart::PlaceRecord back = chart::DecodePlaceRecord(chart::EncodePlaceRecord(row.input));
    EXPECT_EQ(back.name, row.storedName) << "row " << row.id;
    EXPECT_EQ(back.a, row.input.a) << "row " << row.id;
    EXPECT_EQ(back.b, row.input.b) << "row " << row.id;
    EXPECT_EQ(back.c, row.input.c) << "row " << row.id;
  }
}

// Latitude = A + C, longitude = B - C; texts with "S" and "W" for 0 and below.
TEST_F(PlacesTest, PositionTexts) {
  struct Row {
    const char* id;
    chart::PlaceRecord record;
    const char* latitude;
    const char* longitude;
  };
  const Row rows[] = {
      {"T1", {"", 49.32f, 3.0f, 2.0f}, "51.32N", "001.00E"},
      {"T2", {"", -33.52f, 151.12f, 0.0f}, "33.52S", "151.12E"},
      {"T3", {"", 0.0f, 0.0f, 0.0f}, "00.00S", "000.00W"},
      {"T4", {"", -3.0f, 2.93f, 3.0f}, "00.00S", "000.07W"},
      // A float stored just below a whole minute still reads as that minute:
      // 48.32f + 3 is 51.3199996..., 12.29 - 12 is 0.2899999... in doubles.
      {"T5", {"", 48.32f, 0.0f, 3.0f}, "51.32N", "003.00W"},
      {"T6", {"", 12.29f, -179.59f, 0.0f}, "12.29N", "179.59W"},
      {"T7", {"", 52.0f, 10.0f, -0.01f}, "51.99N", "010.01E"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(chart::PlaceLatitudeText(chart::PlaceLatitude(row.record)), row.latitude)
        << "row " << row.id;
    EXPECT_EQ(chart::PlaceLongitudeText(chart::PlaceLongitude(row.record)), row.longitude)
        << "row " << row.id;
  }
}

TEST_F(PlacesTest, LonListsBothLondons) {
  std::vector<std::string> lines = chart::PlaceListLines("Lon");
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "        Geographical Data  ");
  EXPECT_EQ(lines[1], "");
  EXPECT_TRUE(Lists(lines, "  LONDON ENG GB  51.31N  000.08W"));
  EXPECT_TRUE(Lists(lines, "  LONDON ON CA  42.59N  081.14W"));
  for (std::size_t i = 2; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].substr(0, 5), "  LON") << "line " << i << ": " << lines[i];
  }
}

TEST_F(PlacesTest, KeyIsTheFirstThreeCharactersInAnyCase) {
  std::vector<std::string> lower = chart::PlaceListLines("  london  ");
  std::vector<std::string> upper = chart::PlaceListLines("LONGUEUIL");
  std::vector<std::string> two = chart::PlaceListLines("Lo");
  EXPECT_EQ(lower, upper) << "both search the key LON";
  EXPECT_GT(two.size(), lower.size()) << "a two-character text searches LO";
  EXPECT_TRUE(Lists(two, "  LONDON ENG GB  51.31N  000.08W"));
}

TEST_F(PlacesTest, EmptyListsAndTheNoDataLine) {
  struct Row {
    const char* id;
    const char* placeText;
    std::vector<std::string> expected;
  };
  const Row rows[] = {
      {"E1", "", {}},
      {"E2", "   ", {}},
      {"E3", "#LON", {}},  // no place file for "#"
      {"E4", "..", {}},    // never the folder itself
      {"E5", "Qqqzz",
       {"        Geographical Data  ", "", "    Sorry no Data found for Qqqzz"}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(chart::PlaceListLines(row.placeText), row.expected) << "row " << row.id;
  }
}

TEST_F(PlacesTest, MissingPlaceFileGivesAnEmptyList) {
  fs::path empty = fs::temp_directory_path() / "kestrel-places-test";
  fs::create_directories(empty / "wldf");
  platform::ProgramDirectory = empty.string();
  EXPECT_TRUE(chart::PlaceListLines("London").empty());
  fs::remove_all(empty);
}

// Taking a line: the place gets all but its last 15 characters, the
// latitude the first 7 of them and the longitude the last 8, both trimmed.
TEST_F(PlacesTest, TakePlaceSplitsTheChosenLine) {
  struct Row {
    const char* id;
    const char* line;
    bool taken;
    const char* place;
    const char* latitude;
    const char* longitude;
  };
  const Row rows[] = {
      {"K1", "  LONDON ENG GB  51.31N  000.08W", true, "LONDON ENG GB  ", "51.31N", "000.08W"},
      {"K2", "  SYDNEY NSW AU  33.52S  151.13E  ", true, "SYDNEY NSW AU  ", "33.52S", "151.13E"},
      {"K3", "   ", false, "", "", ""},
      {"K4", "51.31N  000.08W", true, "", "51.31N", "000.08W"},
  };
  for (const Row& row : rows) {
    chart::PlaceFields fields = chart::TakePlace(row.line);
    EXPECT_EQ(fields.taken, row.taken) << "row " << row.id;
    EXPECT_EQ(fields.place, row.place) << "row " << row.id;
    EXPECT_EQ(fields.latitude, row.latitude) << "row " << row.id;
    EXPECT_EQ(fields.longitude, row.longitude) << "row " << row.id;
  }
}

// Every generated record: a printable ASCII name that starts with its file's
// initial and ends in a country code, and a position on the globe whose
// minutes are below 60.
TEST_F(PlacesTest, GeneratedPlaceFilesAreWellFormed) {
  fs::path folder = fs::path(KESTREL_STAGE_DIR) / "wldf";
  std::size_t records = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::string initial = entry.path().filename().string();
    if (entry.path().extension() == ".tz") continue;  // the zone files (model/PlaceZones.h)
    std::string bytes = platform::ReadFileBytes(entry.path().string()).value_or("");
    ASSERT_EQ(initial.size(), 1u) << initial;
    ASSERT_EQ(bytes.size() % chart::kPlaceRecordBytes, 0u) << initial;
    for (std::size_t at = 0; at < bytes.size(); at += chart::kPlaceRecordBytes, ++records) {
      chart::PlaceRecord record =
          chart::DecodePlaceRecord(std::string_view(bytes).substr(at, chart::kPlaceRecordBytes));
      std::string name = record.name;
      ASSERT_EQ(name.substr(0, 1), initial) << name;
      ASSERT_TRUE(std::all_of(name.begin(), name.end(), [](char c) { return c >= ' ' && c <= '~'; }))
          << name;
      std::string trimmed = name.substr(0, name.find_last_not_of(' ') + 1);
      ASSERT_GE(trimmed.size(), 4u) << name;
      ASSERT_EQ(trimmed[trimmed.size() - 3], ' ') << name;
      std::string latitude = chart::PlaceLatitudeText(chart::PlaceLatitude(record));
      std::string longitude = chart::PlaceLongitudeText(chart::PlaceLongitude(record));
      ASSERT_EQ(latitude.size(), 6u) << name << " " << latitude;
      ASSERT_EQ(longitude.size(), 7u) << name << " " << longitude;
      ASSERT_LT(std::stoi(latitude.substr(3, 2)), 60) << name << " " << latitude;
      ASSERT_LT(std::stoi(longitude.substr(4, 2)), 60) << name << " " << longitude;
      ASSERT_LE(std::fabs(chart::PlaceLatitude(record)), 90.0) << name;
      ASSERT_LE(std::fabs(chart::PlaceLongitude(record)), 180.0) << name;
    }
  }
  EXPECT_GT(records, 150000u) << "the GeoNames data set holds about 170,000 places";
}

}  // namespace
