// LookupCommand.h: the `orrery place`, `orrery zone`, `orrery dst` and
// `orrery tz` verbs, the lookups of the Data Entry dialog on the command line.
//
// orrery place TEXT [--program-dir DIR]
//   the place list as the place help fills it.
// orrery zone --country TEXT [--program-dir DIR]
//   each line of the time-zone list for the country, with the zone text
//   choosing it writes ("  <line>  ->  05W").
// orrery zone --longitude "DDD MME" [--solar] [--program-dir DIR]
//   the zone text the help by longitude (or by solar time) writes.
// orrery dst --region TEXT --date TEXT --time TEXT [--date-format dmy|mdy]
//            [--program-dir DIR]
//   the correction the daylight-saving help finds, for the first region
//   whose line starts with TEXT (letter case ignored): the value, then the
//   answer's lines.
// orrery tz --place TEXT --date TEXT --time TEXT [--date-format dmy|mdy]
//           [--program-dir DIR]
//   the atlas place named TEXT (letter case ignored) and its IANA time zone
//   read from the system's time-zone database at that local date and time:
//   lines "place:", "zone:", "tzdata:", "standard offset:", "daylight
//   saving:", "ut offset:", "local time:" (unique, or a skipped or repeated
//   hour read the earlier way) and "fields:" (what the Data Entry fill
//   writes).
// Exit status 0; 2 for a usage error or a text the dialogs refuse (their
// message on standard error); 1 when the data files cannot be read or hold
// nothing for the text.
#pragma once

#include <string>
#include <vector>

namespace cli {

int RunPlaceCommand(const std::vector<std::string>& args);
int RunZoneCommand(const std::vector<std::string>& args);
int RunDstCommand(const std::vector<std::string>& args);
int RunTzCommand(const std::vector<std::string>& args);

}  // namespace cli
