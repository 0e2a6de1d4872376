// Moment.h: the moment and the place of a chart as the calculation takes
// them.
//
// Moment is a universal-time date and time in whole numbers, as the chart
// record's UtFields hold them: the hour, minute and seconds of the day, the
// day, month and year (years before the common era negative, no year 0:
// -1 is 1 BC). Site is the birth place in degrees and minutes with the
// hemisphere (1 north, anything else south) and the side of Greenwich (-1
// west, anything else east). All fields are 16-bit, as in UtFields.
#pragma once

#include <cstdint>

namespace engine {

struct Moment {
  std::int16_t hour = 0;
  std::int16_t minute = 0;
  std::int16_t seconds = 0;
  std::int16_t day = 0;
  std::int16_t month = 0;
  std::int16_t year = 0;
};

struct Site {
  std::int16_t latDegrees = 0;
  std::int16_t latMinutes = 0;
  std::int16_t latHemisphere = 0;  // 1 north
  std::int16_t lonDegrees = 0;
  std::int16_t lonMinutes = 0;
  std::int16_t lonSide = 0;        // -1 west
};

}  // namespace engine
