// AspectListing.h: the aspect modes of the "&Aspects" menu and the text
// form of their listings.
//
// Exports AspectMode and the listing state SetAspectMode fills (the point
// ranges, ModeTitle, NameLine, OrbUnit, OrbText, AspectCounts), GridMode,
// ParallelOrbs, and ListAspects (to the report file in text mode, to the
// Disk Capture File otherwise), AspectListingLines (the capture form in
// memory), ListParallels, ParallelLetter and SummaryLine. The mode and listing state are
// members of the program state (model::Program.aspects, start-up values in
// model/AspectState.h).
//
// Modes: 1 Full Orb, 2 compared charts to 1 degree, 3 to 1 degree, 4
// compared charts Full Orb, 5 Extended (every pair of the Current chart in
// both orders). First points are Current chart points, second points the
// Current chart's (modes 1, 3, 5) or the Resident chart's (2, 4). Closeness
// is given in whole degrees, or in whole minutes in modes 2 and 3 (which
// also list only aspects within 1 degree).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/ProgramState.h"

namespace aspects {

inline std::int16_t& AspectMode = model::Program.aspects.AspectMode;

// The point ranges of the mode in force: first points 1..FirstPointLimit;
// second points from i + 1 (SecondFromNext) or 1, up to SecondPointLimit.
inline int& FirstPointLimit = model::Program.aspects.FirstPointLimit;
inline bool& SecondFromNext = model::Program.aspects.SecondFromNext;
inline int& SecondPointLimit = model::Program.aspects.SecondPointLimit;

// "ASPECTS FULL ORB..", "ASPECTS TO 1 DEG..", "ASPECTS EXT..".
inline std::string& ModeTitle = model::Program.aspects.ModeTitle;
inline std::string& NameLine = model::Program.aspects.NameLine;   // " " + the chart name(s)
inline std::string& OrbUnit = model::Program.aspects.OrbUnit;     // " Deg's" or " Min's"
// The closeness of the pair listed last, at most 3 characters.
inline std::string& OrbText = model::Program.aspects.OrbText;

// Aspects counted by the last listing, grid, graphic display or chart
// window (AspectIndex 1..16).
inline std::array<std::int16_t, 17>& AspectCounts = model::Program.aspects.AspectCounts;

// True while the aspect grid is the aspect display in force.
inline bool& GridMode = model::Program.aspects.GridMode;

// ParallelOrbs[i][j] (planets 1..10, i < j): the declination difference of
// each parallel or contra-parallel found by the last ListParallels, -1
// where there was none.
inline ParallelOrbTable& ParallelOrbs = model::Program.aspects.ParallelOrbs;

// x: a command 137..141 or 147..151, or a mode 1..5 itself (any other
// value gives mode 1). Sets AspectMode, the ranges, the orbs (configured in
// modes 1, 4, 5, one degree in 2 and 3), the titles and units, clears
// AspectCounts and sets AspectTestCount to 16.
void SetAspectMode(int x);

// The listing of the mode in force. In text mode (model::TextMode) its
// header goes to the open report file, followed by the interpretation of
// each aspect whose first point is a planet; otherwise, while the Disk
// Capture File is open, the banner is shown and the whole listing (header,
// one line for each active first point, parallels in modes 1, 3 and 5,
// summary) goes to it. With the capture file open a line of 74 "-" ends
// it there. Outside text mode with the capture file closed nothing is done.
void ListAspects();

// The capture form of the listing of the mode in force, ending with the
// line of 74 "-", without writing anything anywhere (the counts and
// ParallelOrbs are filled as by ListAspects).
std::vector<std::string> AspectListingLines();

// Fills ParallelOrbs and returns the parallels line " PARALLELS.." with an
// entry for each pair of planets whose declinations differ by 1 degree or
// less: "P" for a parallel (same side), "C" for a contra-parallel, with the
// closeness "0", or whole minutes in mode 3.
std::string ListParallels();

// "P" when the Current chart's declinations of points i and j lie on the
// same side of the equator (a parallel), else "C" (a contra-parallel).
std::string ParallelLetter(int i, int j);

// " SUMMARY: Con.n  Opp.n  Tri.n  Sqr.n  Sex.n" from AspectCounts.
std::string SummaryLine();

}  // namespace aspects
