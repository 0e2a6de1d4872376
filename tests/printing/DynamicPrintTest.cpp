// DynamicPrintTest.cpp: printing chart windows and the full presentation
// page through "&Print Current" (105) of the real program (offscreen), with
// the User chart's window open as at start-up; the print dialog is answered
// with a PDF file that is read back with poppler-utils.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Harness.h"
#include "PrintTestSupport.h"
#include "WriteFaults.h"
#include "app/Dispatch.h"
#include "model/ChartRecord.h"
#include "display/Geometry.h"
#include "model/Colours.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Printer.h"
#include "platform/Windows.h"
#include "printing/Printing.h"
#include "services/Dialog.h"
#include "services/WindowTable.h"

namespace {

using namespace kestrel_test;
using printing_test::AnswerPrintDialogs;
using printing_test::PdfInkShare;
using printing_test::PdfPages;
using printing_test::PdfText;

enum OptionControl { k100 = 101, k75 = 102, k50 = 103, k35 = 104, kFull = 105, kTop = 106, kCancel = 108, kOk = 109,
                     kSuppress = 111 };

std::array<std::uint32_t, display::kColourEntries> SchemeOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::array<std::uint32_t, display::kColourEntries> table{};
  for (std::size_t i = 0; i < table.size() && 4 * i + 3 < bytes.size(); ++i)
    for (int b = 3; b >= 0; --b) table[i] = (table[i] << 8) | static_cast<unsigned char>(bytes[4 * i + b]);
  return table;
}

class DynamicPrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartProgram(folder));
    ASSERT_TRUE(services::AnyContentWindowOpen()) << "the User chart's window";
    AnswerPrintDialogs(pdf, printDialogs);
  }
  void TearDown() override { StopProgram(); }

  // The print options answered by clicking controls (a click flips a check
  // box) and a button; records what the dialog showed on opening.
  void AnswerOptions(std::vector<int> presses) {
    user.OnDialog("Print Options", [this, presses](int dialog) {
      shownSuppress = platform::Checked(dialog, kSuppress);
      shownTop = platform::Checked(dialog, kTop);
      shownFull = platform::Checked(dialog, kFull);
      for (int id : presses) platform::PressControl(dialog, id);
    });
  }

  ProgramFolder folder{false, true};
  ScriptedUser user;
  std::filesystem::path pdf = folder.File("chart.pdf");
  int printDialogs = 0;
  bool shownSuppress = false, shownTop = false, shownFull = true;
};

TEST_F(DynamicPrintTest, TheFirstPrintSwitchesToThePrinterScheme) {
  ASSERT_EQ(display::PrinterSchemeFlag, 0);
  AnswerOptions({kOk});
  app::DispatchCommand(105);
  EXPECT_EQ(display::PrinterSchemeFlag, 1);
  EXPECT_EQ(display::ColourTable, SchemeOf(folder.File("data/mono.col")));
  EXPECT_TRUE(shownSuppress) << "\"Suppress Hard Fill\" starts checked";
  EXPECT_TRUE(shownTop);
  EXPECT_FALSE(shownFull);
  EXPECT_EQ(PdfPages(pdf.string()), 1);
  const std::string text = PdfText(pdf.string());
  EXPECT_NE(text.find("Placidus Cusps"), std::string::npos) << "the chart window's picture";
  EXPECT_EQ(text.find("Masculine"), std::string::npos) << "not the presentation page";
  EXPECT_EQ(printing::PrintingState, 0);
  EXPECT_FALSE(display::PrintState.printing) << "the screen's layout again";
}

