// TextWindows.h: content windows that show the lines of a text file.
//
// Exports the per-window tables of text windows (LineCount, MaxWidth,
// TopLine, LeftColumn, VisibleRows, VisibleCols; window numbers
// 2..services::kWindowLimit, the lines themselves are services::TextLines),
// PrepareTextLines (file bytes to the stored lines), ExpandTabs, ShowTextFile,
// RepaintTextWindow, ScrollTextWindow and the fixed-pitch font they use.
// Lines are stored with one blank in front and TABs expanded to columns of
// 8; at most kMaxStoredLines lines are kept. Every new text starts at its
// first line and column. Sizes in pixels, positions in lines and
// characters (the program's text has one byte a character). The tables are
// members of the program state (model::Program.output, WindowFigures in
// model/OutputState.h), all 0 at start-up.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/ProgramState.h"
#include "services/WindowTable.h"
#include "output/CharacterSet.h"
#include "platform/Canvas.h"
#include "platform/Events.h"

namespace output {

constexpr int kMaxStoredLines = 998;   // TextLines 0..997

// The line with each TAB expanded by blanks to the next column of 8, as text
// windows show and printed pages print it.
std::string ExpandTabs(std::string_view line);

// Lines stored; characters of the longest stored line.
inline WindowFigures& LineCount = model::Program.output.LineCount;
inline WindowFigures& MaxWidth = model::Program.output.MaxWidth;
// First line shown (0 = the first); characters scrolled out on the left.
inline WindowFigures& TopLine = model::Program.output.TopLine;
inline WindowFigures& LeftColumn = model::Program.output.LeftColumn;
// Client height / character height; client width / character width.
inline WindowFigures& VisibleRows = model::Program.output.VisibleRows;
inline WindowFigures& VisibleCols = model::Program.output.VisibleCols;

struct PreparedText {
  std::vector<std::string> lines;
  bool truncated = false;   // the file held more than kMaxStoredLines lines
};

// The stored form of a file's bytes: the text decoded by origin, split at
// LF (a CR before it dropped; text after the last line end is a line too),
// each line given one leading blank and its TABs expanded to the next
// multiple of 8 counted from that blank; a line of blanks alone becomes
// one blank. A line "^" ends the text and is not stored.
PreparedText PrepareTextLines(std::string_view bytes, TextOrigin origin);

// Fills window n from the text file at hostPath and shows it. An empty
// path, a path ending in a separator, a directory, or a file that is
// missing or unreadable gives the file-not-found notice; low resources give
// " Insufficient Memory | For This Operation! |"; in both cases window n is
// closed and false returned. More than kMaxStoredLines lines: the first
// kMaxStoredLines are shown after the truncation message.
bool ShowTextFile(const std::string& hostPath, int n, TextOrigin origin = TextOrigin::Outside);

// Paints window n from its stored lines in the fixed-pitch font, with the
// scroll bars set to the window's position.
void RepaintTextWindow(int n);

// A scroll event for window n; windows that are not of a text kind ignore
// it. The position stays within 0..lines (or columns) beyond the window.
void ScrollTextWindow(int n, const platform::Event& event);

// The font of text windows, and its character cell on a canvas.
platform::FontSpec TextWindowFont();
struct CharacterCell {
  double width = 1;
  int height = 1;
};
CharacterCell TextCharacterCell(platform::Canvas& canvas);

}  // namespace output
