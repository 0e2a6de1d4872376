// ReportOutput.h: a verb's report file on standard output.
//
// Exports PrintReportFile, the one way the report verbs (aspects --text,
// report, search, ephemeris) hand over the report file they wrote.
#pragma once

#include <string>

namespace cli {

// How a report file's lines reach standard output.
enum class ReportLineEnds { kAsWritten, kLineFeed };

// Copies the report file to standard output and deletes it; a file that
// could not be written whole (a full disk) prints nothing and gives the
// verb's message and kDataError instead.
int PrintReportFile(const std::string& verb, ReportLineEnds ends = ReportLineEnds::kAsWritten);

}  // namespace cli
