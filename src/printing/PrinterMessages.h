// PrinterMessages.h: how a print on a device ended, and the messages of a
// print that the device refused.
//
// Exports PrintOutcome, the result of a document printed on a device, and
// PrinterProblems ("Printer Problems !" with its single button "Cancel":
// no device, or a document that could not be started).
#pragma once

#include <string>

namespace printing {

struct PrintOutcome {
  enum class Kind { Printed, NotStarted, NotEnded } kind = Kind::Printed;
  int endResult = 1;    // what ending the document reported
  std::string reason;   // why it failed, for the command line
  int pages = 0;
};

void PrinterProblems();

}  // namespace printing
