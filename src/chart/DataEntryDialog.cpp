// DataEntryDialog.cpp: the "Data Entry" dialog and " &New Chart".
//
// Sections: the dialog's layout; the fill from the Current chart; prompts,
// the Enter key (FieldOrder.h) and Clear; OK; the dialog loop and the
// command.
#include "chart/DataEntryDialog.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "model/BirthDataReader.h"
#include "model/BirthEntryCommit.h"
#include "services/CentredDialog.h"
#include "model/ChartRecord.h"
#include "chart/Dst.h"
#include "chart/DstDialogs.h"
#include "chart/FieldOrder.h"
#include "chart/MomentCharts.h"
#include "chart/PlaceDialogs.h"
#include "chart/TextInputDialog.h"
#include "chart/TimeIncrement.h"
#include "model/TimeZones.h"
#include "model/TypedText.h"
#include "engine/ChartDate.h"
#include "model/CastState.h"
#include "services/Dialog.h"
#include "chart/CurrentChartWindow.h"
#include "services/Toolbar.h"
#include "services/WindowTable.h"
#include "platform/Dialogs.h"
#include "platform/System.h"

namespace chart {

namespace {

using platform::ControlKind;

// Runs a modal form whose eight texts are filled from the Current chart and handed to
// ReadBirthEntry on OK. A refused OK writes what was read into the Current chart and leaves the
// form open; an accepted one is kept in EntryRun and committed after the form has closed. A copy
// of the chart taken before the form opens is restored when no entry was accepted. The field
// tables, the text arrays and the control identifiers share one order, so a field's index is added
// to kEntryName to reach its control.
constexpr int kFieldCount = 8;
constexpr int kFirstLabel = 111;
constexpr int kFirstGroup = 131;
// Applied in EntryFieldText before blanks are trimmed, so leading blanks use up part of the 50.
constexpr std::size_t kMaxTextLength = 50;

// ---- The dialog's layout ------------------------------------------------------

constexpr int kWidth = 442;
constexpr int kHeight = 438;
constexpr int kGroupLeft = 8;
constexpr int kGroupWidth = 426;
constexpr int kLabelLeft = 20;
constexpr int kLabelWidth = 134;
constexpr int kEditLeft = 158;
constexpr int kRowHeight = 22;
constexpr int kHelpLeft = 262;

// One row of the form: the label and the edit field share y, and only the edit width varies.
struct FieldPlace {
  const char* label;
  int y;
  int editWidth;
};

// Index 0..7: name .. time zone.
constexpr std::array<FieldPlace, kFieldCount> kFields{{
    {"Name of Subject", 26, 264},  {"Date of Birth", 52, 130},  {"Time of Birth", 78, 80},
    {"Place of Birth", 104, 264},  {"Latitude", 162, 90},       {"Longitude", 188, 90},
    {"Daylight Saving", 244, 90},  {"Time Zone", 270, 90},
}};

struct GroupPlace {
  const char* title;
  int y, height;
};

constexpr std::array<GroupPlace, 5> kGroups{{
    {"Personal Details", 4, 132},
    {"Geographical Location", 140, 78},
    {"Time Corrections", 222, 78},
    {"Options", 304, 58},
    {" Prompt Line", 366, 64},
}};

// Group g gets the identifier 131 + g, so five groups occupy 131..135.
void AddGroups(int dialog) {
  for (std::size_t g = 0; g < kGroups.size(); ++g) {
    platform::AddControl(dialog, {ControlKind::Group, kFirstGroup + static_cast<int>(g), kGroups[g].title,
                                  0, kGroupLeft, kGroups[g].y, kGroupWidth, kGroups[g].height});
  }
}

// Index k ties three things together: the row in kFields, the label 111 + k and the edit field
// kEntryName + k. Reordering kFields without the control enum would put a label beside the wrong
// text.
void AddFields(int dialog) {
  for (int k = 0; k < kFieldCount; ++k) {
    const FieldPlace& f = kFields[static_cast<std::size_t>(k)];
    platform::AddControl(dialog, {ControlKind::Static, kFirstLabel + k, f.label, 0, kLabelLeft, f.y,
                                  kLabelWidth, kRowHeight});
    platform::AddControl(dialog, {ControlKind::Edit, kEntryName + k, "", 0, kEditLeft, f.y, f.editWidth,
                                  kRowHeight});
  }
}

void AddButtons(int dialog) {
  // A button is 26 high against 22 for a field, so starting 2 higher centres it on its row: the
  // row at 188 gets a button from 186 to 212.
  const int helpY = -2;  // the buttons stand a little taller than the fields
  platform::AddControl(dialog, {ControlKind::Button, kEntryPlaceHelp, "Help", 0, kHelpLeft,
                                kFields[5].y + helpY, 70, 26});
  platform::AddControl(dialog, {ControlKind::Button, kEntryDstHelp, "Help", 0, kHelpLeft,
                                kFields[6].y + helpY, 70, 26});
  platform::AddControl(dialog, {ControlKind::Button, kEntryZoneHelp, "Help", 0, kHelpLeft,
                                kFields[7].y + helpY, 70, 26});
  platform::AddControl(dialog, {ControlKind::Button, kEntryClear, "&Clear", 0, 41, 326, 100, 28});
  platform::AddControl(dialog, {ControlKind::Button, kEntryAbort, "&Abort", 0, 171, 326, 100, 28});
  platform::AddControl(dialog, {ControlKind::DefaultButton, kEntryOk, "&OK", 0, 301, 326, 100, 28});
  // A static text: a prompt longer than one line wraps instead of scrolling
  // out of sight.
  platform::AddControl(dialog, {ControlKind::Static, kEntryPromptLine, "", 0, 20, 386, 402, 36});
}

int BuildEntryDialog() {
  int dialog = BeginCentredDialog("Data Entry", kWidth, kHeight);
  AddGroups(dialog);
  AddFields(dialog);
  AddButtons(dialog);
  return dialog;
}

// ---- The fill from the Current chart ------------------------------------------

std::string TwoPartText(double degrees, double minutes, int degreeDigits) {
  char text[32];
  // Both parts are cut to whole numbers and padded with zeros: 7 and 30 with three degree digits
  // give "007 30". The width comes from the degreeDigits argument through the asterisk.
  std::snprintf(text, sizeof text, "%0*lld %02lld", degreeDigits, static_cast<long long>(std::trunc(degrees)),
                static_cast<long long>(std::trunc(minutes)));
  return text;
}

std::string LatitudeFill(const BirthTable& b) {
  // A hemisphere other than 1 or -1 leaves the text without a letter.
  const char* letter = b[kLatHemisphere] == 1 ? "N" : (b[kLatHemisphere] == -1 ? "S" : "");
  return TwoPartText(b[kLatDegrees], b[kLatMinutes], 2) + letter;
}

std::string LongitudeFill(const BirthTable& b) {
  // Zero counts as east here, whereas ZoneFill marks a zero zone "W".
  return TwoPartText(b[kLonDegrees], b[kLonMinutes], 3) + (b[kLonSide] < 0 ? "W" : "E");
}

// An east zone is marked "E" whatever its size, so that a zone below one
// hour (0.5 by solar time at 007 30E) reads back as east.
std::string ZoneFill(const BirthTable& b) {
  return NumberText(std::fabs(b[kZoneHours])) + (b[kZoneHours] > 0 ? "E" : "W");
}

std::array<std::string, kFieldCount> FillTexts() {
  // The order below must be that of the edit controls, because FillFields puts text k into control
  // kEntryName + k.
  const BirthTable& b = Current.BirthFields;
  return {ChartLabels[kCurrentName],
          engine::ChartDateText(b[kDay], b[kMonth], b[kYear], model::Cast.DateFormat),
          engine::ChartTimeText(b[kHour], b[kMinute]),
          TrimBlanks(ChartLabels[kCurrentPlace]),
          LatitudeFill(b),
          LongitudeFill(b),
          NumberText(b[kDaylightSaving]),
          ZoneFill(b)};
}

void FillFields(int dialog, const std::array<std::string, kFieldCount>& texts) {
  for (int k = 0; k < kFieldCount; ++k) platform::SetControlText(dialog, kEntryName + k, texts[static_cast<std::size_t>(k)]);
}

// ---- Prompts, the Enter key and Clear ---------------------------------------------

std::string FieldPrompt(int control) {
  switch (control) {
    case kEntryName: return "Enter Subject's Name";
    case kEntryDate: return " Enter Date as " + engine::DateFormatText(model::Cast.DateFormat);
    case kEntryTime: return " Enter Time as HH MM (24 Hour) ";
    case kEntryPlace: return " Enter Town or City of Birth";
    case kEntryLatitude: return " Enter as DD MM(n/s) ie. 23 59N - Help Button for Listing";
    case kEntryLongitude: return "Enter as DDD MM(e/w) ie. 001 05W - Help Button for List";
    case kEntryDaylightSaving: return " Enter as HH ie. 01  - Press Help Button for List";
    case kEntryTimeZone: return " Enter as HH(e/w) ie. 01W  - Press Help Button for List";
    default: return "";
  }
}

// The dialog in hand: its fields' order and the outcome of OK.
struct EntryRun {
  // The dialog handle is 0 until RunEntryDialog has built the form; accepted stays false unless
  // TryAccept sets it, so each other way out counts as an abort.
  FieldOrder fields{0, kEntryName, kEntryTimeZone, kEntryPromptLine, FieldPrompt};
  bool accepted = false;
  BirthEntry entry;
};

// Empties the controls only; the Current chart keeps its data, so Abort after Clear still ends
// with the former chart.
void ClearFields(EntryRun& run) {
  int dialog = run.fields.dialog;
  for (int k = 0; k < kFieldCount; ++k) platform::SetControlText(dialog, kEntryName + k, "");
  platform::SetFocusControl(dialog, kEntryName);
  FieldUsed(run.fields, kEntryName);
}

// ---- OK -------------------------------------------------------------------------

BirthEntryTexts ReadTexts(int dialog) {
  // Takes the control texts as they are, in the order of BirthEntryTexts, without the cut and trim
  // of EntryFieldText.
  auto text = [dialog](int control) { return platform::ControlText(dialog, control); };
  return {text(kEntryName),     text(kEntryDate),      text(kEntryTime),           text(kEntryPlace),
          text(kEntryLatitude), text(kEntryLongitude), text(kEntryDaylightSaving), text(kEntryTimeZone)};
}

bool PlaceWasRead(const BirthEntry& entry) {
  // Fields are compared by their order on the form. A failure at the name, date or time comes
  // before the place, so the chart's old place is kept; a failure at the place or later stores the
  // place from the entry.
  return entry.accepted || static_cast<int>(entry.failedField) >= static_cast<int>(EntryField::kPlace);
}

// What a refused OK read stays in the Current chart until the next OK.
void KeepWhatWasRead(const BirthEntry& entry) {
  // The whole table is replaced. ReadBirthEntry received the current table as its starting point
  // in TryAccept, so a later OK starts from what this one left.
  Current.BirthFields = entry.fields;
  ChartLabels[kCurrentName] = entry.name;
  if (PlaceWasRead(entry)) ChartLabels[kCurrentPlace] = entry.place;
}

void RefuseEntry(EntryRun& run, const BirthEntry& entry) {
  // The test is on the message text: a refusal with other wording is shown in silence.
  if (entry.message == kInputErrorMessage) {
    platform::Beep();
    platform::Beep();
  }
  // The failed field's number is used as an offset from kEntryName, so EntryField must keep the
  // order of the edit controls.
  platform::SetFocusControl(run.fields.dialog, kEntryName + static_cast<int>(entry.failedField));
  ShowEntryPrompt(entry.message);
}

// True when the entry was accepted and the dialog is to close.
bool TryAccept(EntryRun& run) {
  BirthEntry entry = ReadBirthEntry(ReadTexts(run.fields.dialog), model::Cast.DateFormat, Current.BirthFields);
  if (!entry.accepted) {
    KeepWhatWasRead(entry);
    RefuseEntry(run, entry);
    return false;
  }
  // The entry is only stored in the run here; DataEntryDialog commits it once the form is gone.
  run.entry = entry;
  run.accepted = true;
  return true;
}

// ---- The dialog loop and the command -------------------------------------------

bool OnEntryControl(EntryRun& run, const platform::Event& event) {
  if (HandleFieldEvent(run.fields, event)) return false;
  switch (event.id) {
    case kEntryClear: ClearFields(run); return false;
    // Closes with accepted still false, which is what makes DataEntryDialog put the old chart
    // back.
    case kEntryAbort: return true;
    case kEntryPlaceHelp: PlaceSearch(); return false;
    case kEntryDstHelp: DaylightSavingHelp(); return false;
    case kEntryZoneHelp: ZoneHelp(); return false;
    case kEntryOk: return TryAccept(run);
    default: return false;
  }
}

// The chart as it was when the dialog opened, put back on Abort.
struct ChartBefore {
  BirthTable birth;
  std::string name, place;
  bool solarTime;
};

ChartBefore KeepChart() {
  // The solar time flag is kept along with the texts and fields because it lives outside the
  // Current record and would otherwise survive an abort.
  return {Current.BirthFields, ChartLabels[kCurrentName], ChartLabels[kCurrentPlace], SolarTimeFlag};
}

void PutBack(const ChartBefore& before) {
  Current.BirthFields = before.birth;
  ChartLabels[kCurrentName] = before.name;
  ChartLabels[kCurrentPlace] = before.place;
  SolarTimeFlag = before.solarTime;
}

void RunEntryDialog(EntryRun& run) {
  // Both handles must be set before the loop starts: the run's handle serves this form's own
  // steps, and EntryDialog is how the help dialogs reach the fields.
  int dialog = run.fields.dialog = EntryDialog = BuildEntryDialog();
  FillFields(dialog, FillTexts());
  platform::ShowDialog(dialog);
  platform::SetFocusControl(dialog, kEntryName);
  // Prepares the name field's prompt and order state by hand, as ClearFields does after moving the
  // focus.
  FieldUsed(run.fields, kEntryName);
  services::RunDialog(dialog, [&run](const platform::Event& event) { return OnEntryControl(run, event); });
  services::EndDialog(dialog);
  // From here the field helpers do nothing, or return an empty text, until another form is opened.
  EntryDialog = 0;
}

}  // namespace

std::string EntryFieldText(int control) {
  if (EntryDialog == 0) return "";
  std::string typed = platform::ControlText(EntryDialog, control);
  // substr is bounded by the real size, so a short text passes whole and a longer one is cut at 50
  // before trimming.
  return TrimBlanks(std::string_view(typed).substr(0, std::min(typed.size(), kMaxTextLength)));
}

void SetEntryField(int control, const std::string& text) {
  if (EntryDialog != 0) platform::SetControlText(EntryDialog, control, text);
}

void ShowEntryPrompt(const std::string& text) { SetEntryField(kEntryPromptLine, text); }

void FocusEntryField(int control) {
  if (EntryDialog != 0) platform::SetFocusControl(EntryDialog, control);
}

void DataEntryDialog() {
  // Must come before the form runs, since a refused OK already overwrites parts of the chart.
  ChartBefore before = KeepChart();
  EntryRun run;
  services::DataEntryRunning = true;
  RunEntryDialog(run);
  services::DataEntryRunning = false;
  // Set on both outcomes, so a value left by an earlier command cannot mislead NewChart.
  services::Abandon = !run.accepted;
  if (run.accepted) {
    // Runs after DataEntryRunning has been cleared and the form has ended.
    CommitBirthEntry(run.entry);
  } else {
    PutBack(before);
  }
}

std::optional<int> NewChart(int id) {
  DataEntryDialog();
  if (!services::Abandon) chart::ShowCurrentChart(id);
  // DisplayCurrentChart refreshes the panel only when its window opened. This call covers an
  // abandoned entry and a refused window as well.
  services::UpdateChartPanel();
  return std::nullopt;
}

}  // namespace chart
