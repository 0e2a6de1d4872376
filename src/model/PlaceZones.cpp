// PlaceZones.cpp: the zone files beside the place files.
#include "model/PlaceZones.h"

#include <functional>
#include <optional>

#include "model/TypedText.h"
#include "platform/Files.h"

namespace chart {

namespace {

std::string FileBytes(const std::string& path) {
  // An empty path, a missing file and a failed read all give no bytes, so a lookup ends as not
  // found or with an empty zone.
  if (path.empty() || !platform::FileExists(path)) return "";
  return platform::ReadFileBytes(path).value_or("");
}

// The first record of the place file of `text` that `matches`, with its zone.
AtlasPlace FindPlace(std::string_view text, const std::function<bool(const PlaceRecord&)>& matches) {
  const std::string bytes = FileBytes(PlaceFilePath(text));
  // A partial record at the end is left out: 80 bytes give records at 0 and 37 only. index also
  // counts records that don't match, since it picks the zone file's line.
  for (std::size_t at = 0, index = 0; at + kPlaceRecordBytes <= bytes.size(); at += kPlaceRecordBytes, ++index) {
    PlaceRecord record = DecodePlaceRecord(std::string_view(bytes).substr(at, kPlaceRecordBytes));
    if (!matches(record)) continue;
    const std::string zones = FileBytes(PlaceZoneFilePath(text));
    return {true, record, RecordZone(zones, index, TrimBlanks(record.name))};
  }
  return {};
}

}  // namespace

std::string PlaceZoneFilePath(std::string_view placeText) {
  std::string path = PlaceFilePath(placeText);
  return path.empty() ? "" : path + ".tz";
}

std::string RecordZone(std::string_view zoneFile, std::size_t index, std::string_view name) {
  std::size_t at = 0;
  // Passes index + 1 line ends: the source line's and one for each earlier record.
  for (std::size_t line = 0; line < index + 1 && at != std::string_view::npos; ++line) {
    at = zoneFile.find('\n', at);
    if (at != std::string_view::npos) ++at;
  }
  if (at == std::string_view::npos || at >= zoneFile.size()) return "";
  // Without a closing line end find gives npos, and substr cuts the length at the end of the file.
  std::string_view line = zoneFile.substr(at, zoneFile.find('\n', at) - at);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // The length test comes first so that line[name.size()] exists and the zone isn't empty. For
  // LONDON ENG GB, 13 characters, the tab is at 13 and the zone starts at 14.
  if (line.size() <= name.size() + 1 || !line.starts_with(name) || line[name.size()] != '\t') return "";
  return std::string(line.substr(name.size() + 1));
}

AtlasPlace PlaceOfListLine(std::string_view chosenLine) {
  const std::string line = TrimBlanks(chosenLine);
  if (line.empty()) return {};
  // The trimmed list line starts with the record's name, so its first character also picks the
  // place file.
  return FindPlace(line, [&](const PlaceRecord& r) { return TrimBlanks(PlaceListLine(r)) == line; });
}

AtlasPlace PlaceNamed(std::string_view name) {
  const std::string key = ToCapitals(TrimBlanks(name));
  if (key.empty()) return {};
  return FindPlace(key, [&](const PlaceRecord& r) { return ToCapitals(TrimBlanks(r.name)) == key; });
}

}  // namespace chart
