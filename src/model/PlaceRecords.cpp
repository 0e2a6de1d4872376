// PlaceRecords.cpp: place records, their files and their text forms.
#include "model/PlaceRecords.h"

#include <cmath>
#include <cstdio>

#include "model/TypedText.h"
#include "platform/Files.h"

namespace chart {

namespace {

bool IsLetterOrDigit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Whole degrees and hundredths of a position's size, as "DD.HH" with the
// given number of degree digits. A damaged record (not a number, or beyond
// any position) reads as 0 rather than overflowing the conversion.
std::string DegreesHundredthsText(double value, int degreeDigits) {
  const double kMarginHundredths = 0.01;
  double size = std::fabs(value);
  if (!(size < 1000)) size = 0;
  long hundredths = static_cast<long>(std::floor(size * 100 + kMarginHundredths));
  char text[32];
  std::snprintf(text, sizeof text, "%0*ld.%02ld", degreeDigits, hundredths / 100,
                hundredths % 100);
  return text;
}

}  // namespace

double PlaceLatitude(const PlaceRecord& record) {
  return static_cast<double>(record.a) + static_cast<double>(record.c);
}

double PlaceLongitude(const PlaceRecord& record) {
  return static_cast<double>(record.b) - static_cast<double>(record.c);
}

PlaceRecord DecodePlaceRecord(std::string_view bytes) {
  PlaceRecord record;
  record.name = std::string(bytes.substr(0, kPlaceNameBytes));
  record.a = ReadSingleLE(bytes, 25);
  record.b = ReadSingleLE(bytes, 29);
  record.c = ReadSingleLE(bytes, 33);
  return record;
}

std::string EncodePlaceRecord(const PlaceRecord& record) {
  std::string bytes = record.name.substr(0, kPlaceNameBytes);
  bytes.resize(kPlaceNameBytes, ' ');
  AppendSingleLE(bytes, record.a);
  AppendSingleLE(bytes, record.b);
  AppendSingleLE(bytes, record.c);
  return bytes;
}

std::string PlaceFilePath(std::string_view placeText) {
  std::string text = TrimBlanks(placeText);
  if (text.empty() || !IsLetterOrDigit(text[0])) return "";
  return platform::ProgramPath(std::string("\\wldf\\") + text[0]);
}

std::string PlaceLatitudeText(double latitude) {
  return DegreesHundredthsText(latitude, 2) + (latitude > 0 ? "N" : "S");
}

std::string PlaceLongitudeText(double longitude) {
  return DegreesHundredthsText(longitude, 3) + (longitude > 0 ? "E" : "W");
}

std::string PlaceListLine(const PlaceRecord& record) {
  return "  " + TrimBlanks(record.name) + "  " + PlaceLatitudeText(PlaceLatitude(record)) +
         "  " + PlaceLongitudeText(PlaceLongitude(record));
}

}  // namespace chart
