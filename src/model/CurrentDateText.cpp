// CurrentDateText.cpp: the date and time texts of the Current chart.
#include "model/CurrentDateText.h"

#include "engine/ChartDate.h"
#include "model/CastState.h"
#include "model/ChartRecord.h"

namespace chart {

void FormatChartDate() {
  const BirthTable& birth = Current.BirthFields;
  ChartLabels[kCurrentDate] =
      engine::ChartDateText(birth[kDay], birth[kMonth], birth[kYear], model::Cast.DateFormat);
  model::Cast.TimeText = engine::ChartTimeText(birth[kHour], birth[kMinute]);
}

}  // namespace chart
