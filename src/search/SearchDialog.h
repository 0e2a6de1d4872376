// SearchDialog.h: the search dialog of the Search menu.
//
// Exports SearchDialog: the period and options of a search, asked for in
// one form whose controls depend on the search's kind, read from the first
// two letters of its name in capitals ("TR" transit, "PR" progressed, "SO"
// solar arc, "LU" lunar, "TE" tertiary, "MI" midpoint, "AR" Arabic parts,
// "AS" aspectarian, "EP" ephemeris): "Progressed to Progressed" /
// "Progressed to Natal" for PR and TE, "Include Houses" for TR, "Midnight
// Ephemeris" and "Step-Days" for EP. The caption is the Resident chart's
// name, or "Location.. " and the Current chart's place for AS and EP.
// The options land in the search state (search/SearchEngine.h).
#pragma once

#include <optional>
#include <string>

#include "search/SearchEngine.h"

namespace search {

// The two letters of a search's name in capitals: "Solar Arc" -> "SO".
std::string DialogKindCode(const std::string& searchName);

// Shows the dialog; nothing when cancelled (services::Abandon set). An
// unreadable date shows "Date Error?", a "Step-Days" of 0 (ephemeris)
// "Step-Days Error?|Enter a whole number of days other than 0.", and the
// dialog stays open.
std::optional<SearchRequest> SearchDialog(const std::string& searchName);

// The integer part of a typed "Step-Days" (ReadTypedNumber), kept within
// +-kLongestStepDays; nothing for 0, which would repeat the start date
// without end.
constexpr int kLongestStepDays = 4000000;
std::optional<int> ReadStepDays(const std::string& text);

// The date texts proposed when the dialog opens: the last ones used, else
// today and the same day a year later.
std::string ProposedStartText();
std::string ProposedEndText();

// Reads a start and an end date text by the date rules in force; nothing
// when either is unreadable.
std::optional<SearchRequest> ReadPeriod(const std::string& startText, const std::string& endText);

}  // namespace search
