// PrinterMessages.h: the messages of a print that the device refused.
//
// Exports PrinterProblems ("Printer Problems !" with its single button
// "Cancel": no device, or a document that could not be started).
#pragma once

namespace printing {

void PrinterProblems();

}  // namespace printing
