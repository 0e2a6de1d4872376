// WindowTable.cpp: opening, reusing, closing and repainting content windows.
//
// Window numbers are reused lowest first. In single-window mode every window
// is number 2. Only the newest window is redrawn from the chart data; older
// dynamic windows repaint from their snapshots.
#include "services/WindowTable.h"

#include "platform/Dialogs.h"
#include "platform/Menus.h"
#include "platform/System.h"

namespace services {

namespace {

// A window smaller than this (a minimised window's title bar, say) gives no
// size for the next window.
constexpr int kSmallestSensibleWidth = 240;
constexpr int kSmallestSensibleHeight = 180;

bool Sensible(const platform::Size& size) {
  return size.width >= kSmallestSensibleWidth && size.height >= kSmallestSensibleHeight;
}

// The next window takes the size of window n when that is a sensible one.
void KeepSizeOf(int n) {
  if (!platform::WindowExists(n) || platform::IsMinimized(n)) return;
  const platform::Size size = platform::WindowOuterSize(n);
  if (Sensible(size)) NextWindowSize = size;
}

// The size for a new window: the last sensible one, else the main client
// area's.
platform::Size NewWindowSize() {
  return Sensible(NextWindowSize) ? NextWindowSize : platform::MainClientSize();
}

// The shell's hooks, installed before the start-up steps and kept over a
// reset of the program state.
EventHandlerFn eventHandler = nullptr;
KindRedrawFn kindRedraw = nullptr;
TextKindRuleFn textKindRule = nullptr;

constexpr int kMultipleWindowsItem = 991;

// The lowest free number, or MaxWindow + 1 when every number is in use.
int ChooseWindowNumber() {
  for (int n = 2; n <= MaxWindow; ++n)
    if (InUse[n] == 0) return n;
  return MaxWindow + 1;
}

std::string WindowEntryText(int n, const std::string& title) {
  return "&" + std::to_string(n - 1) + " " + title;
}

void ClearWindowEntry(int n) {
  platform::RemoveMenuItem(n);
  Snapshot[n].reset();
  platform::DestroyWindow(n);
  if (!TextSource[n].empty()) {
    TextSource[n].clear();
    TextLines[n].clear();
  }
  InUse[n] = 0;
}

}  // namespace

bool IsTextKind(int kind) { return textKindRule != nullptr && textKindRule(kind); }

void CheckResources() {
  FreeSystemPercent = platform::FreeResourcePercent(platform::Resource::System);
  FreeGdiPercent = platform::FreeResourcePercent(platform::Resource::Gdi);
  FreeUserPercent = platform::FreeResourcePercent(platform::Resource::User);
  ResourcesOK = FreeSystemPercent > 10 && FreeGdiPercent > 10 && FreeUserPercent > 10;
}

void FixWindowLimit() {
  CheckResources();
  platform::CheckMenuItem(kMultipleWindowsItem, true);
  MaxWindow = kWindowLimit;
  if (FreeSystemPercent < 16) {
    platform::Beep();
    platform::AlertBox(1, "Due to Memory Requirements|This Program is Restricted to| One Dynamic Window",
                       1, "&OK");
    MaxWindow = 2;
    MultipleWindows = false;
    platform::CheckMenuItem(kMultipleWindowsItem, false);
  }
}

void InsufficientMemoryForOperation() {
  platform::Beep();
  platform::AlertBox(3, " Insufficient Memory | For This Operation! |", 1, "&OK");
}

int OpenWindow(const std::string& title, int kind) {
  CheckResources();
  if (MultipleWindows && !ResourcesOK) {
    InsufficientMemoryForOperation();
    return 0;
  }
  int n = ChooseWindowNumber();
  if (!MultipleWindows) {
    n = 2;
    if (TextSource[2].size() >= 3) CloseWindow(2);
  }
  if (n > MaxWindow) {
    ShowNotice(Notice::RestrictedWindows);
    return 0;
  }
  std::string caption = "Win." + std::to_string(n - 1) + " " + title;
  platform::Size size = NewWindowSize();
  if (kind == kUserChartKind) {
    size.width -= 4;
    size.height -= ToolbarHeight + 4;
  }
  if (platform::WindowExists(n)) {
    platform::SetWindowCaption(n, caption);   // single-window mode keeps window 2
    platform::BringToTop(n);
  } else {
    platform::CreateContentWindow(n, caption, 2, ToolbarHeight + 2, size.width, size.height);
  }
  KeepSizeOf(n);
  NewestWindow = CurrentWindow = OutputWindow = n;
  if (MultipleWindows) platform::AppendMenuItem(kWindowsPopup, n, WindowEntryText(n, title));
  WindowKind[n] = static_cast<std::int16_t>(kind);
  InUse[n] = 1;
  return n;
}

void CloseWindow(int n) {
  if (n <= 1 || n > kWindowLimit) return;
  ClearWindowEntry(n);
  if (CurrentWindow == n) CurrentWindow = 0;
}

bool AnyContentWindowOpen() {
  for (int n = 2; n <= MaxWindow; ++n)
    if (InUse[n] == 1) return true;
  return false;
}

void CloseAllWindows() {
  if (AnyContentWindowOpen()) {
    for (int n = 2; n <= MaxWindow; ++n) {
      if (InUse[n] != 1 || platform::IsMinimized(n) || !MultipleWindows) continue;
      ClearWindowEntry(n);
      if (CurrentWindow == n) CurrentWindow = 0;
    }
  }
  NewestWindow = 1;
}

void RedrawWindow(int n, int kind) {
  if (n == NewestWindow && n != 1) KeepSizeOf(n);
  if (kindRedraw) kindRedraw(n, kind);
}

void SnapshotWindow() {
  int n = OutputWindow;
  if (n < 2 || n > MaxWindow || n != NewestWindow || !MultipleWindows || DialogActive ||
      DataEntryRunning)
    return;
  Snapshot[n].reset();
  CheckResources();
  if (ResourcesOK) {
    // At the device's pixels, so a window redrawn from it stays as sharp as
    // it was drawn on a 2x screen.
    Snapshot[n] = platform::WindowDeviceImage(n);
    return;
  }
  InsufficientMemoryForOperation();
  CloseWindow(NewestWindow);
}

void ShowNotice(Notice notice) {
  switch (notice) {
    case Notice::Exit: {
      // A close request on the main window asks "Exit Kestrel".
      platform::Event close;
      close.kind = platform::EventKind::CloseRequest;
      close.window = platform::kMainWindow;
      ForwardEvent(close);
      break;
    }
    case Notice::RestrictedWindows:
      platform::AlertBox(3, "   This Program is Restricted|   to " + std::to_string(MaxWindow - 1) +
                                " Open Windows.", 1, "Return");
      break;
    case Notice::FileNotFound:
      for (int n = 2; n <= MaxWindow; ++n)
        if (InUse[n] == 1 && WindowKind[n] == 101) platform::RemoveMenuItem(n);
      platform::AlertBox(3, "File not Found", 1, "Return");
      break;
  }
}

void WriteFileNotFoundText() {
  const int n = OutputWindow;
  if (!platform::WindowExists(n)) return;
  platform::Canvas& c = platform::WindowCanvas(n);
  c.SetTextColour({0, 0, 0});
  c.SetTextBackground({255, 255, 255}, true);
  c.Text(0, 0, "file not found");
  platform::RefreshWindow(n);
}

void InstallShellHooks(const ShellHooks& hooks) {
  eventHandler = hooks.handleEvent;
  kindRedraw = hooks.redrawByKind;
  textKindRule = hooks.isTextKind;
}

void ForwardEvent(const platform::Event& event) {
  if (eventHandler) eventHandler(event);
}

void DestroyContentWindows() {
  for (int n = 2; n <= kWindowLimit; ++n)
    if (InUse[n] == 1) platform::DestroyWindow(n);
}

}  // namespace services
