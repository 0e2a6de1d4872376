// MomentCharts.cpp: the Noon GMT and Real Time charts.
#include "chart/MomentCharts.h"

#include <array>
#include <string>

#include "model/ChartRecord.h"
#include "model/ChartSlots.h"
#include "model/CurrentDateText.h"
#include "chart/DateInputDialog.h"
#include "engine/Calendar.h"
#include "engine/ChartDate.h"
#include "model/CastState.h"
#include "model/UniversalTime.h"
#include "chart/CurrentChartWindow.h"
#include "model/ProgramData.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "model/Modes.h"

namespace chart {

namespace {

// Fills the Current chart for a moment and gives it its TRANSIT name. The noon path writes
// UtFields and copies them to BirthFields; the clock path writes BirthFields, copies them to
// UtFields and then calls LocalToUniversal. Both finish with NameTransitChart, which reads the
// date and time from BirthFields, so those must be complete before it runs.
constexpr int kNoIcon = 0;
// Entry 0 is a filler, so that the button number serves directly as the index.
constexpr std::array<double, 5> kDstChoices{0, 0, 0.5, 1, 2};  // buttons 1..4

}  // namespace

void SetNoonAtLondon() {
  auto& ut = Current.UtFields;
  ut[kUtSeconds] = 0;
  ut[kHour] = 12;
  ut[kMinute] = 0;
  ut[kLatDegrees] = 51;
  ut[kLatMinutes] = 32;
  ut[kLatHemisphere] = 1;
  ut[kLonDegrees] = 0;
  ut[kLonMinutes] = 0;
  ut[kLonSide] = 1;
  ut[kDaylightSaving] = 0;
  ut[kZoneHours] = 0;
  // Copied last, so that BirthFields receive the values set above.
  CopyUtToBirth(1, 14);
}

namespace {

double AskRealTimeDst() {
  int button = platform::AlertBox(kNoIcon, " Select Daylight Saving - Hours", 1, "0|.5|1|2");
  // Button 2 gives 0.5; a result outside 1..4 counts as no daylight saving.
  return (button >= 1 && button <= 4) ? kDstChoices[static_cast<std::size_t>(button)] : 0;
}

}  // namespace

void NameTransitChart() {
  const BirthTable& b = Current.BirthFields;
  model::TraitNames[8] =
      engine::WeekdayName(engine::WeekdayCount(b[kDay], b[kMonth], b[kYear], b[kHour], b[kMinute]));
  FormatChartDate();
  ChartLabels[kCurrentName] = "TRANSIT " + ChartLabels[kCurrentDate] + " " + model::Cast.TimeText + " Hrs";
}

bool CastNoonChart() {
  const BirthTable& b = Current.BirthFields;
  std::string dateText = engine::ChartDateText(b[kDay], b[kMonth], b[kYear], model::Cast.DateFormat);
  // True means cancelled, so this return must come before the first write to the chart.
  if (DateInputDialog(dateText)) return false;
  SetNoonAtLondon();
  NameTransitChart();
  ChartLabels[kCurrentPlace] = " LONDON ";
  return true;
}

void CastRealTimeChart(double dst) {
  platform::LocalTime now = platform::Now();
  BirthTable& b = Current.BirthFields;
  b[kHour] = now.hour;
  b[kMinute] = now.minute;
  b[kDay] = now.day;
  b[kMonth] = now.month;
  b[kYear] = now.year;
  for (int k = kLatDegrees; k <= kZoneHours; ++k) b[k] = User.BirthFields[k];
  // Must follow the loop, which also copies the User chart's own daylight saving and would
  // overwrite dst.
  b[kDaylightSaving] = dst;
  CopyBirthToUt(1, 14);
  Current.UtFields[kUtSeconds] = 0;
  LocalToUniversal();
  NameTransitChart();
  ChartLabels[kCurrentPlace] = ChartLabels[kUserPlace];
}

std::optional<int> NoonGmtChart(int id) {
  if (CastNoonChart()) chart::ShowCurrentChart(id);
  return std::nullopt;
}

std::optional<int> RealTimeChart(int id) {
  if (!model::DstAsked) {
    RealTimeDst = AskRealTimeDst();
    // Set whatever the answer was: a box left without a choice stores 0 and is not shown again.
    model::DstAsked = true;
  }
  CastRealTimeChart(RealTimeDst);
  chart::ShowCurrentChart(id);
  return std::nullopt;
}

}  // namespace chart
