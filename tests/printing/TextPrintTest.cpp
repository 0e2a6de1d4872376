// TextPrintTest.cpp: printing text windows, page by page, to PDF files.
//
// The page layout and the document width are tested as tables; the prints
// themselves run through "&Print Current" (105) of the real program
// (offscreen), the printer box answered by the scripted user and the print
// dialog answered with a PDF file that is read back with poppler-utils.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Harness.h"
#include "PrintTestSupport.h"
#include "app/Dispatch.h"
#include "output/ReportFile.h"
#include "output/TextWindows.h"
#include "platform/Files.h"
#include "platform/Printer.h"
#include "printing/Printing.h"
#include "printing/TextPrint.h"
#include "services/Dialog.h"
#include "services/WindowTable.h"

namespace {

using namespace kestrel_test;
using printing_test::AnswerPrintDialogs;
using printing_test::PdfPages;
using printing_test::PdfText;

// ---- The page layout --------------------------------------------------------

struct LayoutRow {
  const char* id;
  int lines, linesPerPage;
  // Entry k is the expected place of the line whose index is chosen[k], so both lists must have
  // the same length.
  std::vector<printing::PlacedLine> expectedAt;   // {page, line} of chosen lines
  std::vector<int> chosen;                        // their indexes, 0-based
};

TEST(TextPageLayout, LinesRunFromLineFiveToFourAboveTheEnd) {
  const LayoutRow rows[] = {
      {"60-line page: the first page holds lines 5..55", 120, 60,
       {{1, 5}, {1, 55}, {2, 5}, {2, 55}, {3, 5}}, {0, 50, 51, 101, 102}},
      {"66-line page: 57 lines a page", 60, 66, {{1, 5}, {1, 61}, {2, 5}}, {0, 56, 57}},
      {"a page too small for its margins: one line a page", 3, 8, {{1, 5}, {2, 5}, {3, 5}}, {0, 1, 2}},
  };
  for (const LayoutRow& row : rows) {
    const std::vector<printing::PlacedLine> placed = printing::LayOutTextPages(row.lines, row.linesPerPage);
    // Fatal on purpose: the loop below indexes the table with chosen, and a shorter table would be
    // read past its end.
    ASSERT_EQ(placed.size(), static_cast<std::size_t>(row.lines)) << row.id;
    for (std::size_t k = 0; k < row.chosen.size(); ++k) {
      const printing::PlacedLine at = placed[static_cast<std::size_t>(row.chosen[k])];
      EXPECT_EQ(at.page, row.expectedAt[k].page) << row.id << ", line index " << row.chosen[k];
      EXPECT_EQ(at.line, row.expectedAt[k].line) << row.id << ", line index " << row.chosen[k];
    }
  }
}

// 51 lines fill 5..55 exactly. A page break made right after the 51st line, instead of before a
// 52nd, would show here as page 2.
TEST(TextPageLayout, AFullLastPageStartsNoEmptyPage) {
  const std::vector<printing::PlacedLine> placed = printing::LayOutTextPages(51, 60);
  EXPECT_EQ(placed.back().page, 1);
  EXPECT_EQ(placed.back().line, 55);
}

// ---- The document width -----------------------------------------------------

struct WidthRow {
  const char* id;
  std::string bytes;
  int expectedWidth;
  std::size_t expectedLines;
};

TEST(DocumentWidth, TheLongestTrimmedLinePlusTenAndAtLeastEighty) {
  const std::string forty(40, 'a'), hundred(100, 'b');
  const WidthRow rows[] = {
      {"a longest line of 40 characters prints 80 wide", "x\r\n" + forty + "\r\n", 80, 2},
      {"a longest line of 100 characters prints 110 wide", hundred + "\r\nshort\r\n", 110, 2},
      {"blanks around a line do not count", "   " + forty + forty + "      \r\n", 90, 1},
      {"the last line counts without a line end", "short\r\n" + hundred, 110, 2},
      {"a line ^ ends the text", "short\r\n^\r\n" + hundred + "\r\n", 80, 1},
      {"TABs are expanded to columns of 8", "x" + std::string(12, '\t') + "y\r\n", 107, 1},
      {"an empty file", "", 80, 0},
  };
  for (const WidthRow& row : rows) {
    const std::vector<std::string> lines = printing::PrintableLines(row.bytes, true);
    EXPECT_EQ(lines.size(), row.expectedLines) << row.id;
    EXPECT_EQ(printing::DocumentWidthOf(lines), row.expectedWidth) << row.id;
  }
}

// ---- Prints of text windows -------------------------------------------------

class TextPrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here skips the test body, but TearDown still calls StopProgram.
    ASSERT_TRUE(StartProgram(folder));
    AnswerPrintDialogs(pdf, printDialogs);
  }
  void TearDown() override { StopProgram(); }

  // A report shown in a text window; its file is deleted by ShowReport.
  int ShowReportOf(const std::vector<std::string>& lines) {
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this method returns an
    // int. The result is the window's number, which also indexes the tables in services.
    EXPECT_TRUE(output::OpenReportFile());
    for (const std::string& line : lines) output::WriteReportLine(line);
    output::CloseReportFile();
    return output::ShowReport("REPORT", 108);
  }

  // The answers are queued before the command is dispatched, since the box is answered while
  // DispatchCommand runs. The box comes back after "&Setup Printer", so a second answer is needed
  // to start the print.
  void PrintThroughTheBox() {
    user.AnswerAlert("&Setup Printer", " Current Font:  Default - Roman (Dynamic)");
    user.AnswerAlert("&Print");
    app::DispatchCommand(105);
  }

  // Must stay declared above pdf: members are initialised in declaration order, and pdf gets its
  // path from folder.
  ProgramFolder folder;
  ScriptedUser user;
  std::filesystem::path pdf = folder.File("printed.pdf");
  int printDialogs = 0;
};

