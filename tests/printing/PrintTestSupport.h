// PrintTestSupport.h: reading back what was printed to a PDF file.
//
// PdfPages (pdfinfo's page count, 0 when the file is not a PDF) and PdfText
// (pdftotext with the layout kept) from Debian's poppler-utils.
#pragma once

#include <cstdio>
#include <string>

namespace printing_test {

inline std::string Run(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

inline int PdfPages(const std::string& path) {
  const std::string info = Run("pdfinfo '" + path + "' 2>/dev/null");
  const auto at = info.find("Pages:");
  return at == std::string::npos ? 0 : std::stoi(info.substr(at + 6));
}

inline std::string PdfText(const std::string& path) { return Run("pdftotext -layout '" + path + "' - 2>/dev/null"); }

}  // namespace printing_test
