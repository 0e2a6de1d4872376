// TimeZones.h: the zone table lookup and the computations of the time-zone
// help of the Data Entry dialog.
//
// Exports SolarTimeFlag (set when the zone was last filled by solar time),
// LookupZone (the bands of the west or east list of model::ZoneTable), and
// the steps of the time-zone help, each returning its result as a value:
//   - by country: CountryKeyText (the typed country as searched),
//     ZoneListLines (the filler of the "Select Entry" list of kind 3 over
//     the time-zone file "\data\timezone.txt"), ZoneTextFromChoice (the zone text of the line
//     chosen);
//   - by longitude and by solar time: ZoneByLongitude.
// The dialogs around them (the " Select : " box, the "Timzone by Country"
// question, the selection list) belong to the dialog layer.
//
// Units: longitudes in degrees and minutes with a side (+1 east, -1 west),
// zone offsets in hours. Zone texts are the Data Entry dialog's: a number
// followed by "E" or "W" ("5W", "0.5E").
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/ProgramData.h"
#include "model/ProgramState.h"

namespace chart {

// Set by the time-zone help "By &Solar Time", cleared by "By &Longitude";
// the chart header reads and clears it. A member of the program state.
inline bool& SolarTimeFlag = model::Program.chart.SolarTimeFlag;

using ZoneRows = std::array<model::ZoneRow, 34>;  // rows 1..33

enum class ZoneList { kWest, kEast };  // rows 1..14, rows 16..33

// The results of LookupZone. A result that no row sets keeps the value it
// had, so callers clear the results they rely on before the lookup.
struct ZoneLookupResult {
  double bandOffset = 0;  // offset of the last band holding x, hours
  std::string bandName;   // that band's name
  std::string exactName;  // name of the last row whose offset equals x
};

// Walks the rows of the list in ascending order: a row whose offset equals x
// sets exactName; a row with lower bound <= x <= upper bound sets bandOffset
// and bandName. Later rows override earlier ones.
void LookupZone(const ZoneRows& table, ZoneList list, double x, ZoneLookupResult& result);

// The typed country answer as searched: trimmed, in capitals, and "USA"
// when it contains "U.S.A".
std::string CountryKeyText(std::string_view answer);

// The lines of the time-zone list for a country text: the title, a blank
// line, then "  " + line for every line of the time-zone file (trimmed, up
// to its end or a line "^") whose first characters in capitals equal the
// key, the first three characters of the country text; when none matched,
// "    Sorry no Data found for " + the country text. Empty when the file
// does not exist.
std::vector<std::string> ZoneListLines(std::string_view countryText);

// The zone text of the chosen line (trimmed, in capitals; "  00" when
// nothing was chosen): its last three characters and "W" when the line
// contains "WEST", else "E", the whole trimmed. "USA EASTERN ... WEST  05"
// gives "05W"; no choice gives "00E".
std::string ZoneTextFromChoice(std::string_view chosenLine);

struct ZoneByLongitudeResult {
  bool ok = false;       // false: the longitude text is refused
  std::string zoneText;  // for the time zone field
};

// "By &Longitude" (solar false) and "By &Solar Time" (solar true) for the
// longitude field's text, read as DDD MM and "E" or "W" (degrees in
// characters 1..3, minutes in 5..6, the side as the last character in any
// case). Refused when the side is neither, degrees < 0 or > 180, minutes < 0
// or >= 60, or the text is not 7 characters long; then nothing changes and
// the dialog shows "Longitude Error - Retry". Accepted: the Current chart's
// BirthFields 9, 10, 11 := degrees, minutes, side; with L = degrees +
// minutes / 60, the zone text is L / 15 and SolarTimeFlag is set (solar), or
// the offset of the band of the west (side -1) or east list that holds L,
// 360 counting as 0, and SolarTimeFlag is cleared; the letter follows.
ZoneByLongitudeResult ZoneByLongitude(std::string_view longitudeText, bool solar,
                                      const ZoneRows& table);

}  // namespace chart
