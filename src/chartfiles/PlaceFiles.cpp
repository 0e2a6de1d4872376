// PlaceFiles.cpp: AddPlace, the place of a saved chart into the place files.
#include "chartfiles/PlaceFiles.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <random>

#include "model/ChartRecord.h"
#include "chart/Places.h"
#include "model/TypedText.h"
#include "chartfiles/CategoryFiles.h"
#include "platform/Files.h"

namespace chartfiles {

namespace {

// C of a new record is drawn from 0..kMaxOffset; any small range serves,
// since each record carries its own C.
constexpr int kMaxOffset = 9;

bool NameHolds(const std::string& bytes, const std::string& key) {
  for (std::size_t at = 0; at + chart::kPlaceRecordBytes <= bytes.size(); at += chart::kPlaceRecordBytes) {
    chart::PlaceRecord record =
        chart::DecodePlaceRecord(std::string_view(bytes).substr(at, chart::kPlaceRecordBytes));
    if (chart::ToCapitals(record.name).find(key) != std::string::npos) return true;
  }
  return false;
}

// Degrees + minutes / 100 from whole degrees and minutes, keeping the last
// degreeDigits digits of the degrees and two of the minutes.
double DegreesMinutes(double degrees, double minutes, int degreeDigits) {
  long degreeLimit = degreeDigits == 2 ? 100 : 1000;
  long whole = static_cast<long>(std::trunc(std::fabs(degrees))) % degreeLimit;
  long part = static_cast<long>(std::trunc(std::fabs(minutes))) % 100;
  return static_cast<double>(whole) + static_cast<double>(part) / 100.0;
}

int DrawOffset() {
  static std::mt19937 draw{std::random_device{}()};
  return std::uniform_int_distribution<int>(0, kMaxOffset)(draw);
}

// The record of the Current chart's position under the given name.
chart::PlaceRecord NewRecord(const std::string& place) {
  const chart::BirthTable& birth = chart::Current.BirthFields;
  double latitude = DegreesMinutes(birth[chart::kLatDegrees], birth[chart::kLatMinutes], 2);
  if (birth[chart::kLatHemisphere] != 1) latitude = -latitude;
  double longitude = DegreesMinutes(birth[chart::kLonDegrees], birth[chart::kLonMinutes], 3);
  if (chart::Current.UtFields[chart::kLonSide] == -1) longitude = -longitude;
  int offset = DrawOffset();
  chart::PlaceRecord record;
  record.name = chart::ToCapitals(chart::TrimBlanks(place));
  record.a = static_cast<float>(latitude - offset);
  record.b = static_cast<float>(longitude + offset);
  record.c = static_cast<float>(offset);
  return record;
}

}  // namespace

std::string PlaceKey(const std::string& place) {
  std::string key = chart::ToCapitals(chart::TrimBlanks(place));
  key = key.substr(0, key.find(".."));
  return chart::TrimBlanks(key.substr(0, chart::kPlaceNameBytes));
}

bool AddPlace(const std::string& place) {
  std::string key = PlaceKey(place);
  std::string path = key.empty() ? "" : chart::PlaceFilePath(key);
  if (path.empty()) return false;
  // Held from the reading to the renaming: no record another program adds
  // meanwhile is lost.
  platform::MakeDirectories(std::filesystem::path(path).parent_path().string());
  platform::FolderLock lock(path);
  std::optional<std::string> bytes = std::string();
  if (platform::FileExists(path)) bytes = platform::ReadFileBytes(path);
  if (!bytes) {
    // Writing now would replace the records that could not be read.
    TellWriteFailed("Save File :", "The place file " + path, "it cannot be read");
    return false;
  }
  if (NameHolds(*bytes, key)) return false;
  // The new record goes after the last whole one, as record numbers count.
  bytes->resize(bytes->size() - bytes->size() % chart::kPlaceRecordBytes);
  *bytes += chart::EncodePlaceRecord(NewRecord(place));
  return WriteWholeFile(path, *bytes, "Save File :", "The place file");
}

}  // namespace chartfiles
