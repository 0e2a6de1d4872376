// PlaceDialogs.cpp: "Select Entry", the place list and the time-zone help.
#include "chart/PlaceDialogs.h"

#include <vector>

#include "services/CentredDialog.h"
#include "chart/DataEntryDialog.h"
#include "chart/Dst.h"
#include "chart/Places.h"
#include "chart/TextInputDialog.h"
#include "engine/ChartDate.h"
#include "model/CastState.h"
#include "model/PlaceZones.h"
#include "model/TimeZones.h"
#include "model/TypedText.h"
#include "model/ZoneFields.h"
#include "services/Dialog.h"
#include "model/ProgramData.h"
#include "platform/Dialogs.h"
#include "platform/System.h"

namespace chart {

namespace {

using platform::ControlKind;

// Runs the selection list and uses its result to fill fields of the open Data Entry dialog.
// SelectEntryDialog builds the window, fills the list for the kind, and collects the chosen line
// while the dialog loop runs. PlaceSearch splits that line into place, latitude and longitude,
// then looks up the zone for the date and time already entered. ZoneHelp reaches the time zone
// field either through the same list or from the longitude field. An empty line stands for no
// choice throughout.
enum Control : int { kHeading = 100, kList = 101, kCancel = 102, kOk = 103 };

constexpr int kWidth = 400;
constexpr int kHeight = 240;
constexpr char kLongitudeError[] = "Longitude Error - Retry";

// The values are the button positions in ZoneHelp's alert box, counted from 1, so the order of the
// buttons there and the numbers here must change together.
enum ZoneChoice : int { kByCountry = 1, kByLongitude = 2, kBySolarTime = 3 };

std::vector<std::string> FillerLines(SelectKind kind, const std::string& searchText) {
  switch (kind) {
    case SelectKind::kPlaces: return PlaceListLines(searchText);
    case SelectKind::kDstRegions: return DstRegionLines();
    case SelectKind::kTimeZones: return ZoneListLines(searchText);
  }
  return {};
}

int BuildSelectDialog() {
  int dialog = BeginCentredDialog("Kestrel For Windows", kWidth, kHeight);
  platform::AddControl(dialog, {ControlKind::Static, kHeading, "Select Entry", 0, 10, 8, 200, 20});
  // The lines are aligned with blanks, so they need the fixed-pitch face.
  platform::AddControl(dialog, {ControlKind::ListBox, kList, "", platform::kStyleFixedPitch, 10, 32, 380, 125});
  platform::AddControl(dialog, {ControlKind::Button, kCancel, "&Cancel", 0, 90, 176, 100, 32});
  platform::AddControl(dialog, {ControlKind::DefaultButton, kOk, "&OK", 0, 210, 176, 100, 32});
  return dialog;
}

void FillList(int dialog, SelectKind kind, const std::string& searchText) {
  platform::SetBusyCursor(true);
  // The lines are made once, before the first is added, so the busy cursor covers both the search
  // and the filling.
  for (const std::string& line : FillerLines(kind, searchText)) platform::AddListItem(dialog, kList, line);
  platform::SetBusyCursor(false);
}

// The line now selected, when it lies below the title line.
void TakeSelection(int dialog, std::string& result) {
  int index = platform::ListSelection(dialog, kList);
  std::vector<std::string> items = platform::ListItems(dialog, kList);
  if (index >= 1 && index < static_cast<int>(items.size())) result = items[static_cast<std::size_t>(index)];
}

void ZoneByCountry() {
  // True means cancelled, and the time zone field then stays untouched.
  if (TextInputDialog("Timzone by Country", " Enter Country....", TextAnswer)) return;
  std::string chosen = SelectEntryDialog(SelectKind::kTimeZones, CountryKeyText(TextAnswer));
  SetEntryField(kEntryTimeZone, ZoneTextFromChoice(chosen));
}

void ZoneFromLongitude(bool solar) {
  ZoneByLongitudeResult zone = ZoneByLongitude(EntryFieldText(kEntryLongitude), solar, model::ZoneTable);
  if (!zone.ok) {
    platform::Beep();
    FocusEntryField(kEntryLongitude);
    // Shown after the focus has moved, because a field that gets the focus puts its own prompt on
    // the prompt line.
    ShowEntryPrompt(kLongitudeError);
    return;
  }
  SetEntryField(kEntryTimeZone, zone.zoneText);
}

// The zone and saving fields from the atlas zone of the chosen line, at the
// date and time of their fields; the prompt line names the source, or says
// why the fields were left as they are.
void FillZoneFromAtlas(const std::string& chosenLine, const std::string& longitudeText) {
  const AtlasPlace place = PlaceOfListLine(chosenLine);
  if (!place.found) return;  // the "Sorry no Data" line
  // A longitude such as "000.07W" counts as west; capitals are made first so that a small w does
  // too.
  const bool west = ToCapitals(longitudeText).ends_with("W");
  const ZoneFieldFill fill = FillZoneFields(place.zone, EntryFieldText(kEntryDate), EntryFieldText(kEntryTime),
                                            model::Cast.DateFormat == engine::kMonthFirst, west);
  // Both fields change together or not at all, so a saving value is not paired with a zone from
  // another reading.
  if (fill.filled) {
    SetEntryField(kEntryDaylightSaving, fill.savingText);
    SetEntryField(kEntryTimeZone, fill.zoneText);
  }
  ShowEntryPrompt(fill.prompt);
}

}  // namespace

std::string SelectEntryDialog(SelectKind kind, const std::string& searchText) {
  int dialog = BuildSelectDialog();
  // Filled before the dialog is shown, so the list appears complete.
  FillList(dialog, kind, searchText);
  platform::ShowDialog(dialog);
  platform::SetFocusControl(dialog, kList);
  std::string result;
  bool chosen = false;
  services::RunDialog(dialog, [&](const platform::Event& event) {
    if (event.id == kList) TakeSelection(dialog, result);
    // Worked out afresh for each event, so a selection does not count as a choice until OK ends
    // the loop.
    chosen = event.id == kOk;
    if (event.id == kCancel) services::Abandon = true;
    return event.id == kOk || event.id == kCancel;
  });
  services::EndDialog(dialog);
  // Written on cancel as well, so the line of an earlier list does not linger in SelectionResult.
  SelectionResult = chosen ? result : "";
  return SelectionResult;
}

void PlaceSearch() {
  std::string chosen = SelectEntryDialog(SelectKind::kPlaces, EntryFieldText(kEntryPlace));
  PlaceFields place = TakePlace(chosen);
  // Nothing has been written yet, so a cancelled list leaves the entry fields as they were.
  if (!place.taken) return;
  SetEntryField(kEntryPlace, place.place);
  SetEntryField(kEntryLatitude, place.latitude);
  SetEntryField(kEntryLongitude, place.longitude);
  // Takes the whole list line, since the zone is looked up from it rather than from the fields
  // just set.
  FillZoneFromAtlas(chosen, place.longitude);
}

void ZoneHelp() {
  int choice = platform::AlertBox(0, " Select : ", 1, "By &Country|By &Longitude|By &Solar Time");
  // A choice outside 1..3 matches none of these tests and changes nothing.
  if (choice == kByCountry) ZoneByCountry();
  if (choice == kByLongitude) ZoneFromLongitude(false);
  if (choice == kBySolarTime) ZoneFromLongitude(true);
}

}  // namespace chart
