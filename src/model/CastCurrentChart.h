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
// CastChart is also offered in its two halves, for a search that casts
// many moments side by side: CastPositions (reads the settings and the
// element table, changes nothing, so several may run at once) and
// StoreCastPositions (the rest of CastChart for positions so cast).
#pragma once

#include "engine/Cast.h"
#include "model/ChartState.h"

namespace chart {

// Precondition: UtFields describe the moment (LocalToUniversal has run
// after the last change of BirthFields).
void CastChart();

// The positions CastChart would find for the moment `ut`, starting from
// `previous`, with the settings in force after CastChart's reset of the
// modes (no cusp offset). Changes no table.
engine::ChartPositions CastPositions(const UtTable& ut, const engine::ChartPositions& previous);

// The Current chart's positions as a cast starts from them.
engine::ChartPositions CurrentPositions();

// CastChart for positions cast for the Current chart's UtFields: the
// modes reset, the positions stored, the month lengths and date texts.
void StoreCastPositions(const engine::ChartPositions& positions);

}  // namespace chart
