// StatusWindow.h: a small window that tells the user to wait.
//
// Exports the one-window interface userprep uses while it unpacks: a
// top-level window with a caption and one line of static
// text in "MS Sans Serif" (or the desktop's sans-serif face standing in for
// it) on a light grey background (red, green and blue 192). One status window
// exists at a time; showing another replaces the first.
// Plain C++: no Qt types. The Qt implementation is qt/StatusWindow.cpp; it
// makes its own application object when the program has none, and shows
// nothing when there is no display to show it on (the caller's work goes on
// without it).
#pragma once

#include <string>

namespace platform {

// Opens the status window, centred on the screen, with caption and text.
void ShowStatusWindow(const std::string& caption, const std::string& text);

// Lets the window system handle its pending events, times times over, so that
// the window is drawn (the system's PeekMessage loop). No-op without a window.
void PumpEvents(int times);

// Closes the status window, and the application object if ShowStatusWindow
// made it. No-op when none is open.
void CloseStatusWindow();

}  // namespace platform
