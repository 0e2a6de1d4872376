// Modes.h: the command in hand and the mode flags of the menu bar.
//
// Exports CurrentCommand and LastDisplayCommand (the command identifiers
// that also serve as window kinds and as the command time stepping repeats),
// the toggles of the menu bar that the subsystems read (text mode and its
// characters per line, overlay cusps, the four progression toggles, "Display
// Wheel Only", the editor choice) and DstAsked, and ReportFilePath, the
// per-user report file. The shell sets them; every subsystem may read them.
// They are members of the program state (model::Program.common, start-up
// values in model/CommonState.h); none of them is saved.
#pragma once

#include <cstdint>
#include <string>

#include "model/ProgramState.h"

namespace model {

inline std::int16_t& CurrentCommand = Program.common.CurrentCommand;
inline std::int16_t& LastDisplayCommand = Program.common.LastDisplayCommand;
// The command in hand is one of 167..179.
inline bool& ProgressionCommand = Program.common.ProgressionCommand;
inline bool& TextMode = Program.common.TextMode;
inline std::int16_t& CPL = Program.common.CPL;
inline bool& OverlayCusps = Program.common.OverlayCusps;
inline bool& RealTimeProgression = Program.common.RealTimeProgression;
inline bool& ConverseProgression = Program.common.ConverseProgression;
inline bool& DailyAngles = Program.common.DailyAngles;
inline bool& ProgressedToNatal = Program.common.ProgressedToNatal;
inline bool& DisplayWheelOnly = Program.common.DisplayWheelOnly;
inline bool& UseNotepad = Program.common.UseNotepad;
inline bool& DstAsked = Program.common.DstAsked;

// The report file of this process: "temx-" and a unique part, ".txt", in
// the Windows directory.
inline std::string& ReportFilePath = Program.common.ReportFilePath;

}  // namespace model
