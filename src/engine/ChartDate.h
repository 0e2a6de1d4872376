// ChartDate.h: the date-format setting and the text forms of a chart's date
// and time.
//
// Exports DateFormat (0 day first "DD MM YYYY", the start-up value; 1 month
// first "MM DD YYYY"), set from the saved settings by the program frame and
// read by every date text and date reader, and FormatChartDate, which writes
// the Current chart's date text (ChartLabels column 3) and TimeText from
// BirthFields 1..5.
#pragma once

#include <string>

namespace engine {

inline constexpr int kDayFirst = 0;
inline constexpr int kMonthFirst = 1;

// The date order in force: kDayFirst or kMonthFirst.
extern int DateFormat;

// "DD MM YYYY" or "MM DD YYYY" for a date order.
std::string DateFormatText(int dateFormat);

// The Current chart's time text ("14:30"), written by FormatChartDate.
extern std::string TimeText;

// The date text of a date in a date order: day "/" month "/" year, plus
// " BC" for a negative year (day first); month "-" day "-" year and one
// trailing space (month first). Day and month two digits with a leading 0.
std::string ChartDateText(double day, double month, double year, int dateFormat);

// hour ":" minute, each two digits with a leading 0.
std::string ChartTimeText(double hour, double minute);

// ChartLabels column 3 := the date text of BirthFields 3..5 in DateFormat;
// TimeText := the time text of BirthFields 1..2.
void FormatChartDate();

}  // namespace engine
