// Dispatch.h: command dispatch and the toggles of the menu bar.
//
// Every function of the program is reached through one command identifier.
// DispatchCommand checks the global refusals, runs the command's handler and
// then the common closing step. Handlers may re-dispatch another identifier
// (time stepping, the midpoint and Arabic point dialogs).
#pragma once

#include <cstdint>
#include <string>

namespace app {

void DispatchCommand(int id);

// The handler name of a command, empty when the identifier has none.
std::string HandlerName(int id);

}  // namespace app
