// Windows.h: the main window, the toolbar strip and the content windows.
//
// Window numbers: 1 the toolbar strip, 2..30 content windows (MDI children),
// 31 the main window. Sizes and positions are logical pixels; content window
// positions are relative to the main window's client area. Each content
// window and the strip own a backing image that the program draws into at
// any time through WindowCanvas; the widget shows it (sharp on HiDPI
// screens through the device pixel ratio).
#pragma once

#include <memory>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Extent.h"

namespace platform {

constexpr int kToolbarWindow = 1;
constexpr int kMainWindow = 31;

// Creates the host application once; safe to call again.
void InitHost(int& argc, char** argv);
void InitHost();

Size ScreenSize();

void CreateMainWindow(const std::string& caption, int x, int y, int width, int height);
void ShowMainWindowMaximized();
// The icon of the main window and of minimised content windows.
void SetProgramIcon(const Bitmap& icon);
std::string MainWindowCaption();
Size MainClientSize();
bool MainWindowVisible();
void CloseMainWindow();

// The main window's client area behind the content windows, as a canvas
// over its own image of the area's size (cleared to the area's grey when
// the size changed); RefreshMainArea shows what was drawn, ClearMainArea
// goes back to the plain grey. Without a main window the canvas draws
// nowhere.
Canvas& MainAreaCanvas();
void RefreshMainArea();
void ClearMainArea();
// The picture of the area as last shown (tests read it).
Bitmap MainAreaImage();

// The toolbar strip: a child window across the top of the client area,
// kept above the content windows.
void CreateStripWindow(int number, int x, int y, int width, int height);

// Content windows.
bool CreateContentWindow(int number, const std::string& caption, int x, int y,
                         int width, int height);
void DestroyWindow(int number);
bool WindowExists(int number);
void SetWindowCaption(int number, const std::string& caption);
std::string WindowCaption(int number);
void ShowWindow(int number, bool shown);
bool WindowShown(int number);
bool IsMinimized(int number);
bool IsMaximized(int number);
void MinimizeWindow(int number);
void MaximizeWindow(int number);
void RestoreWindow(int number);
// Gives the window a new outer size, as the user's dragging of its frame
// does (a Resized event follows).
void ResizeWindow(int number, int width, int height);
void BringToTop(int number);
int TopWindow();   // the number of the content window on top, 0 when none
void ArrangeIcons();
Point WindowPosition(int number);
Size WindowOuterSize(int number);
Size ClientSize(int number);

// The canvas of a window's backing image (client size). Valid until the
// window is destroyed or resized.
Canvas& WindowCanvas(int number);
// While a canvas is given, WindowCanvas(number) returns it in place of the
// window's own (the printer's page while a window is printed); nullptr
// returns the output to the window.
void RedirectWindowOutput(int number, Canvas* canvas);
// A copy of the backing image at logical size.
Bitmap WindowImage(int number);
// A copy of the backing image at the screen's device pixels: on a 2x screen
// twice the client size each way, as the user sees it.
Bitmap WindowDeviceImage(int number);
// Shows what was drawn (the host repaints from the backing image).
void RefreshWindow(int number);

// A canvas over an off-screen image, for pictures built at start-up.
std::unique_ptr<Canvas> CreateImageCanvas(int width, int height, Colour fill);
Bitmap CanvasImage(Canvas& imageCanvas);

// Scroll bars of a content window (text windows).
void SetScrollBar(int number, bool vertical, int minimum, int maximum, int position,
                  bool visible);

}  // namespace platform
