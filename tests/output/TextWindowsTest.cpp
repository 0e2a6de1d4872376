// TextWindowsTest.cpp: the stored lines of a text file, and text windows
// loaded, painted and scrolled on the real main window (offscreen).
#include <gtest/gtest.h>

#include "OutputFixture.h"
#include "model/Colours.h"
#include "app/Startup.h"
#include "services/WindowTable.h"
#include "output/TextWindows.h"
#include "platform/System.h"
#include "platform/Windows.h"

namespace {

using output::TextOrigin;
using Lines = std::vector<std::string>;

// Follows a text file from its bytes to the painted window. The PrepareTextLines tests need no
// program: they check how bytes are split into stored lines, and the limit of 998. The window
// tests then load files through ShowTextFile and read the per-window arrays it fills, such as
// LineCount, MaxWidth and TopLine, all indexed by window number. Scrolling moves TopLine and
// LeftColumn within limits set by the text and the visible area, and the last tests look at the
// painted pixels and at a second load into the same window.
std::string Join(const Lines& lines) {
  std::string text;
  // Brackets keep line borders and blanks visible in a failure message: {" A", " "} gives "[ A][
  // ]", while an empty list gives an empty string.
  for (const std::string& l : lines) text += "[" + l + "]";
  return text;
}

// ---- Stored lines ----------------------------------------------------------

TEST(PrepareTextLines, LinesGetABlankTheirTabsExpandedAndStopAtTheEndMark) {
  // The added blank takes column 1, so tab stops count from it: in "x\ty" the x stands in column 2
  // and six blanks fill columns 3 to 8.
  struct Row {
    const char* id;
    std::string bytes;
    Lines expected;
    const char* source;
  } rows[] = {
      {"three-lines", "A\r\nB\r\nC\r\n", {" A", " B", " C"}, "every line is shown, the last one too"},
      {"no-final-end", "A\r\nB\r\nC", {" A", " B", " C"}, "a last line without CR LF is shown"},
      {"lf-only", "A\nB\n", {" A", " B"}, "LF alone ends a line"},
      {"tab", "x\ty", {" x      y"}, "the tab at column 2 fills up to column 8"},
      {"tab-at-7", "abcdef\tz", {" abcdef z"}, "a tab at column 7 adds one blank"},
      {"tab-at-8", "abcdefg\tz", {" abcdefg        z"}, "a tab at column 8 goes on to 16"},
      {"two-tabs", "\t\tq", {"                q"}, "tabs from the added blank: 8, then 16"},
      {"end-mark", "1\r\n2\r\n3\r\n^\r\n5\r\n", {" 1", " 2", " 3"}, "\"^\" ends the text"},
      {"end-mark-first", "^\r\nA\r\n", {}, "nothing before the end mark"},
      {"caret-in-text", "^x\r\n", {" ^x"}, "only a line of \"^\" alone ends"},
      {"empty-line", "A\r\n\r\nB\r\n", {" A", " ", " B"}, "an empty line keeps its place as one blank"},
      {"blank-line", "A\r\n   \t \r\nB", {" A", " ", " B"}, "blanks and tabs alone become one blank"},
      {"empty-file", "", {}, "no lines"},
      {"trailing-blanks", "ab  \r\n", {" ab  "}, "trailing blanks stay"},
      {"oem", "\x82t\x82", {" \xE9t\xE9"}, "8-bit OEM text is converted"},
  };
  for (const auto& row : rows) {
    output::PreparedText prepared = output::PrepareTextLines(row.bytes, TextOrigin::Outside);
    EXPECT_EQ(Join(prepared.lines), Join(row.expected)) << row.id << " (" << row.source << ")";
    // Reaching the "^" mark is a normal end of the text and must not be reported as truncation.
    EXPECT_FALSE(prepared.truncated) << row.id;
  }
}

// Numbering starts at 1, so the last line kept also tells how many were kept.
std::string NumberedLines(int count, const char* end = "\r\n") {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "line " + std::to_string(i) + end;
  return text;
}

// The rows stand on both sides of the limit: 998 lines fit exactly without the truncated flag, and
// 999 lose one line and set it.
TEST(PrepareTextLines, AtMost998LinesAreKept) {
  struct Row {
    const char* id;
    int lines;
    std::size_t kept;
    bool truncated;
  } rows[] = {
      {"997", 997, 997, false}, {"998", 998, 998, false}, {"999", 999, 998, true}, {"1500", 1500, 998, true}};
  for (const auto& row : rows) {
    output::PreparedText prepared = output::PrepareTextLines(NumberedLines(row.lines), TextOrigin::Outside);
    EXPECT_EQ(prepared.lines.size(), row.kept) << row.id;
    EXPECT_EQ(prepared.truncated, row.truncated) << row.id;
    // Stops here on an empty result, because back() on an empty vector is undefined.
    ASSERT_FALSE(prepared.lines.empty()) << row.id;
    EXPECT_EQ(prepared.lines.back(), " line " + std::to_string(row.kept)) << row.id;
  }
}

// ---- Windows ---------------------------------------------------------------

class TextWindowsTest : public output_test::OutputTest {
 protected:
  // Writes to the same file name at each call, so a second call in one test replaces the first
  // file. A test that needs two texts side by side has to write the other one under its own name,
  // as ANewTextStartsAtItsFirstLine does.
  int ShowFile(const std::string& bytes, int kind = 108) {
    std::string path = WriteFile("ascii/shown.TXT", bytes);
    int n = services::OpenWindow("text", kind);
    EXPECT_NE(n, 0);
    EXPECT_TRUE(output::ShowTextFile(path, n)) << path;
    return n;
  }
  // The tables below pass a position other than 0 just for Thumb, which names a target line or
  // column; the other codes move from the present place or jump to an end.
  static platform::Event ScrollEvent(int n, bool vertical, platform::ScrollCode code, int position = 0) {
    platform::Event e;
    e.kind = platform::EventKind::Scroll;
    e.window = n;
    e.vertical = vertical;
    e.scroll = code;
    e.scrollPos = position;
    return e;
  }
};

TEST_F(TextWindowsTest, AFileFillsTheWindowsLinesAndWidth) {
  int n = ShowFile("first\r\n\tsecond line\r\nlast");
  EXPECT_EQ(services::TextLines[n], (Lines{" first", "        second line", " last"}));
  EXPECT_EQ(output::LineCount[n], 3);
  // The longest stored line is the second: the added blank and the tab fill 8 columns, and "second
  // line" has 11 characters, which makes 19.
  EXPECT_EQ(output::MaxWidth[n], 19);
  EXPECT_EQ(services::TextSource[n], folder.File("ascii/shown.TXT").string());
  EXPECT_GT(output::VisibleRows[n], 3);
  EXPECT_GT(output::VisibleCols[n], 19);
}

TEST_F(TextWindowsTest, MoreThan998LinesShowTheFirst998AfterTheMessage) {
  // The answer is scripted before ShowFile, since the message appears during loading; loading
  // still succeeds afterwards with the shortened text.
  user.AnswerAlert("&OK", "The text file is too large|for this operation. |Text will be truncated.");
  int n = ShowFile(NumberedLines(1200));
  EXPECT_EQ(output::LineCount[n], 998);
  EXPECT_EQ(services::TextLines[n].back(), " line 998");
}

// A failed load also gives up the window that the caller opened: its InUse entry goes back to 0
// and the platform window is gone. Callers must not go on using n after ShowTextFile returns
// false.
TEST_F(TextWindowsTest, MissingEmptyOrDirectoryPathsCloseTheWindow) {
  std::filesystem::create_directories(folder.File("ascii/sub"));
  struct Row {
    const char* id;
    std::string path;
  } rows[] = {{"missing", folder.File("ascii/none.TXT").string()},
              {"empty", ""},
              {"directory", folder.File("ascii/sub").string()},
              {"trailing-separator", folder.File("ascii").string() + "/"}};
  for (const Row& row : rows) {
    // A new window for each row, because the failed load of the row before closed its own.
    int n = services::OpenWindow("text", 108);
    user.AnswerAlert("Return", "File not Found");
    EXPECT_FALSE(output::ShowTextFile(row.path, n)) << row.id;
    EXPECT_EQ(services::InUse[n], 0) << row.id;
    EXPECT_FALSE(platform::WindowExists(n)) << row.id;
  }
}

TEST_F(TextWindowsTest, LowResourcesCloseTheWindowWithTheMemoryMessage) {
  std::string path = WriteFile("ascii/a.TXT", "a\r\n");
  int n = services::OpenWindow("text", 108);
  // Set after the window is open, so that the low figures meet ShowTextFile and not OpenWindow.
  // The file exists and is readable, which leaves the resources as the reason for the refusal.
  platform::SetResourceOverride(platform::ResourceOverride{64 << 20, 5, 80, 80});
  user.AnswerAlert("&OK", " Insufficient Memory | For This Operation! |");
  EXPECT_FALSE(output::ShowTextFile(path, n));
  EXPECT_EQ(services::InUse[n], 0);
}

// Scrolling keeps TopLine within 0..LineCount - VisibleRows and LeftColumn
// within 0..MaxWidth - VisibleCols, so the last line and the last character
// of the longest line are the last ones visible at the ends.
TEST_F(TextWindowsTest, ScrollingStaysWithinTheText) {
  std::string text = NumberedLines(200);
  text += std::string(300, 'w') + "E\r\n";
  int n = ShowFile(text);
  int rows = output::VisibleRows[n], cols = output::VisibleCols[n];
  ASSERT_GT(rows, 4);
  int vLimit = 201 - rows, hLimit = 302 - cols;
  using platform::ScrollCode;
  // The steps build on each other, since the window keeps its place between them; moving or
  // removing one changes what the later ones should expect. A page down moves rows - 2 lines, so
  // two lines stay in view, and a page to the right moves half the visible columns.
  struct Step {
    const char* id;
    bool vertical;
    ScrollCode code;
    int position;
    int expected;
  } steps[] = {
      {"up-at-top", true, ScrollCode::LineUp, 0, 0},
      {"down", true, ScrollCode::LineDown, 0, 1},
      {"page-down", true, ScrollCode::PageDown, 0, 1 + rows - 2},
      {"page-up", true, ScrollCode::PageUp, 0, 1},
      {"page-up-past-top", true, ScrollCode::PageUp, 0, 0},
      {"thumb", true, ScrollCode::Thumb, 37, 37},
      {"thumb-past-end", true, ScrollCode::Thumb, 5000, vLimit},
      {"down-at-end", true, ScrollCode::LineDown, 0, vLimit},
      {"top", true, ScrollCode::Top, 0, 0},
      {"bottom", true, ScrollCode::Bottom, 0, vLimit},
      {"left-at-start", false, ScrollCode::LineUp, 0, 0},
      {"right", false, ScrollCode::LineDown, 0, 1},
      {"page-right", false, ScrollCode::PageDown, 0, 1 + cols / 2},
      {"right-end", false, ScrollCode::Bottom, 0, hLimit},
      {"right-past-end", false, ScrollCode::LineDown, 0, hLimit},
      {"thumb-negative", false, ScrollCode::Thumb, -4, 0},
  };
  for (const Step& s : steps) {
    output::ScrollTextWindow(n, ScrollEvent(n, s.vertical, s.code, s.position));
    // TopLine and LeftColumn are separate, so the vertical steps leave the sideways steps starting
    // at column 0.
    int actual = s.vertical ? output::TopLine[n] : output::LeftColumn[n];
    EXPECT_EQ(actual, s.expected) << s.id;
  }
  output::ScrollTextWindow(n, ScrollEvent(n, false, ScrollCode::Bottom));
  EXPECT_EQ(output::LeftColumn[n] + output::VisibleCols[n], output::MaxWidth[n])
      << "the E at the end of the longest line is the last visible character";
}

TEST_F(TextWindowsTest, ScrollEventsReachTextWindowsThroughTheHandlerOnly) {
  int text = ShowFile(NumberedLines(300));
  // Kind 111 stands for a window without scrolling text, next to the text window of kind 108.
  int chart = services::OpenWindow("chart", 111);
  app::HandleEvent(ScrollEvent(text, true, platform::ScrollCode::LineDown));
  EXPECT_EQ(output::TopLine[text], 1);
  // Gives the chart window's entry a known value, so that the check after the event shows whether
  // the handler touched it.
  output::TopLine[chart] = 0;
  app::HandleEvent(ScrollEvent(chart, true, platform::ScrollCode::LineDown));
  EXPECT_EQ(output::TopLine[chart], 0) << "a chart window does not scroll";
}

// Here the text is smaller than the window, so lines less visible rows is below 0; the limit must
// then count as 0 and not pull TopLine negative.
TEST_F(TextWindowsTest, AShortTextDoesNotScroll) {
  int n = ShowFile("one\r\ntwo\r\n");
  output::ScrollTextWindow(n, ScrollEvent(n, true, platform::ScrollCode::PageDown));
  output::ScrollTextWindow(n, ScrollEvent(n, false, platform::ScrollCode::LineDown));
  EXPECT_EQ(output::TopLine[n], 0);
  EXPECT_EQ(output::LeftColumn[n], 0);
}

// The picture: ink only in the rows of the stored lines, paper below them
// (the installed scheme's text paper is light, its ink dark).
TEST_F(TextWindowsTest, RepaintDrawsTheLinesFromTheTop) {
  int n = ShowFile("WWWW\r\nWWWW\r\n");
  platform::Bitmap image = platform::WindowImage(n);
  ASSERT_FALSE(image.Empty());
  // Looks for a pixel whose red part is below 128 in rows top up to but not including bottom. The
  // image height cuts the range, so no pixel outside the picture is read.
  auto inkInRows = [&](int top, int bottom) {
    for (int y = top; y < bottom && y < image.Height(); ++y)
      for (int x = 0; x < image.Width(); ++x)
        if (image.Pixel(x, y).r < 128) return true;
    return false;
  };
  EXPECT_TRUE(inkInRows(0, 17)) << "first line";
  EXPECT_TRUE(inkInRows(17, 34)) << "second line";
  // Starts at 40, a few pixels below the second band's end at 34, so that the lower edge of the
  // second line cannot disturb the check.
  EXPECT_FALSE(inkInRows(40, image.Height())) << "nothing below the two lines";
  EXPECT_EQ(image.Pixel(image.Width() - 1, image.Height() - 1), display::TextPaper) << "the text paper";
}

TEST_F(TextWindowsTest, ANewTextStartsAtItsFirstLine) {
  int n = ShowFile(NumberedLines(300));
  output::ScrollTextWindow(n, ScrollEvent(n, true, platform::ScrollCode::Bottom));
  // Without this the final check would prove nothing, as TopLine would have been 0 all along.
  ASSERT_GT(output::TopLine[n], 0);
  // The new text is as long as the old one, so the old TopLine would still be within range; only a
  // reset on loading brings it to 0.
  std::string path = WriteFile("ascii/other.TXT", NumberedLines(300));
  ASSERT_TRUE(output::ShowTextFile(path, n));
  EXPECT_EQ(output::TopLine[n], 0);
}

}  // namespace
