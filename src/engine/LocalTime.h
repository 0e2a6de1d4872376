// LocalTime.h: local clock time to universal time, and the roll-over of a
// universal-time date.
//
// Both are pure: LocalToUniversal takes the birth data as the user gave
// them (LocalMoment) and returns the universal-time moment; NormalizeUtDate
// carries minute, hour, day, month and year of a moment back into range.
// Each takes the month lengths the program loaded and sets February for
// every year it passes (MonthLengthsOf).
#pragma once

#include "engine/Calendar.h"
#include "engine/Moment.h"

namespace engine {

// The local date and time with the fields that shift it: hours and minutes
// of the clock, the date, the side of Greenwich (negative west), the
// daylight saving in hours (exactly 0.5 means 30 minutes) and the zone in
// hours (only its size counts; its direction comes from the side).
struct LocalMoment {
  double hour = 0.0;
  double minute = 0.0;
  double day = 0.0;
  double month = 0.0;
  double year = 0.0;
  double lonSide = 0.0;
  double daylightSaving = 0.0;
  double zoneHours = 0.0;
};

// The local clock time shifted by the daylight saving and the zone (west
// adds, east subtracts), whole hours and minutes floored and the date
// fields truncated to 16 bits, then NormalizeUtDate. The seconds are 0.
Moment LocalToUniversal(const LocalMoment& local, const MonthTable& monthLengths);

// The moment with minute, hour, day, month and year brought back into range
// (no year 0: a step from 1 goes to -1 and back); the seconds are kept.
Moment NormalizeUtDate(Moment ut, const MonthTable& monthLengths);

}  // namespace engine
