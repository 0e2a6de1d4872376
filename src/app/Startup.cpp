// Startup.cpp: the start-up order, the event table and shutdown.
//
// Sections: start-up steps; redraw by window kind; HandleEvent; shutdown and
// reset.
#include "app/Startup.h"

#include <cstdlib>

#include "aspects/AspectCommands.h"
#include "display/AspectDisplays.h"
#include "display/AspectLines.h"
#include "aspects/AspectListing.h"
#include "model/AspectSet.h"
#include "model/OrbSettings.h"
#include "model/ChartRecord.h"
#include "chart/DataEntryDialog.h"
#include "chart/Dst.h"
#include "chartfiles/UserChart.h"
#include "display/AspectLink.h"
#include "display/ChartWindow.h"
#include "model/Colours.h"
#include "model/Glyphs.h"
#include "model/CastState.h"
#include "services/Dialog.h"
#include "app/CommandTable.h"
#include "app/Dispatch.h"
#include "model/StartSteps.h"
#include "model/Modes.h"
#include "app/GlyphKey.h"
#include "app/Menus.h"
#include "model/ProgramData.h"
#include "services/Toolbar.h"
#include "services/WindowTable.h"
#include "output/CaptureFile.h"
#include "output/TextWindows.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Menus.h"
#include "platform/System.h"
#include "platform/Windows.h"

