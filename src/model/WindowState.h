// WindowState.h: the state of the services layer, with its start-up values.
//
// Exports kWindowLimit and WindowTables (model::Program.windows): the window
// table with the program-wide window state (named in
// services/WindowTable.h), the dialog flags (services/Dialog.h) and the
// toolbar strip with the pictures it keeps (services/Toolbar.h). Window
// numbers 1..kWindowLimit index the per-window tables. Data types only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Extent.h"

namespace services {

constexpr int kWindowLimit = 23;          // highest content window number

struct WindowTables {
  // The window table (services/WindowTable.h).
  int MaxWindow = kWindowLimit;
  std::array<std::int32_t, kWindowLimit + 2> InUse{};
  std::array<std::int16_t, kWindowLimit + 2> WindowKind{};
  std::array<std::optional<platform::Bitmap>, kWindowLimit + 2> Snapshot;
  std::array<std::string, kWindowLimit + 2> TextSource;
  std::array<std::vector<std::string>, kWindowLimit + 2> TextLines;
  int CurrentWindow = 2;
  int NewestWindow = 2;
  int EventWindow = 2;
  int OutputWindow = 2;
  bool MultipleWindows = true;
  int ToolbarHeight = 0;
  platform::Size NextWindowSize;
  bool DialogActive = false;
  bool DataEntryRunning = false;
  int PaintSkipCount = 0;
  bool WindowMaximized = false;
  bool ResourcesOK = true;
  int FreeSystemPercent = 100;
  int FreeGdiPercent = 100;
  int FreeUserPercent = 100;

  // The dialog flags (services/Dialog.h).
  std::string DialogFontName = "SYSTEM";
  bool Abandon = false;

  // The toolbar strip (services/Toolbar.h): whether it is shown, the capture
  // indicator, and the pictures drawn when it was created.
  bool ToolbarShown = true;
  bool CaptureIndicator = false;
  platform::Bitmap StripPicture;   // the whole strip as first drawn
  platform::Bitmap PanelPicture;   // the chart panel's area of it

  bool operator==(const WindowTables&) const = default;
};

}  // namespace services
