// DateInputDialog.cpp: the "Date Input" dialog and ReadDateText.
#include "chart/DateInputDialog.h"

#include <cstdint>

#include "model/BirthDataReader.h"
#include "services/CentredDialog.h"
#include "model/ChartRecord.h"
#include "model/ChartSlots.h"
#include "engine/Calendar.h"
#include "engine/ChartDate.h"
#include "model/CastState.h"
#include "services/Dialog.h"
#include "platform/Dialogs.h"
#include "platform/System.h"

namespace chart {

namespace {

using platform::ControlKind;

// Asks for one date and stores it in the Current chart once it passes the check. DateInputDialog
// hands the typed text to ReadDateText, which either warns and stores nothing or passes the date
// to StoreDate; a refusal keeps the form open for another try. The format shown on the form and
// the one used for the check both come from model::Cast.DateFormat.
enum Control : int { kTitle = 100, kFormat = 101, kDate = 102, kCancel = 103, kOk = 104 };

constexpr int kWidth = 259;
constexpr int kHeight = 182;
constexpr int kStopIcon = 3;

int BuildDateInputDialog(const std::string& dateText) {
  int dialog = BeginCentredDialog("Date Input", kWidth, kHeight);
  platform::AddControl(dialog, {ControlKind::Static, kTitle, "Enter New Date ", platform::kStyleCentered,
                                20, 12, 219, 20});
  platform::AddControl(dialog, {ControlKind::Static, kFormat, engine::DateFormatText(model::Cast.DateFormat),
                                platform::kStyleCentered, 20, 36, 219, 20});
  platform::AddControl(dialog, {ControlKind::Edit, kDate, dateText, 0, 50, 64, 159, 26});
  platform::AddControl(dialog, {ControlKind::Button, kCancel, "&Cancel", 0, 30, 118, 90, 32});
  platform::AddControl(dialog, {ControlKind::DefaultButton, kOk, "&OK", 0, 139, 118, 90, 32});
  return dialog;
}

void StoreDate(const DateInput& date) {
  // The former month lengths are passed in and the result replaces them, so this global table
  // follows the last accepted date.
  model::Cast.MonthLengths = engine::MonthLengthsOf(date.year, model::Cast.MonthLengths);
  Current.UtFields[kDay] = static_cast<std::int16_t>(date.day);
  Current.UtFields[kMonth] = static_cast<std::int16_t>(date.month);
  Current.UtFields[kYear] = static_cast<std::int16_t>(date.year);
  // Copies the range from day to year, which leaves the birth hour and minute as they were.
  CopyUtToBirth(kDay, kYear);
}

}  // namespace

bool ReadDateText(const std::string& text) {
  DateInput date = CheckDateInput(text, model::Cast.DateFormat);
  // Returns ahead of StoreDate, so a refused text changes neither the chart nor the month lengths.
  if (!date.valid) {
    platform::Beep();
    platform::AlertBox(kStopIcon, kNotValidDateMessage, 1, kNotValidDateButton);
    return false;
  }
  StoreDate(date);
  return true;
}

bool DateInputDialog(std::string& dateText) {
  int dialog = BuildDateInputDialog(dateText);
  platform::ShowDialog(dialog);
  platform::SetFocusControl(dialog, kDate);
  // Starts as true so that a loop ending without an accepted date reports a cancel.
  bool cancelled = true;
  services::RunDialog(dialog, [&](const platform::Event& event) {
    // Enter in the edit field takes the same path as the OK button.
    bool enter = event.id == kDate && event.notice == platform::ControlNotice::EnterPressed;
    if (event.id == kCancel) {
      services::Abandon = true;
      return true;
    }
    if (event.id != kOk && !enter) return false;
    std::string typed = platform::ControlText(dialog, kDate);
    if (!ReadDateText(typed)) {
      platform::SetFocusControl(dialog, kDate);
      return false;
    }
    // The caller's text is replaced only after acceptance; after a cancel it still holds what was
    // passed in.
    dateText = typed;
    cancelled = false;
    return true;
  });
  services::EndDialog(dialog);
  return cancelled;
}

}  // namespace chart
