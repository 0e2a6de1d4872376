// CaptureFile.cpp: opening, writing and closing the Disk Capture File, and
// the banner shown before text goes to it.
#include "output/CaptureFile.h"

#include "model/Glyphs.h"
#include "services/Toolbar.h"
#include "services/WindowTable.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/Export.h"
#include "platform/Files.h"
#include "platform/Menus.h"
#include "platform/System.h"
#include "platform/Windows.h"
#include "model/CommandIds.h"

namespace output {

namespace {

constexpr int kCaptureItem = model::Id(model::Command::DiskCaptureFile);
constexpr int kBannerTicks = 20;
constexpr int kBannerLeft = 10, kBannerTop = 10, kSavedRight = 300, kSavedBottom = 100;

// The host path of the open capture file.
std::string capturePath;

// Reads CaptureOpen, so callers change that flag first. It sets the toolbar's indicator but does
// not redraw the panel; that takes a separate services::UpdateChartPanel call.
void ShowCaptureState() {
  services::CaptureIndicator = CaptureOpen;
  if (platform::MenuItemExists(kCaptureItem))
    platform::SetMenuItemText(kCaptureItem,
                              CaptureOpen ? "&CLOSE Disk Capture File" : "&Open Disk Capture File");
}

// AlertBox returns the number of the chosen button, counted from 1, so any result but 1 counts as
// a refusal.
bool UserWantsCapture() {
  return platform::AlertBox(2, " Open Disk Capture File| for ASCII Output?", 2, " Yes  | No ") == 1;
}

bool MayReplace(const std::string& hostPath) {
  if (!platform::FileExists(hostPath)) return true;
  return platform::AlertBox(2, "File Already Exists!||Replace Existing File?", 2, "Yes|No") == 1;
}

}  // namespace

bool OpenCaptureFile() {
  if (CaptureOpen || !UserWantsCapture()) return false;
  std::optional<std::string> chosen =
      platform::ChooseSavePath(" Open Disk Capture File ", platform::ProgramDirectory + "\\ascii\\*.TXT");
  // The order matters: an empty optional must be caught before it is dereferenced, and the replace
  // question comes only once there is a path to ask about.
  if (!chosen || chosen->empty() || !MayReplace(*chosen)) return false;
  // Writing an empty file proves the path can be written before any state changes; on failure
  // capturePath and CaptureOpen keep their values.
  if (!platform::WriteFileAtomic(*chosen, "")) {
    platform::Beep();
    platform::AlertBox(3, " The Disk Capture File| could not be created.", 1, "&OK");
    return false;
  }
  capturePath = *chosen;
  CaptureOpen = true;
  ShowCaptureState();
  return true;
}

void CloseCaptureFile() {
  if (!CaptureOpen) return;
  if (platform::AlertBox(2, " Close Disk File? ", 1, " Yes  | No ") != 1) return;
  ReleaseCaptureFile();
}

void ReleaseCaptureFile() {
  // The path is dropped even when no capture is open, so a second call is harmless.
  capturePath.clear();
  if (!CaptureOpen) return;
  CaptureOpen = false;
  ShowCaptureState();
}

void WriteCaptureLine(std::string_view line) {
  if (!CaptureOpen) return;
  std::string error;
  if (platform::AppendToFile(capturePath, std::string(line) + "\r\n", &error)) return;
  // Closing comes before the message, so a further WriteCaptureLine call returns at once instead
  // of failing again with another box.
  ReleaseCaptureFile();
  services::UpdateChartPanel();
  platform::Beep();
  platform::AlertBox(3, " The Disk Capture File| could not be written:|" + error + "|It has been closed.", 1, "&OK");
}

void FlashCaptureBanner() {
  int n = services::OutputWindow;
  bool window = n == platform::kToolbarWindow || (n >= 2 && n <= services::kWindowLimit && platform::WindowExists(n));
  if (!window) return;
  platform::Canvas& canvas = platform::WindowCanvas(n);
  // The copy has to be taken before the banner is drawn, or the banner itself would be put back.
  platform::Bitmap saved = canvas.CopyArea(kBannerLeft, kBannerTop, kSavedRight, kSavedBottom);
  canvas.DrawBitmap(display::BackgroundBitmaps.captureBanner, kBannerLeft, kBannerTop, 0, 0);
  platform::RefreshWindow(n);
  platform::WaitTicks(kBannerTicks);
  // The window may have gone during the wait, so its existence is tested again and its canvas
  // fetched anew instead of reusing the earlier reference.
  if (!platform::WindowExists(n) && n != platform::kToolbarWindow) return;
  platform::WindowCanvas(n).DrawBitmap(saved, kBannerLeft, kBannerTop, 0, 0);
  platform::RefreshWindow(n);
}

std::optional<int> ToggleCaptureFile(int) {
  if (CaptureOpen) {
    CloseCaptureFile();
  } else {
    OpenCaptureFile();
  }
  // Runs even when the user declined, as neither call's outcome is checked.
  services::UpdateChartPanel();
  return std::nullopt;
}

}  // namespace output
