// CurrentDateText.h: the date and time texts of the Current chart.
//
// FormatChartDate writes the Current chart's date text (ChartLabels column
// 3) and time text (model::Cast.TimeText) from BirthFields 1..5, in the date
// order in force (model::Cast.DateFormat), with the engine's text forms
// (engine/ChartDate.h). Every calculation of the Current chart and every
// listing header forms them.
#pragma once

namespace chart {

// ChartLabels column 3 := the date text of BirthFields 3..5 in the date
// order in force; model::Cast.TimeText := the time text of BirthFields 1..2.
void FormatChartDate();

}  // namespace chart
