// Printing.h: the printing state and "&Print Current".
//
// Exports the names of the printing tables (model::Program.printing, start
// values in model/PrintingState.h) and PrintCurrent, the handler of command
// 105 (also toolbar button 13): a text window is printed from its text
// (printing/TextPrint.h), a dynamic window by drawing its picture again on
// the page (printing/DynamicPrint.h).
#pragma once

#include <optional>

#include "model/ProgramState.h"

namespace printing {

// 0 on screen, 1 while drawing to the printer, 2 while the default text
// printing font is made.
inline std::int16_t& PrintingState = model::Program.printing.PrintingState;
// The device of the last print dialog; none: the default printer.
inline std::optional<platform::PrinterDevice>& PrinterDevice = model::Program.printing.PrinterDevice;
inline double& PrintResolution = model::Program.printing.PrintResolution;
inline bool& FullPresentation = model::Program.printing.FullPresentation;
inline bool& SuppressHardFill = model::Program.printing.SuppressHardFill;
// The chosen text printing font (its height the em in device pixels);
// none: the dynamic default.
inline std::optional<platform::FontSpec>& PrinterFont = model::Program.printing.PrinterFont;
inline std::string& PrinterFontText = model::Program.printing.PrinterFontText;
inline int& DocumentWidth = model::Program.printing.DocumentWidth;

// Command 105: "Error - Create New Active Window" with no content window;
// otherwise prints the current window, a text window from its text and a
// dynamic window after switching to the printer colour scheme once.
std::optional<int> PrintCurrent(int id);

}  // namespace printing
