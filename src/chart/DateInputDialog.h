// DateInputDialog.h: the "Date Input" dialog and the date check it uses.
//
// Exports ReadDateText, which checks a typed date and stores it in the
// Current chart (day, month and year of UtFields and BirthFields only), and
// DateInputDialog, which asks for one date. Noon GMT, the progressions, the
// returns, the searches and the ephemeris ask for their dates through it.
// Dates are read in the date format in force (model::Cast.DateFormat).
#pragma once

#include <string>

namespace chart {

// The message of a refused date, with the single button "Retry".
inline constexpr char kNotValidDateButton[] = "Retry";

// Checks text by the rules of chart::CheckDateInput. A refused date beeps
// once and shows " Not a Valid Date!" (stop icon, "Retry"); nothing is
// stored. An accepted date sets the month lengths of its year and becomes
// UtFields 3, 4, 5 (day, month, year) and BirthFields 3..5 of the Current
// chart; hour, minute and place are not touched. Returns whether it was
// accepted.
bool ReadDateText(const std::string& text);

// Shows "Date Input" with dateText in its field. "&OK" (or Enter in the
// field) stores the typed date through ReadDateText; a refused date keeps
// the dialog open with the focus in the field. Returns false once a date was
// stored (dateText then holds the text typed), true when the dialog was
// cancelled ("&Cancel" or closing it; nothing stored, services::Abandon set).
bool DateInputDialog(std::string& dateText);

}  // namespace chart
