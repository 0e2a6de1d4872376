// TextWindows.cpp: loading, painting and scrolling text windows.
//
// Sections: preparing lines; ShowTextFile; painting; scrolling.
#include "output/TextWindows.h"

#include <algorithm>

#include "model/Colours.h"
#include "platform/FileLines.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "platform/Windows.h"

namespace output {

namespace {

// Also the divisor in ExpandTabs; StoredForm's leading blank counts as column 0.
constexpr int kTabColumns = 8;
constexpr int kFontPixels = 14;
constexpr int kRowPixels = 17;          // the font's line spacing, rounded up
constexpr int kMeasureCharacters = 64;  // averaged for a fractional advance

// ---- Preparing lines -------------------------------------------------------

std::string StoredForm(std::string_view line) {
  // The blank goes in front before the TABs are expanded, so it shifts the stops: a line of TAB
  // and "X" becomes eight blanks and "X", not nine.
  std::string stored = ExpandTabs(" " + std::string(line));
  if (stored.find_first_not_of(' ') == std::string::npos) return " ";
  return stored;
}

// The per-window tables are indexed by n, so the public functions that fill, paint or scroll a
// window test this before touching them.
bool IsContentWindow(int n) { return n >= 2 && n <= services::kWindowLimit; }

}  // namespace

std::string ExpandTabs(std::string_view line) {
  std::string out;
  for (char c : line) {
    if (c != '\t') {
      out += c;
      continue;
    }
    // The do loop adds at least one blank, so a TAB standing exactly on a stop still moves on:
    // length 3 grows to 8, length 8 grows to 16.
    do out += ' ';
    while (out.size() % kTabColumns != 0);
  }
  return out;
}

PreparedText PrepareTextLines(std::string_view bytes, TextOrigin origin) {
  std::string text = ProgramTextFromFile(bytes, origin);
  PreparedText prepared;
  for (std::string_view line : platform::SplitFileLines(text)) {
    // Tested before the line limit, so a text of exactly 998 lines followed by "^" is complete and
    // not reported as truncated; any other 999th line sets the flag.
    if (line == "^") break;
    if (static_cast<int>(prepared.lines.size()) == kMaxStoredLines) {
      prepared.truncated = true;
      break;
    }
    prepared.lines.push_back(StoredForm(line));
  }
  return prepared;
}

// ---- ShowTextFile ----------------------------------------------------------

namespace {

bool Readable(const std::string& hostPath) {
  // The empty test must come first, since back() on an empty string is undefined.
  if (hostPath.empty() || hostPath.back() == '\\' || hostPath.back() == '/') return false;
  return platform::FileExists(hostPath) && !platform::DirectoryExists(hostPath);
}

bool RefuseText(int n) {
  // With low resources ShowTextFile never tries to read, so the missing bytes say nothing about
  // the file; that cause is therefore tested first.
  if (!services::ResourcesOK) {
    services::InsufficientMemoryForOperation();
  } else {
    services::ShowNotice(services::Notice::FileNotFound);
  }
  services::CloseWindow(n);
  return false;
}

// Replaces the window's text together with the figures derived from it; count, width and lines
// must change as one, because painting and scroll limits use all three.
void StoreLines(int n, std::vector<std::string> lines) {
  std::size_t widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, line.size());
  LineCount[n] = static_cast<std::int16_t>(lines.size());
  // The line count is capped at 998 and fits 16 bits, but a line's length has no cap, so the width
  // is held at 32767 instead of wrapping negative.
  MaxWidth[n] = static_cast<std::int16_t>(std::min<std::size_t>(widest, INT16_MAX));
  TopLine[n] = LeftColumn[n] = 0;
  services::TextLines[n] = std::move(lines);
}

}  // namespace

bool ShowTextFile(const std::string& hostPath, int n, TextOrigin origin) {
  if (!IsContentWindow(n)) return false;
  // CopyToClipboard looks at the length of this entry to tell a text window from a dynamic one.
  services::TextSource[n] = hostPath;
  services::CheckResources();
  std::optional<std::string> bytes;
  if (services::ResourcesOK && Readable(hostPath)) bytes = platform::ReadFileBytes(hostPath);
  if (!bytes) return RefuseText(n);
  PreparedText prepared = PrepareTextLines(*bytes, origin);
  if (prepared.truncated)
    platform::AlertBox(1, "The text file is too large|for this operation. |Text will be truncated.", 1,
                       "&OK");
  StoreLines(n, std::move(prepared.lines));
  RepaintTextWindow(n);
  return true;
}

// ---- Painting --------------------------------------------------------------

platform::FontSpec TextWindowFont() {
  platform::FontSpec font;
  font.height = kFontPixels;
  font.fixedPitch = true;
  return font;
}

CharacterCell TextCharacterCell(platform::Canvas& canvas) {
  canvas.SetFont(TextWindowFont());
  // A single character would give an advance rounded to whole pixels. Measuring 64 and dividing
  // keeps the fraction: 538 pixels give 8.40625. The floor of 1 keeps MeasureWindow from dividing
  // by zero.
  int measured = canvas.TextWidth(std::string(kMeasureCharacters, 'M'));
  return {std::max(1.0, measured / static_cast<double>(kMeasureCharacters)), kRowPixels};
}

