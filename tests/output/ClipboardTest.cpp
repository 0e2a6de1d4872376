// ClipboardTest.cpp: "Cop&y To Clipboard" (menu command 516) on the real
// program (offscreen).
#include <gtest/gtest.h>

#include "OutputFixture.h"
#include "app/Dispatch.h"
#include "services/WindowTable.h"
#include "output/Clipboard.h"
#include "output/TextWindows.h"
#include "platform/System.h"

namespace {

// Drives the copy command against text windows and compares the clipboard afterwards. A test
// writes a file and shows it in a window, scripts the answers to the coming alerts, then
// dispatches command 516 or calls the output functions directly. Answers have to be scripted
// before the command, since the alerts come up while it runs.
class ClipboardTest : public output_test::OutputTest {
 protected:
  int ShowText(const std::string& name, const std::string& bytes) {
    std::string path = WriteFile("ascii/" + name, bytes);
    int n = services::OpenWindow(name, 108);
    EXPECT_TRUE(output::ShowTextFile(path, n));
    return n;
  }
};

TEST_F(ClipboardTest, TheQuestionNamesTheWindowAndTheLinesAreTrimmed) {
  ShowText("first.TXT", "other\r\n");
  // On loading, the empty line is stored as one blank and the tab is expanded; trimming turns
  // these back into an empty line and "indented".
  int n = ShowText("second.TXT", "  Sun Trine Moon  \r\n\r\n\tindented\r\n");
  ASSERT_EQ(n, 3);
  services::CurrentWindow = 3;
  // The question shows the window number less one: window 3 is "Win.2".
  user.AnswerAlert("Yes", "Copy to Clipboard Win.2");
  app::DispatchCommand(516);
  EXPECT_EQ(platform::ClipboardText(), "Sun Trine Moon\r\n\r\nindented\r\n");
}

TEST_F(ClipboardTest, NoCopiesNothing) {
  ShowText("a.TXT", "text\r\n");
  // A known earlier content proves that "No" leaves the clipboard alone rather than emptying it.
  platform::SetClipboardText("before");
  user.AnswerAlert("No", "Copy to Clipboard Win.1");
  app::DispatchCommand(516);
  EXPECT_EQ(platform::ClipboardText(), "before");
}

TEST_F(ClipboardTest, WithoutAnOpenWindowItSaysWindowNotActive) {
  user.AnswerAlert("OK", "Window not Active ");
  app::DispatchCommand(516);
  ShowText("a.TXT", "text\r\n");
  services::CloseWindow(2);
  user.AnswerAlert("OK", "Window not Active ");
  output::CopyToClipboard(2);
}

// Lines are appended while the text is at most 31500 characters long: 100
// characters and CR LF a line: 308 lines give 31416, so the 309th is
// appended (31518) and the 310th is not.
TEST_F(ClipboardTest, TextIsCutAfterThe31500thCharacter) {
  std::string bytes;
  // 400 lines of 102 characters make 40800, well over the limit but under the 998 lines a window
  // keeps, so loading raises no message of its own.
  for (int i = 0; i < 400; ++i) bytes += std::string(100, 'k') + "\r\n";
  int n = ShowText("long.TXT", bytes);
  output::ClipboardText copy = output::ClipboardTextOf(n);
  EXPECT_TRUE(copy.truncated);
  EXPECT_EQ(copy.text.size(), 309u * 102u);
  user.AnswerAlert("Yes");
  user.AnswerAlert("&OK", "The text file is too large|for this operation. |Text will be truncated.");
  app::DispatchCommand(516);
  EXPECT_EQ(platform::ClipboardText().size(), 309u * 102u);
}

TEST_F(ClipboardTest, AShortTextIsNotCut) {
  int n = ShowText("short.TXT", "a\r\nb");
  output::ClipboardText copy = output::ClipboardTextOf(n);
  EXPECT_FALSE(copy.truncated);
  // The last line had no line end in the file, yet the copy ends it with CR LF.
  EXPECT_EQ(copy.text, "a\r\nb\r\n");
}

}  // namespace
