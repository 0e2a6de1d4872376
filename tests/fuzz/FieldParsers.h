// FieldParsers.h: the parsers of the text data files run over one input,
// shared by the fuzz target and the corpus test.
#pragma once

#include <string>

namespace kestrel_fuzz {

// Reads every field, every line and every number of bytes; returns false
// when an invariant of the readers breaks (a field over 255 characters, a
// read that does not move forward).
bool ParseAllFields(const std::string& bytes);

// Reads every line of bytes as a chart record line and takes each chart
// that reads through the universal-time arithmetic as a stored chart is
// loaded; returns false when a result leaves its range (a month outside
// 1..12, a day outside its month, an hour or minute outside the clock).
bool CastAllChartLines(const std::string& bytes);

// Reads every line of bytes as the daylight-saving text of a Data Entry
// (London, 12:00 on 1 June 1990, zone 0) and takes each accepted entry
// through the universal-time arithmetic; false when a result leaves its
// range, as above.
bool CastAllTypedSavings(const std::string& bytes);

// Takes bytes as a daylight-saving rule file for the regions "TEST 0001.1"
// and "OTHER 0002.3": when the database check finds it sound, every record
// must hold finite numbers and a correction of -1 or 0..24 hours, and the
// lookups of a few moments must answer; false otherwise.
bool CheckDstRules(const std::string& bytes);

}  // namespace kestrel_fuzz
