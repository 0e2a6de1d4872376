// CommandSupport.cpp: the program folder and the start of the verbs.
#include "cli/CommandSupport.h"

#include <iostream>

namespace cli {

bool StartVerb(const std::string& programDir, model::StartProgram program, const std::string& verb) {
  model::FixProgramDirectory(programDir);
  const model::DataFileError error = model::StartProgramTables({program, false});
  if (error) std::cerr << "orrery " << verb << ": " << *error << "\n";
  return !error;
}

}  // namespace cli
