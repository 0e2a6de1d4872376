// Printer.h: the host's printing, as the program's printing subsystem uses it.
//
// Exports PrinterDevice (a printer of the system's printing, or a PDF file
// to print to), ChoosePrinter (the standard print dialog: the system's
// printers and "Print to File (PDF)"), DefaultPrinter, ChoosePrinterFont (the
// standard font dialog) and PrintDocument: a document started on a device,
// drawn page by page through a Canvas, ended or abandoned. Sizes are device
// pixels of the printable area. A PDF document is written when it ends, to a
// temporary file renamed over the target, so an abandoned or failed print
// never leaves a partial file. Tests answer both dialogs through the chooser
// hook of Prompts.h (kinds Print and Font). Plain C++ header; Qt behind it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Canvas.h"
#include "platform/PrinterDevice.h"

namespace platform {

struct PrintDialogOptions {
  bool collate = false;        // collation preset
  bool allowFile = true;       // "Print to File (PDF)" offered
};

// The standard print dialog; nothing when cancelled. A scripted answer
// (chooser hook, kind Print) is a path ending in ".pdf" for a PDF file, any
// other text for the printer of that name.
std::optional<PrinterDevice> ChoosePrinter(const PrintDialogOptions& options = {});

// The system's default printer; nothing when the system has none. Tests
// stand in for the system's with SetDefaultPrinterOverride (nothing: a
// system without printers) until ClearDefaultPrinterOverride.
std::optional<PrinterDevice> DefaultPrinter();
void SetDefaultPrinterOverride(std::optional<PrinterDevice> device);
void ClearDefaultPrinterOverride();

struct PrinterFontChoice {
  FontSpec font;             // face, weight, pitch, height in device pixels
  std::string styleName;     // "Regular", "Bold Italic", ...
};

// The standard font dialog for the printer device; nothing when no font was
// chosen. A scripted answer (kind Font) is "face|style|height in pixels".
std::optional<PrinterFontChoice> ChoosePrinterFont(const PrinterDevice& device);

// The printable area of the device in device pixels.
struct PageExtent {
  int width = 0, height = 0;
};

// The printable area of a device's page, without starting a document.
PageExtent PrintableExtent(const PrinterDevice& device);

class PrintDocument {
 public:
  virtual ~PrintDocument() = default;   // abandons a document not ended
  virtual PageExtent Printable() const = 0;
  // The canvas of the page being drawn (printable area, device pixels).
  virtual Canvas& Page() = 0;
  // Ends the page and begins the next; false when the device refused.
  virtual bool NewPage() = 0;
  // Ends the last page and the document: 1 when done, 0 or below when the
  // device or the file refused (error, when given, says why).
  virtual int End(std::string* error = nullptr) = 0;
  // The pages drawn so far, the one in progress included.
  virtual int PageCount() const = 0;
};

// Starts a document named name on the device; nothing when it cannot be
// started (error, when given, says why).
std::unique_ptr<PrintDocument> StartDocument(const PrinterDevice& device, const std::string& name,
                                             std::string* error = nullptr);

}  // namespace platform
