// Modes.cpp: the command in hand and the mode flags, with their start values.
#include "model/Modes.h"

namespace model {

std::int16_t CurrentCommand = 0;
std::int16_t LastDisplayCommand = 0;
bool ProgressionCommand = false;
bool TextMode = false;
std::int16_t CPL = 74;
bool OverlayCusps = false;
bool RealTimeProgression = false, ConverseProgression = false, DailyAngles = false,
     ProgressedToNatal = false;
bool DisplayWheelOnly = false;
bool UseNotepad = true;
bool DstAsked = false;
std::string ReportFilePath;

void ResetModes() {
  CurrentCommand = LastDisplayCommand = 0;
  ProgressionCommand = TextMode = OverlayCusps = false;
  CPL = 74;
  RealTimeProgression = ConverseProgression = DailyAngles = ProgressedToNatal = false;
  DisplayWheelOnly = DstAsked = false;
  UseNotepad = true;
}

}  // namespace model
