// ChartDate.cpp: the date-format setting and the chart's date and time texts.
#include "engine/ChartDate.h"

#include <cmath>
#include <cstdio>

#include "chart/ChartRecord.h"

namespace engine {

int DateFormat = kDayFirst;
std::string TimeText;

namespace {

// A whole number as text; two-digit fields get a leading 0.
std::string Whole(double value, bool twoDigits) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, twoDigits ? "%02lld" : "%lld",
                static_cast<long long>(std::trunc(value)));
  return buffer;
}

}  // namespace

std::string DateFormatText(int dateFormat) {
  return dateFormat == kMonthFirst ? "MM DD YYYY" : "DD MM YYYY";
}

std::string ChartDateText(double day, double month, double year, int dateFormat) {
  if (dateFormat == kMonthFirst) {
    return Whole(month, true) + "-" + Whole(day, true) + "-" + Whole(year, false) + " ";
  }
  std::string text = Whole(day, true) + "/" + Whole(month, true) + "/" + Whole(year, false);
  if (year < 0.0) text += " BC";
  return text;
}

std::string ChartTimeText(double hour, double minute) {
  return Whole(hour, true) + ":" + Whole(minute, true);
}

void FormatChartDate() {
  const auto& birth = chart::Current.BirthFields;
  chart::ChartLabels[chart::kCurrentDate] =
      ChartDateText(birth[chart::kDay], birth[chart::kMonth], birth[chart::kYear], DateFormat);
  TimeText = ChartTimeText(birth[chart::kHour], birth[chart::kMinute]);
}

}  // namespace engine
