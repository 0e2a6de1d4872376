// CommandSupport.h: what the command-line verbs share.
//
// Exports StartVerb: the program folder (model::FixProgramDirectory) and
// the program's one start-up of its tables for the verb, with the verb's
// message on standard error when a data file cannot be read.
#pragma once

#include <string>

#include "model/StartSteps.h"

namespace cli {

// ProgramDirectory from --program-dir (empty: the folder of the program),
// then model::StartProgramTables for `program`; false after
// "orrery VERB: <message>" on standard error.
bool StartVerb(const std::string& programDir, model::StartProgram program, const std::string& verb);

}  // namespace cli
