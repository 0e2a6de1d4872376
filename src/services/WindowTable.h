// WindowTable.h: the table of content windows and the rules that govern it.
//
// Exports the per-window tables (InUse, WindowKind, Snapshot, TextSource,
// TextLines) for window numbers 1..MaxWindow, the program-wide window state
// (CurrentWindow, NewestWindow, EventWindow, window modes, PaintSkipCount,
// the free-resource figures), and OpenWindow, CloseWindow, CloseAllWindows,
// RedrawWindow, SnapshotWindow, CheckResources and ShowNotice.
// The program's event handler and the per-kind redraw are installed here by
// the frame at start-up, so lower subsystems can call RedrawWindow and run
// dialogs without depending on the frame.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Events.h"
#include "platform/Windows.h"

namespace services {

constexpr int kWindowLimit = 23;          // highest content window number
constexpr int kTextLineLimit = 999;
constexpr int kUserChartKind = 777;       // the User chart window of start-up
constexpr int kWindowsPopup = 8;          // position of "&Windows" in the bar

extern int MaxWindow;
extern std::array<std::int32_t, kWindowLimit + 2> InUse;
extern std::array<std::int16_t, kWindowLimit + 2> WindowKind;
extern std::array<std::optional<platform::Bitmap>, kWindowLimit + 2> Snapshot;
extern std::array<std::string, kWindowLimit + 2> TextSource;
extern std::array<std::vector<std::string>, kWindowLimit + 2> TextLines;  // lines 1..999 at [0..998]

extern int CurrentWindow;
extern int NewestWindow;
extern int EventWindow;
extern int OutputWindow;
extern bool MultipleWindows;
extern int ToolbarHeight;
extern platform::Size NextWindowSize;
extern bool DialogActive;
extern bool DataEntryRunning;
extern int PaintSkipCount;
extern bool WindowMaximized;
extern bool ResourcesOK;
extern int FreeSystemPercent, FreeGdiPercent, FreeUserPercent;

// Kinds repainted from TextLines: the rule the shell installed from its
// command table (ShellHooks).
bool IsTextKind(int kind);

// Refreshes the three percentages; ResourcesOK when all are above 10.
void CheckResources();

// Fixes MaxWindow and the multiple-window mode from the free resources
// (start-up): below 16 percent free system resources, one dynamic window.
void FixWindowLimit();

// Opens a content window; returns its number, or 0 when none was opened.
int OpenWindow(const std::string& title, int kind);
void CloseWindow(int n);
void CloseAllWindows();
bool AnyContentWindowOpen();

// Redraws window n; kind is its WindowKind (the current command's in
// single-window mode). Does nothing until the frame installs its redraw.
void RedrawWindow(int n, int kind);
// Keeps a copy of the output window's picture as its Snapshot.
void SnapshotWindow();

enum class Notice { Exit, RestrictedWindows, FileNotFound };
void ShowNotice(Notice notice);

// The text "file not found" at the top left of the output window (a colour
// scheme that could not be read).
void WriteFileNotFoundText();

// The message of a failed memory check.
void InsufficientMemoryForOperation();

// What the shell gives the window table at start-up: the program's one
// event handler (dialog loops forward events to it), the redraw of a
// window by its kind, and the rule that tells text window kinds.
using EventHandlerFn = void (*)(const platform::Event&);
using KindRedrawFn = void (*)(int n, int kind);
using TextKindRuleFn = bool (*)(int kind);
struct ShellHooks {
  EventHandlerFn handleEvent = nullptr;
  KindRedrawFn redrawByKind = nullptr;
  TextKindRuleFn isTextKind = nullptr;
};
void InstallShellHooks(const ShellHooks& hooks);
void ForwardEvent(const platform::Event& event);

// Puts every table of this file back to its start-up value.
void ResetWindowTable();

}  // namespace services
