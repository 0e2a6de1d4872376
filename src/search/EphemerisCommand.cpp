// EphemerisCommand.cpp: "&Ephemeris" (412) on the desktop.
//
// The table is drawn line by line in the main window's client area while
// it is built (platform::MainAreaCanvas), then shown as a text window.
#include <optional>

#include "model/TypedText.h"
#include "output/ReportFile.h"
#include "platform/Events.h"
#include "platform/Windows.h"
#include "search/Ephemeris.h"
#include "search/EphemerisDialog.h"

namespace search {

std::optional<int> EphemerisCommand(int id) {
  const std::optional<EphemerisPeriod> period = EphemerisDialog();
  if (!period) return std::nullopt;
  const EphemerisScreen screen{&platform::MainAreaCanvas(),
                               [] {
                                 platform::RefreshMainArea();
                                 platform::ProcessHostEvents();
                               },
                               [] { platform::ClearMainArea(); }};
  const std::string location = WriteEphemeris(period->start, period->end, screen);
  platform::ClearMainArea();
  output::ShowReport("EPHEMERIS.. " + chart::TrimBlanks(location), id);
  return std::nullopt;
}

}  // namespace search
