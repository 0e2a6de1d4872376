// BirthEntryCommit.cpp: the commit of an accepted Data Entry reading.
#include "model/BirthEntryCommit.h"

#include <cmath>
#include <cstdint>

#include "model/CastCurrentChart.h"
#include "model/CastState.h"
#include "model/ChartRecord.h"
#include "model/UniversalTime.h"

namespace chart {

void CommitBirthEntry(const BirthEntry& entry) {
  Current.BirthFields = entry.fields;
  ChartLabels[kCurrentName] = entry.name;
  ChartLabels[kCurrentPlace] = entry.place;
  // The cast truncates toward zero, so -5.5 is stored as -5. Entry 0 of UtFields, the seconds, is
  // not written here.
  for (int i = 1; i <= 14; ++i) {
    Current.UtFields[i] = static_cast<std::int16_t>(std::trunc(entry.fields[i]));
  }
  // CastChart reads UtFields, so this conversion must run between the copy and the cast.
  LocalToUniversal();
  model::Cast.PlanetMask.fill(1);
  CastChart();
}

}  // namespace chart
