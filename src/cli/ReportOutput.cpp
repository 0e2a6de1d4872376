// ReportOutput.cpp: PrintReportFile.
#include "cli/ReportOutput.h"

#include <iostream>
#include <optional>
#include <string_view>

#include "cli/CommandSupport.h"
#include "output/ReportFile.h"
#include "platform/FileLines.h"
#include "platform/Files.h"

namespace cli {

// The file is read into memory and then removed before the checks, so it is deleted on the failing
// path too. Either an unreadable file or a report not written whole gives kDataError, with nothing
// on standard output.
int PrintReportFile(const std::string& verb, ReportLineEnds ends) {
  const std::string path = output::ReportPath();
  const std::optional<std::string> report = platform::ReadFileBytes(path);
  platform::RemoveFile(path);
  if (!report || !output::ReportFileWhole()) {
    std::cerr << "orrery " << verb << ": cannot write the report file " << path << "\n";
    return kDataError;
  }
  if (ends == ReportLineEnds::kAsWritten) {
    std::cout << *report;
    return 0;
  }
  // Each line is written with a single line feed, whatever ending it had.
  for (std::string_view line : platform::SplitFileLines(*report)) std::cout << line << "\n";
  return 0;
}

}  // namespace cli