namespace app {

// The shell works on the tables of the model and the window table directly.
using namespace model;
using namespace services;

namespace {

constexpr std::int64_t kMinimumMemoryBytes = 750000;
constexpr int kMinimumSystemPercent = 15;
constexpr const char* kVersion = "V4.5.02";

// ---- Start-up steps --------------------------------------------------------

void StartUserPrep() {
  std::string userprep = platform::ProgramPath("\\userprep.exe");
  if (platform::FileExists(userprep)) platform::StartProgram(userprep, {});
}

bool EnoughMemory() {
  if (platform::FreeMemoryBytes() >= kMinimumMemoryBytes &&
      platform::FreeResourcePercent(platform::Resource::System) >= kMinimumSystemPercent)
    return true;
  platform::Beep();
  platform::AlertBox(3, " Insufficient Memory | For This Application. |", 1, "&OK");
  return false;
}

// The tables the desktop needs, from the program's one table of load steps;
// a data file the program cannot run without is missing or damaged.
bool LoadTables() {
  const DataFileError error = StartProgramTables({kDesktop, platform::MonochromeDisplay()});
  if (!error) return true;
  platform::AlertBox(3, " Kestrel cannot start.| |" + *error, 1, "&OK");
  return false;
}

void CreateMainWindow() {
  platform::Size screen = platform::ScreenSize();
  // The screen's scale to the virtual 640 x 480 screen is the display's
  // to compute, from the window it draws in.
  DialogFontName = screen.width > 645 ? "SYSTEM" : "system";
  platform::CreateMainWindow(std::string("Kestrel Astrology For Windows ") + kVersion, 2, 2,
                             screen.width - 2, screen.height - 2);
  platform::SetProgramIcon(ProgramIconArt());
  platform::ShowMainWindowMaximized();
}

void BuildFrame() {
  BuildMenuBar();
  NextWindowSize = platform::MainClientSize();
  FixWindowLimit();
  display::LoadBackgroundBitmaps(platform::DisplayColourCount());
  CreateToolbar();
  platform::CheckMenuItem(601, true);
}

// A 2-colour display draws black on white, with the contrast line styles.
void UseMonochromeScheme() {
  if (!platform::MonochromeDisplay()) return;
  if (!display::LoadColourFile("\\data\\mono2.col")) services::WriteFileNotFoundText();
  display::ApplyColourTable();
  display::InstallContrastLineStyles();
}

// The program runs without the daylight-saving database; its help would
// answer wrongly from a damaged one, so the user hears of it at once.
void TellDamagedDstDatabase() {
  if (std::optional<std::string> problem = chart::CheckDstDatabase())
    platform::AlertBox(1, *problem + "| |The daylight-saving help cannot be used.", 1, "&OK");
}

}  // namespace

bool StartupSteps(const StartupOptions& options) {
  platform::InitHost();
  FixProgramDirectory(options.programDirectory);
  StartUserPrep();
  if (!EnoughMemory()) return false;
  if (!LoadTables()) return false;
  CreateMainWindow();
  CheckResources();
  BuildFrame();
  UseMonochromeScheme();
  UpdateChartPanel();
  chartfiles::LoadUserChart();
  TellDamagedDstDatabase();
  CurrentWindow = NewestWindow = EventWindow = 2;
  OutputWindow = platform::kToolbarWindow;
  display::ApplyScreenColours();
  UpdateChartPanel();
  return true;
}

// ---- Redraw by window kind -------------------------------------------------

namespace {

// The snapshot fills the window: a window resized since it was taken shows
// its picture scaled smoothly to the new size, not clipped.
void DrawSnapshot(int n) {
  if (!Snapshot[n]) return;
  const platform::Size client = platform::ClientSize(n);
  platform::WindowCanvas(n).DrawBitmap(*Snapshot[n], 0, 0, client.width, client.height);
  platform::RefreshWindow(n);
}

// Content windows: text kinds from their lines, older dynamic windows from
// their snapshots, the newest from the chart data by kind.
void RedrawByKind(int n, int kind) {
  if (n < 2 || n > MaxWindow) {
    if (ToolbarShown) UpdateChartPanel();
    if (n == platform::kToolbarWindow) RepaintToolbar();
    return;
  }
  if (!MultipleWindows) kind = CurrentCommand;
  if (IsTextKind(kind)) {
    output::RepaintTextWindow(n);
    return;
  }
  if (n != NewestWindow) {
    DrawSnapshot(n);
    return;
  }
  OutputWindow = n;
  const CommandRow* row = FindCommandRow(kind);
  switch (row ? row->redraw : Redraw::Chart) {
    case Redraw::AspectDisplay: display::RedrawAspectDisplay(n, kind); break;
    case Redraw::PlanetaryData: display::DrawPlanetaryDataWindow(n); break;
    case Redraw::GlyphKey: DrawGlyphKeyWindow(n); break;
    case Redraw::Chart: display::DrawChartWindow(n); break;
  }
  platform::RefreshWindow(n);
  SnapshotWindow();
}

// ---- HandleEvent -----------------------------------------------------------

bool IsContentWindow(int n) { return n >= 2 && n <= MaxWindow; }

void HandleClose(int n) {
  if (n == platform::kMainWindow) {
    ConfirmExit();
  } else if (IsContentWindow(n)) {
    CloseWindow(n);
  }
}

void HandlePaint(int n) {
  if (PaintSkipCount > 0) {
    --PaintSkipCount;
    return;
  }
  RedrawWindow(n, n <= kWindowLimit ? WindowKind[n] : 0);
}

void HandleCommand(const platform::Event& event) {
  if (event.id >= 2 && event.id <= MaxWindow && InUse[event.id] == 1 &&
      (platform::IsMinimized(event.id) || platform::IsMaximized(event.id)))
    platform::RestoreWindow(event.id);
  if (event.id >= 1 && event.id <= 1000) DispatchCommand(event.id);
}

}  // namespace

void HandleEvent(const platform::Event& event) {
  using platform::EventKind;
  int n = event.window;
  if (n != 0) {
    EventWindow = OutputWindow = n;
    if (IsContentWindow(n)) CurrentWindow = n;
  }
  switch (event.kind) {
    case EventKind::MouseDown:
      if (n == platform::kToolbarWindow) {
        if (std::optional<int> button = ToolbarClick(event.x, event.y, event.leftButton))
          DispatchCommand(ToolbarCommand(*button));
      }
      break;
    case EventKind::CloseRequest: HandleClose(n); break;
    case EventKind::Maximized:
      WindowMaximized = true;
      PaintSkipCount = 0;
      break;
    case EventKind::Restored:
    case EventKind::Resized:
      WindowMaximized = false;
      if (n != 0) RedrawWindow(n, n <= kWindowLimit ? WindowKind[n] : 0);
      break;
    case EventKind::Moved:
      if (n != 0 && !platform::IsMinimized(n)) RedrawWindow(n, n <= kWindowLimit ? WindowKind[n] : 0);
      break;
    case EventKind::Paint: HandlePaint(n); break;
    case EventKind::Command: HandleCommand(event); break;
    case EventKind::Scroll: output::ScrollTextWindow(n, event); break;
    default: break;
  }
}

void MainLoop() {
  for (;;) HandleEvent(platform::WaitEvent());
}

void Startup(const StartupOptions& options) {
  InstallShellHooks({HandleEvent, RedrawByKind, IsTextKindCommand});
  if (!StartupSteps(options)) std::exit(1);
  MainLoop();
}

// ---- Shutdown and reset ----------------------------------------------------

void ConfirmExit() {
  if (platform::AlertBox(2, "Exit Kestrel", 2, "Yes|No") == 1) Shutdown();
}

void ReleaseProgram() {
  for (int n = 1; n <= MaxWindow; ++n) {
    if (n <= kWindowLimit) Snapshot[n].reset();
    platform::DestroyWindow(n);
  }
  display::ReleaseGlyphs();
  output::ReleaseCaptureFile();
  platform::DestroyMenuBar();
  platform::CloseMainWindow();
}

void Shutdown() {
  ReleaseProgram();
  std::exit(0);
}

void ResetProgramState() {
  InstallShellHooks({HandleEvent, RedrawByKind, IsTextKindCommand});
  DestroyContentWindows();
  output::ReleaseCaptureFile();
  model::ResetProgramState();
}

}  // namespace app
