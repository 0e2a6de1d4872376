// AspectsCommand.h: the `orrery aspects` command-line verb.
//
// orrery aspects --mode 1..5 <the chart options of orrery chart>
//                [--resident-date TEXT --resident-time TEXT --resident-lat TEXT
//                 --resident-lon TEXT --resident-zone TEXT ...] [--text]
//
// Casts the chart (and, with --resident-... options, the Resident chart
// first, read by the same rules) and writes the aspect listing of the mode
// to standard output: the capture-file form, or with --text the text-mode
// report with the interpretation of each aspect. Modes 2 and 4 compare the
// chart with the Resident chart. Exit status as for `orrery chart`.
#pragma once

#include <string>
#include <vector>

namespace cli {

int RunAspectsCommand(const std::vector<std::string>& args);

}  // namespace cli
