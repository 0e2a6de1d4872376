// MomentCharts.h: the two built-in moment charts of the chart menu,
// " Noon &GMT" and " &Real Time", and their commands.
//
// Exports CastNoonChart (noon universal time of an entered date at London),
// CastRealTimeChart (the computer's clock at the User chart's place),
// RealTimeDst (the daylight saving the Real Time chart applies, asked once a
// run) and the command handlers NoonGmtChart and RealTimeChart. Both charts
// are named "TRANSIT " + date text + " " + time text + " Hrs"; the caller
// casts them.
#pragma once

#include <optional>

#include "model/ProgramState.h"

namespace chart {

// Hours of daylight saving for " &Real Time": 0, 0.5, 1 or 2; asked with
// " Select Daylight Saving - Hours" the first time in a run (model::DstAsked).
inline double& RealTimeDst = model::Program.chart.RealTimeDst;

// Asks for a date ("Date Input", opened with the Current chart's date text)
// and sets the Current chart to 12:00 universal time of that date at
// "LONDON" (51 32N, 000 00E, daylight saving 0, zone 0), BirthFields a copy
// of UtFields, with its weekday, date text and name; the place is " LONDON ".
// Returns false when the date was cancelled: nothing has changed.
// The weekday of the Current chart's local moment (TraitNames 8), its date
// and time texts, and its name made of them: "TRANSIT " + date + " " + time
// + " Hrs".
void NameTransitChart();

// The fixed place of the noon chart in the Current chart: UtFields 12:00:00
// at London, 51 degrees 32 minutes north, 0 degrees 0 minutes east, no
// daylight saving, zone 0, the date kept; BirthFields 1..14 := UtFields.
// The ephemeris's "Default Settings" use it too.
void SetNoonAtLondon();

bool CastNoonChart();

// Sets the Current chart to the computer's local date and clock time (hour
// and minute) at the User chart's location (BirthFields 6..14) and place,
// with dst hours of daylight saving (BirthFields 13 and UtFields 13), then
// LocalToUniversal, the weekday, the date text and the name.
void CastRealTimeChart(double dst);

// " Noon &GMT" (112): CastNoonChart, then unless cancelled the chart in a
// window of kind 112.
std::optional<int> NoonGmtChart(int id);

// " &Real Time" (113): the daylight-saving question unless model::DstAsked,
// then CastRealTimeChart and the chart in a window of kind 113.
std::optional<int> RealTimeChart(int id);

}  // namespace chart
