// SettingsDialogs.cpp: the house-system, date-format and reset commands.
//
// Each dialog is built with the modal mechanics of Dialog.h; a choice made
// with a radio button is in force at once (the date format) or when the
// dialog is accepted (the house system).
#include "model/Modes.h"
#include "app/SettingsDialogs.h"

#include <string>

#include "model/OrbSettings.h"
#include "model/OrbTables.h"
#include "engine/ChartDate.h"
#include "engine/Houses.h"
#include "model/CastState.h"
#include "services/Dialog.h"
#include "model/ProgramData.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Windows.h"

namespace app {

// The shell works on the tables of the model and the window table directly.
using namespace model;
using namespace services;

namespace {

constexpr int kHouseRadioFirst = 100;   // 100..108: house systems 0..8
constexpr int kHouseSave = 110;
constexpr int kHouseCancel = 111;
constexpr int kHouseAccept = 112;

constexpr int kDayFirstRadio = 101;
constexpr int kMonthFirstRadio = 102;
constexpr int kDateCancel = 103;
constexpr int kDateSave = 104;
constexpr int kDateOk = 105;

using platform::ControlKind;

// Returns the code of the first ticked radio, so a tick on control 103 gives 3. With no radio
// ticked it falls back to the system in force, and accepting the dialog then changes nothing.
int MarkedHouseSystem(int dialog) {
  for (int code = 0; code <= 8; ++code)
    if (platform::Checked(dialog, kHouseRadioFirst + code)) return code;
  return model::Cast.HouseSystem;
}

// Writes the code as one number on a line of its own; tells the user when
// the file cannot be written (the old file stays).
void SaveDefaultHouseSystem(int code) {
  std::string error;
  std::string path = platform::ProgramPath("\\dat2\\hs.dat");
  // The directory is made before the write, because the file cannot be created in a directory that
  // does not exist.
  platform::MakeDirectories(platform::ProgramPath("\\dat2"));
  if (!platform::WriteFileAtomic(path, std::to_string(code) + "\r\n", &error))
    platform::AlertBox(3, " The Default House System Was Not Saved.| |" + error, 1, "&OK");
}

// Works on the radio ticked at this moment, not on Cast.HouseSystem, so a system can be saved as
// the default without being put in force. The answer 1 is the first button, "&Yes"; any other
// answer writes nothing.
void AskSaveHouseSystem(int dialog) {
  int code = MarkedHouseSystem(dialog);
  std::string question = "Save " + engine::HouseSystemName(code) + "|As Default House System?";
  if (platform::AlertBox(2, question, 1, "&Yes|&Cancel") == 1) SaveDefaultHouseSystem(code);
}

int BuildHouseSystemDialog() {
  platform::Size client = platform::MainClientSize();
  // Half of the 220 x 340 size is taken off the middle of the client area, which centres the
  // dialog.
  int dialog = BeginDialog("House Cusp Systems", client.width / 2 - 110, client.height / 2 - 170, 220, 340);
  platform::AddControl(dialog, {ControlKind::Static, 99, "Select ", 0, 20, 10, 180, 20});
  // The nine radios start at y 36 and step by 24; the last starts at 228 and ends at 250, just
  // above the save button at 260. A tenth system would need the buttons moved down and its id kept
  // below kHouseSave.
  for (int code = 0; code <= 8; ++code)
    platform::AddControl(dialog, {ControlKind::Radio, kHouseRadioFirst + code, engine::HouseSystemName(code), 0,
                                  30, 36 + code * 24, 170, 22});
  platform::AddControl(dialog, {ControlKind::Button, kHouseSave, "&Save as Default", 0, 20, 260, 180, 28});
  platform::AddControl(dialog, {ControlKind::Button, kHouseCancel, "&Cancel", 0, 20, 296, 85, 28});
  platform::AddControl(dialog, {ControlKind::DefaultButton, kHouseAccept, "&OK", 0, 115, 296, 85, 28});
  // Relies on HouseSystem being 0..8, which maps to the radio ids 100..108.
  platform::SetCheck(dialog, kHouseRadioFirst + model::Cast.HouseSystem, true);
  return dialog;
}

}  // namespace

bool HouseSystemDialog() {
  int dialog = BuildHouseSystemDialog();
  platform::ShowDialog(dialog);
  bool accepted = false;
  // The handler returns true to end the dialog and false to keep it open, so saving a default
  // leaves the user free to go on choosing.
  RunDialog(dialog, [&](const platform::Event& event) {
    switch (event.id) {
      case kHouseSave: AskSaveHouseSystem(dialog); return false;
      case kHouseCancel: Abandon = true; return true;
      case kHouseAccept:
        // The radios are read here, while the dialog still exists, and this is the one place where
        // the dialog changes the system in force. Casting the chart again is left to the caller.
        model::Cast.HouseSystem = MarkedHouseSystem(dialog);
        accepted = true;
        return true;
      default: return false;
    }
  });
  EndDialog(dialog);
  return accepted;
}

void DateFormatDialog() {
  platform::Size client = platform::MainClientSize();
  // Wide enough that the radios show their whole labels.
  int dialog = BeginDialog("Date Format", client.width / 2 - 155, client.height / 2 - 115, 310, 229);
  platform::AddControl(dialog, {ControlKind::Group, 100, "Select Date Format", platform::kStyleDisabled, 20, 10, 270, 110});
  platform::AddControl(dialog, {ControlKind::Radio, kDayFirstRadio, "DD MM YYYY ( 01/12/1993 )", 0, 30, 40, 250, 20});
  platform::AddControl(dialog, {ControlKind::Radio, kMonthFirstRadio, "MM DD YYYY ( 12-01-1993 )", 0, 30, 70, 250, 30});
  platform::AddControl(dialog, {ControlKind::Button, kDateCancel, "&Cancel", 0, 20, 150, 64, 32});
  platform::AddControl(dialog, {ControlKind::Button, kDateSave, "&Save", 0, 90, 150, 64, 32});
  platform::AddControl(dialog, {ControlKind::DefaultButton, kDateOk, "&OK", 0, 160, 150, 64, 32});
  // Any stored format other than kMonthFirst ticks the day-first radio, so one radio is marked
  // when the dialog opens.
  bool monthFirst = model::Cast.DateFormat == engine::kMonthFirst;
  platform::SetCheck(dialog, monthFirst ? kMonthFirstRadio : kDayFirstRadio, true);
  platform::ShowDialog(dialog);
  RunDialog(dialog, [&](const platform::Event& event) {
    switch (event.id) {
      case kDayFirstRadio:
        SetDateFormat(0);
        // Element 0 of DefaultOrbs is not an orb but the saved date-format flag, 0 for day first
        // and 1 for month first. It is set together with the format in force so that SaveOrbs
        // finds the current choice.
        aspects::DefaultOrbs[0] = 0;
        return false;
      case kMonthFirstRadio:
        SetDateFormat(1);
        aspects::DefaultOrbs[0] = 1;
        return false;
      case kDateSave:
        // The format has no file of its own: it is saved along with the orb settings. A failed
        // write is reported, and the dialog closes in either case.
        if (DataFileError error = aspects::SaveOrbs())
          platform::AlertBox(3, " The Date Format Was Not Saved.| |" + *error, 1, "&OK");
        return true;
      case kDateCancel:
      // Nothing is left to apply here, since the radio handlers have already put the choice in
      // force; both buttons just close the dialog.
      case kDateOk: return true;
      default: return false;
    }
  });
  EndDialog(dialog);
}

void ResetAllToDefault() {
  // A value in the returned error means that the read failed, and its text goes into the message.
  if (DataFileError error = aspects::LoadOrbs())
    platform::AlertBox(3, " The Orb Settings Could Not Be Read.| |" + *error, 1, "&OK");
}

}  // namespace app
