// ReportCommand.h: the `orrery report` command-line verb.
//
// orrery report profile <the chart options of orrery chart, or --user, or
//                        --file CATEGORY --entry N>
//                       [--scope 0..12] [--exclude houses,angles,moon,headers]
//                       [--cpl 30..250]
//
// Casts the chart and writes the character profile to standard output
// through the desktop program's own code (texts::WriteCharacterProfile).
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
