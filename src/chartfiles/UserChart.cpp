// UserChart.cpp: writing and reading the User chart file, and showing the
// User chart at start-up.
#include "chartfiles/UserChart.h"

#include <array>
#include <cmath>
#include <optional>

#include "model/ChartRecord.h"
#include "model/ChartSlots.h"
#include "chartfiles/CategoryFiles.h"
#include "model/ChartLine.h"
#include "model/CastCurrentChart.h"
#include "model/UniversalTime.h"
#include "model/ReadField.h"
#include "services/Toolbar.h"
#include "services/WindowTable.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

namespace chartfiles {

namespace {

constexpr int kPaintsToSkip = 2;   // the paints that follow the first drawing

// Opens the User chart window, draws it and keeps its picture.
void ShowUserChart() {
  int n = services::OpenWindow(" " + chart::ChartLabels[chart::kCurrentName], services::kUserChartKind);
  if (n == 0) return;
  services::RedrawWindow(n, services::kUserChartKind);
  services::SnapshotWindow();
  if (services::ResourcesOK) services::PaintSkipCount = kPaintsToSkip;
}

}  // namespace

bool SaveUserChart() {
  StoredChart stored;
  stored.name = chart::ChartLabels[chart::kCurrentName];
  stored.place = chart::ChartLabels[chart::kCurrentPlace];
  stored.birth = chart::Current.BirthFields;
  return WriteWholeFile(UserChartFile(), UserChartText(stored), "Save File :", "The User chart file");
}

void LoadUserChart() {
  if (!platform::FileExists(UserChartFile())) return;
  std::string problem;
  if (ReadUserChart(&problem) != UserChartRead::Loaded) {
    platform::AlertBox(1, problem + "| |No User chart was loaded.", 1, "&OK");
    return;
  }
  chart::CastChart();
  ShowUserChart();
  chart::MakeCurrentResident();
  services::RelabelSlotItems();
  services::UpdateChartPanel();
}

}  // namespace chartfiles
