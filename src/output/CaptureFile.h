// CaptureFile.h: the Disk Capture File, which keeps the program's text
// output on disk while it is open.
//
// Exports CaptureOpen, PrinterOutputActive, OpenCaptureFile,
// CloseCaptureFile (both with their questions), ReleaseCaptureFile (closes
// it without a question, at shutdown), WriteCaptureLine, FlashCaptureBanner
// and ToggleCaptureFile, the handler of menu command 107.
// Lines are appended with CR LF, bytes unchanged, each written out at once
// (platform::AppendToFile) so that what was captured survives a crash of the
// program. A line that cannot be written (a full disk) is cut off whole,
// the file is closed and the user is told; what was captured before stays.
// Menu item 107 reads "&Open Disk Capture File" while the file is closed and
// "&CLOSE Disk Capture File" while it is open; services::CaptureIndicator
// follows CaptureOpen so that the toolbar's chart panel can show it.
// CaptureOpen and PrinterOutputActive are members of the program state
// (model::Program.output); the file stays here: ReleaseCaptureFile closes it
// before the program state is reset.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/ProgramState.h"

namespace output {

inline bool& CaptureOpen = model::Program.output.CaptureOpen;
// Set by printing while the page is drawn (applying aspects are then
// marked "+" as on the capture file).
inline bool& PrinterOutputActive = model::Program.output.PrinterOutputActive;

// " Open Disk Capture File| for ASCII Output?", the file chooser over
// "\ascii\*.TXT", the replace question for an existing file; then the file
// is created empty (an old file is replaced only when that succeeds) and
// opened. False when the user stopped or the file
// could not be created (which is said in a box).
bool OpenCaptureFile();

// " Close Disk File? "; on " Yes  " the file is closed.
void CloseCaptureFile();

// Closes the file without asking (shutdown, and before the program state is
// reset); nothing when it is closed.
void ReleaseCaptureFile();

// Appends one line and CR LF while the file is open; nothing otherwise.
// When that fails, " The Disk Capture File| could not be written:|" with
// the reason, and the file is closed.
void WriteCaptureLine(std::string_view line);

// Shows the banner "Printing to Open Disk File" (the bitmap "fi", or "fim"
// on a 2-colour display, loaded at start-up) at (10, 10) of the output
// window for 20 timer ticks, then puts back what it covered.
void FlashCaptureBanner();

// Menu command 107: opens the file when it is closed, closes it when it is
// open, then refreshes the chart panel.
std::optional<int> ToggleCaptureFile(int id);

}  // namespace output
