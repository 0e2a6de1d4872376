// VerbTable.cpp: the text verbs' table and the run of one verb.
#include "cli/VerbTable.h"

#include <cstdio>
#include <cstring>
#include <iostream>

#include "cli/AspectsCommand.h"
#include "cli/ChartCommand.h"
#include "cli/DerivedCommands.h"
#include "cli/EphemerisCommand.h"
#include "cli/LookupCommand.h"
#include "cli/ProgressCommand.h"
#include "cli/ReportCommand.h"
#include "cli/SearchCommand.h"

namespace cli {

// The table is built on the first call and lives until the program ends, so pointers to its rows
// from FindVerb stay good.
const std::vector<Verb>& TextVerbs() {
  static const std::vector<Verb> verbs = {
      {"chart", RunChartCommand},         {"aspects", RunAspectsCommand},
      {"progress", RunProgressCommand},   {"harmonic", RunHarmonicCommand},
      {"composite", RunCompositeCommand}, {"return", RunReturnCommand},
      {"place", RunPlaceCommand},         {"zone", RunZoneCommand},
      {"dst", RunDstCommand},             {"tz", RunTzCommand},
      {"report", RunReportCommand},       {"ephemeris", RunEphemerisCommand},
      {"search", RunSearchCommand},
  };
  return verbs;
}

// The name must not be null, as strcmp reads it. The result points into verbs and lasts no longer
// than that vector.
const Verb* FindVerb(const std::vector<Verb>& verbs, const char* name) {
  for (const Verb& verb : verbs)
    if (std::strcmp(name, verb.name) == 0) return &verb;
  return nullptr;
}

int RunVerb(const Verb& verb, int argc, char** argv) {
  // Skips the program's and the verb's names, so argc must be at least 2.
  const int status = verb.run(std::vector<std::string>(argv + 2, argv + argc));
  // The stream is flushed before stdout, so that a late write error shows up before the status is
  // settled. A verb's own failure status is kept; only 0 becomes 1.
  std::cout.flush();
  if (std::cout && std::fflush(stdout) == 0) return status;
  std::cerr << "orrery " << verb.name << ": cannot write the standard output\n";
  return status == 0 ? 1 : status;
}

}  // namespace cli
