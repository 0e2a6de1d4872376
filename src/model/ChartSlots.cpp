// ChartSlots.cpp: copies between the chart slots.
#include "model/ChartSlots.h"

#include <cmath>

#include "model/ChartRecord.h"
#include "model/UniversalTime.h"

namespace chart {

namespace {


// Birth data into the Current chart, UtFields from its integer parts.
void RecallBirthData(const BirthTable& birth) {
  // Both tables are filled completely before the one conversion below, so it never sees a mix of
  // two charts.
  for (int k = 1; k <= 14; ++k) {
    Current.BirthFields[k] = birth[k];
    Current.UtFields[k] = static_cast<std::int16_t>(std::trunc(birth[k]));
  }
  LocalToUniversal();
}

}  // namespace

void CopyUtToBirth(int first, int last) {
  // Fractions lost when UtFields was filled do not come back: a 5.5 truncated to 5 returns as 5.
  for (int k = first; k <= last; ++k) Current.BirthFields[k] = Current.UtFields[k];
}

void CopyBirthToUt(int first, int last) {
  // Both ends are included, and first greater than last copies nothing.
  for (int k = first; k <= last; ++k)
    Current.UtFields[k] = static_cast<std::int16_t>(std::trunc(Current.BirthFields[k]));
}

void MakeCurrentResident() {
  ChartLabels[kResidentName] = ChartLabels[kCurrentName];
  ChartLabels[kResidentPlace] = ChartLabels[kCurrentPlace];
  for (int k = 1; k <= 20; ++k) Resident.Longitude[k] = Current.Longitude[k];
  for (int k = 1; k <= 14; ++k) {
    Resident.BirthFields[k] = Current.BirthFields[k];
    // Row 1 is the row CastChart stores its marks in.
    Resident.Retrograde[k] = Current.Retrograde[1][k];
  }
  for (int k = 1; k <= 12; ++k) Resident.Cusp[k] = Current.Cusp[k];
}

// Longitudes and cusps in Current still belong to the earlier chart until the caller casts again.
void RecallResident() {
  ChartLabels[kCurrentName] = ChartLabels[kResidentName];
  ChartLabels[kCurrentPlace] = ChartLabels[kResidentPlace];
  RecallBirthData(Resident.BirthFields);
}

// The User slot holds no positions, so a cast is the only way to get them.
void RecallUserChart() {
  ChartLabels[kCurrentName] = ChartLabels[kUserName];
  ChartLabels[kCurrentPlace] = ChartLabels[kUserPlace];
  RecallBirthData(User.BirthFields);
}

}  // namespace chart
