// CaptureFileTest.cpp: the Disk Capture File (menu command 107), the report
// file with ShowReport, and "S&how ASCII File" (108), through the dispatcher
// of the real program (offscreen).
#include <gtest/gtest.h>
#include <unistd.h>

#include "OutputFixture.h"
#include "WriteFaults.h"
#include "model/Glyphs.h"
#include "app/Dispatch.h"
#include "app/Startup.h"
#include "services/Toolbar.h"
#include "services/WindowTable.h"
#include "output/CaptureFile.h"
#include "output/ReportFile.h"
#include "output/TextWindows.h"
#include "platform/Files.h"
#include "platform/Menus.h"
#include "platform/Windows.h"

namespace {

// Sends the menu commands for the capture file and for showing a text file through
// app::DispatchCommand, and calls the output functions directly for reports and single lines. A
// command asks its questions while it runs, so the answers to alerts and choosers are queued
// beforehand. The tests then compare the menu label, the indicator, the window text and the file's
// bytes. Capture and report are separate files: a report is written and closed first, then
// ShowReport shows it, copies it to an open capture file and deletes it.
class CaptureFileTest : public output_test::OutputTest {
 protected:
  void WriteReport(const std::vector<std::string>& lines) {
    ASSERT_TRUE(output::OpenReportFile());
    for (const std::string& line : lines) output::WriteReportLine(line);
    output::CloseReportFile();
  }
};

TEST_F(CaptureFileTest, OpeningRelabelsTheItemAndSetsTheIndicator) {
  EXPECT_EQ(platform::MenuItemText(107), "&Open Disk Capture File");
  OpenCapture();
  // Compares the whole list, so exactly one chooser may have appeared.
  EXPECT_EQ(choosers, (std::vector<std::string>{" Open Disk Capture File  " + platform::ProgramDirectory +
                                                "\\ascii\\*.TXT"}));
  EXPECT_EQ(chooserKinds, (std::vector{platform::ChooserRequest::Kind::SaveFile})) << "a new name may be typed";
  EXPECT_EQ(platform::MenuItemText(107), "&CLOSE Disk Capture File");
  EXPECT_TRUE(services::CaptureIndicator);
  EXPECT_TRUE(std::filesystem::exists(CapturePath()));
  CloseCapture();
  EXPECT_EQ(platform::MenuItemText(107), "&Open Disk Capture File");
  EXPECT_FALSE(services::CaptureIndicator);
}

TEST_F(CaptureFileTest, AnsweringNoOrCancellingLeavesTheFileClosed) {
  // Button texts keep their blanks: " No " on this alert, but "No" on the question about replacing
  // a file.
  user.AnswerAlert(" No ", " Open Disk Capture File| for ASCII Output?");
  app::DispatchCommand(107);
  EXPECT_TRUE(choosers.empty()) << "no chooser after \" No \"";
  user.AnswerAlert(" Yes  ");
  // An empty choice stands for a cancelled chooser.
  chosen.push_back(std::nullopt);
  app::DispatchCommand(107);
  EXPECT_FALSE(output::CaptureOpen);
  EXPECT_EQ(platform::MenuItemText(107), "&Open Disk Capture File");
  EXPECT_FALSE(services::CaptureIndicator);
}

TEST_F(CaptureFileTest, AnExistingFileIsReplacedOnlyAfterYes) {
  WriteFile("ascii/capture.TXT", "kept\r\n");
  user.AnswerAlert(" Yes  ");
  // The second question comes after the chooser, once the name is known, so its answer is queued
  // behind the first one.
  user.AnswerAlert("No", "File Already Exists!||Replace Existing File?");
  chosen.push_back(CapturePath());
  app::DispatchCommand(107);
  EXPECT_FALSE(output::CaptureOpen);
  EXPECT_EQ(ReadFile(CapturePath()), "kept\r\n");

  user.AnswerAlert(" Yes  ");
  user.AnswerAlert("Yes", "File Already Exists!||Replace Existing File?");
  chosen.push_back(CapturePath());
  app::DispatchCommand(107);
  EXPECT_TRUE(output::CaptureOpen);
  // Opening alone empties the file, before any line is captured.
  EXPECT_EQ(ReadFile(CapturePath()), "") << "the old file is emptied";
}

TEST_F(CaptureFileTest, NoAtTheCloseQuestionKeepsTheFileOpen) {
  OpenCapture();
  user.AnswerAlert(" No ", " Close Disk File? ");
  app::DispatchCommand(107);
  EXPECT_TRUE(output::CaptureOpen);
  EXPECT_EQ(platform::MenuItemText(107), "&CLOSE Disk Capture File");
}

TEST_F(CaptureFileTest, AFileThatCannotBeCreatedIsSaidAndLeftClosed) {
  user.AnswerAlert(" Yes  ");
  // The folder does not exist, so the file cannot be created in it.
  chosen.push_back(folder.File("no-such-folder/capture.TXT").string());
  user.AnswerAlert("&OK", "could not be created");
  app::DispatchCommand(107);
  EXPECT_FALSE(output::CaptureOpen);
  EXPECT_EQ(platform::MenuItemText(107), "&Open Disk Capture File");
}

// Replacing an existing capture file that cannot be written, at every
// failure point of the writer that an empty new file reaches (it has no
// write step): the old file stays whole and it is said.
TEST_F(CaptureFileTest, AReplacementThatFailsKeepsTheOldFile) {
  WriteFile("ascii/capture.TXT", "kept\r\n");
  for (const kestrel_test::FailurePoint& point : kestrel_test::FailurePoints()) {
    if (point.step == platform::WriteStep::kWrite) continue;
    // Set again for each failure point. The old file must survive every round, since the next one
    // starts from it.
    kestrel_test::FailSavesOf(CapturePath(), point);
    user.AnswerAlert(" Yes  ", " Open Disk Capture File| for ASCII Output?");
    chosen.push_back(CapturePath());
    user.AnswerAlert("Yes", "Replace Existing File?");
    user.AnswerAlert("&OK", " The Disk Capture File| could not be created.");
    app::DispatchCommand(107);
    EXPECT_FALSE(output::CaptureOpen) << point.id;
    EXPECT_EQ(ReadFile(CapturePath()), "kept\r\n") << point.id;
    EXPECT_TRUE(kestrel_test::NoTemporaryLeft(CapturePath())) << point.id;
  }
}

// A line that cannot be appended (the third one fails at each failure point
// of an append) is said; the file is closed with every line before it
// whole, and later lines do not ask again.
TEST_F(CaptureFileTest, ALineThatCannotBeWrittenIsSaidAndClosesTheFile) {
  // Taken by value because nth is changed below.
  for (kestrel_test::FailurePoint point : kestrel_test::FailurePoints()) {
    // Appending a line consists of an open and a write, so the other failure points would not be
    // reached.
    if (point.step != platform::WriteStep::kOpen && point.step != platform::WriteStep::kWrite) continue;
    OpenCapture();
    point.nth = 3;  // each line is one open and one write
    // Set after OpenCapture, so creating the file is not counted and the third open or write
    // belongs to "third".
    kestrel_test::FailSavesOf(CapturePath(), point);
    // One answer for four lines: the alert belongs to "third", and "fourth" must pass without
    // another.
    user.AnswerAlert("&OK", " The Disk Capture File| could not be written:|");
    for (const char* line : {"first", "second", "third", "fourth"}) output::WriteCaptureLine(line);
    platform::SetWriteFault(nullptr);
    EXPECT_NE(user.Alerts().back().text.find(point.reason), std::string::npos) << point.id;
    EXPECT_FALSE(output::CaptureOpen) << point.id;
    EXPECT_EQ(platform::MenuItemText(107), "&Open Disk Capture File") << point.id;
    EXPECT_EQ(ReadFile(CapturePath()), "first\r\nsecond\r\n") << point.id;
    // Otherwise the next round's OpenCapture would meet an existing file and the question about
    // replacing it.
    std::filesystem::remove(CapturePath());
  }
}

// The capture file receives every line of a report, the last one included,
// bytes unchanged; the window shows them too; the report file is deleted.
TEST_F(CaptureFileTest, AReportGoesToItsWindowAndWhollyToTheCaptureFile) {
  OpenCapture();
  // A tab and a byte above 127 show the difference between the two outputs. The window puts a
  // blank before each line and shows the tab as four blanks, while the capture file keeps the
  // bytes as they are.
  WriteReport({"A", "B", "  C\tD", "Jos\xE9"});
  int n = output::ShowReport("PROFILE Test", 123);
  // ShowReport returns the window's number, with 0 for no window.
  ASSERT_NE(n, 0);
  EXPECT_EQ(services::TextLines[n], (std::vector<std::string>{" A", " B", "   C    D", " Jos\xE9"}));
  EXPECT_FALSE(std::filesystem::exists(output::ReportPath()));
  CloseCapture();
  EXPECT_EQ(ReadFile(CapturePath()), "A\r\nB\r\n  C\tD\r\nJos\xE9\r\n");
}

TEST_F(CaptureFileTest, CopyFileToCaptureKeepsALastLineWithoutLineEnd) {
  OpenCapture();
  // The source mixes CR LF, a bare LF and no line end at all. Each line arrives with CR LF.
  output::CopyFileToCapture(WriteFile("ascii/part.TXT", "one\r\ntwo\nthree"));
  CloseCapture();
  EXPECT_EQ(ReadFile(CapturePath()), "one\r\ntwo\r\nthree\r\n");
}

TEST_F(CaptureFileTest, TheReportFileIsDeletedAlsoWhenNoWindowOpens) {
  // A limit of 3 leaves room for two of these windows, which is also the number the alert names,
  // so the report's window is the one refused.
  services::MaxWindow = 3;
  services::OpenWindow("a", 111);
  services::OpenWindow("b", 111);
  WriteReport({"x"});
  user.AnswerAlert("Return", "   This Program is Restricted|   to 2 Open Windows.");
  EXPECT_EQ(output::ShowReport("R", 123), 0);
  EXPECT_FALSE(std::filesystem::exists(output::ReportPath()));
}

TEST_F(CaptureFileTest, OpenReportFileStartsFromAnEmptyFile) {
  WriteReport({"old", "lines"});
  WriteReport({"new"});
  EXPECT_EQ(ReadFile(output::ReportPath()), "new\r\n");
  const std::filesystem::path report = output::ReportPath();
  EXPECT_EQ(report.parent_path().string(), folder.File("config").string() + "/kestrel");
  // The process id in the name keeps two running programs from writing to the same report file.
  EXPECT_TRUE(report.filename().string().starts_with("temx-" + std::to_string(getpid()) + "-")) << report;
  EXPECT_EQ(report.extension(), ".txt");
}

TEST_F(CaptureFileTest, ShowAsciiFileOpensTheChosenFileAndCapturesNothing) {
  OpenCapture();
  std::string path = WriteFile("ascii/notes.TXT", "hello\r\nworld");
  chosen.push_back(path);
  app::DispatchCommand(108);
  EXPECT_EQ(choosers.back(), "LOAD ASCII TEXT FILE " + platform::ProgramDirectory + "\\ascii\\*.TXT");
  EXPECT_EQ(chooserKinds.back(), platform::ChooserRequest::Kind::OpenFile);
  int n = services::NewestWindow;
  // The caption counts one lower than the window's index, so index 2 is shown as "Win.1".
  EXPECT_EQ(platform::WindowCaption(n), "Win." + std::to_string(n - 1) + "  ASCII LOAD.." + path);
  EXPECT_EQ(services::WindowKind[n], 108);
  EXPECT_EQ(services::TextLines[n], (std::vector<std::string>{" hello", " world"}));
  CloseCapture();
  // The capture file was open the whole time. Unlike ShowReport, loading a text file copies
  // nothing into it.
  EXPECT_EQ(ReadFile(CapturePath()), "");
}

// The banner covers the corner of the output window for a moment and the
// picture underneath comes back whole.
TEST_F(CaptureFileTest, TheBannerLeavesTheWindowAsItWas) {
  // Without the bitmap there might be nothing to draw, and the comparison below would prove
  // nothing.
  ASSERT_FALSE(display::BackgroundBitmaps.captureBanner.Empty()) << "\"fi\" is loaded at start-up";
  int n = services::OpenWindow("text", 108);
  // The row of letters gives the window a picture that a wrongly restored corner would visibly
  // damage.
  ASSERT_TRUE(output::ShowTextFile(WriteFile("ascii/a.TXT", "WWWWWWWWWWWWWWWWWWWW\r\n"), n));
  services::OutputWindow = n;
  platform::Bitmap before = platform::WindowImage(n);
  output::FlashCaptureBanner();
  EXPECT_EQ(platform::WindowImage(n).Pixels(), before.Pixels());
}

TEST_F(CaptureFileTest, ShutdownClosesTheCaptureFile) {
  OpenCapture();
  output::WriteCaptureLine("last words");
  // No CloseCapture before this: shutting down has to close the file by itself, with the last line
  // in it.
  app::ReleaseProgram();
  EXPECT_FALSE(output::CaptureOpen);
  EXPECT_EQ(ReadFile(CapturePath()), "last words\r\n");
}

}  // namespace
