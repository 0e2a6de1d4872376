// ReportCommand.h: the `orrery report` command-line verb.
//
// orrery report profile <the chart options of orrery chart, or --user, or
//                        --file CATEGORY --entry N>
//                       [--scope 0..12] [--exclude houses,angles,moon,headers]
//                       [--cpl 30..250]
//
// orrery report midpoints|arabic <chart options> [--json]
// orrery report compatibility <chart options> --resident-<chart option> TEXT ...
//                       [--strong-only] [--default-orbs] [--cpl 30..250]
//
// Casts the chart (and for compatibility the second person's chart, given
// by the chart options with "--resident-" before each) and writes the
// report to standard output through the desktop program's own code:
// texts::WriteCharacterProfile; points::MidpointReport's list of the
// midpoints or Arabic points, or with --json the table as one JSON list of
// [label, longitude] pairs in table order (78 midpoints, 26 Arabic points
// by name); texts::WriteCompatibilityProfile with the charts' names as the
// script names, both people male with correct birth times, the user's orbs
// ("User"), the dialog's "Default" orbs with --default-orbs, or "Strong
// Aspects Only" (the user's orbs) with --strong-only. A missing synastry
// file is named on standard error and the report goes on.
// --scope is the index of the dialog's scope list (0 the full profile,
// 1 the Ascendant, 2..11 Sun..Pluto, 12 every section expanded); --exclude
// ticks the dialog's four boxes by name; --cpl sets the characters per
// line. Exit status 0; 2 for a usage error or a bad chart option; 1 when
// the program's data files or the report file cannot be used.
#pragma once

#include <string>
#include <vector>

namespace cli {

int RunReportCommand(const std::vector<std::string>& args);

}  // namespace cli
