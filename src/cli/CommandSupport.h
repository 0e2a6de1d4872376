// CommandSupport.h: what the command-line verbs share.
//
// Exports FixProgramDirectory (the program folder a verb works in) and
// LoadProgramTables (the element file and the program data file, with the
// verb's message on standard error when they cannot be read).
#pragma once

#include <string>

namespace cli {

// --program-dir DIR when given, else the current directory when it holds
// the element file, else the folder of the running program (so that
// build/programdir/orrery works from anywhere).
void FixProgramDirectory(const std::string& given);

// "\data\kes2.dat" and "\data\kes8.dat" into their tables; false after
// "orrery VERB: <message>" on standard error.
bool LoadProgramTables(const std::string& verb);

}  // namespace cli