TEST_F(TextPrintTest, AReportWhoseFileWasDeletedPrintsItsWindowsLines) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 120; ++i) lines.push_back("Report line " + std::to_string(i));
  const int n = ShowReportOf(lines);
  ASSERT_GT(n, 0);
  // Copied before the print, so that the check at the end looks at the same path whatever the
  // print does to the window's entry.
  const std::string source = services::TextSource[n];
  // With the file gone, the text in the PDF has to come from the lines held by the window.
  ASSERT_FALSE(platform::FileExists(source));
  PrintThroughTheBox();
  EXPECT_EQ(printDialogs, 1);
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string text = PdfText(pdf.string());
  EXPECT_NE(text.find("Report line 1\n"), std::string::npos);
  EXPECT_NE(text.find("Report line 120"), std::string::npos) << "the last line is printed";
  EXPECT_NE(text.find("- 1 -"), std::string::npos);
  EXPECT_NE(text.find("- 2 -"), std::string::npos);
  EXPECT_GE(PdfPages(pdf.string()), 2);
  EXPECT_FALSE(platform::FileExists(source)) << "the rewritten file is deleted again";
  EXPECT_EQ(printing::DocumentWidth, 80);
  EXPECT_EQ(printing::PrintingState, 0);
  EXPECT_FALSE(services::Abandon);
}

// A 100-character line sets the document 110 wide; the dynamic font still
// puts it on one printed line.
TEST_F(TextPrintTest, ALongLinePrintsWholeOnOneLine) {
  // 5 + 90 + 5 = 100 characters, plus 10 gives 110. Searching for the whole string fails if the
  // line is broken anywhere.
  const std::string longLine = "Start" + std::string(90, '=') + "Final";
  ShowReportOf({"short", longLine});
  PrintThroughTheBox();
  EXPECT_EQ(printing::DocumentWidth, 110);
  EXPECT_NE(PdfText(pdf.string()).find(longLine), std::string::npos);
}

