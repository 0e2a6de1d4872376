// UniversalTime.h: the Current chart's universal time through the engine's
// calendar.
//
// Exports LocalMomentOf, MomentOf (the engine's Moment of a UtFields table)
// and PutMoment (its inverse), and the two
// operations the program runs on the Current chart: LocalToUniversal
// (UtFields 1..5 from BirthFields) and NormalizeUtDate (UtFields minute,
// hour, day, month and year back into range). Both use the month lengths in
// force (model::Cast.MonthLengths) and leave February of that table set for
// the resulting year, as the calendar steps leave it.
#pragma once

#include "engine/LocalTime.h"
#include "engine/Moment.h"
#include "model/ChartRecord.h"

namespace chart {

// BirthFields 1..5, 11, 13 and 14 as the engine's local moment.
engine::LocalMoment LocalMomentOf(const BirthTable& birth);

// UtFields 1..5 and 0 as a Moment: hour, minute, seconds, day, month, year.
engine::Moment MomentOf(const UtTable& ut);

// UtFields 1..5 := the moment's hour, minute, day, month and year; the
// seconds (UtFields 0) and fields 6..14 are not touched.
void PutMoment(UtTable& ut, const engine::Moment& moment);

// UtFields 1..5 := the local clock time of BirthFields 1..5 shifted by the
// daylight saving (BirthFields 13) and the zone (BirthFields 14, its
// direction from the longitude side BirthFields 11), rolled over into
// range. UtFields 0 and 6..14 are not touched.
void LocalToUniversal();

// Brings UtFields minute, hour, day, month and year back into range.
void NormalizeUtDate();

}  // namespace chart
