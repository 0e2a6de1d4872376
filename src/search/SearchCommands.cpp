// SearchCommands.cpp: a search run from the menu: the dialog, the window
// with its progress line, the events of the window while the search runs,
// and the report.
#include "search/SearchCommands.h"

#include <chrono>
#include <optional>
#include <vector>

#include "engine/ChartDate.h"
#include "model/CastState.h"
#include "model/ChartRecord.h"
#include "output/ReportFile.h"
#include "output/TextWindows.h"
#include "platform/Events.h"
#include "platform/System.h"
#include "platform/Windows.h"
#include "search/SearchDialog.h"
#include "search/SearchKinds.h"
#include "services/WindowTable.h"

namespace search {

namespace {

constexpr platform::Colour kTextInk{0, 0, 0};
constexpr platform::Colour kTextPaper{252, 252, 252};
constexpr platform::Colour kDarkRed{140, 0, 0};

// Events that keep the windows drawn and placed while a search runs; the
// rest (commands, clicks, keys) wait until it is over.
bool KeepsWindowsDrawn(platform::EventKind kind) {
  using platform::EventKind;
  return kind == EventKind::Paint || kind == EventKind::Resized || kind == EventKind::Moved ||
         kind == EventKind::Scroll || kind == EventKind::Minimized || kind == EventKind::Maximized ||
         kind == EventKind::Restored;
}

// How often a running search looks at its events and redraws its line: a
// step takes microseconds, a look at the host's events far longer.
constexpr std::chrono::milliseconds kLookInterval{25};

// The window of a running search: its number, the date drawn last, when
// the events were last looked at, and the events held back.
struct SearchWindow {
  int n = 0;
  std::string header;
  std::string drawnDate;
  std::optional<std::chrono::steady_clock::time_point> lastLook;
  std::vector<platform::Event> heldBack;
};

void DrawProgress(SearchWindow& w, const std::string& dateText) {
  platform::Canvas& c = platform::WindowCanvas(w.n);
  const output::CharacterCell cell = output::TextCharacterCell(c);
  c.SetFont(output::TextWindowFont());
  // The whole window the first time and after a repaint, the two lines after.
  const int bottom = w.drawnDate.empty() ? c.Height() : 2 * cell.height + 4;
  c.FillRect(0, 0, c.Width(), bottom, kTextPaper);
  c.SetTextBackground(kTextPaper, true);
  c.SetTextColour(kTextInk);
  c.Text(2, 2, " " + dateText + "   Esc ends the search");
  c.SetTextColour(kDarkRed);
  c.Text(2, 2 + cell.height, w.header);
  platform::RefreshWindow(w.n);
  w.drawnDate = dateText;
}

// False when the search is to end: Esc, or its window was closed.
bool TakeEvents(SearchWindow& w) {
  if (platform::EscapePressed()) return false;
  platform::Event event;
  while (platform::PollEvent(event)) {
    if (event.kind == platform::EventKind::Key && event.key == 27) return false;
    if (event.kind == platform::EventKind::CloseRequest && event.window == w.n) {
      services::ForwardEvent(event);
      return false;
    }
    if (KeepsWindowsDrawn(event.kind)) {
      services::ForwardEvent(event);
      w.drawnDate.clear();   // a repaint of the search window cleared the line
    } else {
      w.heldBack.push_back(event);
    }
  }
  return platform::WindowExists(w.n);
}

bool AfterStep(SearchWindow& w, const std::string& dateText) {
  const auto now = std::chrono::steady_clock::now();
  if (w.lastLook && now - *w.lastLook < kLookInterval) return true;
  w.lastLook = now;
  if (!platform::WindowExists(w.n)) return false;
  if (dateText != w.drawnDate) DrawProgress(w, dateText);
  return TakeEvents(w);
}

}  // namespace

std::string SearchWindowTitle(const SearchKind& kind, const SearchRequest& request) {
  if (kind.windowNamesPeriod) {
    const int format = model::Cast.DateFormat;
    return kind.windowTitle + engine::ChartDateText(request.startDay, request.startMonth, request.startYear, format) +
           " To " + engine::ChartDateText(request.endDay, request.endMonth, request.endYear, format);
  }
  const bool toNatal = kind.offersProgressedChoice && (Search.SearchOptions & kProgressedToProgressed) == 0;
  return kind.windowTitle + std::string(toNatal ? "(To Natal) " : "") + chart::ChartLabels[chart::kResidentName];
}

std::optional<int> SearchCommand(int id) {
  const SearchKind* kind = FindSearchKind(id);
  if (kind == nullptr) return std::nullopt;
  const std::optional<SearchRequest> request = SearchDialog(kind->dialogName);
  if (!request) return std::nullopt;
  SearchWindow w;
  w.n = services::OpenWindow(SearchWindowTitle(*kind, *request), id);
  if (w.n == 0) return std::nullopt;
  w.header = " " + HeaderText(*kind, *request);
  platform::SetBusyCursor(true);
  platform::EscapePressed();   // an Esc from before the search does not end it
  RunSearch(*kind, *request, [&w](const std::string& dateText) { return AfterStep(w, dateText); });
  platform::SetBusyCursor(false);
  output::ShowReportIn(w.n);
  for (const platform::Event& event : w.heldBack) platform::PostEvent(event);
  return std::nullopt;
}

}  // namespace search
