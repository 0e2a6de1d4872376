// PlaceFiles.h: adding the place of a saved chart to the place files.
//
// Exports AddPlace and PlaceKey. The place files and their 37-byte records
// are those of chart/Places.h ("\wldf\" + an initial); a saved chart's place
// is added as the record after the last one unless a record name there
// already contains it. Positions come from the Current chart's BirthFields
// 6..10 and the longitude side of its UtFields, as degrees + minutes / 100.
#pragma once

#include <string>

namespace chartfiles {

// The text a place is looked up by: trimmed, in capitals, cut before its
// first "..", then cut to the 25 characters a record name holds (trailing
// blanks dropped), so a long place is found again once it was added.
std::string PlaceKey(const std::string& place);

// Adds place to its place file (created when missing) unless the key is
// empty, names no place file, or a record name in capitals contains it.
// Returns true when a record was added; a failed write is told to the user
// and leaves the old file.
bool AddPlace(const std::string& place);

}  // namespace chartfiles
