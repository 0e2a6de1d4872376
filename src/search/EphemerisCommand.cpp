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
#include "search/SearchDialog.h"

namespace search {

namespace {

EphemerisDate DateOf(double day, double month, double year) {
  return {static_cast<int>(day), static_cast<int>(month), static_cast<int>(year)};
}

}  // namespace

std::optional<int> EphemerisCommand(int id) {
  const std::optional<SearchRequest> period = SearchDialog("Ephemeris");
  if (!period) return std::nullopt;
  const EphemerisScreen screen{&platform::MainAreaCanvas(),
                               [] {
                                 platform::RefreshMainArea();
                                 platform::ProcessHostEvents();
                               },
                               [] { platform::ClearMainArea(); }};
  WriteEphemeris(DateOf(period->startDay, period->startMonth, period->startYear),
                 DateOf(period->endDay, period->endMonth, period->endYear), screen);
  platform::ClearMainArea();
  output::ShowReport(" Ephemeris " + period->startText + " To " + period->endText, id);
  return std::nullopt;
}

}  // namespace search
