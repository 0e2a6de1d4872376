// SearchKinds.h: the event searches of the Search menu, one row each.
//
// Exports FindSearchKind (the row of a search command), and the reference
// point lists the rows use: ResidentPoints (the Resident chart's points
// 1..14, marked "(N)" when the moving points are progressed) and
// MovingChartPoints (points 1..14 of the moving chart itself). A search
// whose reference points come from elsewhere (the Resident chart's
// midpoints or Arabic points) is one more row with its own list.
#pragma once

#include "search/SearchEngine.h"

namespace search {

// The row of search command `id`, null for any other identifier.
const SearchKind* FindSearchKind(int id);

// Points 1..14 of the Resident chart that are on as aspected points, named
// as the data file names them, with their retrograde marker.
ReferenceList ResidentPoints(bool progressedToProgressed);

// Points 1..14 of the moving chart on as aspected points, re-read at every
// step; with progressedToProgressed false the Resident chart's instead.
ReferenceList ProgressedOrNatalPoints(bool progressedToProgressed);

// Points 1..10 of the moving chart (the aspectarian).
ReferenceList MovingChartPoints(bool progressedToProgressed);

// The Resident chart's 78 midpoints or 26 Arabic points, computed once as
// the search begins, named by their labels.
ReferenceList ResidentMidpointList(bool progressedToProgressed);
ReferenceList ResidentArabicPointList(bool progressedToProgressed);

}  // namespace search
