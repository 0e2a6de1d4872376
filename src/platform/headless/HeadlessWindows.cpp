// HeadlessWindows.cpp: windows and menus of a program without windows.
//
// No window or menu is ever made: creating a content window fails (as the
// desktop's does when it has no room), every query answers "none", and the
// canvases draw nowhere, except that a canvas given to RedirectWindowOutput
// (a printer page) is returned for its window as on the desktop. An image
// canvas draws nowhere too and gives a blank image of its size.
#include <map>
#include <memory>

#include "platform/HostBackEnd.h"
#include "platform/Menus.h"
#include "platform/Windows.h"

namespace platform {

namespace {

std::map<int, Canvas*> redirected;

// An off-screen picture that is never drawn: its image is its fill.
class BlankImageCanvas : public RecordingCanvas {
 public:
  BlankImageCanvas(int width, int height, Colour fill) : RecordingCanvas(width, height), fill_(fill) {}
  Bitmap Image() const { return Bitmap(Width(), Height(), fill_); }

 private:
  Colour fill_;
};

}  // namespace

void CreateMainWindow(const std::string&, int, int, int, int) {}
void ShowMainWindowMaximized() {}
void SetProgramIcon(const Bitmap&) {}
std::string MainWindowCaption() { return {}; }
Size MainClientSize() { return {}; }
bool MainWindowVisible() { return false; }
void CloseMainWindow() {}
Canvas& MainAreaCanvas() { return NullCanvas(); }
void RefreshMainArea() {}
void ClearMainArea() {}
Bitmap MainAreaImage() { return {}; }

void CreateStripWindow(int, int, int, int, int) {}
bool CreateContentWindow(int, const std::string&, int, int, int, int) { return false; }
void DestroyWindow(int number) { redirected.erase(number); }
bool WindowExists(int) { return false; }
void SetWindowCaption(int, const std::string&) {}
std::string WindowCaption(int) { return {}; }
void ShowWindow(int, bool) {}
bool WindowShown(int) { return false; }
bool IsMinimized(int) { return false; }
bool IsMaximized(int) { return false; }
void MinimizeWindow(int) {}
void MaximizeWindow(int) {}
void RestoreWindow(int) {}
void ResizeWindow(int, int, int) {}
void BringToTop(int) {}
int TopWindow() { return 0; }
void ArrangeIcons() {}
Point WindowPosition(int) { return {}; }
Size WindowOuterSize(int) { return {}; }
Size ClientSize(int) { return {}; }

Canvas& WindowCanvas(int number) {
  auto it = redirected.find(number);
  return it != redirected.end() ? *it->second : NullCanvas();
}

void RedirectWindowOutput(int number, Canvas* canvas) {
  if (canvas) redirected[number] = canvas;
  else redirected.erase(number);
}

Bitmap WindowImage(int) { return {}; }
Bitmap WindowDeviceImage(int) { return {}; }
void RefreshWindow(int) {}

std::unique_ptr<Canvas> CreateImageCanvas(int width, int height, Colour fill) {
  return std::make_unique<BlankImageCanvas>(width, height, fill);
}

Bitmap CanvasImage(Canvas& imageCanvas) {
  auto* image = dynamic_cast<BlankImageCanvas*>(&imageCanvas);
  return image ? image->Image() : Bitmap();
}

void SetScrollBar(int, bool, int, int, int, bool) {}

void SetMenuBar(const std::vector<Popup>&) {}
void DestroyMenuBar() {}
bool HasMenuBar() { return false; }
void AppendMenuItem(int, int, const std::string&) {}
void RemoveMenuItem(int) {}
bool MenuItemExists(int) { return false; }
void SetMenuItemText(int, const std::string&) {}
std::string MenuItemText(int) { return {}; }
void CheckMenuItem(int, bool) {}
bool MenuItemChecked(int) { return false; }
void EnableMenuItem(int, bool) {}
bool MenuItemEnabled(int) { return false; }
std::vector<Popup> MenuBarContents() { return {}; }
int TrackPopupMenu(const std::string&, const std::vector<MenuItem>&, int, int) { return 0; }

}  // namespace platform
