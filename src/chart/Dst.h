// Dst.h: the daylight-saving database and its lookups.
//
// Sections, in this order:
//   1. Records and the day count: DstRecord (16 bytes), DstDay, kMaxDstRecords.
//   2. Regions: DstRegionLines (the filler of the "Select Entry" list of
//      kind 2 that DstRegionList shows), DstRegion and ReadDstRegion.
//   3. The daylight-saving help of the Data Entry dialog: CheckDstHelpTexts
//      (" Date Error !", " Time Error !") and DstLookup with its three
//      messages.
//   4. Flexible dates and times: ReadFlexibleDate, ReadFlexibleTime.
//   5. The data side of "Upda&te Daylight Saving Database": the field texts
//      DstUpdateTexts, CheckDstUpdate and WriteDstPeriod.
//   6. The soundness of the database: DstDatabaseProblem, CheckDstDatabase.
// The dialogs around these (the selection list, the answer box, the update
// dialog) belong to the dialog layer; everything here returns its result and
// its message as values and shows nothing.
//
// Files: the region file "\data\dsthd" (one region a line: a name, then the
// region code in the four characters before the last "." and the region's
// first record after it) and the rule file "\data\dst" (16-byte records
// numbered from 1: region code, start, end, correction in hours, each a
// little-endian IEEE-754 single; a correction of -1 marks a free record).
// A region's block runs from its first record to the first record of another
// code. No record beyond number 10000 is read or written.
// Units: DstDay counts days from 1 January 1900, 0h, of the local clock time
// (1 January 1990, 0h, is 32872); corrections are in hours.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/ProgramState.h"

