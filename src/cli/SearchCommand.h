// SearchCommand.h: the `orrery search` command-line verb.
//
// orrery search transit|progressed|solararc|lunar|tertiary|midpoint|arabic|aspectarian
//               --from TEXT --to TEXT <the chart options of orrery chart>
//               [--user-settings] [--houses-ingress] [--text] [--filter 0|1|2]
//               [--progressed-to-progressed]
//
// Casts the natal chart as `orrery chart` does and makes it the Resident
// chart, then runs the search of the Search menu over the period (the two
// date texts read as the search dialog reads them, in the date order of
// --date-format) through the same loop, with "Default Settings" unless
// --user-settings (then every point and aspect is on, as at start-up).
// The flags stand for "Include Houses", "Include Text", the aspect
// filter (0 harmonious, 1 adverse, 2 all) and "Progressed to Progressed".
// Standard output gets the report's lines and nothing else.
// Exit status as for `orrery chart`; an unreadable date gives "Date Error?"
// and 2.
#pragma once

#include <string>
#include <vector>

namespace cli {

int RunSearchCommand(const std::vector<std::string>& args);

}  // namespace cli
