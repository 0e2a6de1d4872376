// PrinterBox.h: the printer and font choice before a text print.
//
// Exports PrinterBox (" Current Font: ..." with "&Setup Printer", "Setup
// &Fonts", "&Cancel" and "&Print") and FontSetup (the standard font dialog
// for the printer, with the question whether to scale the font to the
// document width). Both leave their choice in the printing tables
// (printing/Printing.h).
#pragma once

namespace printing {

// Loops on the box until "&Cancel" (sets services::Abandon; returns false)
// or "&Print" (true). The print dialog's device becomes PrinterDevice; when
// it was not used in this box the default printer is taken (none when the
// system has no printer).
bool PrinterBox();

// The font dialog for the printer device. No font: "No Font Selected!" and
// the dynamic default; a font: the question "Scale Font to Current Document
// Width|of - N Character per Line?", then PrinterFont and PrinterFontText.
// deviceChosen: the print dialog was used in this box.
void FontSetup(bool deviceChosen);

}  // namespace printing
