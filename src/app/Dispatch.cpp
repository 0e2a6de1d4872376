// Dispatch.cpp: the dispatcher: the refusals, the command's handler from
// the command table, the re-dispatch loop and the closing step.
#include "app/Dispatch.h"

#include <optional>
#include <string>

#include "app/CommandTable.h"
#include "model/CastState.h"
#include "model/Modes.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "platform/Windows.h"
#include "services/Toolbar.h"
#include "services/WindowTable.h"

namespace app {

namespace {

bool RefusedWhileMaximized() {
  if (!services::WindowMaximized) return false;
  platform::Beep();
  platform::AlertBox(3, "The Menu Bar is Not Active if| a Window is Maximized", 1, "OK");
  return true;
}

void ClosingStep() {
  services::PaintSkipCount = 0;
  if (services::ToolbarShown) {
    platform::BringToTop(platform::kToolbarWindow);
    services::UpdateChartPanel();
  } else {
    services::PaintSkipCount = 1;
  }
  platform::SetBusyCursor(false);
}

// A command of the table whose handler this version does not have yet.
void SayNotBuilt(const CommandRow& row) {
  platform::AlertBox(1, " " + CommandName(row) + " | | is not available in this version yet. ", 1, "OK");
}

void ApplyLastEffect(const CommandRow& row, int id) {
  if (row.last == Last::Clear) model::LastDisplayCommand = 0;
  if (row.last == Last::Set) model::LastDisplayCommand = static_cast<std::int16_t>(id);
}

// Runs the command of a row (null: an identifier without one); returns the
// identifier it re-dispatches, if any.
std::optional<int> RunCommand(const CommandRow* row, int id) {
  model::ProgressionCommand = row && (row->flags & kProgressionCommand) != 0;
  if (row == nullptr) return std::nullopt;
  if (row->handler == nullptr) {
    SayNotBuilt(*row);
    return std::nullopt;
  }
  std::optional<int> redispatch = row->handler(id);
  ApplyLastEffect(*row, id);
  return redispatch;
}

bool RefusedOnMonochrome(const CommandRow* row) {
  if (!platform::MonochromeDisplay() || row == nullptr || (row->flags & kColourCommand) == 0) return false;
  platform::Beep();
  return true;
}

}  // namespace

void DispatchCommand(int id) {
  model::CurrentCommand = static_cast<std::int16_t>(id);
  model::Cast.ChartKind = 1;
  if (RefusedWhileMaximized()) return;
  for (;;) {
    model::CurrentCommand = static_cast<std::int16_t>(id);
    model::Cast.PlanetMask.fill(1);
    const CommandRow* row = FindCommandRow(id);
    if (RefusedOnMonochrome(row)) return;
    std::optional<int> redispatch = RunCommand(row, id);
    if (!redispatch.has_value()) break;
    id = redispatch.value();
  }
  ClosingStep();
}

}  // namespace app
