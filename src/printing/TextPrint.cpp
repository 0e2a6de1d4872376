// TextPrint.cpp: printing a text window from its text.
//
// The page: "- n -" at x = trunc(W / 2.5) on line 1, the text from line 5,
// each line drawn as five blanks + the line + four blanks at x = 5, in a
// fixed-pitch font: by default one whose DocumentWidth characters fill the
// printable width W (cw = W / DocumentWidth, ch = trunc(1.8 cw), weight 500),
// or the font chosen in the font set-up.
#include "printing/TextPrint.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "model/TypedText.h"
#include "output/CharacterSet.h"
#include "platform/FileLines.h"
#include "platform/Files.h"
#include "platform/Printer.h"
#include "platform/System.h"
#include "printing/PrinterBox.h"
#include "printing/PrinterMessages.h"
#include "printing/Printing.h"
#include "services/ChartFont.h"
#include "services/Dialog.h"
#include "output/TextWindows.h"
#include "services/WindowTable.h"

namespace printing {

namespace {

constexpr int kFirstTextLine = 5;
constexpr int kLinesBelowText = 4;        // the page ends when line L - 4 is reached
constexpr int kWidthSlack = 10;           // characters added to the longest line
constexpr double kCellHeightPerWidth = 1.8;
constexpr int kDefaultFontWeight = 500;   // the default text printing font
constexpr char kDocumentName[] = "TEST";

// A report file deleted after it was shown: its window's lines, each
// trimmed, then two lines of one blank.
bool RewriteWindowText(const std::string& hostPath, int n) {
  std::string bytes;
  const auto& lines = services::TextLines[n];
  const std::size_t count = std::min<std::size_t>(lines.size(), output::LineCount[n] + 1u);
  for (std::size_t i = 0; i < count; ++i) bytes += chart::TrimBlanks(lines[i]) + "\r\n";
  bytes += " \r\n \r\n";
  return platform::WriteFileAtomic(hostPath, bytes);
}

struct TextFont {
  platform::FontSpec spec;
  int lineHeight = 1;   // ch, pixels
};

TextFont DefaultTextFont(platform::Canvas& page, int printableWidth) {
  const int cw = std::max(1, printableWidth / DocumentWidth);
  const int ch = static_cast<int>(std::trunc(kCellHeightPerWidth * cw));
  PrintingState = 2;
  display::SelectChartFont(page, cw, ch, kDefaultFontWeight);
  PrintingState = 1;
  return {platform::FontSpec{}, ch};
}

// Selects the font on the page; returns it for the following pages.
TextFont SelectTextFont(platform::Canvas& page, int printableWidth) {
  if (!PrinterFont) return DefaultTextFont(page, printableWidth);
  page.SetFont(*PrinterFont);
  return {*PrinterFont, std::max(1, static_cast<int>(std::trunc(PrinterFont->height * display::kCellPerEm)))};
}

void DrawPageNumber(platform::Canvas& page, int number, int ch) {
  page.Text(static_cast<int>(std::trunc(page.Width() / 2.5)), ch, "- " + std::to_string(number) + " -");
}

void PrintLines(platform::PrintDocument& document, const std::vector<std::string>& lines) {
  platform::Canvas* page = &document.Page();
  page->SetTextColour({0, 0, 0});
  page->SetTextBackground({255, 255, 255}, false);
  const int printableWidth = document.Printable().width;
  TextFont font = SelectTextFont(*page, printableWidth);
  const std::vector<PlacedLine> placed =
      LayOutTextPages(static_cast<int>(lines.size()), document.Printable().height / font.lineHeight);
  int pageShown = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (placed[i].page != pageShown) {
      if (pageShown != 0) {
        document.NewPage();
        page = &document.Page();
        SelectTextFont(*page, printableWidth);
      }
      pageShown = placed[i].page;
      DrawPageNumber(*page, pageShown, font.lineHeight);
    }
    page->Text(5, font.lineHeight * placed[i].line, "     " + lines[i] + "    ");
  }
  if (lines.empty()) DrawPageNumber(*page, 1, font.lineHeight);
}

// The device of the printer box; no device (a system without printers) is
// said as a device that refused.
void PrintOnChosenDevice(const std::vector<std::string>& lines) {
  if (!PrinterDevice) {
    PrinterProblems();
    return;
  }
  const PrintOutcome outcome = PrintTextOnDevice(lines, *PrinterDevice);
  if (outcome.kind == PrintOutcome::Kind::NotStarted) PrinterProblems();
  if (outcome.kind == PrintOutcome::Kind::NotEnded)
    platform::AlertBox(3, "Printer Problem " + std::to_string(outcome.endResult), 1, "&OK");
}

}  // namespace

PrintOutcome PrintTextOnDevice(const std::vector<std::string>& lines, const platform::PrinterDevice& device) {
  PrintOutcome outcome;
  std::unique_ptr<platform::PrintDocument> document = platform::StartDocument(device, kDocumentName, &outcome.reason);
  if (!document) return {PrintOutcome::Kind::NotStarted, 0, outcome.reason, 0};
  const std::int16_t stateBefore = PrintingState;
  PrintingState = 1;
  PrintLines(*document, lines);
  PrintingState = stateBefore;
  outcome.pages = document->PageCount();
  outcome.endResult = document->End(&outcome.reason);
  if (outcome.endResult <= 0) outcome.kind = PrintOutcome::Kind::NotEnded;
  return outcome;
}

std::vector<std::string> PrintableLines(const std::string& bytes, bool originProgram) {
  const std::string text = output::ProgramTextFromFile(
      bytes, originProgram ? output::TextOrigin::Program : output::TextOrigin::Outside);
  std::vector<std::string> lines;
  for (std::string_view line : platform::SplitFileLines(text)) {
    if (line == "^") break;
    lines.push_back(output::ExpandTabs(line));
  }
  return lines;
}

int DocumentWidthOf(const std::vector<std::string>& lines) {
  std::size_t longest = 0;
  for (const std::string& line : lines) longest = std::max(longest, chart::TrimBlanks(line).size());
  return std::max(kMinimumDocumentWidth, static_cast<int>(longest) + kWidthSlack);
}

std::vector<PlacedLine> LayOutTextPages(int lineCount, int linesPerPage) {
  std::vector<PlacedLine> placed;
  PlacedLine at;
  for (int i = 0; i < lineCount; ++i) {
    placed.push_back(at);
    ++at.line;
    if (at.line >= linesPerPage - kLinesBelowText) at = {at.page + 1, kFirstTextLine};
  }
  return placed;
}

void PrintTextWindow(const std::string& hostPath, int n) {
  PrintingState = 1;
  const bool rewritten = !platform::FileExists(hostPath) && RewriteWindowText(hostPath, n);
  const std::optional<std::string> bytes = platform::ReadFileBytes(hostPath);
  const std::vector<std::string> lines = bytes ? PrintableLines(*bytes, rewritten) : std::vector<std::string>{};
  DocumentWidth = DocumentWidthOf(lines);
  if (PrinterBox()) {
    platform::SetBusyCursor(true);
    PrintOnChosenDevice(lines);
    platform::SetBusyCursor(false);
  }
  if (rewritten) platform::RemoveFile(hostPath);
  services::Abandon = false;
  PrintingState = 0;
}

}  // namespace printing
