// ChartDate.h: the date orders and the text forms of a chart's date and
// time.
//
// Exports the two date-order codes (kDayFirst "DD MM YYYY", kMonthFirst
// "MM DD YYYY"), the text naming an order, and the pure text forms of a
// date in an order and of a time of day. The order in force is a setting of
// the program, not of the engine.
#pragma once

#include <string>

namespace engine {

inline constexpr int kDayFirst = 0;
inline constexpr int kMonthFirst = 1;

// "DD MM YYYY" or "MM DD YYYY" for a date order.
std::string DateFormatText(int dateFormat);

// The date text of a date in a date order: day "/" month "/" year, plus
// " BC" for a negative year (day first); month "-" day "-" year and one
// trailing space (month first). Day and month two digits with a leading 0.
std::string ChartDateText(double day, double month, double year, int dateFormat);

// hour ":" minute, each two digits with a leading 0.
std::string ChartTimeText(double hour, double minute);

}  // namespace engine
