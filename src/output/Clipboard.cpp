// Clipboard.cpp: copying a text window's lines or a dynamic window's
// picture to the clipboard.
#include "output/Clipboard.h"

#include "services/WindowTable.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "platform/Windows.h"

namespace output {

namespace {

constexpr std::size_t kTextSourceMinimum = 4;   // a shorter TextSource: a dynamic window

std::string Trimmed(const std::string& line) {
  std::size_t first = line.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

bool OpenContentWindow(int n) {
  return n >= 2 && n <= services::MaxWindow && n <= services::kWindowLimit && services::InUse[n] == 1 &&
         platform::WindowExists(n);
}

// The window's kept picture when there is one and resources allow, else
// the window brought to the top and its client area copied; both at the
// screen's device pixels.
platform::Bitmap PictureOf(int n) {
  if (services::ResourcesOK && services::Snapshot[n]) return *services::Snapshot[n];
  platform::BringToTop(n);
  return platform::WindowDeviceImage(n);
}

}  // namespace

ClipboardText ClipboardTextOf(int n) {
  ClipboardText copy;
  for (const std::string& line : services::TextLines[n]) {
    if (copy.text.size() > kClipboardTextLimit) {
      copy.truncated = true;
      break;
    }
    copy.text += Trimmed(line) + "\r\n";
  }
  return copy;
}

void CopyToClipboard(int n) {
  if (!services::AnyContentWindowOpen() || !OpenContentWindow(n)) {
    platform::Beep();
    platform::AlertBox(3, "Window not Active ", 1, "OK");
    return;
  }
  if (platform::AlertBox(2, "Copy to Clipboard Win." + std::to_string(n - 1), 1, "Yes|No") != 1) return;
  if (services::TextSource[n].size() >= kTextSourceMinimum) {
    ClipboardText copy = ClipboardTextOf(n);
    if (copy.truncated)
      platform::AlertBox(1, "The text file is too large|for this operation. |Text will be truncated.", 1,
                         "&OK");
    platform::SetClipboardText(copy.text);
  } else {
    platform::SetClipboardBitmap(PictureOf(n));
  }
}

std::optional<int> CopyCurrentWindow(int) {
  CopyToClipboard(services::CurrentWindow);
  return std::nullopt;
}

}  // namespace output