// A file the user opened is printed from the file itself and kept.
TEST_F(TextPrintTest, AnOpenedFileIsPrintedAndKept) {
  const std::filesystem::path file = folder.File("ascii/notes.TXT");
  // The unnamed stream is closed at the end of this statement, so the file is complete before it
  // is shown. Binary mode keeps the CR LF pairs as written.
  std::ofstream(file, std::ios::binary) << "Notes for the client\r\n\tindented by a TAB\r\nlast line, no line end";
  const int n = services::OpenWindow("notes", 108);
  ASSERT_TRUE(output::ShowTextFile(file.string(), n));
  PrintThroughTheBox();
  const std::string text = PdfText(pdf.string());
  EXPECT_NE(text.find("Notes for the client"), std::string::npos);
  EXPECT_NE(text.find("indented by a TAB"), std::string::npos);
  EXPECT_NE(text.find("last line, no line end"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(file)) << "the user's file stays";
}

TEST_F(TextPrintTest, CancelInTheBoxPrintsNothing) {
  ShowReportOf({"one line"});
  user.AnswerAlert("&Cancel", " Current Font: ");
  app::DispatchCommand(105);
  // Zero shows that the box comes before the print dialog.
  EXPECT_EQ(printDialogs, 0);
  EXPECT_FALSE(std::filesystem::exists(pdf));
  EXPECT_FALSE(services::Abandon) << "cleared at the end of the print";
}

// Without a print dialog the default printer is taken; without a default
// printer "&Print" opens the print dialog (a PDF file here), and when that
// is cancelled too the print says so instead of printing nothing in silence.
TEST_F(TextPrintTest, WithoutADefaultPrinterThePrintDialogIsOffered) {
  ShowReportOf({"one line"});
  // "&Setup Printer" is not pressed here, so the one dialog counted below was opened by "&Print".
  user.AnswerAlert("&Print");
  app::DispatchCommand(105);
  EXPECT_EQ(printDialogs, 1);
  EXPECT_NE(PdfText(pdf.string()).find("one line"), std::string::npos);
}

TEST_F(TextPrintTest, NoPrinterAtAllIsSaid) {
  // An empty result stands for a cancelled chooser.
  platform::SetChooserHook([](const platform::ChooserRequest&) -> std::optional<std::string> { return std::nullopt; });
  ShowReportOf({"one line"});
  user.AnswerAlert("&Print");
  user.AnswerAlert("Cancel", "Printer Problems !");
  app::DispatchCommand(105);
  EXPECT_FALSE(std::filesystem::exists(pdf));
  // The printer box and the problem message: the box is not shown again after the failure.
  EXPECT_EQ(user.Alerts().size(), 2u);
}

TEST_F(TextPrintTest, AChosenFontIsScaledToTheDocumentWidthOnYes) {
  ShowReportOf({"one line"});
  // One hook answers both choosers, so it tells them apart by kind: a font request gets face,
  // style and size, another request gets the PDF path.
  platform::SetChooserHook([this](const platform::ChooserRequest& request) -> std::optional<std::string> {
    if (request.kind == platform::ChooserRequest::Kind::Font) return std::string("DejaVu Serif|Bold|40");
    return pdf.string();
  });
  user.AnswerAlert("&Setup Printer");
  user.AnswerAlert("Setup &Fonts");
  // "one line" has 8 characters, and 8 + 10 is below the minimum, hence the 80 in the question.
  user.AnswerAlert("&Yes", "Scale Font to Current Document Width|of - 80 Character per Line?");
  user.AnswerAlert("&Print", " Current Font: DejaVu Serif - Bold (Dynamic)");
  app::DispatchCommand(105);
  // Fatal, because the optional is dereferenced below.
  ASSERT_TRUE(printing::PrinterFont.has_value());
  EXPECT_EQ(printing::PrinterFont->face, "DejaVu Serif");
  EXPECT_EQ(printing::PrinterFont->weight, 700);
  // 190 mm at 300 dpi is 2244 dots, and the integer division by 80 gives 28. The 40 in the chosen
  // font does not set this width.
  EXPECT_EQ(printing::PrinterFont->width, 2244 / 80) << "A4 less 10 mm margins at 300 dpi, 80 characters";
  EXPECT_NE(PdfText(pdf.string()).find("one line"), std::string::npos);
}

TEST_F(TextPrintTest, NoFontChosenKeepsTheDynamicFont) {
  ShowReportOf({"one line"});
  platform::SetChooserHook([](const platform::ChooserRequest&) -> std::optional<std::string> { return std::nullopt; });
  user.AnswerAlert("Setup &Fonts");
  user.AnswerAlert("&OK", "No Font Selected!");
  // The box returns after the message, so it needs an answer of its own. Its label now reads
  // differently from the one at program start, although no font is set.
  user.AnswerAlert("&Cancel", " Current Font: Dynamic Printer Font");
  app::DispatchCommand(105);
  EXPECT_FALSE(printing::PrinterFont.has_value());
  EXPECT_EQ(printing::PrinterFontText, "Dynamic Printer Font");
}

// No report is shown first, so the command finds no text window and the error is the one alert to
// answer.
TEST_F(TextPrintTest, NoWindowIsAnError) {
  user.AnswerAlert("OK", "Error - Create New Active Window");
  app::DispatchCommand(105);
  EXPECT_EQ(printDialogs, 0);
}

}  // namespace
