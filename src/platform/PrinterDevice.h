// PrinterDevice.h: the printer a print goes to, as plain data.
//
// Exports PrinterDevice: a printer of the system's printing by name, or a
// PDF file by host path, with the paper chosen. The program state keeps the
// device of the last print dialog in it (platform/Printer.h prints on it).
#pragma once

#include <string>

namespace platform {

struct PrinterDevice {
  std::string printerName;   // a printer of the system's printing; empty for a PDF file
  std::string pdfPath;       // the host path of the PDF file printed to
  double pageWidthMm = 210, pageHeightMm = 297;   // the paper chosen (A4 unless the dialog said)
  bool operator==(const PrinterDevice&) const = default;
};

}  // namespace platform
