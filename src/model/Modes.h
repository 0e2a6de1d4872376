// Modes.h: the command in hand and the mode flags of the menu bar.
//
// Exports CurrentCommand and LastDisplayCommand (the command identifiers
// that also serve as window kinds and as the command time stepping repeats),
// the toggles of the menu bar that the subsystems read (text mode and its
// characters per line, overlay cusps, the four progression toggles, "Display
// Wheel Only", the editor choice) and DstAsked, and ReportFilePath, the
// per-user report file. The shell sets them; every subsystem may read them.
// Reset at every start: none of them is saved.
#pragma once

#include <cstdint>
#include <string>

namespace model {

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

// The report file: the Windows directory followed by "/temx.txt".
extern std::string ReportFilePath;

void ResetModes();

}  // namespace model
