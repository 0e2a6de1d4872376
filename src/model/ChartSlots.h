// ChartSlots.h: copies between the Current, Resident and User chart slots.
//
// Exports CopyUtToBirth, CopyBirthToUt, MakeCurrentResident, RecallResident
// and RecallUserChart. After a recall the caller recalculates the chart.
#pragma once

namespace chart {

// BirthFields first..last := UtFields first..last (as doubles).
void CopyUtToBirth(int first, int last);
// UtFields first..last := BirthFields first..last truncated toward zero.
void CopyBirthToUt(int first, int last);

// The Resident slot takes the Current chart's name, place, birth data,
// longitudes, cusps and retrograde marks (services::RelabelSlotItems
// shows the new name in the menu).
void MakeCurrentResident();
// The Current chart takes the Resident slot's name, place and birth data,
// then LocalToUniversal.
void RecallResident();
// The same from the User slot.
void RecallUserChart();

}  // namespace chart
