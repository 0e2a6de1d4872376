// DerivedCommands.h: the `orrery harmonic`, `orrery composite` and
// `orrery return` command-line verbs, and the options `orrery render`
// shares with them.
//
// orrery harmonic --number N <the chart options of orrery chart> [--json]
// orrery composite <the chart options> [--resident-name TEXT]
//                  --resident-date TEXT --resident-time TEXT --resident-lat TEXT
//                  --resident-lon TEXT [--resident-dst TEXT] --resident-zone TEXT [--json]
// orrery return --body sun|moon (--year YYYY | --target TEXT) <the chart options> [--json]
//
// Each casts the chart of the chart options exactly as `orrery chart`
// does. harmonic makes it the Resident chart and draws its harmonic chart
// of N (read as " &Harmonic Chart"'s "Harmonic No" reads it); composite
// casts the --resident-* chart (read as the Data Entry dialog reads its
// fields: dst 0 and the name "Chart" unless given), makes it the Resident
// chart and takes the composite of the two; return makes the chart the
// Resident chart and searches the first solar return from the day before
// the birthday in YYYY (four digits, as "YEAR Only!" takes them) or the
// first lunar return from 00:00 of the date TEXT (read as "Date Input"
// reads it). `--target` names the lunar start because --date is the natal
// chart's birth date. Prints the Planetary Data listing of the chart made,
// or with --json the object of `orrery progress --json` (for a return the
// progression's titles stay empty). Exit status as for `orrery chart`; 3
// when the return search stopped without reaching its tolerance (the
// message on standard error, the moment reached printed).
#pragma once

#include <string>
#include <vector>

#include "model/BirthDataReader.h"
#include "model/StartSteps.h"

namespace cli {

struct DerivedOptions {
  int kind = 0;                      // 'H' harmonic, 'X' composite, 'R' return; 0 none
  std::string number;                // harmonic: the "Harmonic No" text
  chart::BirthEntryTexts resident;   // composite: the Resident chart's texts
  int body = 0;                      // return: 1 Sun, 2 Moon
  std::string year, target;          // return: "YEAR Only!" or "Date Input" text
};

// Takes the options of the derived chart `kind` ('H', 'X' or 'R') out of
// args (the rest stays, in order). False after "orrery VERB: <why>" on
// standard error.
bool TakeDerivedOptions(std::vector<std::string>& args, int kind, const std::string& verb,
                        DerivedOptions& options);

// Casts the chart of chartArgs (as `orrery chart`) and makes the derived
// chart the options ask for. 0, or the exit status after the message.
int CastDerivedChart(const std::vector<std::string>& chartArgs, const DerivedOptions& options,
                     model::StartProgram program, const std::string& verb);

int RunHarmonicCommand(const std::vector<std::string>& args);
int RunCompositeCommand(const std::vector<std::string>& args);
int RunReturnCommand(const std::vector<std::string>& args);

}  // namespace cli
