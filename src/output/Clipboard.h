// Clipboard.h: "Cop&y To Clipboard", the current window's text or picture.
//
// Exports CopyToClipboard (window n), ClipboardTextOf (the text a text
// window gives, for tests and for the copy) and CopyCurrentWindow, the
// handler of menu command 516. A text window gives its lines without their
// leading and trailing blanks, each followed by CR LF, up to
// kClipboardTextLimit characters; a dynamic window gives its picture.
#pragma once

#include <optional>
#include <string>

namespace output {

constexpr std::size_t kClipboardTextLimit = 31500;

struct ClipboardText {
  std::string text;
  bool truncated = false;   // lines were left out at the limit
};

// The text of text window n: lines are appended while the text built so
// far is at most kClipboardTextLimit characters long.
ClipboardText ClipboardTextOf(int n);

// Asks "Copy to Clipboard Win." + (n - 1); on "Yes" puts window n's text
// or picture on the clipboard. A window that is not open: a beep and
// "Window not Active ".
void CopyToClipboard(int n);

// Menu command 516 with the current window.
std::optional<int> CopyCurrentWindow(int id);

}  // namespace output
