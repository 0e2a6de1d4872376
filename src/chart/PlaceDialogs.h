// PlaceDialogs.h: the "Select Entry" list and the place and time-zone help
// of the Data Entry dialog.
//
// Exports SelectionResult (the line chosen in the last selection list),
// SelectEntryDialog (the list of places, daylight-saving regions or time
// zones), PlaceSearch (the place list; fills place, latitude and longitude,
// and from the place's IANA zone the time zone and daylight saving)
// and ZoneHelp (the time zone by country, by longitude or by solar time).
// The lists' lines come from Places.h, Dst.h and TimeZones.h; the help
// writes into the open Data Entry dialog (DataEntryDialog.h).
#pragma once

#include <string>

#include "model/ProgramState.h"

namespace chart {

// The kinds of list SelectEntryDialog fills.
enum class SelectKind : int { kPlaces = 1, kDstRegions = 2, kTimeZones = 3 };

// The line chosen in the last selection list; empty when none was chosen.
inline std::string& SelectionResult = model::Program.chart.SelectionResult;

// Shows "Kestrel For Windows" (400 by 240, centred): "Select Entry", a list
// filled by the kind's filler under a busy cursor, "&Cancel" and "&OK".
// searchText is the place text (kind 1) or the country text (kind 3); kind 2
// lists the region file and ignores it. Every selection in the list, from
// its second line on (the first is the title), becomes the result; "&OK"
// returns the result, or "" when no line was selected since the dialog
// opened; "&Cancel" (or closing the dialog) returns "". The result is also
// kept in SelectionResult.
std::string SelectEntryDialog(SelectKind kind, const std::string& searchText);

// The place list for the place field; a chosen line fills the place,
// latitude and longitude fields, and when the place has an IANA zone and
// the date and time fields are complete (10 and 5 characters), the time
// zone and daylight-saving fields with the reading at that local moment
// (model/ZoneFields.h); the prompt line names the zone and the tzdata
// release, or says why the two fields were left.
void PlaceSearch();

// The time-zone help: " Select : " with "By &Country|By &Longitude|By &Solar
// Time". By country: "Timzone by Country" asks for a country (Cancel ends
// the help), the zone list for it, and the zone text of the chosen line (00E
// when none) goes into the time zone field. By longitude or solar time: the
// longitude field gives the zone (and BirthFields 9..11, SolarTimeFlag); a
// bad longitude beeps once, puts the focus in the longitude field and shows
// "Longitude Error - Retry".
void ZoneHelp();

}  // namespace chart
