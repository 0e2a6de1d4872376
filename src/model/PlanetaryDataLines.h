// PlanetaryDataLines.h: the lines of the Planetary Data listing.
//
// Exports ListingLines (lines 1..24 of the listing; 0 and 25..30 unused),
// the counters the listing keeps (PositiveCount, NegativeCount,
// TraitCounts), SignQualities and PolarityString, BuildPlanetaryData (the
// lines, built in rows of 79 blanks into which fields are written at fixed
// 1-based columns). The display draws them (display/PlanetaryData.h); the
// command line prints them.
//
// Lines: 1 rule, 2..4 the birth data, 5 rule, 6 column titles, 7 rule,
// 8..17 points 1..10, 18 rule, 19..22 points 11..14 with the element,
// quality and polarity summaries, 23 the Vertex, 24 the closing rule.
// The lines, the counters and SignQualities are members of the program state
// (model::Program.display, kListingLines in model/DisplayState.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/ProgramState.h"

namespace display {

// Index 0..30.
inline std::array<std::string, kListingLines>& ListingLines = model::Program.display.ListingLines;
constexpr int kLastListingLine = 24;

inline std::int16_t& PositiveCount = model::Program.display.PositiveCount;
inline std::int16_t& NegativeCount = model::Program.display.NegativeCount;
// 1..3 qualities, 4..7 elements.
inline std::array<std::int16_t, 8>& TraitCounts = model::Program.display.TraitCounts;

// SignQualities[sign 1..12][1] quality code 1..3, [2] element code 1..4.
inline std::array<std::array<int, 3>, 13>& SignQualities = model::Program.display.SignQualities;
// Character n is "+" for a positive sign, "-" for a negative one.
extern const std::string PolarityString;

// Empties ListingLines, zeroes the counters, recomputes the house positions
// and fills lines 1..24 for the Current chart. Inactive points leave their
// lines empty; a summary meant for an empty line is lost.
void BuildPlanetaryData();

}  // namespace display
