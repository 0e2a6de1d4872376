// DataEntryDialog.h: the "Data Entry" dialog that sets the whole birth data
// of the Current chart, and the command " &New Chart".
//
// Exports the dialog's control identifiers (the eight edit fields in reading
// order, the three "Help" buttons, "&Clear", "&Abort", "&OK" and the prompt
// line), EntryDialog (the handle of the open dialog, through which the place,
// zone and daylight-saving help fill its fields), the field helpers,
// DataEntryDialog and the handler NewChart.
//
// The texts are read and checked by ReadBirthEntry (BirthDataReader.h) and
// committed by CommitBirthEntry (BirthEntryCommit.h), the same code as
// `orrery chart`.
#pragma once

#include <optional>
#include <string>

#include "model/ProgramState.h"

namespace chart {

enum DataEntryControl : int {
  // The edit fields in reading order (and in the order of the Enter key).
  kEntryName = 101, kEntryDate, kEntryTime, kEntryPlace, kEntryLatitude, kEntryLongitude,
  kEntryDaylightSaving, kEntryTimeZone,
  // Static labels 111..118 and group boxes 131..135 carry no events.
  kEntryPlaceHelp = 121, kEntryDstHelp = 122, kEntryZoneHelp = 123,
  kEntryClear = 124, kEntryAbort = 125, kEntryOk = 126,
  kEntryPromptLine = 140
};

// The handle of the open Data Entry dialog; 0 while none is open.
inline int& EntryDialog = model::Program.chart.EntryDialog;

// The text of a field of the open dialog ("" when none is open), at most 50
// characters and without surrounding blanks, as OK reads it.
std::string EntryFieldText(int control);
void SetEntryField(int control, const std::string& text);
// Shows text in the prompt line of the open dialog.
void ShowEntryPrompt(const std::string& text);
// Gives the focus to a field of the open dialog.
void FocusEntryField(int control);

// Runs "Data Entry" (442 by 438, centred). The eight fields open filled from
// the Current chart, the name field has the focus. On OK the texts are read
// and checked field by field; the first failure keeps the dialog open with
// two beeps, the focus in the failing field and "Input Error - Retry" (or
// " Error - Timezone & Longitude Do Not Agree" at the time zone field, with
// no beep); the numbers read so far stay in the Current chart. An accepted
// entry closes the dialog and is committed and cast. "&Abort" (or closing
// the dialog) sets services::Abandon and puts back the birth data, name, place
// and SolarTimeFlag the chart had when the dialog opened, so nothing of a
// failed OK or of the zone help is left in it. While the dialog runs,
// services::DataEntryRunning is set and no window snapshot is taken.
void DataEntryDialog();

// The command " &New Chart" (111): the dialog, then unless it was abandoned
// the chart in a new window of kind 111; the chart panel is refreshed in
// either case.
std::optional<int> NewChart(int id);

}  // namespace chart
