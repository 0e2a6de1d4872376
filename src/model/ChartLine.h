// ChartLine.h: the text forms of a stored chart.
//
// Exports the chart record line of the category files (ChartRecordLine,
// ParseChartRecordLine), the list entry the chart file dialog shows for a
// line (ListEntry, EntryPosition, EntryName), the sixteen lines of the User
// chart file (UserChartText), the number form both files use (RecordNumber)
// and the rule that keeps a stored text readable (StoredText).
//
// A chart record line: the name trimmed, ",", the fourteen BirthFields each
// followed by ",", the place as it stands, then " ,  ,  ,  ". Lines are read
// back with the field rule of model::ReadField: the name is field 1, the
// numbers fields 2..15, the place field 16 (with the blank written before
// the trailing commas). The format has no quoting, so StoredText replaces
// what the field rule would split or strip: a comma becomes ";", a line
// break a blank, and a double quote at the start of the text "'".
// Plain C++; no dialogs, no files.
#pragma once

#include <optional>
#include <string>

#include "model/ChartRecord.h"

namespace chartfiles {

// A chart as a chart file holds it.
struct StoredChart {
  std::string name;
  chart::BirthTable birth{};   // index 1..14
  std::string place;
};

// text with "," -> ";", CR and LF -> " ", and a leading '"' -> "'".
std::string StoredText(const std::string& text);

// The shortest decimal form with at most 15 significant digits: no blanks,
// "-" when negative, a decimal point only when there is a fraction, never an
// exponent. A value that is not finite is written as 0.
std::string RecordNumber(double value);

// The record line of a chart (without its CR LF).
std::string ChartRecordLine(const StoredChart& stored);

// Whether a stored birth field holds a value the date arithmetic can take:
// hour 0..23, minute 0..59, day 1..31, month 1..12, a year of at most 32766
// either way (as Data Entry takes them), daylight saving and zone within
// -24..24 hours. Other fields are not bounded here. A value outside would
// index past the month table or roll the 16-bit year over.
bool BirthFieldInRange(int field, double value);

// Reads a record line back. Nothing when a birth field is missing, is not a
// number, has a whole part outside -32768..32767 (the range of UtFields) or
// is out of its range (BirthFieldInRange): a damaged line. A missing place
// reads as empty.
std::optional<StoredChart> ParseChartRecordLine(const std::string& line);

// The list entry of a line at a position: the line (trimmed) up to its first
// comma, 50 blanks, then the position.
std::string ListEntry(const std::string& line, int position);

// The position an entry ends with; 0 when it ends with no number.
int EntryPosition(const std::string& entry);

// The name shown in the delete question: the entry up to its first run of
// three blanks.
std::string EntryName(const std::string& entry);

// The User chart file: the name (not trimmed), the fourteen numbers and the
// place, each on a line of its own ending in CR LF.
std::string UserChartText(const StoredChart& stored);

}  // namespace chartfiles
