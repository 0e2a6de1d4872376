// EngineTestSupport.h: what the engine tests share.
//
// Elements is the element table filled from the figures of the element file
// (the numbers the program loads from it); FullCast the options of a full
// calculation with it. BirthAt turns birth data as the Data Entry dialog
// stores them into the moment and site of a calculation, as the program
// does (the site fields truncated, the moment through LocalToUniversal with
// the month lengths of a common year, the lengths the data file holds);
// UtMoment is a universal-time moment at Greenwich. CastAt casts one of
// those.
#pragma once

#include <cmath>
#include <cstdint>

#include "ElementFigures.h"
#include "engine/Calendar.h"
#include "engine/Cast.h"
#include "engine/Elements.h"
#include "engine/LocalTime.h"
#include "engine/Moment.h"

namespace enginetest {

inline const engine::PlanetElementTable& Elements() {
  static const engine::PlanetElementTable table = [] {
    engine::PlanetElementTable t{};
    for (int i = 0; i < engine::kElementFileCount; ++i) t[i] = elements::kElementFigures[i].value;
    return t;
  }();
  return table;
}

// Every point, the house cusps of Placidus, not fast.
inline engine::CastOptions FullCast() { return engine::CastOptions{Elements()}; }

struct Birth {
  engine::Moment moment;
  engine::Site site;
};

inline std::int16_t Whole(double x) { return static_cast<std::int16_t>(std::trunc(x)); }

// Birth data as the Data Entry dialog stores them.
inline Birth BirthAt(double hour, double minute, double day, double month, double year,
                     double latDeg, double latMin, double latSign, double lonDeg, double lonMin,
                     double lonSide, double dst, double zone) {
  engine::LocalMoment local;
  local.hour = hour;
  local.minute = minute;
  local.day = day;
  local.month = month;
  local.year = year;
  local.lonSide = lonSide;
  local.daylightSaving = dst;
  local.zoneHours = zone;
  Birth b;
  b.moment = engine::LocalToUniversal(local, engine::kCommonYearMonths);
  b.site = {Whole(latDeg), Whole(latMin), Whole(latSign), Whole(lonDeg), Whole(lonMin), Whole(lonSide)};
  return b;
}

// A universal-time moment at Greenwich (latitude 51 29N, longitude 0 00E).
inline Birth UtMoment(int year, int month, int day, int hour, int minute, double latDeg = 51,
                      double latMin = 29, double latSign = 1) {
  return BirthAt(hour, minute, day, month, year, latDeg, latMin, latSign, 0, 0, 1, 0, 0);
}

inline engine::ChartPositions CastAt(const Birth& b,
                                     const engine::CastOptions& options = FullCast(),
                                     const engine::ChartPositions& previous = {}) {
  return engine::Cast(b.moment, b.site, options, previous);
}

// The hour and minute of a decimal hour, rounded to the minute.
inline void SplitHour(double hourUt, int& hour, int& minute) {
  const int total = static_cast<int>(std::lround(hourUt * 60.0));
  hour = total / 60;
  minute = total % 60;
}

// A full chart at a universal-time date and decimal hour at Greenwich.
inline engine::ChartPositions CastAtUt(int year, int month, int day, double hourUt) {
  int hour, minute;
  SplitHour(hourUt, hour, minute);
  return CastAt(UtMoment(year, month, day, hour, minute));
}

// The difference a - b of two longitudes folded into -180..180, degrees.
inline double ArcDiffDeg(double a, double b) {
  double x = std::fmod(a - b, 360.0);
  if (x > 180.0) x -= 360.0;
  if (x < -180.0) x += 360.0;
  return x;
}

inline constexpr double kArcminPerDeg = 60.0;

}  // namespace enginetest
