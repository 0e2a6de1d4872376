// ChartHeader.h: the texts that frame the wheel in a chart window.
//
// Exports DrawChartHeader (name, date, times, zone, place, latitude and
// longitude, weekday, house system, eclipse note; for a derived chart also
// its kind, second title or age; DerivedChartShown tells), DrawPositionColumn (one
// line per active point beside the wheel), DrawCountsAndCusps (the aspect
// counts and six house cusps at the left). The texts they show that need
// no drawing (the zone text, the house system label, the weekday) are in
// model/ChartHeaderTexts.h. Positions are virtual units of the 640 x 480
// screen (ChartText.h).
#pragma once

#include <string>

#include "model/ChartHeaderTexts.h"
#include "platform/Canvas.h"

namespace display {

// The Current chart is a derived chart (a progression or direction: the
// progression mode value is 1), which its window shows with its titles.
bool DerivedChartShown();

void DrawChartHeader(platform::Canvas& canvas);
void DrawPositionColumn(platform::Canvas& canvas);
void DrawCountsAndCusps(platform::Canvas& canvas);


}  // namespace display
