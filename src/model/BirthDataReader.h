// BirthDataReader.h: the reading and checking of the Data Entry texts.
//
// The rules of the "Data Entry" dialog's OK, as pure functions, so that the
// dialog and the `orrery chart` command read typed birth data through the
// same code: each text is cut to 50 characters and stripped of surrounding
// blanks; the fields are read in the order name, date, time, place,
// latitude, longitude, daylight saving, time zone; a field's numbers are
// stored as soon as they are read, before its check, and the first field
// that fails stops the reading. Numbers are read from fixed character
// positions (counted from 1) with ReadTypedNumber. A year beyond 32766
// either way is refused, since the 16-bit UtFields cannot hold it, and so
// is a daylight saving beyond 24 hours either way. Also the
// date check of the "Date Input" dialog (ReadDateText's rules without its
// storing). The dialog's commit of an accepted entry is
// chart/BirthEntryCommit.h.
#pragma once

#include <string>

#include "model/ChartRecord.h"

namespace chart {

// The messages of the dialog.
inline constexpr char kInputErrorMessage[] = "Input Error - Retry";
inline constexpr char kZoneSideMessage[] = " Error - Timezone & Longitude Do Not Agree";
inline constexpr char kNotValidDateMessage[] = " Not a Valid Date!";

// The dialog's fields in reading order.
enum class EntryField : int {
  kName, kDate, kTime, kPlace, kLatitude, kLongitude, kDaylightSaving, kTimeZone, kNone
};

// The prompt-line label of a field, for messages ("Latitude").
const char* EntryFieldLabel(EntryField field);

// The eight texts as typed.
struct BirthEntryTexts {
  std::string name, date, time, place, latitude, longitude, daylightSaving, timeZone;
};

struct BirthEntry {
  bool accepted = false;
  EntryField failedField = EntryField::kNone;  // the field that got the focus
  std::string message;                         // the prompt line of a failure
  BirthTable fields{};                         // BirthFields after the reading
  std::string name;                            // ChartLabels column 1
  std::string place;                           // ChartLabels column 5
};

// Reads the eight texts by the dialog's rules. `start` holds the BirthFields
// before the reading: fields not reached keep their values, as they do in
// the Current chart. dateFormat is engine::kDayFirst or engine::kMonthFirst.
BirthEntry ReadBirthEntry(const BirthEntryTexts& texts, int dateFormat, const BirthTable& start);

struct DateInput {
  bool valid = false;
  double day = 0, month = 0, year = 0;
};

// The "Date Input" dialog's check of a date text: refused for a year below
// -4700 or above 5500, the year 0, 1582 October 5..14, a day outside 1..31
// or a month outside 1..12.
DateInput CheckDateInput(const std::string& text, int dateFormat);

}  // namespace chart
