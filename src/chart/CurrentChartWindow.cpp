// CurrentChartWindow.cpp: the common display of the chart commands.
#include "chart/CurrentChartWindow.h"

#include "model/CastCurrentChart.h"
#include "model/ChartRecord.h"
#include "services/Toolbar.h"
#include "services/WindowTable.h"

namespace chart {

// Puts the Current chart on screen, with an optional cast before it; the window must be opened
// first, because its number is what the redraw works on.
std::string CurrentChartTitle() { return " " + ChartLabels[kCurrentName]; }

int DisplayCurrentChart(int kind, const std::string& title) {
  const int n = services::OpenWindow(title, kind);
  // A refused window also skips the panel refresh, so the caller must do that itself.
  if (n == 0) return 0;
  services::RedrawWindow(n, kind);
  services::UpdateChartPanel();
  if (services::MultipleWindows) services::PaintSkipCount = 1;
  return n;
}

void ShowCurrentChart(int kind) {
  chart::CastChart();
  DisplayCurrentChart(kind, CurrentChartTitle());
}

}  // namespace chart
