// DynamicPrint.cpp: printing a dynamic window by drawing its picture again
// on the printer page.
#include "printing/DynamicPrint.h"

#include <cmath>
#include <memory>
#include <string>

#include "display/ChartWindow.h"
#include "display/Geometry.h"
#include "model/Modes.h"
#include "output/CaptureFile.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "platform/Windows.h"
#include "printing/PresentationPage.h"
#include "printing/PrintOptionsDialog.h"
#include "printing/PrinterMessages.h"
#include "printing/Printing.h"
#include "services/Dialog.h"
#include "services/WindowTable.h"

namespace printing {

namespace {

constexpr char kDocumentName[] = "TEST";

// Must run after the options dialog, since it copies PrintResolution, SuppressHardFill and
// FullPresentation into the drawing state once, and later changes would not reach the page. Sizes
// are cut to whole pixels: a printable width of 2401 at 0.75 gives 1800.75, so pageWidth is 1800.
void EnterPrinting(platform::PageExtent printable) {
  PrintingState = 1;
  display::PrintState = {.printing = true,
                         .pageWidth = static_cast<int>(std::trunc(printable.width * PrintResolution)),
                         .pageHeight = static_cast<int>(std::trunc(printable.height * PrintResolution)),
                         .suppressHardFill = SuppressHardFill,
                         .fullPresentation = FullPresentation,
                         .fullResolution = PrintResolution == 1.0};
  output::PrinterOutputActive = true;
}

// Goes back to the default state instead of a saved one, so prints cannot be nested.
void LeavePrinting() {
  PrintingState = 0;
  display::PrintState = {};
  output::PrinterOutputActive = false;
}

// The window's own picture, drawn by its kind with its output sent to the
// page.
void RedrawOnPage(platform::Canvas& page) {
  // The window number is read once, so the same window is redirected, redrawn and released. The
  // closing nullptr ends the redirection; without it later drawing in that window would still aim
  // at a page that goes away with its document.
  const int n = services::CurrentWindow;
  platform::RedirectWindowOutput(n, &page);
  services::RedrawWindow(n, services::WindowKind[n]);
  platform::RedirectWindowOutput(n, nullptr);
}

void PrintOnDevice(const platform::PrinterDevice& device) {
  const PrintOutcome outcome = PrintPageOnDevice(device, RedrawOnPage);
  if (outcome.kind == PrintOutcome::Kind::NotStarted) PrinterProblems();
  if (outcome.kind == PrintOutcome::Kind::NotEnded)
    platform::AlertBox(3, "Printer Problem " + std::to_string(outcome.endResult), 1, "&OK");
}

}  // namespace

PrintOutcome PrintPageOnDevice(const platform::PrinterDevice& device,
                               const std::function<void(platform::Canvas&)>& drawWindow) {
  PrintOutcome outcome;
  std::unique_ptr<platform::PrintDocument> document = platform::StartDocument(device, kDocumentName, &outcome.reason);
  if (!document) return {PrintOutcome::Kind::NotStarted, 0, outcome.reason, 0};
  // The page is drawn before the pages are counted, and the count is taken while the document is
  // still open. A result of zero or less from End marks the outcome NotEnded, and the number is
  // kept for the message.
  DrawDynamicPage(document->Page(), document->Printable(), drawWindow);
  outcome.pages = document->PageCount();
  outcome.endResult = document->End(&outcome.reason);
  if (outcome.endResult <= 0) outcome.kind = PrintOutcome::Kind::NotEnded;
  return outcome;
}

void DrawDynamicPage(platform::Canvas& page, platform::PageExtent printable,
                     const std::function<void(platform::Canvas&)>& drawWindow) {
  EnterPrinting(printable);
  // With FullPresentation the callback is not called at all. The chart picture comes first because
  // the extras take their positions from the geometry it leaves behind.
  if (FullPresentation) {
    display::DrawChartWindow(page);
    PrintPresentationExtras(page);
  } else {
    drawWindow(page);
  }
  LeavePrinting();
}

void PrintDynamicWindow() {
  // Tested before the options dialog opens, so a refusal leaves the print options as they were.
  if (services::NewestWindow != services::CurrentWindow) {
    platform::Beep();
    platform::AlertBox(3, " The Top Window is not the Dynamic Current Window .|Generate a New Window Before Printing. ", 1,
                       " OK");
    return;
  }
  if (!PrintOptionsDialog()) {
    // The cancel has been dealt with here, so the flag is cleared and the caller does not see it
    // as its own.
    services::Abandon = false;
    return;
  }
  // Printing to a PDF file stays offered: on this host it is the print a
  // user keeps or mails, not a device's raw output.
  std::optional<platform::PrinterDevice> device = platform::ChoosePrinter({.collate = true, .allowFile = true});
  if (device) {
    PrinterDevice = device;
    platform::SetBusyCursor(true);
    PrintOnDevice(*device);
    platform::SetBusyCursor(false);
  }
  // Full presentation holds for one print only and is dropped even when no printer was picked.
  // SuppressHardFill stays and presets its box the next time.
  FullPresentation = false;
  services::Abandon = false;
}

}  // namespace printing
