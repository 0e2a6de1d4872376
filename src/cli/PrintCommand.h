// PrintCommand.h: the `orrery print` command-line verb.
//
// orrery print --kind presentation|wheel --out FILE.pdf [--resolution 100|75|50|35]
//              [--hard-fill] <the chart options of orrery chart>
// orrery print --kind text --text FILE --out FILE.pdf [--program-dir DIR]
//
// Prints to a PDF file through the desktop's own printing code
// (printing/DynamicPrint.h, printing/TextPrint.h): the chart window's
// picture or the full presentation page of the chart in the printer colour
// scheme, with "Suppress Hard Fill" unless --hard-fill; or a text file
// page by page in the dynamic printer font. The file is written whole or
// not at all. Exit status 0; 2 for a usage error or a bad chart option; 1
// when the data files or the text cannot be read or the PDF cannot be
// written.
#pragma once

#include <string>
#include <vector>

namespace cli {

int RunPrintCommand(const std::vector<std::string>& args);

}  // namespace cli
