// TimeIncrement.cpp: the time-stepping increment and "Set Time Increment".
#include "chart/TimeIncrement.h"

#include <array>

#include "services/CentredDialog.h"
#include "model/TypedText.h"
#include "services/Dialog.h"
#include "platform/Dialogs.h"

namespace chart {

namespace {

using platform::ControlKind;

// Shows the five step texts in a row of edit fields and, on OK, copies them back into the shared
// TimeIncrement table. Building and storing both map table index k to control kFirstField + k - 1,
// so the ids 101 to 105 must stay consecutive and in table order.
enum Control : int { kHeading = 100, kFirstField = 101, kCancel = 106, kOk = 107 };

constexpr int kWidth = 330;
constexpr int kHeight = 150;
constexpr int kFieldLeft = 22;
constexpr int kFieldStep = 58;
constexpr int kFieldWidth = 48;
// Over the fields 1..5; the headings of fields 2..5 are controls 109..112.
constexpr std::array<const char*, 6> kHeadings{"", "Hours", "Minutes", "Days", "Months", "Years"};

int BuildIncrementDialog() {
  int dialog = BeginCentredDialog("Set Time Increment", kWidth, kHeight, "Times");
  // Each heading is centred over its own field, so they line up at any font.
  for (int k = 1; k <= 5; ++k) {
    const int fieldLeft = kFieldLeft + (k - 1) * kFieldStep;
    // Heading 1 takes id 100 and the others 100 + 7 + k, so k = 2 gives 109, clear of the fields
    // and buttons at 101 to 107. The heading is 58 wide and starts 5 to the left of its 48-wide
    // field, which gives both one centre: for k = 1 it spans 17 to 75 over a field from 22 to 70.
    platform::AddControl(dialog, {ControlKind::Static, kHeading + (k == 1 ? 0 : 7 + k), kHeadings[k],
                                  platform::kStyleCentered, fieldLeft - (kFieldStep - kFieldWidth) / 2, 16,
                                  kFieldStep, 22});
  }
  for (int k = 1; k <= 5; ++k) {
    platform::AddControl(dialog, {ControlKind::Edit, kFirstField + k - 1, TimeIncrement[k], 0,
                                  kFieldLeft + (k - 1) * kFieldStep, 44, kFieldWidth, 26});
  }
  platform::AddControl(dialog, {ControlKind::Button, kCancel, "&Cancel", 0, 60, 96, 90, 32});
  platform::AddControl(dialog, {ControlKind::DefaultButton, kOk, "&OK", 0, 180, 96, 90, 32});
  return dialog;
}

void StoreIncrement(int dialog) {
  for (int k = 1; k <= 5; ++k) TimeIncrement[k] = TrimBlanks(platform::ControlText(dialog, kFirstField + k - 1));
}

}  // namespace

void SetIncrement() {
  int dialog = BuildIncrementDialog();
  platform::ShowDialog(dialog);
  platform::SetFocusControl(dialog, kFirstField);
  services::RunDialog(dialog, [dialog](const platform::Event& event) {
    // The texts are read here, before EndDialog; an ending without OK does not write the table.
    if (event.id == kOk) StoreIncrement(dialog);
    if (event.id == kCancel) services::Abandon = true;
    return event.id == kOk || event.id == kCancel;
  });
  services::EndDialog(dialog);
}

std::optional<int> SetIncrementCommand(int) {
  SetIncrement();
  return std::nullopt;
}

}  // namespace chart
