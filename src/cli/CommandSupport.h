// CommandSupport.h: what the command-line verbs share.
//
// Exports StartVerb: the program folder (model::FixProgramDirectory) and
// the program's one start-up of its tables for the verb, with the verb's
// message on standard error when a data file cannot be read; the JSON text
// forms of the verbs' objects (JsonNumber, JsonString, JsonArray); and
// PrintPlanetaryDataLines, the Planetary Data listing of the Current chart
// as text; and the two charts of the verbs that compare charts
// (SplitResidentArgs, CastBothCharts).
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "model/StartSteps.h"

namespace cli {

// The exit statuses of the verbs: a usage error or a text the dialogs refuse,
// data files that cannot be read, and a search that stopped without
// reaching its tolerance.
inline constexpr int kUsageError = 2;
inline constexpr int kDataError = 1;
inline constexpr int kSearchUnfinished = 3;

// ProgramDirectory from --program-dir (empty: the folder of the program),
// then model::StartProgramTables for `program`; false after
// "orrery VERB: <message>" on standard error.
bool StartVerb(const std::string& programDir, model::StartProgram program, const std::string& verb);

// A number with 17 significant digits; "null" for a value that is not
// finite.
std::string JsonNumber(double value);

// A quoted string, quotes, backslashes and control characters escaped.
std::string JsonString(const std::string& text);

// Entries first..last of a table as an array of numbers.
template <typename Table>
std::string JsonArray(const Table& table, std::size_t first, std::size_t last) {
  std::string out = "[";
  for (std::size_t i = first; i <= last; ++i) {
    if (i > first) out += ", ";
    out += JsonNumber(static_cast<double>(table[i]));
  }
  return out + "]";
}

// Lines 1..22 of the Planetary Data listing, built by the display's own
// code with the zone text the chart header forms, trailing blanks removed.
void PrintPlanetaryDataLines(std::ostream& out);

// The options of the chart and of the Resident chart: "--resident-X TEXT"
// goes to the Resident chart as "--X TEXT" ("--resident-user" alone, as
// "--user"), every other argument to the chart; the program folder option
// applies to both.
struct TwoChartArgs {
  std::vector<std::string> chart, resident;
};
TwoChartArgs SplitResidentArgs(const std::vector<std::string>& args);

// Casts the Resident chart from its options (when there are any) and then
// the Current chart, as `orrery chart` casts them; without Resident options
// the Current chart is made resident too, so that the compare modes
// compare it with itself. Returns 0 or the exit status of the cast that
// failed (after its message).
int CastBothCharts(const TwoChartArgs& args, model::StartProgram program, const std::string& verb);

}  // namespace cli
