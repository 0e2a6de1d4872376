// Dispatch.h: command dispatch and the toggles of the menu bar.
//
// Every function of the program is reached through one command identifier.
// DispatchCommand checks the global refusals, runs the command's handler and
// then the common closing step. Handlers may re-dispatch another identifier
// (time stepping, the midpoint and Arabic point dialogs).
#pragma once

#include <cstdint>
#include <string>

namespace frame {

extern std::int16_t CurrentCommand;
extern std::int16_t LastDisplayCommand;
extern bool ProgressionCommand;   // the command in hand is one of 167..179
extern bool TextMode;
extern std::int16_t CPL;
extern bool OverlayCusps;
extern bool RealTimeProgression, ConverseProgression, DailyAngles, ProgressedToNatal;
extern bool DisplayWheelOnly;
extern bool UseNotepad;
extern bool DstAsked;

void DispatchCommand(int id);

// The common display of the chart commands: calculate the Current chart,
// open a window of the kind titled " " + its name, draw it, keep its
// snapshot and refresh the chart panel.
void ShowCurrentChart(int kind);

// The handler name of a command, empty when the identifier has none.
std::string HandlerName(int id);

void ResetDispatchState();

}  // namespace frame