namespace chart {

// ---- 1. Records and the day count -------------------------------------------

constexpr int kMaxDstRecords = 10000;
constexpr std::size_t kDstRecordBytes = 16;

struct DstRecord {
  float regionCode = 0;
  float start = 0;  // DstDay
  float end = 0;    // DstDay
  float hours = 0;  // the correction; -1: no data, a free record
};

// bytes must hold kDstRecordBytes bytes.
DstRecord DecodeDstRecord(std::string_view bytes);
std::string EncodeDstRecord(const DstRecord& record);

// The local date and clock time as days from 1900 January 1, 0h, on the
// Julian calendar before 1582 October 15 (engine::DayNumber of the date, less
// half a day, plus the clock time): 1 January 1990, 0h, is 32872.
double DstDay(double day, double month, double year, double hour, double minute);

// ---- 2. Regions ------------------------------------------------------------------

// The title "* Daylight Saving - Select Country *" and every line of the
// region file unchanged, up to its end or a line "^"; empty when the region
// file does not exist.
std::vector<std::string> DstRegionLines();

struct DstRegion {
  double code = 0;       // the four characters before the last "."
  int firstRecord = 0;   // the number after the last "."
  std::string lookupName;  // the name up to its first comma or pair of
                           // blanks, then " :"; "UNITED KINGDOM" for U.K
  std::string updateName;  // the line up to and including the first blank of
                           // its first run of three; "THE UNITED KINGDOM"
};

// The region of a chosen line (trimmed). Nothing for an empty line, and for
// a line that names no block: no ".", or a first record below 1.
std::optional<DstRegion> ReadDstRegion(std::string_view line);

// ---- 3. The daylight-saving help -------------------------------------------------

enum class DstHelpField { kNone, kDate, kTime };

struct DstHelpCheck {
  DstHelpField failing = DstHelpField::kNone;
  std::string prompt;  // " Date Error !" or " Time Error !"; empty when fine
};

// The Data Entry fields must hold a date of exactly 10 characters and a
// time of exactly 5 before the help opens; the date is checked first.
DstHelpCheck CheckDstHelpTexts(std::string_view dateText, std::string_view timeText);

struct DstAnswer {
  bool shown = false;     // false: the region line was empty, nothing happens
  std::string message;    // the text of the answer box ("&OK|&Cancel")
  double value = 0;       // the correction OK writes, hours
  std::string valueText;  // value as the daylight-saving field's text
  bool unreadable = false;  // the database cannot be read: message says why
};

// The correction in force at the Data Entry dialog's date and time texts
// (day in characters 1..2, month in 4..5, exchanged when monthFirst, year in
// the last four; hour in 1..2, minute in 4..5) for the chosen region line:
// the correction of the last record of the region's block whose start and
// end lie strictly around the moment, else 0. When the rule file is missing
// or damaged (DstDatabaseProblem for the chosen region) nothing is looked
// up: unreadable, and the message is "|The daylight-saving database cannot
// be read.| |" and why.
// Otherwise the message is
//   "| No Data for " + name + date text + " " for a correction of -1, OK
//     then writes 0;
//   "| No Daylight Saving |         " + name + date text when its whole part
//     is 0;
//   "|  Daylight Saving  |         " + name + date text + "|            +" +
//     value + " Hr." otherwise.
DstAnswer DstLookup(std::string_view regionLine, std::string_view dateText,
                    std::string_view timeText, bool monthFirst);

// ---- 4. Flexible dates and times -------------------------------------------------

struct FlexibleDate {
  double day = 0;
  double month = 0;
  double year = 0;
  bool failed = false;
  bool noSeparator = false;  // no blank, "." or "-": the dialog beeps once
};

// "12 5 1990", "12.05.1990" and "12-05-1990" alike: the first separator is
// the first blank, else the first ".", else the first "-"; the last one is
// found the same way from the end. a = the number before the first, b = the
// number in the characters after it, as many as the distance between the
// two, y = the number after the last. Day first: day a, month b; month
// first: the other way. Fails without a separator, and when day < 1,
// day > 31, month < 1, month > 12 or y = 0.
FlexibleDate ReadFlexibleDate(std::string_view text, bool monthFirst);

struct FlexibleTime {
  double hour = 0;
  double minute = 0;
  bool failed = false;
};

// "14 30", "14.30" or "14-30" (the first blank, else ".", else "-"); a text
// without a separator is the hour alone. Fails when hour < 0, hour > 24,
// minute < 0 or minute > 59.
FlexibleTime ReadFlexibleTime(std::string_view text);

// ---- 5. Updating the database ----------------------------------------------------

// The five texts of the update dialog (DstUpdateFields, model/ChartState.h);
// they keep their values for the next use in the same run.
inline DstUpdateFields& DstUpdateTexts = model::Program.chart.DstUpdateTexts;

enum class DstUpdateField { kNone, kStartDate, kStartTime, kEndDate, kEndTime };

enum class DstUpdateOutcome {
  kInputError,      // prompt " Date Input Error", one beep, focus to the field
  kCheckIncrement,  // ask "Are you Quite Sure of the ... Increment"; no write
  kWrite,           // WriteDstPeriod with start, end and hours
};

struct DstUpdateCheck {
  DstUpdateOutcome outcome = DstUpdateOutcome::kInputError;
  DstUpdateField failing = DstUpdateField::kNone;  // the last field that failed
  int separatorBeeps = 0;  // dates without a separator beep once each
  std::string text;        // the prompt or the question
  double start = 0;        // DstDay
  double end = 0;          // DstDay
  double hours = 0;
  double endYear = 0;
};

// The checks of "&Update": the four texts read flexibly; a failing field or
// a start after the end is an input error (focus to the last failing field,
// the end date when only the order is wrong); an increment below 0.5 or above
// 2 hours asks first and writes nothing.
DstUpdateCheck CheckDstUpdate(const DstUpdateFields& fields, bool monthFirst);

enum class DstWriteStatus { kUpdated, kFull, kWriteFailed };

struct DstWriteResult {
  DstWriteStatus status = DstWriteStatus::kFull;
  std::string message;  // "Database Updated for " + year, "Database Full",
                        // or why the file could not be written
};

// Puts (code, start, end, hours) into the first free record of the region's
// block and writes the rule file whole through a temporary file, so the old
// file stays intact when the write fails. A block without a free record
// (within the first 10000 records) gives "Database Full" and the file is
// not touched; a rule file that cannot be read is a failed write.
DstWriteResult WriteDstPeriod(const DstRegion& region, double start, double end,
                              double hours, double endYear);

// ---- 6. The soundness of the database -------------------------------------------

// Why the rule file's bytes do not fit the region lines, or nothing when
// they do: a length that is no whole number of records; a record (within
// the first 10000) with a number that is not finite, a correction other
// than -1 or 0..24 hours, or an end before its start; and, when
// everyRecordInABlock (the whole database; a lookup checks only the records),
// a region whose first record is missing or belongs to another code, or a
// record whose code is no region's (outside every block). Lines that name
// no region are passed by.
std::optional<std::string> DstDatabaseProblem(const std::vector<std::string>& regionLines,
                                              std::string_view rules, bool everyRecordInABlock = true);

// The check of "\data\dsthd" and "\data\dst" as installed: nothing when
// both are sound, else the message naming the file and what is wrong
// (also when one is missing).
std::optional<std::string> CheckDstDatabase();

}  // namespace chart
