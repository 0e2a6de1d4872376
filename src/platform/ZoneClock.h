// ZoneClock.h: the clock of an IANA time zone, read from the system's
// time-zone database (/usr/share/zoneinfo, Debian's tzdata).
//
// Exports ReadZoneClock (the UT offset and daylight saving in force at a
// local clock time of a zone) and ZoneDatabaseVersion (the tzdata release).
// The database is read through the date library's tz.h (Debian's
// libhowardhinnant-date-dev); nothing else in the program sees the library.
// Offsets are in seconds, east of Greenwich positive. Plain C++, no Qt.
#pragma once

#include <string>

namespace platform {

// A local clock time on the Gregorian calendar.
struct CivilMoment {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
};

enum class LocalTimeKind {
  kUnique,    // the clock showed this time once
  kSkipped,   // the clock jumped over it (spring forward)
  kRepeated,  // the clock showed it twice (fall back)
};

struct ZoneReading {
  bool known = false;      // false: the zone or the database is missing
  int utOffsetSeconds = 0; // local clock minus UT
  int savingSeconds = 0;   // the daylight saving inside utOffsetSeconds
  LocalTimeKind kind = LocalTimeKind::kUnique;
};

// The reading of zoneId at the local clock time. A skipped or repeated time
// takes the earlier reading: the one in force before the clock changed.
// The saving is the offset above the standard time the clock returns to
// when the saving ends (else the one it left when the saving began), taken
// only when it lies between nothing and three hours; tzdata's negative
// savings (Ireland's winter since 1971) therefore read as standard time, and
// the offset stays exact either way. Bad dates read as unknown.
ZoneReading ReadZoneClock(const std::string& zoneId, const CivilMoment& local);

// The release of the system's time-zone data ("2025b"), from the first line
// of tzdata.zi; "" when it cannot be read.
std::string ZoneDatabaseVersion();

}  // namespace platform
