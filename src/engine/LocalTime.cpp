// LocalTime.cpp: local clock time to universal time, and the roll-over of
// the universal-time date.
#include "engine/LocalTime.h"

#include <cmath>
#include <cstdint>

#include "model/ChartRecord.h"
#include "engine/AngleMath.h"
#include "engine/Calendar.h"

namespace engine {

namespace {

// UtFields work in whole numbers; the roll-over runs on ints and stores
// the result back as 16-bit values.
struct UtDate {
  int minute, hour, day, month, year;
};

int MonthLength(int month) { return static_cast<int>(MonthLengths[month]); }

// There is no year 0: a step from 1 goes to -1 (1 BC) and back.
void StepYear(UtDate& u, int by) {
  u.year += by;
  if (u.year == 0) u.year += by;
  SetMonthLengths(u.year);
}

}  // namespace

void NormalizeUtDate() {
  auto& ut = chart::Current.UtFields;
  UtDate u{ut[chart::kMinute], ut[chart::kHour], ut[chart::kDay], ut[chart::kMonth],
           ut[chart::kYear]};
  SetMonthLengths(u.year);
  if (u.month > 12) {
    u.month -= 12;
    StepYear(u, 1);
  } else if (u.month <= 0) {
    u.month += 12;
    StepYear(u, -1);
  }
  while (u.minute >= 60) { u.minute -= 60; u.hour += 1; }
  while (u.hour >= 24) { u.hour -= 24; u.day += 1; }
  while (u.day > MonthLength(u.month)) {
    u.day -= MonthLength(u.month);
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
    u.day += MonthLength(u.month);
  }
  while (u.month <= 0) { u.month += 12; StepYear(u, -1); }

  ut[chart::kMinute] = static_cast<std::int16_t>(u.minute);
  ut[chart::kHour] = static_cast<std::int16_t>(u.hour);
  ut[chart::kDay] = static_cast<std::int16_t>(u.day);
  ut[chart::kMonth] = static_cast<std::int16_t>(u.month);
  ut[chart::kYear] = static_cast<std::int16_t>(u.year);
}

void LocalToUniversal() {
  const auto& b = chart::Current.BirthFields;
  const double zone = std::fabs(b[chart::kZoneHours]);
  const double zoneHours = Floor(zone);
  const double zoneMinutes = (zone - zoneHours) * 60.0;
  double h = b[chart::kHour];
  double m = b[chart::kMinute];
  const double dst = b[chart::kDaylightSaving];
  if (dst == 0.5) {
    m -= 30.0;
  } else {
    h -= dst;
  }
  if (b[chart::kLonSide] < 0.0) {
    h += zoneHours;
    m += zoneMinutes;
  } else {
    h -= zoneHours;
    m -= zoneMinutes;
  }
  auto& ut = chart::Current.UtFields;
  ut[chart::kHour] = static_cast<std::int16_t>(Floor(h));
  ut[chart::kMinute] = static_cast<std::int16_t>(Floor(m));
  ut[chart::kDay] = static_cast<std::int16_t>(b[chart::kDay]);
  ut[chart::kMonth] = static_cast<std::int16_t>(b[chart::kMonth]);
  ut[chart::kYear] = static_cast<std::int16_t>(b[chart::kYear]);
  NormalizeUtDate();
}

}  // namespace engine
