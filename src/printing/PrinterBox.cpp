// PrinterBox.cpp: the printer and font choice before a text print.
#include "printing/PrinterBox.h"

#include <cmath>

#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/System.h"
#include "printing/Printing.h"
#include "services/ChartFont.h"
#include "services/Dialog.h"

namespace printing {

namespace {

// The values are the positions of the buttons in the box's "|" list, counted from 1. Reordering
// the captions means renumbering these.
enum BoxButton { kSetupPrinter = 1, kSetupFonts = 2, kCancel = 3, kPrint = 4 };
constexpr double kCellHeightPerWidth = 1.8;

// A font the dialog chose, sized to the document width: DocumentWidth
// characters across the printable width, the cell 1.8 times as high.
platform::FontSpec ScaledToDocument(platform::FontSpec font) {
  const platform::PageExtent page =
      PrinterDevice ? platform::PrintableExtent(*PrinterDevice) : platform::PageExtent{};
  const int width = std::max(1, page.width / DocumentWidth);
  const int cellHeight = static_cast<int>(std::trunc(kCellHeightPerWidth * width));
  font.width = width;
  font.height = std::max(1, static_cast<int>(std::trunc(cellHeight / display::kCellPerEm)));
  return font;
}

}  // namespace

bool PrinterBox() {
  services::Abandon = false;
  bool deviceChosen = false;
  for (;;) {
    // The caption is put together anew on each pass, so a font picked in the last pass shows at
    // once.
    const int button = platform::AlertBox(0, " Current Font: " + PrinterFontText, 4,
                                          "&Setup Printer|Setup &Fonts|&Cancel|&Print");
    if (button == kSetupPrinter) {
      // Cancelling the print dialog changes neither PrinterDevice nor deviceChosen, so an earlier
      // choice in this box stands.
      if (std::optional<platform::PrinterDevice> device = platform::ChoosePrinter()) {
        PrinterDevice = device;
        deviceChosen = true;
      }
    } else if (button == kSetupFonts) {
      FontSetup(deviceChosen);
    } else if (button == kPrint) {
      break;
    } else {
      // Taken for Cancel and for any result that is not one of the other three buttons.
      services::Abandon = true;
      return false;
    }
  }
  // Without a choice in this box, a PrinterDevice left from an earlier print is replaced. The
  // result is true even if the second dialog yields no device, so PrinterDevice can still be empty
  // afterwards.
  if (!deviceChosen) PrinterDevice = platform::DefaultPrinter();
  // A system without a default printer still prints: the print dialog
  // offers its printers and a PDF file.
  if (!deviceChosen && !PrinterDevice) PrinterDevice = platform::ChoosePrinter();
  return true;
}

void FontSetup(bool deviceChosen) {
  // Has to come before the font dialog and the scaling, as both work from PrinterDevice.
  if (!deviceChosen) PrinterDevice = platform::DefaultPrinter();
  std::optional<platform::PrinterFontChoice> choice =
      platform::ChoosePrinterFont(PrinterDevice.value_or(platform::PrinterDevice{}));
  if (!choice) {
    platform::Beep();
    platform::AlertBox(1, "No Font Selected!", 1, "&OK");
    // Font and caption change together, so the box never shows the name of a font that was
    // dropped.
    PrinterFont.reset();
    PrinterFontText = "Dynamic Printer Font";
    return;
  }
  std::string text = choice->font.face + " - " + choice->styleName;
  // Button 1 is "&Yes"; any other result keeps the font at the size picked in the dialog.
  const bool scale = platform::AlertBox(2,
                                        "Scale Font to Current Document Width|of - " +
                                            std::to_string(DocumentWidth) + " Character per Line?",
                                        1, "&Yes|&No") == 1;
  PrinterFont = scale ? ScaledToDocument(choice->font) : choice->font;
  PrinterFontText = text + (scale ? " (Dynamic)" : " (Non Dynamic)");
}

}  // namespace printing
