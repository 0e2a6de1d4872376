// CastCurrentChart.h: the calculation of the Current chart.
//
// CastChart is the program's one way to cast the Current chart: it clears
// the chart kind, the mode values and the cusp offset, restores the current
// orbs, casts chart::Current.UtFields with the settings in force
// (model::Cast: house system, point mask, fast mode; model::ElementTable)
// through engine::Cast, and puts the positions into chart::Current and the
// working values into model::Cast; then it forms the date and time texts.
// What the settings leave out keeps its earlier values, as engine::Cast
// keeps them from the positions it is given.
#pragma once

namespace chart {

// Precondition: UtFields describe the moment (LocalToUniversal has run
// after the last change of BirthFields).
void CastChart();

}  // namespace chart
