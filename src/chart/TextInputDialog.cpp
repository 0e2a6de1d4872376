// TextInputDialog.cpp: the one-line text input dialog.
#include "chart/TextInputDialog.h"

#include "services/CentredDialog.h"
#include "services/Dialog.h"
#include "platform/Dialogs.h"

namespace chart {

namespace {

using platform::ControlKind;

// Asks for one line of text, starting from the caller's answer and writing back to it only on
// acceptance. TextInputDialog builds the controls, shows them, puts the focus in the edit field
// and handles events until its handler returns true. The field is read inside that handler because
// EndDialog follows the loop.
enum Control : int { kPrompt = 100, kAnswer = 101, kCancel = 102, kOk = 103 };

constexpr int kWidth = 313;
constexpr int kHeight = 170;

int BuildTextInputDialog(const std::string& caption, const std::string& prompt,
                         const std::string& answer) {
  int dialog = BeginCentredDialog(caption, kWidth, kHeight);
  platform::AddControl(dialog, {ControlKind::Static, kPrompt, prompt, 0, 16, 14, 281, 40});
  platform::AddControl(dialog, {ControlKind::Edit, kAnswer, answer, 0, 16, 60, 281, 26});
  platform::AddControl(dialog, {ControlKind::Button, kCancel, "&Cancel", 0, 56, 112, 90, 32});
  platform::AddControl(dialog, {ControlKind::DefaultButton, kOk, "&OK", 0, 166, 112, 90, 32});
  return dialog;
}

}  // namespace

bool TextInputDialog(const std::string& caption, const std::string& prompt,
                     std::string& answer) {
  int dialog = BuildTextInputDialog(caption, prompt, answer);
  platform::ShowDialog(dialog);
  platform::SetFocusControl(dialog, kAnswer);
  // Starts as true so that a dialog ending without OK or Enter counts as cancelled.
  bool cancelled = true;
  services::RunDialog(dialog, [&](const platform::Event& event) {
    bool enter = event.id == kAnswer && event.notice == platform::ControlNotice::EnterPressed;
    if (event.id == kOk || enter) {
      answer = platform::ControlText(dialog, kAnswer);
      cancelled = false;
      return true;
    }
    // Events of the other controls, and edits in the field, keep the dialog running.
    if (event.id != kCancel) return false;
    services::Abandon = true;
    return true;
  });
  services::EndDialog(dialog);
  return cancelled;
}

}  // namespace chart
