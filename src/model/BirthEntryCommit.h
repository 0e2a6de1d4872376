// BirthEntryCommit.h: the commit of an accepted Data Entry reading.
//
// The "Data Entry" dialog's OK and the `orrery chart` command store an
// accepted BirthEntry (model/BirthDataReader.h) in the Current chart and
// cast it through this one function.
#pragma once

#include "model/BirthDataReader.h"

namespace chart {

// Current BirthFields and the name and place := the entry's; UtFields 1..14
// := BirthFields truncated toward zero; LocalToUniversal; every PlanetMask
// entry 1; CastChart.
void CommitBirthEntry(const BirthEntry& entry);

}  // namespace chart
