// EphemerisDialog.h: the search dialog in its ephemeris form (kind "EP").
//
// Exports EphemerisPeriod and EphemerisDialog: captioned "Location.. " and
// the Current chart's place, with "Search Period" ("Start Date", "End
// Date", the date format in use) and the options the ephemeris reads: "User
// Settings" or "Default Settings", "Midnight Ephemeris" and "Step-Days".
// The aspect options of the other searches are not part of this form.
#pragma once

#include <optional>
#include <string>

#include "search/Ephemeris.h"

namespace search {

struct EphemerisPeriod {
  EphemerisDate start, end;
};

// The integer part of a typed step (ReadTypedNumber), kept within
// +-kLongestStepDays; nothing for 0, which would repeat the start date
// without end.
constexpr int kLongestStepDays = 4000000;
std::optional<int> ReadStepDays(const std::string& text);

// "&OK" with two readable dates and a step other than 0 stores the texts,
// the step and the option bits (SearchOptions bits 1 and 6) and returns the
// period; an unreadable date shows "Date Error?", a step of 0
// "Step-Days Error?|Enter a whole number of days other than 0.", and the
// dialog stays open. "&Cancel" (or closing it) returns nothing and sets
// services::Abandon.
std::optional<EphemerisPeriod> EphemerisDialog();

}  // namespace search
