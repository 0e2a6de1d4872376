// DynamicPrint.h: printing a dynamic window by drawing its picture again on
// the printer page.
//
// Exports DrawDynamicPage (the page of a dynamic print: the picture of the
// window, or the full presentation page) and PrintDynamicWindow (the print
// options, the print dialog and the document). While the page is drawn,
// PrintingState is 1 and display::PrintState tells the drawing the page
// size (the printable size times PrintResolution) and the options.
#pragma once

#include <functional>

#include "platform/Canvas.h"
#include "platform/Printer.h"
#include "printing/PrinterMessages.h"

namespace printing {

// Draws one page on the canvas of the printable size: with FullPresentation
// the chart window's picture of the Current chart and the presentation
// extras, otherwise drawWindow (the window redrawn by its kind on the page).
// The drawing state is back to the screen's afterwards.
void DrawDynamicPage(platform::Canvas& page, platform::PageExtent printable,
                     const std::function<void(platform::Canvas&)>& drawWindow);

// Prints one page on the device as a document "TEST" (DrawDynamicPage).
PrintOutcome PrintPageOnDevice(const platform::PrinterDevice& device,
                               const std::function<void(platform::Canvas&)>& drawWindow);

// Prints the current window, which must be the newest content window (else
// " The Top Window is not the Dynamic Current Window .|Generate a New
// Window Before Printing. "). "&Cancel" in the print options or the print
// dialog prints nothing; a device that refuses gives "Printer Problems !"
// and a document that cannot be ended "Printer Problem " + its result.
void PrintDynamicWindow();

}  // namespace printing
