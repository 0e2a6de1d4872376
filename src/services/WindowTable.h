// WindowTable.h: the table of content windows and the rules that govern it.
//
// Exports the per-window tables (InUse, WindowKind, Snapshot, TextSource,
// TextLines) for window numbers 1..MaxWindow, the program-wide window state
// (CurrentWindow, NewestWindow, EventWindow, window modes, PaintSkipCount,
// the free-resource figures), and OpenWindow, CloseWindow, CloseAllWindows,
// RedrawWindow, SnapshotWindow, CheckResources and ShowNotice. The tables
// are members of the program state (model::Program.windows, start-up values
// and kWindowLimit, the highest content window number, in
// model/WindowState.h); DestroyContentWindows destroys the windows they list
// before the program state is reset.
// The program's event handler and the per-kind redraw are installed here by
// the frame at start-up, so lower subsystems can call RedrawWindow and run
// dialogs without depending on the frame; they are not program state and
// stay installed over a reset of it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/ProgramState.h"
#include "platform/Bitmap.h"
#include "platform/Events.h"
#include "platform/Windows.h"

namespace services {

constexpr int kTextLineLimit = 999;
constexpr int kUserChartKind = 777;       // the User chart window of start-up
constexpr int kWindowsPopup = 8;          // position of "&Windows" in the bar

inline int& MaxWindow = model::Program.windows.MaxWindow;
inline std::array<std::int32_t, kWindowLimit + 2>& InUse = model::Program.windows.InUse;
inline std::array<std::int16_t, kWindowLimit + 2>& WindowKind = model::Program.windows.WindowKind;
inline std::array<std::optional<platform::Bitmap>, kWindowLimit + 2>& Snapshot = model::Program.windows.Snapshot;
inline std::array<std::string, kWindowLimit + 2>& TextSource = model::Program.windows.TextSource;
// Lines 1..999 at [0..998].
inline std::array<std::vector<std::string>, kWindowLimit + 2>& TextLines = model::Program.windows.TextLines;

inline int& CurrentWindow = model::Program.windows.CurrentWindow;
inline int& NewestWindow = model::Program.windows.NewestWindow;
inline int& EventWindow = model::Program.windows.EventWindow;
inline int& OutputWindow = model::Program.windows.OutputWindow;
inline bool& MultipleWindows = model::Program.windows.MultipleWindows;
inline int& ToolbarHeight = model::Program.windows.ToolbarHeight;
inline platform::Size& NextWindowSize = model::Program.windows.NextWindowSize;
inline bool& DialogActive = model::Program.windows.DialogActive;
inline bool& DataEntryRunning = model::Program.windows.DataEntryRunning;
inline int& PaintSkipCount = model::Program.windows.PaintSkipCount;
inline bool& WindowMaximized = model::Program.windows.WindowMaximized;
inline bool& ResourcesOK = model::Program.windows.ResourcesOK;
inline int& FreeSystemPercent = model::Program.windows.FreeSystemPercent;
inline int& FreeGdiPercent = model::Program.windows.FreeGdiPercent;
inline int& FreeUserPercent = model::Program.windows.FreeUserPercent;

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
// Keeps a copy of the output window's picture as its Snapshot, at the
// screen's device pixels (twice the client size each way on a 2x screen).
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

// Destroys every content window in use, so that the program state can be
// reset with no window left behind (the tables themselves are reset with the
// program state). The shell hooks stay installed.
void DestroyContentWindows();

}  // namespace services
