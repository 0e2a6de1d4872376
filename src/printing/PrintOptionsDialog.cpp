// PrintOptionsDialog.cpp: the options of a dynamic print.
#include "printing/PrintOptionsDialog.h"

#include <array>

#include "platform/Dialogs.h"
#include "platform/Windows.h"
#include "printing/Printing.h"
#include "services/Dialog.h"

namespace printing {

namespace {

using platform::ControlKind;

// The four resolution identifiers must stay consecutive and in the order of kResolutions, because
// the identifier minus kFirstResolution is the index: 103 gives index 2, which is 0.5.
enum Control : int {
  kResolutionGroup = 100, kFirstResolution = 101, kLastResolution = 104,
  kFullPresentationBox = 105, kTopWindowBox = 106, kCancel = 108, kOk = 109,
  kOptionsGroup = 110, kSuppressFillBox = 111,
};
constexpr std::array<double, 4> kResolutions{1.0, 0.75, 0.5, 0.35};

// Creates the dialog and its controls without showing it, so the caller can set the check marks
// first. The radio identifiers are written as plain numbers here and have to agree with
// kFirstResolution to kLastResolution.
int BuildDialog() {
  const platform::Size client = platform::MainClientSize();
  const int dialog = services::BeginDialog("Print Options", client.width / 2 - 135, client.height / 2 - 150, 289, 265);
  const platform::ControlSpec controls[] = {
      {ControlKind::Group, kOptionsGroup, "Graphic Print Options", platform::kStyleDisabled, 10, 10, 260, 90},
      {ControlKind::Check, kTopWindowBox, " Top Active Window", 0, 26, 25, 186, 24},
      {ControlKind::Check, kFullPresentationBox, " Full Presentation Chart", 0, 26, 50, 220, 24},
      {ControlKind::Check, kSuppressFillBox, "Suppress Hard Fill", 0, 26, 74, 230, 23},
      {ControlKind::Group, kResolutionGroup, "Resolution", platform::kStyleDisabled, 10, 110, 170, 100},
      {ControlKind::Radio, 101, "100%", 0, 20, 140, 64, 24},
      {ControlKind::Radio, 102, "75%", 0, 100, 140, 64, 24},
      {ControlKind::Radio, 103, "50%", 0, 20, 170, 64, 24},
      {ControlKind::Radio, 104, "35%", 0, 100, 170, 64, 24},
      {ControlKind::Button, kCancel, "&Cancel", 0, 200, 140, 64, 32},
      {ControlKind::DefaultButton, kOk, "&OK", 0, 200, 180, 64, 32},
  };
  for (const platform::ControlSpec& control : controls) platform::AddControl(dialog, control);
  return dialog;
}

// Expects an identifier from 101 to 104, as nothing here checks the index. The loop sets every
// radio button, which clears the one chosen before.
void ChooseResolution(int dialog, int id) {
  PrintResolution = kResolutions[id - kFirstResolution];
  for (int r = kFirstResolution; r <= kLastResolution; ++r) platform::SetCheck(dialog, r, r == id);
}

// One control event; true when the dialog is done.
bool OnControl(int dialog, int id) {
  if (id >= kFirstResolution && id <= kLastResolution) ChooseResolution(dialog, id);
  // Only checking a box clears the other one; unchecking leaves its partner alone, so both can end
  // up empty. FullPresentation is then false, and the window's own picture is printed just as with
  // the top window box checked.
  if (id == kFullPresentationBox && platform::Checked(dialog, kFullPresentationBox))
    platform::SetCheck(dialog, kTopWindowBox, false);
  if (id == kTopWindowBox && platform::Checked(dialog, kTopWindowBox))
    platform::SetCheck(dialog, kFullPresentationBox, false);
  if (id == kCancel) services::Abandon = true;
  // The two boxes are read only on OK, so a cancel keeps the earlier SuppressHardFill. The
  // resolution differs: it was stored at the click, and a cancel does not put it back.
  if (id == kOk) {
    services::Abandon = false;
    SuppressHardFill = platform::Checked(dialog, kSuppressFillBox);
    FullPresentation = platform::Checked(dialog, kFullPresentationBox);
  }
  return id == kOk || id == kCancel;
}

}  // namespace

bool PrintOptionsDialog() {
  // These resets come before the dialog is built, so a cancelled dialog still leaves
  // FullPresentation off, and 1.0 agrees with the 100% button checked below.
  FullPresentation = false;
  PrintResolution = 1.0;
  services::Abandon = false;
  const int dialog = BuildDialog();
  platform::SetCheck(dialog, kSuppressFillBox, SuppressHardFill);
  platform::SetCheck(dialog, kFirstResolution, true);
  platform::SetCheck(dialog, kTopWindowBox, true);
  platform::SetCheck(dialog, kFullPresentationBox, false);
  platform::ShowDialog(dialog);
  platform::SetFocusControl(dialog, kFirstResolution);
  services::RunDialog(dialog, [dialog](const platform::Event& event) { return OnControl(dialog, event.id); });
  services::EndDialog(dialog);
  // The answer travels through services::Abandon, not through a result of the event loop, so
  // nothing between the loop and this line may change the flag.
  return !services::Abandon;
}

}  // namespace printing
