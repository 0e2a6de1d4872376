// ProgramState.cpp: the program-wide state and its reset.
#include "model/ProgramState.h"

namespace model {

ProgramState Program;

void ResetProgramState() { Program = ProgramState{}; }

}  // namespace model
