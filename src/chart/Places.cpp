// Places.cpp: place records, the place list and the fields a place fills.
#include "chart/Places.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "model/TypedText.h"
#include "platform/Files.h"

namespace chart {

namespace {

// Reads fixed-size place records from the file picked by the first character of the typed place,
// lists the matching ones as text, and cuts a chosen line back into name, latitude and longitude.
// That line is the only link between PlaceListLines and TakePlace, since the record itself is not
// kept: the widths PlaceListLine writes and the cuts TakePlace makes must stay in step. Decoding
// and encoding share one byte layout.
constexpr char kPlaceListTitle[] = "        Geographical Data  ";
constexpr char kNoPlaceFound[] = "    Sorry no Data found for ";
constexpr std::size_t kPlaceKeyLength = 3;
constexpr std::size_t kTakenTailLength = 15;  // "51.32N  000.07W"

bool IsLetterOrDigit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Whole degrees and hundredths of a position's size, as "DD.HH" with the
// given number of degree digits. A damaged record (not a number, or beyond
// any position) reads as 0 rather than overflowing the conversion.
std::string DegreesHundredthsText(double value, int degreeDigits) {
  const double kMarginHundredths = 0.01;
  double size = std::fabs(value);
  // The negated test also catches NaN, for which every comparison is false; size >= 1000 would let
  // it through to the cast.
  if (!(size < 1000)) size = 0;
  // For 51.3199995 the product is 5131.99995; the margin lifts it to 5132.00995, the floor is
  // 5132, and the division prints 51 and 32.
  long hundredths = static_cast<long>(std::floor(size * 100 + kMarginHundredths));
  char text[32];
  std::snprintf(text, sizeof text, "%0*ld.%02ld", degreeDigits, hundredths / 100,
                hundredths % 100);
  return text;
}

std::string PlaceListLine(const PlaceRecord& record) {
  return "  " + TrimBlanks(record.name) + "  " + PlaceLatitudeText(PlaceLatitude(record)) +
         "  " + PlaceLongitudeText(PlaceLongitude(record));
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
  // The numbers follow the 25-byte name at four bytes apiece, at 25, 29 and 33, and end at byte
  // 37.
  record.a = ReadSingleLE(bytes, 25);
  record.b = ReadSingleLE(bytes, 29);
  record.c = ReadSingleLE(bytes, 33);
  return record;
}

std::string EncodePlaceRecord(const PlaceRecord& record) {
  // The cut and the padding together fix the name's width, so the numbers land at the offsets
  // DecodePlaceRecord reads.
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

std::vector<std::string> PlaceListLines(std::string_view placeText) {
  std::string text = TrimBlanks(placeText);
  std::string key = ToCapitals(text.substr(0, kPlaceKeyLength));
  std::string path = PlaceFilePath(text);
  if (key.empty() || path.empty() || !platform::FileExists(path)) return {};
  std::optional<std::string> bytes = platform::ReadFileBytes(path);
  if (!bytes) return {};
  std::vector<std::string> lines = {kPlaceListTitle, ""};
  // An incomplete record at the end is skipped: 80 bytes give records at 0 and 37, and the last 6
  // bytes are left unread.
  for (std::size_t at = 0; at + kPlaceRecordBytes <= bytes->size(); at += kPlaceRecordBytes) {
    PlaceRecord record = DecodePlaceRecord(std::string_view(*bytes).substr(at, kPlaceRecordBytes));
    if (ToCapitals(TrimBlanks(record.name)).starts_with(key)) lines.push_back(PlaceListLine(record));
  }
  // Two lines are just the title and the blank, so no record matched.
  if (lines.size() == 2) lines.push_back(kNoPlaceFound + text);
  return lines;
}

PlaceFields TakePlace(std::string_view chosenLine) {
  std::string line = TrimBlanks(chosenLine);
  PlaceFields fields;
  if (line.empty()) return fields;
  // For "London  51.32N  000.07W" the tail is 6 + 2 + 7 = 15 characters, and the place keeps the
  // two blanks before it. A line of 15 characters or fewer is all tail and gives an empty place.
  std::size_t cut = line.size() > kTakenTailLength ? line.size() - kTakenTailLength : 0;
  std::string tail = line.substr(cut);
  fields.taken = true;
  fields.place = line.substr(0, cut);
  fields.latitude = TrimBlanks(TextPiece(tail, 1, 7));
  fields.longitude = TrimBlanks(TextTail(tail, 8));
  return fields;
}

}  // namespace chart
