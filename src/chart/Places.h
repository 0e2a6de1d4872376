// Places.h: the place list of the Data Entry dialog.
//
// Exports the lines of the place list (PlaceListLines, the filler of the "Select Entry" list of
// kind 1) and the fields a chosen line fills (TakePlace). The place search
// of the Data Entry dialog is PlaceListLines, the selection list, then
// TakePlace.
//
// The records of the place files and their text forms are
// model/PlaceRecords.h. No dialogs here: results are returned as values.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/PlaceRecords.h"

namespace chart {

// The lines of the place list for the place text of the Data Entry dialog:
// empty when the text (trimmed) is empty or its place file does not exist;
// else the title "        Geographical Data  ", a blank line, and for each
// record, in file order, whose name (trimmed, in capitals) begins with the
// key (the first three characters of the text in capitals) the line
// "  " + name + "  " + latitude text + "  " + longitude text; when none
// matched, "    Sorry no Data found for " + the text.
std::vector<std::string> PlaceListLines(std::string_view placeText);

// What a line chosen from the place list puts into the Data Entry fields.
struct PlaceFields {
  bool taken = false;     // false: the line was empty and nothing changes
  std::string place;      // the line (trimmed) without its last 15 characters
  std::string latitude;   // the first 7 of those 15, trimmed
  std::string longitude;  // the last 8 of them, trimmed
};
PlaceFields TakePlace(std::string_view chosenLine);

}  // namespace chart
