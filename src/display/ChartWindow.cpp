// ChartWindow.cpp: DrawChartWindow and the commands " &Planetary Data" and
// " R&otate Chart".
#include "display/ChartWindow.h"

#include <string>
#include <vector>

#include "model/AspectSet.h"
#include "model/OrbTables.h"
#include "model/ChartRecord.h"
#include "display/AspectLink.h"
#include "display/BiWheel.h"
#include "display/ChartHeader.h"
#include "display/Geometry.h"
#include "display/PlanetaryData.h"
#include "display/Wheel.h"
#include "display/WheelPlanets.h"
#include "engine/Houses.h"
#include "model/CastState.h"
#include "model/Modes.h"
#include "model/ProgramData.h"
#include "services/Toolbar.h"
#include "services/WindowTable.h"
#include "output/CaptureFile.h"
#include "platform/Dialogs.h"
#include "platform/Menus.h"
#include "platform/System.h"
#include "platform/Windows.h"

namespace display {

namespace {

const std::string kRotateTitle = " Rotate Chart To: ";
const std::string kAriesItem = "0 Deg. Aries";

std::string CurrentName() { return chart::ChartLabels[chart::kCurrentName]; }

// Opens a window of the kind and draws it by its kind, as a chart command
// does; the paint the new window causes is skipped. Returns the window, 0
// when none was opened.
int OpenAndDraw(const std::string& title, int kind) {
  int n = services::OpenWindow(title, kind);
  if (n == 0) return 0;
  services::RedrawWindow(n, kind);
  services::UpdateChartPanel();
  if (services::MultipleWindows) services::PaintSkipCount = 1;
  return n;
}

// The listing also goes to the Disk Capture File, once per command (a
// repaint of the window draws it again without capturing it again).
void CaptureListing() {
  if (!output::CaptureOpen) return;
  for (int k = 1; k <= kLastListingLine; ++k) output::WriteCaptureLine(ListingLines[k]);
  output::WriteCaptureLine(" ");
}

bool ChartWindowActive() {
  int n = services::CurrentWindow;
  return n >= 2 && n <= services::MaxWindow && services::InUse[n] == 1 && !services::IsTextKind(services::WindowKind[n]);
}

// The chosen point (or 0 Aries for item 12) becomes cusp 1 of an Equal
// House division; the house system in force is kept.
void RotateTo(int choice) {
  auto& lon = chart::Current.Longitude;
  lon[chart::kAscendant] = choice == chart::kAscendant ? 0.0 : lon[choice];
  const engine::HouseCusps equal =
      engine::ComputeHouseCusps(model::Cast.Frame, lon[chart::kAscendant], lon[chart::kMidHeaven],
                                engine::kEqualHouse, model::Cast.CuspOffset);
  chart::Current.Cusp = equal.cusp;
  model::Cast.HouseSystemUsed = equal.systemUsed;
  NoteRotation(choice == chart::kAscendant ? kAriesItem : model::PlanetNames[choice]);
}

int AskRotation() {
  int n = services::CurrentWindow;
  platform::Size size = platform::ClientSize(n);
  platform::Point at = platform::WindowPosition(n);
  std::vector<platform::MenuItem> items;
  for (int p = 1; p <= 14; ++p) items.push_back({p, p == chart::kAscendant ? kAriesItem : model::PlanetNames[p]});
  return platform::TrackPopupMenu(kRotateTitle, items, at.x + static_cast<int>(size.width / 3.2),
                                  at.y + static_cast<int>(size.height / 2.2));
}

}  // namespace

void DrawChartWindow(platform::Canvas& canvas, bool maximised) {
  ComputeGeometry(canvas.Width(), canvas.Height(), maximised, model::DisplayWheelOnly);
  const bool biWheel = BiWheelShown();
  if (biWheel) MakeRoomForResidentRing();
  DrawWheel(canvas);
  if (biWheel) DrawResidentRingBand(canvas);
  RefreshWeekdayAndDate();
  aspects::AspectTestCount = 5;
  aspects::RestoreCurrentOrbs();
  DrawHouseSpokes(canvas, true);
  DrawWheelAspects(canvas);
  DrawPlanets(canvas);
  if (biWheel) DrawResidentPoints(canvas);
  DrawChartHeader(canvas);
  if (!model::DisplayWheelOnly) DrawCountsAndCusps(canvas);
}

void DrawChartWindow(int window) {
  if (!platform::WindowExists(window)) return;
  DrawChartWindow(platform::WindowCanvas(window), platform::IsMaximized(window));
  platform::RefreshWindow(window);
}

void DrawPlanetaryDataWindow(int window) {
  if (!platform::WindowExists(window)) return;
  DrawPlanetaryData(platform::WindowCanvas(window));
  platform::RefreshWindow(window);
}

std::optional<int> PlanetaryDataCommand(int id) {
  if (OpenAndDraw("Planetary Data " + CurrentName(), id) != 0) CaptureListing();
  return std::nullopt;
}

std::optional<int> RotateChartCommand(int id) {
  if (!ChartWindowActive()) {
    platform::Beep();
    platform::AlertBox(1, "Error - No Active Window", 1, "OK");
    return std::nullopt;
  }
  int choice = AskRotation();
  if (choice < 1 || choice > 14) return std::nullopt;
  RotateTo(choice);
  OpenAndDraw(" " + CurrentName() + "  " + HouseSystemLabel() + " Cusps", id);
  return std::nullopt;
}

}  // namespace display
