// StartSteps.h: the one start-up of the program's tables, shared by the
// desktop program and every command-line verb.
//
// Exports FixProgramDirectory (the one rule for the program folder), the
// table of load steps with the programs that need each (LoadSteps), and
// StartProgramTables, which puts every table at its start value and runs
// the steps a program needs in table order. The desktop's window steps
// (main window, menus, toolbar, the User chart window) are the shell's;
// they follow these.
#pragma once

#include <span>
#include <string>

#include "model/ProgramData.h"

namespace model {

// The programs that start from the table, as bits of LoadStep::neededBy.
enum StartProgram : unsigned {
  kDesktop = 1,
  kChartVerb = 2,     // orrery chart
  kRenderVerb = 4,    // orrery render
  kAspectsVerb = 8,   // orrery aspects
  kLookupVerb = 16,   // orrery place, zone, dst
};

struct StartContext {
  StartProgram program = kDesktop;
  bool monochrome = false;   // a 2-colour display (the desktop's colour scheme)
};

struct LoadStep {
  const char* what;                                // what the step loads, for the reader
  unsigned neededBy;                               // StartProgram bits
  DataFileError (*run)(const StartContext& context);
};

// The steps in the order they run.
std::span<const LoadStep> LoadSteps();

// ProgramDirectory := `given` made absolute when it is not empty, else the
// folder of the running executable (never the folder the program was
// started in, which another user may be able to write). No trailing slash.
void FixProgramDirectory(const std::string& given);

// Every table at its start value, then the steps the program needs; the
// message of the first step that failed (a missing or damaged data file),
// or nothing.
DataFileError StartProgramTables(const StartContext& context);

}  // namespace model
