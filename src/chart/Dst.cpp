// Dst.cpp: daylight-saving records, regions, the lookup, flexible dates and
// times, and the update of the rule file.
#include "chart/Dst.h"

#include <cmath>
#include <set>
#include <limits>

#include "model/ReadField.h"
#include "model/TypedText.h"
#include "engine/Calendar.h"
#include "platform/Files.h"

namespace chart {

namespace {

// The float nearest value on one side of it: a float holds a day count of
// our era only to 1/256 day, so a stored period's start is rounded up and
// its end down, and every moment inside the stored period is inside the
// given one (a 02:00 start never counts 01:59 as inside).
float FloatBeside(double value, bool up) {
  const float nearest = static_cast<float>(value);
  // A nearest float that already lies on the wanted side is kept. Otherwise one step to the
  // neighbouring float crosses the given value, upwards for a start and downwards for an end.
  if (up ? nearest >= value : nearest <= value) return nearest;
  return std::nextafter(nearest, up ? std::numeric_limits<float>::infinity()
                                    : -std::numeric_limits<float>::infinity());
}

constexpr char kRegionFile[] = "\\data\\dsthd";
constexpr char kRuleFile[] = "\\data\\dst";
constexpr char kDstWhat[] = "daylight-saving database";
constexpr char kRegionListTitle[] = "* Daylight Saving - Select Country *";
// Marks a record slot that holds no period. WriteDstPeriod looks for it to find room, and a lookup
// that ends on it answers "No Data".
constexpr double kNoDataHours = -1;

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// The region's name up to its first comma, else its first pair of blanks.
std::string LookupName(const std::string& line) {
  if (Contains(line, "U.K")) return "UNITED KINGDOM";
  std::size_t end = line.find(',');
  if (end == std::string::npos) end = line.find("  ");
  // With neither a comma nor a double blank, end is npos and the whole line is taken. "FRANCE,
  // NORTH" gives "FRANCE :".
  return line.substr(0, end) + " :";
}

std::string UpdateName(const std::string& line) {
  if (Contains(line, "U.K")) return "THE UNITED KINGDOM";
  std::size_t run = line.find("   ");
  // The + 1 keeps one blank of the run after the name; a line without three blanks in a row is
  // used whole.
  return run == std::string::npos ? line : line.substr(0, run + 1);
}

// The byte offset of record r (from 1), or nothing past the file's end or
// the record limit.
std::optional<std::size_t> RecordOffset(const std::string& file, int r) {
  // Records count from 1, so record 3 starts after two record lengths. Callers walk upwards from
  // some record and take the empty result as the end.
  if (r < 1 || r > kMaxDstRecords) return std::nullopt;
  std::size_t at = static_cast<std::size_t>(r - 1) * kDstRecordBytes;
  // A trailing piece shorter than a full record is not offered.
  if (at + kDstRecordBytes > file.size()) return std::nullopt;
  return at;
}

bool InBlock(const DstRecord& record, const DstRegion& region) {
  // The stored code is a float, and its fraction is dropped before the comparison.
  return std::trunc(static_cast<double>(record.regionCode)) == region.code;
}

// The correction of the last record of the block that covers the moment.
double CorrectionAt(const std::string& file, const DstRegion& region, double moment) {
  double value = 0;
  // The block has no stored length: it runs from the region's first record to the first record
  // with another code, or to the end of the records.
  for (int r = region.firstRecord;; ++r) {
    std::optional<std::size_t> at = RecordOffset(file, r);
    if (!at) break;
    DstRecord record = DecodeDstRecord(std::string_view(file).substr(*at, kDstRecordBytes));
    if (!InBlock(record, region)) break;
    // There is no break after a hit, so a later overlapping record replaces an earlier one. Both
    // bounds are exclusive: a moment equal to a start or an end is outside. When nothing covers
    // the moment the value stays 0.
    if (record.start < moment && moment < record.end) value = record.hours;
  }
  return value;
}

// The moment of the Data Entry dialog's date and time texts, as a DstDay.
double EnteredMoment(std::string_view dateText, std::string_view timeText, bool monthFirst) {
  // Works by character position, so the texts should have passed CheckDstHelpTexts: ten characters
  // for the date and five for the time. In "03/04/1985" a is 3 and b is 4; with the month first
  // that is 4 March, otherwise 3 April.
  double a = ReadTypedNumber(TextPiece(dateText, 1, 2));
  double b = ReadTypedNumber(TextPiece(dateText, 4, 2));
  double year = ReadTypedNumber(TextTail(dateText, 4));
  double hour = ReadTypedNumber(TextPiece(timeText, 1, 2));
  double minute = ReadTypedNumber(TextPiece(timeText, 4, 2));
  return monthFirst ? DstDay(b, a, year, hour, minute) : DstDay(a, b, year, hour, minute);
}

std::string AnswerMessage(int k, const std::string& name, std::string_view dateText,
                          const std::string& valueText) {
  std::string date(dateText);
  // k is the correction cut to a whole number: -1 stands for a slot without data, and other values
  // than -1 and 0 are shown with their hours.
  if (k == -1) return "| No Data for " + name + date + " ";
  if (k == 0) return "| No Daylight Saving |         " + name + date;
  return "|  Daylight Saving  |         " + name + date + "|            +" + valueText + " Hr.";
}

// Position of the first (or last) separator: blank, else ".", else "-".
std::size_t FindSeparator(std::string_view text, bool last) {
  // The kind of separator decides before its position: in "12.5 1985" the blank wins although the
  // point comes first. A search for the first and one for the last therefore settle on the same
  // kind.
  for (char separator : {' ', '.', '-'}) {
    std::size_t at = last ? text.rfind(separator) : text.find(separator);
    if (at != std::string_view::npos) return at;
  }
  return std::string_view::npos;
}

}  // namespace

// ---- 1. Records and the day count ------------------------------------------------

DstRecord DecodeDstRecord(std::string_view bytes) {
  // Four little-endian single-precision numbers at offsets 0, 4, 8 and 12. EncodeDstRecord must
  // write them in the same order.
  return {ReadSingleLE(bytes, 0), ReadSingleLE(bytes, 4), ReadSingleLE(bytes, 8),
          ReadSingleLE(bytes, 12)};
}

std::string EncodeDstRecord(const DstRecord& record) {
  std::string bytes;
  for (float value : {record.regionCode, record.start, record.end, record.hours}) {
    AppendSingleLE(bytes, value);
  }
  return bytes;
}

// The calendar is chosen by the date alone: counting the clock time into the
// day first would put the morning of 1582 October 15 (day 14.5 and more) on
// the Julian calendar, ten days away from its afternoon.
double DstDay(double day, double month, double year, double hour, double minute) {
  // The clock time is added as a fraction of a day: 18:00 adds (18 + 0 / 60) / 24 = 0.75 to the
  // date's number less one half.
  return engine::DayNumber(day, month, year) - 0.5 + (hour + minute / 60) / 24;
}

// ---- 2. Regions --------------------------------------------------------------------

std::vector<std::string> DstRegionLines() {
  std::string path = platform::ProgramPath(kRegionFile);
  if (!platform::FileExists(path)) return {};
  // The title is the first entry only when the file exists. It has no point in it, so
  // ReadDstRegion rejects it if it is chosen.
  std::vector<std::string> lines = {kRegionListTitle};
  for (std::string& line : ReadListLines(path)) lines.push_back(std::move(line));
  return lines;
}

std::optional<DstRegion> ReadDstRegion(std::string_view chosenLine) {
  std::string line = TrimBlanks(chosenLine);
  std::size_t dot = line.rfind('.');
  if (line.empty() || dot == std::string::npos) return std::nullopt;
  DstRegion region;
  // The last point on the line separates the region code from the number of its first record. Up
  // to four characters before it form the code: "FRANCE   0012.40" gives code 12 and first record
  // 40.
  region.code = ReadTypedNumber(dot >= 4 ? line.substr(dot - 4, 4) : line.substr(0, dot));
  double first = ReadTypedNumber(line.substr(dot + 1));
  // Written as a negated range so that a NaN fails too; the conversion to int below needs a value
  // within range.
  if (!(first >= 1 && first <= kMaxDstRecords)) return std::nullopt;
  region.firstRecord = static_cast<int>(first);
  region.lookupName = LookupName(line);
  region.updateName = UpdateName(line);
  return region;
}

// ---- 3. The daylight-saving help ---------------------------------------------------

DstHelpCheck CheckDstHelpTexts(std::string_view dateText, std::string_view timeText) {
  // Only the lengths are tested, which is what the fixed positions in EnteredMoment depend on. The
  // date is tested first, so it is the field reported when both are wrong.
  if (dateText.size() != 10) return {DstHelpField::kDate, " Date Error !"};
  if (timeText.size() != 5) return {DstHelpField::kTime, " Time Error !"};
  return {};
}

DstAnswer DstLookup(std::string_view regionLine, std::string_view dateText,
                    std::string_view timeText, bool monthFirst) {
  std::optional<DstRegion> region = ReadDstRegion(regionLine);
  // A line without a usable region yields a default answer, before the rule file is read.
  if (!region) return {};
  std::optional<std::string> file = platform::ReadFileBytes(platform::ProgramPath(kRuleFile));
  // The rule file is checked at each lookup. The false argument limits this to the file length and
  // the contents of the records; which block a record belongs to is left to the full check.
  std::optional<std::string> problem =
      file ? DstDatabaseProblem({std::string(regionLine)}, *file, false)
           : model::DamagedFileMessage(kDstWhat, kRuleFile, "is missing or cannot be read");
  if (problem) {
    DstAnswer unreadable;
    unreadable.shown = unreadable.unreadable = true;
    unreadable.message = "|The daylight-saving database cannot be read.| |" + *problem;
    return unreadable;
  }
  double moment = EnteredMoment(dateText, timeText, monthFirst);
  double value = CorrectionAt(*file, *region, moment);
  int k = static_cast<int>(std::trunc(value));
  // k was taken before this, so the message still says there is no data while the caller receives
  // a correction of 0.
  if (k == -1) value = 0;
  std::string valueText = SingleText(static_cast<float>(value));
  return {true, AnswerMessage(k, region->lookupName, dateText, valueText), value, valueText};
}

// ---- 4. Flexible dates and times ---------------------------------------------------

FlexibleDate ReadFlexibleDate(std::string_view typed, bool monthFirst) {
  std::string text = TrimBlanks(typed);
  FlexibleDate date;
  std::size_t first = FindSeparator(text, false);
  // Without a separator the text cannot be divided at all. noSeparator is kept apart from failed
  // because CheckDstUpdate counts it for the beeps.
  if (first == std::string::npos) {
    date.failed = date.noSeparator = true;
    return date;
  }
  std::size_t last = FindSeparator(text, true);
  double a = ReadTypedNumber(text.substr(0, first));
  // The length last - first takes the second separator along: "3-4-1985" gives "4-" for the middle
  // piece. With a single separator first equals last and the piece is empty.
  double b = ReadTypedNumber(text.substr(first + 1, last - first));
  date.year = ReadTypedNumber(text.substr(last + 1));
  date.day = monthFirst ? b : a;
  date.month = monthFirst ? a : b;
  // The day is held to 1..31 whatever the month, and a year of 0 is refused.
  date.failed = date.day < 1 || date.day > 31 || date.month < 1 || date.month > 12 ||
                date.year == 0;
  return date;
}

FlexibleTime ReadFlexibleTime(std::string_view typed) {
  std::string text = TrimBlanks(typed);
  FlexibleTime time;
  std::size_t separator = FindSeparator(text, false);
  // With no separator the length is npos, so the whole text is the hour and the minute keeps its
  // default: "2" gives hour 2.
  time.hour = ReadTypedNumber(text.substr(0, separator));
  if (separator != std::string::npos) time.minute = ReadTypedNumber(text.substr(separator + 1));
  // An hour of 24 is accepted, which lets a period end at midnight of the day entered.
  time.failed = time.hour < 0 || time.hour > 24 || time.minute < 0 || time.minute > 59;
  return time;
}

// ---- 5. Updating the database ------------------------------------------------------

DstUpdateCheck CheckDstUpdate(const DstUpdateFields& fields, bool monthFirst) {
  DstUpdateCheck check;
  FlexibleDate startDate = ReadFlexibleDate(fields.startDate, monthFirst);
  FlexibleTime startTime = ReadFlexibleTime(fields.startTime);
  FlexibleDate endDate = ReadFlexibleDate(fields.endDate, monthFirst);
  FlexibleTime endTime = ReadFlexibleTime(fields.endTime);
  // Each failure overwrites the one before, so with several bad fields the last in form order is
  // reported: a bad start date and a bad end time give kEndTime.
  if (startDate.failed) check.failing = DstUpdateField::kStartDate;
  if (startTime.failed) check.failing = DstUpdateField::kStartTime;
  if (endDate.failed) check.failing = DstUpdateField::kEndDate;
  if (endTime.failed) check.failing = DstUpdateField::kEndTime;
  // One beep for each date without a separator, so 0, 1 or 2.
  check.separatorBeeps = int{startDate.noSeparator} + int{endDate.noSeparator};
  // The moments are worked out even from failed fields; the outcome below tells whether they mean
  // anything.
  check.start = DstDay(startDate.day, startDate.month, startDate.year, startTime.hour,
                       startTime.minute);
  check.end = DstDay(endDate.day, endDate.month, endDate.year, endTime.hour, endTime.minute);
  check.hours = ReadTypedNumber(fields.hours);
  check.endYear = endDate.year;
  // A period whose start equals its end passes. One that starts after its end is charged to the
  // end date, because no single field failed by itself.
  if (check.failing != DstUpdateField::kNone || check.start > check.end) {
    if (check.failing == DstUpdateField::kNone) check.failing = DstUpdateField::kEndDate;
    check.outcome = DstUpdateOutcome::kInputError;
    check.text = " Date Input Error";
  } else if (check.hours < 0.5 || check.hours > 2) {
    check.outcome = DstUpdateOutcome::kCheckIncrement;
    check.text = "Are you Quite Sure of the " + NumberText(check.hours) + " Increment";
  } else {
    check.outcome = DstUpdateOutcome::kWrite;
  }
  return check;
}

// Stores a period by overwriting the first free slot in the region's block. Records are never
// inserted, because the region list refers to blocks by record number and a shift would make those
// numbers point elsewhere. A block without a free slot is therefore reported as full.
DstWriteResult WriteDstPeriod(const DstRegion& region, double start, double end,
                              double hours, double endYear) {
  std::string path = platform::ProgramPath(kRuleFile);
  // Held from the reading to the renaming, so that a period another program
  // stores meanwhile is not lost.
  platform::FolderLock lock(path);
  std::optional<std::string> file = platform::ReadFileBytes(path);
  if (!file) return {DstWriteStatus::kWriteFailed, "cannot read " + path};
  DstWriteResult full{DstWriteStatus::kFull, "Database Full"};
  for (int r = region.firstRecord;; ++r) {
    std::optional<std::size_t> at = RecordOffset(*file, r);
    if (!at) return full;
    DstRecord record = DecodeDstRecord(std::string_view(*file).substr(*at, kDstRecordBytes));
    // Reaching a record of another region means this block is used up, even if free slots follow
    // further on.
    if (!InBlock(record, region)) return full;
    if (std::trunc(static_cast<double>(record.hours)) != kNoDataHours) continue;
    // The start is rounded up and the end down, so the conversion to float cannot widen the
    // period.
    DstRecord period{static_cast<float>(region.code), FloatBeside(start, true),
                     FloatBeside(end, false), static_cast<float>(hours)};
    // Changes the copy in memory only; the disk is written by the atomic write below, from the
    // complete file.
    file->replace(*at, kDstRecordBytes, EncodeDstRecord(period));
    std::string error;
    if (!platform::WriteFileAtomic(path, *file, &error)) {
      return {DstWriteStatus::kWriteFailed, error};
    }
    return {DstWriteStatus::kUpdated, "Database Updated for " + NumberText(endYear)};
  }
}

// ---- 6. The soundness of the database -------------------------------------------

namespace {

// The largest size a stored correction may have: 24 passes and 24.5 is reported.
constexpr double kLargestCorrectionHours = 24;

// Returns the first problem of a record, or an empty text when there is none.
std::string RecordProblem(int r, const DstRecord& record) {
  const std::string at = "record " + std::to_string(r);
  // Comes first because comparisons with a NaN are false and would let it through the range tests
  // below.
  for (float value : {record.regionCode, record.start, record.end, record.hours})
    if (!std::isfinite(value)) return at + " holds a number that is not finite";
  // A free slot ends the check here, so its start and end may hold any finite numbers in any
  // order.
  if (record.hours == kNoDataHours) return "";
  if (record.hours < 0 || record.hours > kLargestCorrectionHours)
    return at + " has a correction of " + SingleText(record.hours) + " hours";
  if (record.end < record.start) return at + " ends before it starts";
  return "";
}

}  // namespace

// Returns the first problem found, or nothing. The region lines supply the known codes and the
// first record of each block; everyRecordInABlock adds the tests that tie the records to them, and
// therefore needs the complete region list. DstLookup passes a single line and turns those tests
// off.
std::optional<std::string> DstDatabaseProblem(const std::vector<std::string>& regionLines,
                                              std::string_view rules, bool everyRecordInABlock) {
  auto damaged = [](const std::string& what) {
    return model::DamagedFileMessage(kDstWhat, kRuleFile, "is damaged: " + what);
  };
  if (rules.size() % kDstRecordBytes != 0) return damaged("its length is no whole number of records");
  const std::string file(rules);
  std::set<double> codes;
  for (const std::string& line : regionLines) {
    std::optional<DstRegion> region = ReadDstRegion(line);
    // Lines that describe no region, such as a heading, are passed over.
    if (!region) continue;
    std::optional<std::size_t> at = RecordOffset(file, region->firstRecord);
    // The offset is tested before it is used; a first record beyond the end of the file counts as
    // a block that does not begin there.
    if (everyRecordInABlock && (!at || !InBlock(DecodeDstRecord(rules.substr(*at, kDstRecordBytes)), *region)))
      return damaged("the block of " + TrimBlanks(line) + " does not begin at record " +
                     std::to_string(region->firstRecord));
    codes.insert(region->code);
  }
  // Ends when RecordOffset has no further record, which is at the end of the file or at
  // kMaxDstRecords.
  for (int r = 1; std::optional<std::size_t> at = RecordOffset(file, r); ++r) {
    const DstRecord record = DecodeDstRecord(rules.substr(*at, kDstRecordBytes));
    if (std::string problem = RecordProblem(r, record); !problem.empty()) return damaged(problem);
    // The code is truncated as in InBlock, so both tests agree about which region a record belongs
    // to.
    if (everyRecordInABlock && !codes.contains(std::trunc(static_cast<double>(record.regionCode))))
      return damaged("record " + std::to_string(r) + " lies outside every region's block");
  }
  return std::nullopt;
}

std::optional<std::string> CheckDstDatabase() {
  const std::string regionPath = platform::ProgramPath(kRegionFile);
  // The region file is tested first, so when both files are missing the message names this one.
  if (!platform::FileExists(regionPath))
    return model::DamagedFileMessage("daylight-saving region file", kRegionFile, "is missing or cannot be read");
  std::optional<std::string> rules = platform::ReadFileBytes(platform::ProgramPath(kRuleFile));
  if (!rules) return model::DamagedFileMessage(kDstWhat, kRuleFile, "is missing or cannot be read");
  std::vector<std::string> lines = ReadListLines(regionPath);
  return DstDatabaseProblem(lines, *rules);
}

}  // namespace chart
