// TimeZones.cpp: zone table lookup, the time-zone list and the zone texts.
#include "model/TimeZones.h"

#include <optional>

#include "model/ChartRecord.h"
#include "model/TypedText.h"
#include "platform/Files.h"

namespace chart {

namespace {

constexpr char kTimeZoneFile[] = "\\data\\timezone.txt";
constexpr char kZoneListTitle[] = "        Time Zones by Country  ";
constexpr char kNoZoneFound[] = "    Sorry no Data found for ";
// Countries that share their first three letters are listed together: "Austria" and "Australia"
// both give the key "AUS".
constexpr std::size_t kCountryKeyLength = 3;
// The earth turns 360 degrees in 24 hours, 15 degrees an hour, so 75 degrees are 5 hours.
constexpr double kDegreesPerZoneHour = 15;
constexpr double kNoZoneOffset = 360;  // a band offset that stands for 0

struct LongitudeReading {
  double degrees = 0;
  double minutes = 0;
  double side = 0;
};

// Reads fixed columns: "082 30W" gives degrees 82, minutes 30 and side -1. The character in column
// 4 is not looked at. Short text does no harm before the length test below, because TextPiece and
// TextTail cut at the text's ends.
std::optional<LongitudeReading> ReadLongitude(std::string_view text) {
  std::string letter = ToCapitals(TextTail(text, 1));
  LongitudeReading reading;
  reading.degrees = ReadTypedNumber(TextPiece(text, 1, 3));
  reading.minutes = ReadTypedNumber(TextPiece(text, 5, 2));
  // Side 0 marks a letter that is neither E nor W and makes the test below refuse the text.
  reading.side = letter == "E" ? 1 : letter == "W" ? -1 : 0;
  bool refused = reading.side == 0 || reading.degrees < 0 || reading.degrees > 180 ||
                 reading.minutes < 0 || reading.minutes >= 60 || text.size() != 7;
  if (refused) return std::nullopt;
  return reading;
}

}  // namespace

void LookupZone(const ZoneRows& table, ZoneList list, double x, ZoneLookupResult& result) {
  int first = list == ZoneList::kWest ? model::kWestZoneFirst : model::kEastZoneFirst;
  int last = list == ZoneList::kWest ? model::kWestZoneLast : model::kEastZoneLast;
  // The loop runs to the end of the list without stopping at a match, so where two bands share a
  // bound, an x on that bound takes the later row.
  for (int row = first; row <= last; ++row) {
    const model::ZoneRow& zone = table[static_cast<std::size_t>(row)];
    // Compares x with hours, while the band test compares it with the bounds. ZoneByLongitude
    // passes degrees and uses only the band offset.
    if (zone.offsetHours == x) result.exactName = zone.name;
    if (zone.lowerBound <= x && x <= zone.upperBound) {
      result.bandOffset = zone.offsetHours;
      result.bandName = zone.name;
    }
  }
}

std::string CountryKeyText(std::string_view answer) {
  std::string country = ToCapitals(TrimBlanks(answer));
  // Replaces the whole answer, so "u.s.a." is searched with the key "USA" and not "U.S".
  return country.find("U.S.A") != std::string::npos ? "USA" : country;
}

std::vector<std::string> ZoneListLines(std::string_view countryText) {
  std::string timeZoneFilePath = platform::ProgramPath(kTimeZoneFile);
  // Tells a missing file, which gives no lines at all, from a file without a match, which still
  // gives the title and a message.
  if (!platform::FileExists(timeZoneFilePath)) return {};
  std::string key = ToCapitals(countryText.substr(0, kCountryKeyLength));
  std::vector<std::string> lines = {kZoneListTitle, ""};
  for (const std::string& entry : ReadListLines(timeZoneFilePath)) {
    std::string line = TrimBlanks(entry);
    // An empty country text gives an empty key, which every line starts with, so the whole file is
    // listed.
    if (ToCapitals(line).starts_with(key)) lines.push_back("  " + line);
  }
  // Two lines are just the title and the blank line, so nothing matched.
  if (lines.size() == 2) lines.push_back(kNoZoneFound + std::string(countryText));
  return lines;
}

std::string ZoneTextFromChoice(std::string_view chosenLine) {
  std::string line = ToCapitals(TrimBlanks(chosenLine));
  if (line.empty()) line = "  00";
  std::string letter = line.find("WEST") != std::string::npos ? "W" : "E";
  return TrimBlanks(TextTail(line, 3) + letter);
}

ZoneByLongitudeResult ZoneByLongitude(std::string_view longitudeText, bool solar,
                                      const ZoneRows& table) {
  std::optional<LongitudeReading> reading = ReadLongitude(longitudeText);
  if (!reading) return {};
  // Stored only after the text was accepted, so a refused longitude leaves the chart and
  // SolarTimeFlag as they were.
  Current.BirthFields[kLonDegrees] = reading->degrees;
  Current.BirthFields[kLonMinutes] = reading->minutes;
  Current.BirthFields[kLonSide] = reading->side;
  double longitude = reading->degrees + reading->minutes / 60;
  std::string letter = reading->side < 0 ? "W" : "E";
  SolarTimeFlag = solar;
  // For "082 30W" the longitude is 82.5, and 82.5 / 15 gives "5.5W".
  if (solar) return {true, NumberText(longitude / kDegreesPerZoneHour) + letter};
  // A fresh result starts with offset 0, which therefore stands when no band holds the longitude.
  ZoneLookupResult found;
  LookupZone(table, reading->side < 0 ? ZoneList::kWest : ZoneList::kEast, longitude, found);
  double zone = found.bandOffset == kNoZoneOffset ? 0 : found.bandOffset;
  return {true, NumberText(zone) + letter};
}

}  // namespace chart
