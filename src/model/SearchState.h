// SearchState.h: the state of the searches, with its start-up values.
//
// Exports search::SearchTables (model::Program.search): the option bits of
// the search dialog and the Step-Days number, which outlive a search; the
// filter value of the aspect filter; the dates the dialog shows next; and
// the abort flag of the last search.
// Named in search/SearchEngine.h. Data types only.
#pragma once

#include <string>

namespace search {

// SearchOptions bits, as the dialog sets them.
enum SearchOptionBit : int {
  kUserSettings = 1 << 1,           // "User Settings"; clear: "Default Settings"
  kIncludeText = 1 << 2,            // "Include Text"
  kProgressedToProgressed = 1 << 4, // clear: "Progressed to Natal"
  kIncludeHouses = 1 << 5,          // "Include Houses" (transit search)
  kNoonEphemeris = 1 << 6,          // clear while "Midnight Ephemeris" is ticked
};

// The aspect filter: 0 harmonious, 1 adverse, 2 (or 5) every hit passes.
inline constexpr int kNoFilter = 2;

struct SearchTables {
  int SearchOptions = 0;
  int StepDays = 1;   // the ephemeris's "Step-Days", never 0
  int AspectFilter = kNoFilter;
  // The texts of the dialog's date fields; empty: the dialog proposes
  // today and a year later.
  std::string StartDateText;
  std::string EndDateText;
  // Set when Esc ended the last search early.
  bool Abort = false;
  // The cores a search or the ephemeris casts its steps on; 0: every core
  // of the machine (one in fast mode). The report is the same whatever the
  // number.
  int CastThreads = 0;

  bool operator==(const SearchTables&) const = default;
};

}  // namespace search
