// System.h: what the host offers besides windows.
//
// Beep, busy cursor, free memory and resources (tests can set them), the
// display's colour count (tests can force 2), the local clock (tests can pin
// it), starting another program with an argument list (never through a
// shell), the help viewer, the standard choosers, and the clipboard.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Prompts.h"

namespace platform {

void Beep();
int BeepCount();   // beeps since start (tests read it)

void SetBusyCursor(bool busy);

// Free memory in bytes and free resources in percent. On this host the
// resources are what the program itself can exhaust: System is the share of
// its file descriptors still free against their limit, Gdi the share of a
// budget of 20000 widgets of its own still free, User the share of its
// address space still free against its limit (100 without a limit). The
// machine's memory never counts, so a healthy start is never refused.
std::int64_t FreeMemoryBytes();
enum class Resource { System, Gdi, User };
int FreeResourcePercent(Resource kind);
struct ResourceOverride {
  std::int64_t memoryBytes;
  int systemPercent, gdiPercent, userPercent;
};
void SetResourceOverride(std::optional<ResourceOverride> figures);

// Number of colours the display shows; 2 on a monochrome display.
int DisplayColourCount();
// True on a 2-colour display, where the program takes its monochrome variants.
bool MonochromeDisplay();
void SetColourCountOverride(std::optional<int> colours);

struct LocalTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};
LocalTime Now();
void SetClockOverride(std::optional<LocalTime> moment);

// Starts a program detached, with its own argument list.
bool StartProgram(const std::string& hostPath, const std::vector<std::string>& arguments);

// Shows a help topic by context number in the one help viewer: made at the
// first topic, reused for every later one, placed over the main window and
// closed with Esc.
void ShowHelp(const std::string& helpFile, int context);

// The help viewer as it stands (tests read it): how many viewers exist,
// whether one is shown, and its frame in screen coordinates.
struct HelpViewerInfo {
  int viewers = 0;
  bool shown = false;
  int x = 0, y = 0, width = 0, height = 0;
};
HelpViewerInfo HelpViewerState();
// Presses a key in the help viewer, as the user would (27 is Esc).
void PressKeyInHelpViewer(int key);

// The standard choosers; nothing when cancelled.
std::optional<std::string> ChooseOpenFile(const std::string& title, const std::string& pattern);
std::optional<Colour> ChooseColour(Colour initial);

void SetClipboardText(const std::string& text);
void SetClipboardBitmap(const Bitmap& bitmap);
std::string ClipboardText();

}  // namespace platform
