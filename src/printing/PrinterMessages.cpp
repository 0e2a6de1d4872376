// PrinterMessages.cpp: the messages of a print that the device refused.
#include "printing/PrinterMessages.h"

#include "platform/Dialogs.h"

namespace printing {

void PrinterProblems() { platform::AlertBox(3, "Printer Problems !", 1, "Cancel"); }

}  // namespace printing
