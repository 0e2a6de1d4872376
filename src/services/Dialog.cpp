// Dialog.cpp: the modal dialog loop and the one-field input dialog.
#include "services/Dialog.h"

#include "services/WindowTable.h"
#include "platform/Windows.h"

namespace services {

namespace {

constexpr int kInputEdit = 100;
constexpr int kInputOk = 101;

// Selects the event kinds that RunDialog passes on when they belong to something other than its
// dialog. Foreign events of the remaining kinds are dropped.
bool ForwardedToHandler(const platform::Event& event) {
  using platform::EventKind;
  return event.kind == EventKind::CloseRequest || event.kind == EventKind::Paint ||
         event.kind == EventKind::Control;
}

}  // namespace

int BeginDialog(const std::string& caption, int x, int y, int width, int height, int fontHeight) {
  // While this is true, SnapshotWindow returns without taking a picture, so it is set before the
  // dialog appears and stays set until EndDialog.
  DialogActive = true;
  return platform::CreateDialog(caption, x, y, width, height, DialogFontName, fontHeight);
}

void RunDialog(int dialog, const std::function<bool(const platform::Event&)>& onControl) {
  for (bool done = false; !done;) {
    platform::Event event = platform::WaitEvent();
    bool ownEvent = event.dialog == dialog;
    if (ForwardedToHandler(event) && !ownEvent) ForwardEvent(event);
    if (!ownEvent) {
      // The forwarded event may have run code that destroyed the dialog, so its existence is
      // tested before raising it.
      if (event.window != 0 && platform::DialogExists(dialog)) platform::RaiseDialog(dialog);
      continue;
    }
    if (event.kind == platform::EventKind::CloseRequest) {
      // onControl is not called here, so InputDialog leaves value unchanged. The loop never sets
      // Abandon back to false.
      Abandon = true;
      done = true;
    } else if (event.kind == platform::EventKind::Control) {
      done = onControl(event);
    }
  }
}

void EndDialog(int dialog) {
  platform::DestroyDialog(dialog);
  DialogActive = false;
}

void InputDialog(const std::string& caption, std::string& value) {
  platform::Size client = platform::MainClientSize();
  // A 640 x 480 client area puts the dialog at (270, 210).
  int dialog = BeginDialog(caption, client.width / 2 - 50, client.height / 2 - 30, 138, 103);
  platform::AddControl(dialog, {platform::ControlKind::Edit, kInputEdit, value, 0, 14, 12, 106, 24});
  platform::AddControl(dialog, {platform::ControlKind::DefaultButton, kInputOk, "&OK", 0, 37, 46, 60, 28});
  platform::ShowDialog(dialog);
  platform::SetFocusControl(dialog, kInputEdit);
  RunDialog(dialog, [&](const platform::Event& event) {
    bool enter = event.id == kInputEdit && event.notice == platform::ControlNotice::EnterPressed;
    if (event.id != kInputOk && !enter) return false;
    // The field must be read before EndDialog destroys the dialog and its controls.
    value = platform::ControlText(dialog, kInputEdit);
    return true;
  });
  EndDialog(dialog);
}

}  // namespace services
