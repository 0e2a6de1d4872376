// ProgressCommand.h: the `orrery progress` command-line verb, and the
// progression options `orrery render` shares.
//
// orrery progress --kind P|V|Z|T|M|W|D --target TEXT [--converse]
//                 [--daily-angles] <the chart options of orrery chart> [--json]
//
// Casts the natal chart exactly as `orrery chart` does, makes it the
// Resident chart and progresses it with the desktop's own code (as
// " Secondary &Progression" .. " D&aily - Transits to Natal" with the date
// typed into "Date Input": TEXT is read as that dialog reads it, in the date
// order of --date-format) to the target at the birth's clock time; the two
// flags stand for " &Converse Progression" and " Daily Angle&s". Prints the
// Planetary Data listing of the derived chart, or with --json one object:
// "name" (the derived chart's name), "kind_title", "second_title",
// "age_text", "offset" (the interval added to the birth, days, or for V
// years), "birth" (BirthFields 1..14 of the derived chart), "longitude"
// (0..20), "cusp" (0..12), "retrograde" (0..17). Exit status as for
// `orrery chart`; a target the dialog refuses gives its message and 2.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "model/StartSteps.h"

namespace cli {

struct ProgressOptions {
  int kind = 0;             // 'P', 'V', 'Z', 'T', 'M', 'W', 'D'; 0: none asked for
  std::string target;       // the "Date Input" text
  bool converse = false;    // " &Converse Progression"
  bool dailyAngles = false; // " Daily Angle&s"
};

// Takes `kindOption` K, --target TEXT, --converse and --daily-angles out of
// args (the rest stays, in order). False after "orrery VERB: <why>" on
// standard error; kind stays 0 when none of them was given.
bool TakeProgressOptions(std::vector<std::string>& args, const std::string& kindOption,
                         const std::string& verb, ProgressOptions& options);

// Casts the natal chart from chartArgs (as `orrery chart`), makes it the
// Resident chart and progresses it as the options ask. 0, or the exit
// status after the message.
int CastProgressedChart(const std::vector<std::string>& chartArgs, const ProgressOptions& options,
                        model::StartProgram program, const std::string& verb);

// The JSON object above of the Current chart and the derived chart's
// titles; the harmonic, composite and return verbs print it too.
void PrintDerivedChartJson(std::ostream& out);

int RunProgressCommand(const std::vector<std::string>& args);

}  // namespace cli
