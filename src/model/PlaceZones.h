// PlaceZones.h: the IANA time zone of an atlas place.
//
// Exports PlaceZoneFilePath, RecordZone, and the two ways a place is found
// with its zone: by the line the place list showed for it (PlaceOfListLine,
// the Data Entry dialog) and by its name (PlaceNamed, `orrery chart --place`
// and `orrery tz`).
//
// Zone files: beside each place file "\wldf\<initial>" its zone file
// "\wldf\<initial>.tz", text lines ending in CR LF: a first line naming its
// source ("# geo-tz 8.1.9"), then one line per record in record order, the
// record's trimmed name, a tab and the zone ("LONDON ENG GB\tEurope/London").
// A record has a zone only when its line carries its own name, so records a
// user added to a place file, and place files without a zone file, have
// none; the place files themselves are never changed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/PlaceRecords.h"

namespace chart {

// The zone file beside the place file of a place text; "" when the text
// names no place file (PlaceFilePath).
std::string PlaceZoneFilePath(std::string_view placeText);

// The zone of record `index` (from 0) of a place file, named `name`, in the
// bytes of its zone file; "" when the zone file has no line for it or the
// line is another record's.
std::string RecordZone(std::string_view zoneFile, std::size_t index, std::string_view name);

struct AtlasPlace {
  bool found = false;
  PlaceRecord record;
  std::string zone;  // "" when the record has none
};

// The first record of its place file whose list line (PlaceListLine) is the
// chosen line, both trimmed.
AtlasPlace PlaceOfListLine(std::string_view chosenLine);

// The first record of its place file whose trimmed name in capitals is the
// text's ("london eng gb" finds LONDON ENG GB).
AtlasPlace PlaceNamed(std::string_view name);

}  // namespace chart
