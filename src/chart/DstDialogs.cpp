// DstDialogs.cpp: the region list, the daylight-saving help and the
// "Update Daylight Saving Database" dialog.
//
// Sections: the region list and the help; the update dialog's layout;
// prompts (the Enter key is FieldOrder.h's); "&Update"; the dialog loop and
// the command.
#include "chart/DstDialogs.h"

#include <array>

#include "services/CentredDialog.h"
#include "chart/DataEntryDialog.h"
#include "chart/Dst.h"
#include "chart/FieldOrder.h"
#include "chart/PlaceDialogs.h"
#include "engine/ChartDate.h"
#include "model/CastState.h"
#include "services/Dialog.h"
#include "platform/Dialogs.h"
#include "platform/System.h"

namespace chart {

namespace {

using platform::ControlKind;

// These are the first argument of platform::AlertBox in this file. The help's "cannot be read" box
// passes 3 directly, the same value as kStopIcon.
constexpr int kNoIcon = 0;
constexpr int kExclamationIcon = 1;
constexpr int kStopIcon = 3;

// Read again at each lookup or update, so the order of day and month follows the date format in
// force then: "05.12.1990" is 5 December, or 12 May when this is true.
bool MonthFirst() { return model::Cast.DateFormat == engine::kMonthFirst; }

std::string FormatPrompt() { return " Format = " + engine::DateFormatText(model::Cast.DateFormat); }

}  // namespace

// ---- The region list and the help --------------------------------------------------

std::string DstRegionList() { return SelectEntryDialog(SelectKind::kDstRegions, ""); }

// The two texts are read once, before the list opens, and the same strings go to the check and to
// DstLookup. The lookup picks day, month, hour and minute by character position, so it must not
// run on texts that CheckDstHelpTexts has refused.
void DaylightSavingHelp() {
  std::string date = EntryFieldText(kEntryDate);
  std::string time = EntryFieldText(kEntryTime);
  DstHelpCheck check = CheckDstHelpTexts(date, time);
  if (check.failing != DstHelpField::kNone) {
    platform::Beep();
    ShowEntryPrompt(check.prompt);
    FocusEntryField(check.failing == DstHelpField::kDate ? kEntryDate : kEntryTime);
    return;
  }
  std::string line = DstRegionList();
  if (line.empty()) {
    FocusEntryField(kEntryDaylightSaving);
    return;
  }
  DstAnswer answer = DstLookup(line, date, time, MonthFirst());
  if (!answer.shown) return;
  // This has to come before the question box: no correction was looked up here, so there must be
  // no OK that would write one into the field.
  if (answer.unreadable) {
    platform::AlertBox(3, answer.message, 1, "&OK");
    return;
  }
  // 1 is the first button, "&OK"; after any other answer the daylight-saving field keeps its text.
  if (platform::AlertBox(kNoIcon, answer.message, 1, "&OK|&Cancel") == 1) {
    SetEntryField(kEntryDaylightSaving, answer.valueText);
  }
}

namespace {

// ---- The update dialog's layout --------------------------------------------------

constexpr int kWidth = 473;
constexpr int kHeight = 314;
// Labels take 111 to 115 and groups 121 to 123, clear of the edit fields (101 to 105), the buttons
// and the prompt line.
constexpr int kFirstLabel = 111;
constexpr int kFirstGroup = 121;

// x and y place the label, in dialog coordinates and not relative to the group box. The edit field
// starts 4 after the label's end: the start date has 28 + 52 + 4 = 84 and runs to 212, inside its
// group, which ends at 226.
struct UpdateFieldPlace {
  const char* label;
  int x, y, labelWidth, editWidth;
};

// Start date, start time, end date, end time, hours.
constexpr std::array<UpdateFieldPlace, 5> kUpdateFields{{
    {"Date", 28, 68, 52, 128},
    {"Time", 28, 102, 52, 70},
    {"Date", 259, 68, 52, 128},
    {"Time", 259, 102, 52, 70},
    {"Hours +", 28, 182, 72, 60},
}};

void AddUpdateGroups(int dialog) {
  platform::AddControl(dialog, {ControlKind::Group, kFirstGroup, "Start Date and Time", 0, 16, 42, 210, 96});
  platform::AddControl(dialog, {ControlKind::Group, kFirstGroup + 1, "End Date and Time", 0, 247, 42, 210, 96});
  platform::AddControl(dialog, {ControlKind::Group, kFirstGroup + 2, "Increment ", 0, 16, 152, 210, 64});
}

// The index k ties together three lists that must keep one order: these texts, kUpdateFields and
// the control identifiers from kUpdateStartDate on. For k = 3 they give the end time's text, its
// place and control 104. A field added or moved in only one of them would show its text in the
// wrong box.
void AddUpdateFields(int dialog) {
  const std::array<const std::string*, 5> texts{&DstUpdateTexts.startDate, &DstUpdateTexts.startTime,
                                                &DstUpdateTexts.endDate, &DstUpdateTexts.endTime,
                                                &DstUpdateTexts.hours};
  for (int k = 0; k < 5; ++k) {
    const UpdateFieldPlace& f = kUpdateFields[static_cast<std::size_t>(k)];
    platform::AddControl(dialog, {ControlKind::Static, kFirstLabel + k, f.label, 0, f.x, f.y, f.labelWidth, 22});
    platform::AddControl(dialog, {ControlKind::Edit, kUpdateStartDate + k, *texts[static_cast<std::size_t>(k)], 0,
                                  f.x + f.labelWidth + 4, f.y, f.editWidth, 22});
  }
}

int BuildUpdateDialog(const DstRegion& region) {
  int dialog = BeginCentredDialog("Update Daylight Saving Database", kWidth, kHeight);
  platform::AddControl(dialog, {ControlKind::Static, kUpdateRegionName, region.updateName,
                                platform::kStyleCentered, 16, 12, 441, 22});
  AddUpdateGroups(dialog);
  AddUpdateFields(dialog);
  platform::AddControl(dialog, {ControlKind::DefaultButton, kUpdateButton, "&Update", 0, 254, 168, 96, 32});
  platform::AddControl(dialog, {ControlKind::Button, kUpdateCancel, "&Cancel", 0, 361, 168, 96, 32});
  platform::AddControl(dialog, {ControlKind::Edit, kUpdatePromptLine, FormatPrompt(), platform::kStyleReadOnly,
                                16, 262, 441, 26});
  return dialog;
}

// ---- Prompts ---------------------------------------------------------------------

std::string UpdatePrompt(int control) {
  if (control == kUpdateStartDate || control == kUpdateEndDate) return FormatPrompt();
  if (control == kUpdateStartTime || control == kUpdateEndTime) return " Format (24 Hour) HH MM";
  // Reached by any other identifier, in practice the hours field.
  return " Enter Increment Hours - H  ";
}

// The state of one run of the dialog. fields.dialog is 0 until RunUpdateDialog stores the handle,
// so nothing that reads or sets controls through it may run earlier.
struct UpdateRun {
  FieldOrder fields{0, kUpdateStartDate, kUpdateHours, kUpdatePromptLine, UpdatePrompt};
  DstRegion region;
};

void ShowUpdatePrompt(const UpdateRun& run, const std::string& text) {
  platform::SetControlText(run.fields.dialog, kUpdatePromptLine, text);
}

// ---- "&Update" -------------------------------------------------------------------

void KeepUpdateTexts(int dialog) {
  // The texts are stored as typed, before any check, so refused input also comes back when the
  // dialog is next opened.
  DstUpdateTexts = {platform::ControlText(dialog, kUpdateStartDate), platform::ControlText(dialog, kUpdateStartTime),
                    platform::ControlText(dialog, kUpdateEndDate), platform::ControlText(dialog, kUpdateEndTime),
                    platform::ControlText(dialog, kUpdateHours)};
}

// kNone falls to the start date like kStartDate itself, so the focus always has a valid target.
int FieldOf(DstUpdateField field) {
  switch (field) {
    case DstUpdateField::kStartTime: return kUpdateStartTime;
    case DstUpdateField::kEndDate: return kUpdateEndDate;
    case DstUpdateField::kEndTime: return kUpdateEndTime;
    default: return kUpdateStartDate;
  }
}

void TellWriteResult(const DstWriteResult& result) {
  switch (result.status) {
    case DstWriteStatus::kUpdated: platform::AlertBox(kNoIcon, result.message, 1, "&OK"); break;
    case DstWriteStatus::kFull: platform::AlertBox(kExclamationIcon, result.message, 1, "&OK"); break;
    case DstWriteStatus::kWriteFailed:
      platform::AlertBox(kStopIcon, " The Daylight Saving Database Was Not Updated.| |" + result.message, 1, "&OK");
      break;
  }
}

// True when the period was written (or the write was tried) and the dialog
// is to close.
bool TryUpdate(UpdateRun& run) {
  // Must come first: CheckDstUpdate is given DstUpdateTexts, not the controls, and would otherwise
  // judge the texts of an earlier attempt.
  KeepUpdateTexts(run.fields.dialog);
  DstUpdateCheck check = CheckDstUpdate(DstUpdateTexts, MonthFirst());
  // These beeps come on top of the one for the input error: two dates without a separator give 2 +
  // 1 = 3.
  for (int k = 0; k < check.separatorBeeps; ++k) platform::Beep();
  switch (check.outcome) {
    case DstUpdateOutcome::kInputError:
      ShowUpdatePrompt(run, check.text);
      platform::Beep();
      platform::SetFocusControl(run.fields.dialog, FieldOf(check.failing));
      return false;
    case DstUpdateOutcome::kCheckIncrement:
      // The answer is not used. Both buttons lead back to the open dialog, where the increment can
      // be changed: 2.5 hours ends here, 2 hours goes on to the write.
      platform::AlertBox(kExclamationIcon, check.text, 1, "&Retry|&Cancel");
      return false;
    case DstUpdateOutcome::kWrite: break;
  }
  // "Database Full" closes the dialog too, once its message has been shown.
  TellWriteResult(WriteDstPeriod(run.region, check.start, check.end, check.hours, check.endYear));
  return true;
}

// ---- The dialog loop and the command ---------------------------------------------

bool OnUpdateControl(UpdateRun& run, const platform::Event& event) {
  // The field handling sees each event first, and one it takes never closes the dialog. A true
  // result ends the loop in RunUpdateDialog.
  if (HandleFieldEvent(run.fields, event)) return false;
  if (event.id == kUpdateButton) return TryUpdate(run);
  return event.id == kUpdateCancel;
}

void RunUpdateDialog(const DstRegion& region) {
  UpdateRun run;
  run.region = region;
  // The handle goes into run before the first prompt and the first event, since both work through
  // run.fields.
  int dialog = run.fields.dialog = BuildUpdateDialog(region);
  platform::ShowDialog(dialog);
  platform::SetFocusControl(dialog, kUpdateStartDate);
  FieldUsed(run.fields, kUpdateStartDate);  // the opening prompt is the date field's
  // The handler holds run by reference, so run has to outlive the loop.
  services::RunDialog(dialog, [&run](const platform::Event& event) { return OnUpdateControl(run, event); });
  // Keeps what was typed when the dialog is left without "&Update". If the window is already gone
  // its controls can't be read, and the texts last stored stay.
  if (platform::DialogExists(dialog)) KeepUpdateTexts(dialog);
  services::EndDialog(dialog);
}

}  // namespace

void UpdateDstDatabase() {
  std::string line = DstRegionList();
  if (line.empty()) return;
  // The list shows the region file's lines unchanged, so a chosen line may name no block, for
  // example one without a "."; the command then ends without a message.
  std::optional<DstRegion> region = ReadDstRegion(line);
  if (region) RunUpdateDialog(*region);
}

// The command number is ignored and the result is empty on every path, whether or not anything was
// written.
std::optional<int> UpdateDstDatabaseCommand(int) {
  UpdateDstDatabase();
  return std::nullopt;
}

}  // namespace chart
