// Startup.h: start-up, the event loop, the event handler and shutdown.
//
// Exports Startup (the start-up steps in their fixed order, then the event
// loop), HandleEvent (the single handler of every event), ConfirmExit,
// Shutdown and ResetProgramState, which puts the program back to its
// start-up state (tests call it first).
#pragma once

#include <string>

#include "platform/Events.h"

namespace app {

struct StartupOptions {
  std::string programDirectory;   // empty: the folder of the program
};

// Runs the start-up steps up to the event loop, beginning with the program
// state at its start-up values (model::ResetProgramState). Returns false
// after telling the user why the program cannot run (too little memory, a
// missing or damaged data file); the caller then ends the process.
bool StartupSteps(const StartupOptions& options);

// StartupSteps, then MainLoop; never returns.
[[noreturn]] void Startup(const StartupOptions& options);

[[noreturn]] void MainLoop();

void HandleEvent(const platform::Event& event);

// "Exit Kestrel" with Yes and No; Yes calls Shutdown.
void ConfirmExit();

// Releases everything and ends the process with exit code 0.
[[noreturn]] void Shutdown();

// Shutdown's release steps without ending the process.
void ReleaseProgram();

// Installs the shell hooks, destroys the content windows still open, closes
// the Disk Capture File, resets the engine's tables and then the program
// state (model::ResetProgramState).
void ResetProgramState();

}  // namespace app