namespace {

// The largest first line that still fills the window: 100 lines with 35 visible give 65, and a
// text that fits gives 0, which also hides the bar.
int VerticalLimit(int n) { return std::max(0, LineCount[n] - VisibleRows[n]); }
int HorizontalLimit(int n) { return std::max(0, MaxWidth[n] - VisibleCols[n]); }

void MeasureWindow(int n, const CharacterCell& cell) {
  platform::Size client = platform::ClientSize(n);
  // Only whole rows count: a client height of 600 at 17 pixels a row gives 35, with 5 pixels left
  // over.
  VisibleRows[n] = static_cast<std::int16_t>(client.height / cell.height);
  VisibleCols[n] = static_cast<std::int16_t>(client.width / cell.width);
}

// A bar shows only while there is something to scroll to; showing or
// hiding one changes the client size, so the window is measured again.
void SetScrollBars(int n, const CharacterCell& cell) {
  // The first pass may show or hide a bar and so change the client area; the second sets limits
  // and positions from the new size.
  for (int pass = 0; pass < 2; ++pass) {
    MeasureWindow(n, cell);
    // A window made larger lowers the limit, so an old position may lie past it and is pulled back
    // here.
    TopLine[n] = static_cast<std::int16_t>(std::clamp<int>(TopLine[n], 0, VerticalLimit(n)));
    LeftColumn[n] = static_cast<std::int16_t>(std::clamp<int>(LeftColumn[n], 0, HorizontalLimit(n)));
    platform::SetScrollBar(n, true, 0, VerticalLimit(n), TopLine[n], VerticalLimit(n) > 0);
    platform::SetScrollBar(n, false, 0, HorizontalLimit(n), LeftColumn[n], HorizontalLimit(n) > 0);
  }
}

std::string VisiblePart(const std::string& line, int leftColumn) {
  if (leftColumn <= 0) return line;
  // Lines differ in length, so a short one may be scrolled out entirely; substr would throw for a
  // start beyond the end.
  if (static_cast<std::size_t>(leftColumn) >= line.size()) return {};
  return line.substr(static_cast<std::size_t>(leftColumn));
}

}  // namespace

void RepaintTextWindow(int n) {
  if (!IsContentWindow(n) || !platform::WindowExists(n)) return;
  CharacterCell cell = TextCharacterCell(platform::WindowCanvas(n));
  SetScrollBars(n, cell);
  // Fetched after the scroll bars are set, so that the width and height filled below belong to the
  // final client area.
  platform::Canvas& canvas = platform::WindowCanvas(n);
  // Text is drawn without its own background, so the old picture has to be erased first or the
  // lines would overprint it.
  canvas.FillRect(0, 0, canvas.Width(), canvas.Height(), display::TextPaper);
  canvas.SetFont(TextWindowFont());
  canvas.SetTextColour(display::TextInk);
  canvas.SetTextBackground(display::TextPaper, false);
  const std::vector<std::string>& lines = services::TextLines[n];
  // Runs past the whole rows so that a partly visible row at the bottom is painted too: with 35
  // visible rows, i goes from 0 to 36.
  for (int i = 0; i <= VisibleRows[n] + 1 && i < LineCount[n] && i < services::kTextLineLimit; ++i) {
    std::size_t index = static_cast<std::size_t>(TopLine[n] + i);
    // Near the end of the text fewer lines remain below TopLine than the window has rows.
    if (index >= lines.size()) break;
    canvas.Text(0, i * cell.height, VisiblePart(lines[index], LeftColumn[n]));
  }
  platform::RefreshWindow(n);
}

// ---- Scrolling -------------------------------------------------------------

namespace {

// The new position for a scroll code; page is the page step.
int Scrolled(int position, const platform::Event& event, int page, int limit) {
  using platform::ScrollCode;
  // The result may lie outside the text, as with LineUp at 0 giving -1; ScrollTextWindow clamps
  // it.
  switch (event.scroll) {
    case ScrollCode::LineUp: return position - 1;
    case ScrollCode::LineDown: return position + 1;
    case ScrollCode::PageUp: return position - page;
    case ScrollCode::PageDown: return position + page;
    case ScrollCode::Thumb: return event.scrollPos;
    case ScrollCode::Top: return 0;
    case ScrollCode::Bottom: return limit;
  }
  // A code not handled above leaves the position alone, and the caller then skips the repaint.
  return position;
}

}  // namespace

void ScrollTextWindow(int n, const platform::Event& event) {
  if (!IsContentWindow(n) || services::InUse[n] != 1 || !services::IsTextKind(services::WindowKind[n])) return;
  // A reference into the table, so the assignment below moves the window itself along the event's
  // axis.
  std::int16_t& position = event.vertical ? TopLine[n] : LeftColumn[n];
  // A vertical page leaves two lines of the old view in sight (35 rows step by 33); a horizontal
  // page is half the width.
  int page = event.vertical ? std::max(0, VisibleRows[n] - 2) : VisibleCols[n] / 2;
  int limit = event.vertical ? VerticalLimit(n) : HorizontalLimit(n);
  int moved = std::clamp(Scrolled(position, event, page, limit), 0, limit);
  if (moved == position) return;
  position = static_cast<std::int16_t>(moved);
  RepaintTextWindow(n);
}

}  // namespace output
