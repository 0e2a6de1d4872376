// PrintingState.h: the state of the printing subsystem, with its start-up
// values.
//
// Exports PrintingTables (model::Program.printing), named in
// printing/Printing.h: PrintingState (0 on screen, 1 while drawing to the
// printer, 2 while the default text printing font is made), the printer
// device of the last print dialog (none: the default printer), the print
// options of a dynamic print, the chosen text printing font with its
// description, and the document width of the text being printed. The
// device, the font and "Suppress Hard Fill" last until the program ends and
// are never saved. Data types only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Canvas.h"
#include "platform/PrinterDevice.h"

namespace printing {

constexpr int kMinimumDocumentWidth = 80;   // characters

struct PrintingTables {
  std::int16_t PrintingState = 0;
  std::optional<platform::PrinterDevice> PrinterDevice;
  double PrintResolution = 1.0;
  bool FullPresentation = false;
  bool SuppressHardFill = true;
  std::optional<platform::FontSpec> PrinterFont;
  std::string PrinterFontText = " Default - Roman (Dynamic)";
  int DocumentWidth = kMinimumDocumentWidth;

  bool operator==(const PrintingTables&) const = default;
};

}  // namespace printing
