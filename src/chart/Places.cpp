// Places.cpp: the place list and the fields a chosen place fills.
#include "chart/Places.h"

#include <optional>

#include "model/TypedText.h"
#include "platform/Files.h"

namespace chart {

namespace {

// Turns a place file into list lines and a chosen line back into fields. PlaceListLines filters
// the fixed-length records by a short key, and TakePlace cuts the chosen line by counting from its
// end, so it relies on the width of the coordinate texts.
constexpr char kPlaceListTitle[] = "        Geographical Data  ";
constexpr char kNoPlaceFound[] = "    Sorry no Data found for ";
constexpr std::size_t kPlaceKeyLength = 3;
constexpr std::size_t kTakenTailLength = 15;  // "51.32N  000.07W"

}  // namespace

std::vector<std::string> PlaceListLines(std::string_view placeText) {
  std::string text = TrimBlanks(placeText);
  // "London" gives the key "LON", so each name beginning with those letters is listed.
  std::string key = ToCapitals(text.substr(0, kPlaceKeyLength));
  std::string path = PlaceFilePath(text);
  if (key.empty() || path.empty() || !platform::FileExists(path)) return {};
  std::optional<std::string> bytes = platform::ReadFileBytes(path);
  if (!bytes) return {};
  std::vector<std::string> lines = {kPlaceListTitle, ""};
  // An incomplete record at the end of the file is skipped.
  for (std::size_t at = 0; at + kPlaceRecordBytes <= bytes->size(); at += kPlaceRecordBytes) {
    PlaceRecord record = DecodePlaceRecord(std::string_view(*bytes).substr(at, kPlaceRecordBytes));
    if (ToCapitals(TrimBlanks(record.name)).starts_with(key)) lines.push_back(PlaceListLine(record));
  }
  // Two lines are the title and the blank, so no record matched.
  if (lines.size() == 2) lines.push_back(kNoPlaceFound + text);
  return lines;
}

PlaceFields TakePlace(std::string_view chosenLine) {
  std::string line = TrimBlanks(chosenLine);
  PlaceFields fields;
  if (line.empty()) return fields;
  // A line of 15 characters or fewer gives cut 0, which keeps the unsigned subtraction from
  // wrapping.
  std::size_t cut = line.size() > kTakenTailLength ? line.size() - kTakenTailLength : 0;
  std::string tail = line.substr(cut);
  fields.taken = true;
  fields.place = line.substr(0, cut);
  // From "51.32N  000.07W" the first 7 characters give "51.32N" and the last 8 "000.07W".
  fields.latitude = TrimBlanks(TextPiece(tail, 1, 7));
  fields.longitude = TrimBlanks(TextTail(tail, 8));
  return fields;
}

}  // namespace chart
