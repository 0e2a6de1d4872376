// DstDialogs.h: the dialogs of the daylight-saving database.
//
// Exports DstRegionList (the "Select Entry" list of regions), the
// daylight-saving help of the Data Entry dialog (DaylightSavingHelp), and
// "Upda&te Daylight Saving Database" (UpdateDstDatabase, its dialog's
// control identifiers and the command handler). The database itself, its
// lookup and its update are in Dst.h; the answers come back as values and
// are shown here.
#pragma once

#include <optional>
#include <string>

namespace chart {

// The region list; the chosen region line, or "" when none was chosen.
std::string DstRegionList();

// The "Help" beside the daylight-saving field. The date and time fields
// (stripped of surrounding blanks, as OK reads them) must hold 10 and 5
// characters: otherwise one beep, " Date Error !" or " Time Error !" in the
// prompt line and the focus in that field. Then the region list; for a
// chosen region the correction at the entered moment is shown with
// "&OK|&Cancel", and OK writes it into the daylight-saving field. Leaving
// the list without a choice puts the focus in the daylight-saving field.
void DaylightSavingHelp();

enum DstUpdateControl : int {
  kUpdateRegionName = 100,
  // The edit fields in the order of the Enter key.
  kUpdateStartDate = 101, kUpdateStartTime, kUpdateEndDate, kUpdateEndTime, kUpdateHours,
  // Labels 111..115 and group boxes 121..123 carry no events.
  kUpdateButton = 131, kUpdateCancel = 132, kUpdatePromptLine = 140
};

// The command: a region from the list (nothing chosen ends it), then
// "Update Daylight Saving Database" with the five fields of DstUpdateTexts.
// "&Update" checks them (a bad date or time, or a start after the end:
// " Date Input Error", one beep, focus to the field; an increment outside
// 0.5..2 hours: "Are you Quite Sure of the ... Increment", nothing written)
// and otherwise puts the period into the region's first free record and
// says "Database Updated for " + year, or "Database Full". A rule file that
// cannot be written is reported and left as it was.
void UpdateDstDatabase();

// The command "Upda&te Daylight Saving Database" (522).
std::optional<int> UpdateDstDatabaseCommand(int id);

}  // namespace chart
