// Dispatch.h: command dispatch.
//
// Every function of the program is reached through one command identifier.
// DispatchCommand checks the global refusals, runs the handler the command
// table names (or says that the command is not built in this version) and
// then the common closing step. Handlers may re-dispatch another identifier
// (time stepping, the midpoint and Arabic point dialogs).
#pragma once

namespace app {

void DispatchCommand(int id);

}  // namespace app
