// ZoneFields.h: the time zone and daylight-saving fields of the Data Entry
// dialog filled from an IANA time zone.
//
// Exports ZoneFieldFill and FillZoneFields, used when a place is taken from
// the atlas (the longitude "Help" of the Data Entry dialog, `orrery chart
// --place`, `orrery tz`). The reading comes from the system's time-zone
// database (platform/ZoneClock.h) at the local date and time of the fields.
//
// The rule for the two fields. The Data Entry dialog keeps a zone of at
// most 12 hours on the side of the longitude, in hours with the minutes as a
// fraction (5.75E is UT+5:45), and applies the daylight saving as whole
// hours or exactly 0.5. When the standard offset and the saving fit that
// (London, Kathmandu, Lord Howe Island), the zone field gets the standard
// offset and the saving field the saving. When they do not (Chatham
// UT+12:45 and Kiribati UT+14 lie west of 180 degrees, Madrid's UT+1 lies
// west of Greenwich, Ghana saved 20 minutes), the zone field gets the
// fraction of an hour left over, on the longitude's side, and the saving
// field the whole hours, so that the two together give the clock's offset
// exactly: Chatham UT+12:45 is zone 0.25W with daylight saving 13. The
// prompt line then shows the offset itself. Offsets are rounded to whole
// minutes (the local mean times before 1900 have seconds).
#pragma once

#include <string>
#include <string_view>

#include "platform/ZoneClock.h"

namespace chart {

struct ZoneFieldFill {
  bool filled = false;     // false: the fields stay as they are (prompt says why)
  std::string zoneText;    // for the time zone field ("0W", "5.75E")
  std::string savingText;  // for the daylight-saving field ("1", "0.5")
  std::string prompt;      // the prompt line
  // The reading itself, in minutes east of UT.
  int utOffsetMinutes = 0;
  int standardMinutes = 0;
  int savingMinutes = 0;
  platform::LocalTimeKind kind = platform::LocalTimeKind::kUnique;
};

// "UT+5:45", "UT-3:00".
std::string UtOffsetText(int minutes);

// The fields for `zone` at the local date and time of the Data Entry texts
// (day in characters 1..2, month in 4..5, exchanged when monthFirst, year in
// the last four; hour in 1..2, minute in 4..5), on the side of the
// longitude. Nothing is filled when the zone is empty, when the date is not
// 10 characters or the time not 5 (the fields are not complete), or when
// the system's database has no such zone; the prompt says which.
// Prompts: " Europe/London (tzdata 2025b): zone 0W, daylight saving 1";
// for a zone the fields cannot hold the offset comes first
// (" Pacific/Chatham (tzdata 2025b): UT+12:45 is zone 0.25W, daylight
// saving 13"); a skipped or repeated local time adds " - hour skipped,
// earlier reading" or " - hour repeated, earlier reading".
ZoneFieldFill FillZoneFields(std::string_view zone, std::string_view dateText, std::string_view timeText,
                             bool monthFirst, bool westLongitude);

}  // namespace chart
