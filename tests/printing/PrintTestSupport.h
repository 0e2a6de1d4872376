// PrintTestSupport.h: reading back what was printed to a PDF file.
//
// PdfPages (pdfinfo's page count, 0 when the file is not a PDF), PdfText
// (pdftotext with the layout kept) and PdfInkShare (the share of dark pixels
// in a part of the first page, rendered by pdftoppm in grey) from Debian's
// poppler-utils; and AnswerPrintDialogs, which sends every print to one PDF
// file and never to a real printer.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/Printer.h"
#include "platform/Prompts.h"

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

// The share of pixels darker than mid-grey in the part [x0, x1) x [y0, y1)
// of the first page, the bounds given as shares of its width and height.
inline double PdfInkShare(const std::string& path, double x0, double y0, double x1, double y1) {
  const std::string pgm = Run("pdftoppm -gray -r 50 -f 1 -l 1 '" + path + "' 2>/dev/null");
  int width = 0, height = 0, maxValue = 0, consumed = 0;
  if (std::sscanf(pgm.c_str(), "P5 %d %d %d%n", &width, &height, &maxValue, &consumed) != 3 || width <= 0) return 0;
  const std::size_t start = static_cast<std::size_t>(consumed) + 1;
  if (pgm.size() < start + static_cast<std::size_t>(width) * height) return 0;
  int dark = 0, all = 0;
  for (int y = static_cast<int>(y0 * height); y < static_cast<int>(y1 * height); ++y)
    for (int x = static_cast<int>(x0 * width); x < static_cast<int>(x1 * width); ++x, ++all)
      dark += static_cast<unsigned char>(pgm[start + static_cast<std::size_t>(y) * width + x]) < maxValue / 2;
  return all == 0 ? 0 : static_cast<double>(dark) / all;
}

// Answers every print dialog with the file pdf (the dialog's "Print to File
// (PDF)"), counting the dialogs in shown; both must outlive the answers. The
// default printer is none, so that no test ever prints on paper.
inline void AnswerPrintDialogs(const std::filesystem::path& pdf, int& shown) {
  platform::SetDefaultPrinterOverride(std::nullopt);
  platform::SetChooserHook([&pdf, &shown](const platform::ChooserRequest& request) -> std::optional<std::string> {
    EXPECT_EQ(request.kind, platform::ChooserRequest::Kind::Print);
    ++shown;
    return pdf.string();
  });
}

}  // namespace printing_test
