// Printing.cpp: "&Print Current".
#include "printing/Printing.h"

#include "display/ColourCommands.h"
#include "model/Colours.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "printing/DynamicPrint.h"
#include "printing/TextPrint.h"
#include "services/WindowTable.h"

namespace printing {

namespace {

// An empty source or one of blanks alone counts as no text, so such a window is printed as a
// dynamic one.
bool HasText(const std::string& source) { return source.find_first_not_of(' ') != std::string::npos; }

}  // namespace

std::optional<int> PrintCurrent(int) {
  if (!services::AnyContentWindowOpen()) {
    platform::Beep();
    platform::AlertBox(3, "Error - Create New Active Window", 1, "OK");
    return std::nullopt;
  }
  const int n = services::CurrentWindow;
  if (HasText(services::TextSource[n])) {
    PrintTextWindow(services::TextSource[n], n);
    return std::nullopt;
  }
  // Done before the drawing, which is made again for the page in the colours then in force; with
  // the flag already set the scheme stays.
  if (!display::PrinterSchemeFlag) display::SwitchToPrinterScheme();
  PrintDynamicWindow();
  return std::nullopt;
}

}  // namespace printing
