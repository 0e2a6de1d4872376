// EphemerisCommand.h: the `orrery ephemeris` command-line verb.
//
// orrery ephemeris --from TEXT --to TEXT [--step N] [--noon]
//                  [--date-format dmy|mdy] [--program-dir DIR]
// orrery ephemeris ... --user-settings <the chart options of orrery chart>
//
// Writes the ephemeris through the desktop's own code (search/Ephemeris.h)
// into the report file and copies its lines to standard output: midnight
// rows (noon with --noon) every N days (default 1) at Greenwich, or with
// --user-settings at the place of the chart the options give. Dates are
// read as the dialog reads them. Exit status 0; 2 for a usage error, a
// refused date ("Date Error?") or a step of 0; 1 when the program's data
// files or the report file cannot be used.
#pragma once

#include <string>
#include <vector>

namespace cli {

int RunEphemerisCommand(const std::vector<std::string>& args);

}  // namespace cli
