// LocalTime.h: local clock time to universal time, and the roll-over of the
// universal-time date.
//
// Both work on chart::Current: LocalToUniversal reads BirthFields 1..5, 11,
// 13 and 14 and writes UtFields 1..5; NormalizeUtDate carries UtFields
// minute, hour, day, month and year back into range, refreshing MonthLengths
// (SetMonthLengths) each time the year changes.
#pragma once

namespace engine {

// UtFields 1..5 := the local clock time of BirthFields shifted by the
// daylight saving (BirthFields 13; exactly 0.5 means 30 minutes) and the
// zone (the size of BirthFields 14, its direction from the longitude side
// BirthFields 11: west adds, east subtracts), then NormalizeUtDate.
void LocalToUniversal();

// Brings UtFields minute, hour, day, month and year back into range.
void NormalizeUtDate();

}  // namespace engine
