// ChartCommand.h: the `orrery chart` command-line verb.
//
// orrery chart --date TEXT --time TEXT --lat TEXT --lon TEXT [--dst TEXT]
//              --zone TEXT [--name TEXT] [--place TEXT] [--houses 0..8]
//              [--date-format dmy|mdy] [--json | --listing] [--program-dir DIR]
// orrery chart (--user | --file CATEGORY --entry N) [the same options]
//
// Reads the texts exactly as the Data Entry dialog's OK reads them
// (model/BirthDataReader.h), casts the chart with every PlanetMask entry 1
// and prints a table of the points and cusps, or with --json one object of
// the chart's tables, or with --listing lines 1..22 of the Planetary Data
// listing. Exit status 0; 2 for a usage error or a text the
// dialog refuses (its message on standard error); 1 when the program's data
// files cannot be read.
#pragma once

#include <string>
#include <vector>

#include "model/StartSteps.h"

namespace cli {

int RunChartCommand(const std::vector<std::string>& args);

// The same options (less --json) cast into the Current chart without the
// listing, after the start-up of the tables `program` needs (which puts
// every table at its start value first). Returns 0, or the exit status
// after "orrery VERB: ..." on standard error. For the verbs that work on a
// chart.
int CastChartFromOptions(const std::vector<std::string>& args, model::StartProgram program,
                         const std::string& verb);

}  // namespace cli
