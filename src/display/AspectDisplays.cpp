// AspectDisplays.cpp: RedrawAspectDisplay.
#include "display/AspectDisplays.h"

#include "aspects/AspectListing.h"
#include "display/AspectGridPicture.h"
#include "display/GraphicAspects.h"
#include "model/CommandIds.h"
#include "model/Modes.h"
#include "output/TextWindows.h"
#include "platform/Windows.h"

namespace display {

// Selects the aspect mode before anything else, because both pictures are drawn from
// aspects::AspectMode and not from kind. Grid kinds in text mode only repaint stored lines; every
// other case needs an existing window, whose canvas is drawn and then refreshed.
void RedrawAspectDisplay(int n, int kind) {
  aspects::SetAspectMode(kind);
  bool grid = kind <= model::Id(model::Command::GridCompareOneDegree);
  if (model::TextMode && grid) {
    output::RepaintTextWindow(n);
    return;
  }
  if (!platform::WindowExists(n)) return;
  platform::Canvas& canvas = platform::WindowCanvas(n);
  if (grid) {
    DrawAspectGrid(canvas, aspects::AspectMode);
  } else {
    DrawGraphicAspects(canvas, aspects::AspectMode, platform::IsMaximized(n));
  }
  platform::RefreshWindow(n);
}

}  // namespace display