TEST_F(DynamicPrintTest, TheFullPresentationPageAddsTheListingAndCounts) {
  AnswerOptions({kFull, kOk});
  app::DispatchCommand(105);
  EXPECT_FALSE(printing::FullPresentation) << "cleared after every print";
  const std::string text = PdfText(pdf.string());
  for (const char* expected : {"Placidus Cusps", "Declination", "Mercury", "Pluto", "Fire", "Water", "Cardinal",
                               "Mutable", "Masculine", "Feminine"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  EXPECT_EQ(PdfPages(pdf.string()), 1);
  // The aspect grid fills the lower left of the page with its lines and
  // glyphs; without it that part stays blank.
  EXPECT_GT(PdfInkShare(pdf.string(), 0.05, 0.52, 0.55, 0.78), 0.03);
}

// A resolution button takes effect when clicked; the page is drawn on that
// share of the printable area.
TEST_F(DynamicPrintTest, AResolutionButtonSetsThePageShare) {
  AnswerOptions({k50, kOk});
  app::DispatchCommand(105);
  EXPECT_DOUBLE_EQ(printing::PrintResolution, 0.5);
  EXPECT_NE(PdfText(pdf.string()).find("Placidus Cusps"), std::string::npos);
}

TEST_F(DynamicPrintTest, CancelInThePrintOptionsPrintsNothing) {
  AnswerOptions({kFull, kCancel});
  app::DispatchCommand(105);
  EXPECT_EQ(printDialogs, 0);
  EXPECT_FALSE(std::filesystem::exists(pdf));
  EXPECT_FALSE(services::Abandon);
}

TEST_F(DynamicPrintTest, SuppressHardFillStaysAsConfirmed) {
  AnswerOptions({kSuppress, kOk});
  app::DispatchCommand(105);
  EXPECT_FALSE(printing::SuppressHardFill);
  AnswerOptions({kCancel});
  app::DispatchCommand(105);
  EXPECT_FALSE(shownSuppress) << "the second dialog shows it unchecked";
}

// The newest window is drawn again by its kind, here the Planetary Data
// listing, with its output sent to the page.
TEST_F(DynamicPrintTest, APlanetaryDataWindowPrintsItsListing) {
  app::DispatchCommand(115);
  const int n = services::NewestWindow;
  AnswerOptions({kOk});
  app::DispatchCommand(105);
  const std::string text = PdfText(pdf.string());
  EXPECT_NE(text.find("NAME: Alex Morgan"), std::string::npos) << text;
  EXPECT_NE(text.find("Declination"), std::string::npos);
  const platform::Bitmap afterPrint = platform::WindowImage(n);
  services::RedrawWindow(n, services::WindowKind[n]);
  EXPECT_TRUE(platform::WindowImage(n) == afterPrint) << "nothing of the page was drawn in the window";
}

TEST_F(DynamicPrintTest, AnOlderWindowIsRefused) {
  const int first = services::CurrentWindow;
  app::DispatchCommand(115);   // " &Planetary Data" opens the newest window
  ASSERT_NE(services::NewestWindow, first);
  services::CurrentWindow = first;
  user.AnswerAlert(" OK", " The Top Window is not the Dynamic Current Window .");
  app::DispatchCommand(105);
  EXPECT_EQ(printDialogs, 0);
}

TEST_F(DynamicPrintTest, ACancelledPrintDialogPrintsNothing) {
  platform::SetChooserHook([](const platform::ChooserRequest&) -> std::optional<std::string> { return std::nullopt; });
  AnswerOptions({kOk});
  app::DispatchCommand(105);
  EXPECT_FALSE(std::filesystem::exists(pdf));
  EXPECT_FALSE(display::PrintState.printing);
}

// A PDF that cannot be written, at any step of its save, leaves no file
// and says so.
TEST_F(DynamicPrintTest, AFailedWriteIsReported) {
  for (const FailurePoint& point : FailurePoints()) {
    FailSavesOf(pdf.string(), point);
    AnswerOptions({kOk});
    user.AnswerAlert("&OK", "Printer Problem 0");
    app::DispatchCommand(105);
    platform::SetWriteFault(nullptr);
    EXPECT_FALSE(std::filesystem::exists(pdf)) << point.id;
    EXPECT_TRUE(NoTemporaryLeft(pdf.string())) << point.id;
  }
  EXPECT_EQ(user.Alerts().size(), FailurePoints().size());
}

}  // namespace
