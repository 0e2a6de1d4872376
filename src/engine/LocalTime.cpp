// LocalTime.cpp: local clock time to universal time, and the roll-over of
// a universal-time date.
#include "engine/LocalTime.h"

#include <cmath>
#include <cstdint>

#include "engine/AngleMath.h"

namespace engine {

namespace {

// Moments hold whole numbers; the roll-over runs on ints with the month
// lengths of the year it is in, and stores the result back as 16-bit values.
struct UtDate {
  int minute, hour, day, month, year;
  MonthTable months;
};

int MonthLength(const UtDate& u, int month) { return static_cast<int>(u.months[month]); }

// There is no year 0: a step from 1 goes to -1 (1 BC) and back.
void StepYear(UtDate& u, int by) {
  u.year += by;
  if (u.year == 0) u.year += by;
  u.months = MonthLengthsOf(u.year, u.months);
}

}  // namespace

Moment NormalizeUtDate(Moment ut, const MonthTable& monthLengths) {
  UtDate u{ut.minute, ut.hour, ut.day, ut.month, ut.year, monthLengths};
  u.months = MonthLengthsOf(u.year, u.months);
  if (u.month > 12) {
    u.month -= 12;
    StepYear(u, 1);
  } else if (u.month <= 0) {
    u.month += 12;
    StepYear(u, -1);
  }
  while (u.minute >= 60) { u.minute -= 60; u.hour += 1; }
  while (u.hour >= 24) { u.hour -= 24; u.day += 1; }
  while (u.day > MonthLength(u, u.month)) {
    u.day -= MonthLength(u, u.month);
    u.month += 1;
    if (u.month == 13) {
      u.month = 1;
      StepYear(u, 1);
    }
  }
  while (u.month > 12) { u.month -= 12; StepYear(u, 1); }
  while (u.minute < 0) { u.minute += 60; u.hour -= 1; }
  while (u.hour < 0) { u.hour += 24; u.day -= 1; }
  while (u.day <= 0) {
    u.month -= 1;
    if (u.month == 0) {
      u.month = 12;
      StepYear(u, -1);
    }
    u.day += MonthLength(u, u.month);
  }
  while (u.month <= 0) { u.month += 12; StepYear(u, -1); }

  ut.minute = static_cast<std::int16_t>(u.minute);
  ut.hour = static_cast<std::int16_t>(u.hour);
  ut.day = static_cast<std::int16_t>(u.day);
  ut.month = static_cast<std::int16_t>(u.month);
  ut.year = static_cast<std::int16_t>(u.year);
  return ut;
}

Moment LocalToUniversal(const LocalMoment& local, const MonthTable& monthLengths) {
  const double zone = std::fabs(local.zoneHours);
  const double zoneHours = Floor(zone);
  const double zoneMinutes = (zone - zoneHours) * 60.0;
  double h = local.hour;
  double m = local.minute;
  const double dst = local.daylightSaving;
  if (dst == 0.5) {
    m -= 30.0;
  } else {
    h -= dst;
  }
  if (local.lonSide < 0.0) {
    h += zoneHours;
    m += zoneMinutes;
  } else {
    h -= zoneHours;
    m -= zoneMinutes;
  }
  Moment ut;
  ut.hour = static_cast<std::int16_t>(Floor(h));
  ut.minute = static_cast<std::int16_t>(Floor(m));
  ut.day = static_cast<std::int16_t>(local.day);
  ut.month = static_cast<std::int16_t>(local.month);
  ut.year = static_cast<std::int16_t>(local.year);
  return NormalizeUtDate(ut, monthLengths);
}

}  // namespace engine
