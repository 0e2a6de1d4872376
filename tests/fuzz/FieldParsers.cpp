// FieldParsers.cpp: every field-file reader over one input.
#include "FieldParsers.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "chart/Dst.h"
#include "engine/Calendar.h"
#include "engine/LocalTime.h"
#include "model/BirthDataReader.h"
#include "model/ChartLine.h"
#include "model/ReadField.h"

namespace kestrel_fuzz {

namespace {

// Runs the field, line, chart and daylight-saving readers over arbitrary bytes and returns false
// at the first broken rule. Input a reader refuses is no failure; only what it accepts is checked
// further. Text is read through a FieldInput whose position the readers advance, and an empty
// optional ends each loop. Charts and typed entries share one path: ChartCasts converts them to
// universal time and UtInRange judges the result.
bool FieldsHold(const std::string& bytes) {
  model::FieldInput in{bytes, 0};
  for (;;) {
    std::size_t before = in.pos;
    std::optional<std::string> field = model::ReadField(in);
    if (!field) return true;
    if (field->size() > model::kMaxFieldLength || in.pos <= before) return false;
    // The results are dropped on purpose: these calls only have to get through any text without a
    // crash.
    model::ParseNumberField(*field);
    model::ParseInt16Field(*field);
  }
}

bool LinesHold(const std::string& bytes) {
  model::FieldInput in{bytes, 0};
  for (;;) {
    std::size_t before = in.pos;
    if (!model::ReadLine(in)) return true;
    // A reader that returned a line without moving would keep this loop going for ever, so even an
    // empty line must advance the position.
    if (in.pos <= before) return false;
  }
}

bool UtInRange(const engine::Moment& ut) {
  const engine::MonthTable months = engine::MonthLengthsOf(ut.year, engine::kCommonYearMonths);
  // The month is tested before it indexes the table: a month of 13 ends the test at once and
  // months[13] is never read.
  return ut.month >= 1 && ut.month <= 12 && ut.day >= 1 && ut.day <= months[ut.month] &&
         ut.hour >= 0 && ut.hour <= 23 && ut.minute >= 0 && ut.minute <= 59 && ut.year != 0;
}

bool ChartCasts(const chart::BirthTable& b) {
  engine::LocalMoment local;
  local.hour = b[chart::kHour];
  local.minute = b[chart::kMinute];
  local.day = b[chart::kDay];
  local.month = b[chart::kMonth];
  local.year = b[chart::kYear];
  local.lonSide = b[chart::kLonSide];
  local.daylightSaving = b[chart::kDaylightSaving];
  local.zoneHours = b[chart::kZoneHours];
  return UtInRange(engine::LocalToUniversal(local, engine::kCommonYearMonths));
}

}  // namespace

bool CastAllChartLines(const std::string& bytes) {
  model::FieldInput in{bytes, 0};
  while (std::optional<std::string> line = model::ReadLine(in)) {
    std::optional<chartfiles::StoredChart> stored = chartfiles::ParseChartRecordLine(*line);
    if (stored && !ChartCasts(stored->birth)) return false;
  }
  return true;
}

bool CastAllTypedSavings(const std::string& bytes) {
  model::FieldInput in{bytes, 0};
  while (std::optional<std::string> line = model::ReadLine(in)) {
    // Only the seventh text varies; the other seven are fixed and valid, so the input line decides
    // whether the entry is accepted.
    chart::BirthEntryTexts texts{"Ann", "01 06 1990", "12 00", "LONDON", "51 30N", "000 05W", *line, "0W"};
    chart::BirthEntry entry = chart::ReadBirthEntry(texts, engine::kDayFirst, chart::BirthTable{});
    if (entry.accepted && !ChartCasts(entry.fields)) return false;
  }
  return true;
}

bool CheckDstRules(const std::string& bytes) {
  const std::vector<std::string> regions = {"TEST  0001.1", "OTHER  0002.3"};
  if (chart::DstDatabaseProblem(regions, bytes)) return true;  // refused: nothing is read from it
  // Steps by whole records, so substr never yields a short one and a partial record at the end is
  // not decoded.
  for (std::size_t at = 0; at + chart::kDstRecordBytes <= bytes.size(); at += chart::kDstRecordBytes) {
    const chart::DstRecord record = chart::DecodeDstRecord(std::string_view(bytes).substr(at, chart::kDstRecordBytes));
    if (!std::isfinite(record.start) || !std::isfinite(record.end) || !std::isfinite(record.regionCode)) return false;
    if (record.hours != -1 && !(record.hours >= 0 && record.hours <= 24)) return false;
  }
  return true;
}

// Each check starts from its own position 0; the lines are tried only when the fields held.
bool ParseAllFields(const std::string& bytes) { return FieldsHold(bytes) && LinesHold(bytes); }

}  // namespace kestrel_fuzz
