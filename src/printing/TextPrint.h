// TextPrint.h: printing a text window from its text.
//
// Exports PrintableLines (the lines of a text file as they are printed),
// DocumentWidthOf, the page layout of a text print (LayOutTextPages: page
// numbers, lines 5 .. L - 5 of each page) and PrintTextWindow. Units: lines
// and characters; the page in device pixels.
#pragma once

#include <string>
#include <vector>

#include "platform/PrinterDevice.h"
#include "printing/PrinterMessages.h"

namespace printing {

// The lines of a text file: split at LF (a CR before it dropped), the last
// line counted whether or not it ends in a line end, up to a line "^",
// TABs expanded to columns of 8. originProgram: the program wrote it.
std::vector<std::string> PrintableLines(const std::string& bytes, bool originProgram);

// The greatest trimmed length of the lines + 10, at least 80.
int DocumentWidthOf(const std::vector<std::string>& lines);

// Where each line of the text goes: the page (1..) and the line on it, in
// lines of ch pixels. Every page starts at line 5; after the line that
// reaches line L - 5 the next page begins, so a page of L lines holds lines
// 5 .. L - 5 (a page of 60 lines: 5 .. 55). A last full page starts no
// empty page after it.
struct PlacedLine {
  int page = 1;
  int line = 5;
};
std::vector<PlacedLine> LayOutTextPages(int lineCount, int linesPerPage);

// Prints the lines on the device as a document "TEST", with DocumentWidth
// and the text printing font in force.
PrintOutcome PrintTextOnDevice(const std::vector<std::string>& lines, const platform::PrinterDevice& device);

// Prints text window n whose text is the file at hostPath. A file deleted
// after it was shown (a report) is written again from the window's lines
// and deleted after the print. Asks the printer box first; "&Cancel" prints
// nothing. A device that cannot start a document gives "Printer Problems !".
void PrintTextWindow(const std::string& hostPath, int n);

}  // namespace printing
