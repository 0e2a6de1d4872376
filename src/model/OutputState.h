// OutputState.h: the state of the output subsystem, with its start-up
// values.
//
// Exports WindowFigures and OutputTables (model::Program.output): the
// per-window figures of text windows (named in output/TextWindows.h) and the
// flags of the Disk Capture File and of printing (output/CaptureFile.h). The
// open files themselves stay with their subsystem. Data types only.
#pragma once

#include <array>
#include <cstdint>

#include "model/WindowState.h"

namespace output {

// One figure for each window number 0..services::kWindowLimit + 1.
using WindowFigures = std::array<std::int16_t, services::kWindowLimit + 2>;

struct OutputTables {
  // The text windows (output/TextWindows.h).
  WindowFigures LineCount{};
  WindowFigures MaxWidth{};
  WindowFigures TopLine{};
  WindowFigures LeftColumn{};
  WindowFigures VisibleRows{};
  WindowFigures VisibleCols{};

  // The Disk Capture File and printing (output/CaptureFile.h).
  bool CaptureOpen = false;
  bool PrinterOutputActive = false;

  bool operator==(const OutputTables&) const = default;
};

}  // namespace output
