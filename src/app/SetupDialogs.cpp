// SetupDialogs.cpp: the "Planetary Setup Screen" and the "Change Orb
// Settings" dialog.
//
// Sections: box and button texts; Planetary Setup Screen; Change Orb
// Settings (reading an entry, the entry rules, saving, the dialog).
// Both dialogs run in the modal loop of Dialog.h. Their places are given
// from the screen's middle; the platform layer places dialogs on the main
// window's client area, which fills the screen while the program runs
// maximised. Orbs are whole degrees (an entry's fraction is truncated).
#include "model/Modes.h"
#include "app/SetupDialogs.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "model/AspectSet.h"
#include "model/OrbSettings.h"
#include "model/OrbTables.h"
#include "services/Dialog.h"
#include "services/WindowTable.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "platform/Windows.h"

namespace app {

// The shell works on the tables of the model and the window table directly.
using namespace model;
using namespace services;

namespace {

using platform::ControlKind;

// ---- Box and button texts -------------------------------------------------

constexpr int kBoxedPoints = 14;  // PointIndex 1..14; Vertex and East Point have no box

// The texts the boxes show, PointIndex 1..14 and AspectIndex 1..16.
constexpr std::array<const char*, kBoxedPoints + 1> kPointTexts{
    "",        "Sun",    "Moon",   "Mercury", "Venus",      "Mars",      "Jupiter",    "Saturn",
    "Uranus",  "Neptune", "Pluto", "North Node", "Ascendant", "Mid Heaven", "Fortuna"};
constexpr std::array<const char*, aspects::kAspectCount + 1> kAspectTexts{
    "",          "Conjunct",      "Opposition",    "Trine",        "Square",      "Sextile",
    "Inconjunct", "Semi-sextile", "Semi-square",   "Sesqiquadrate", "Quintile",   "Semi-quintile",
    "Bi-quintile", "Tridectile",  "Septile",       "Nonagon",      "Vigintile"};

// ---- Planetary Setup Screen -----------------------------------------------

constexpr int kActiveFirst = 100;    // 100..113: ActivePlanets 1..14
constexpr int kActiveGroup = 114;
constexpr int kAspectedFirst = 115;  // 115..128: AspectedPlanets 1..14
constexpr int kAspectedGroup = 129;
constexpr int kAspectFirst = 130;    // 130..145: ActiveAspects 1..16
constexpr int kAspectsGroup = 146;
constexpr int kSetupOk = 147;
constexpr int kSetupReset = 148;

constexpr int kSetupBoxHeight = 15;
constexpr std::array<int, kBoxedPoints + 1> kActiveBoxY{0,   22,  37,  53,  68,  84,  100, 115,
                                                        132, 146, 163, 177, 192, 206, 224};
constexpr std::array<int, kBoxedPoints + 1> kAspectedBoxY{0,   25,  40,  55,  73,  88,  102, 119,
                                                          134, 152, 167, 181, 199, 212, 229};
constexpr std::array<int, aspects::kAspectCount + 1> kAspectBoxY{0,   23,  38,  55,  74,  91,  110, 127, 143,
                                                                 161, 177, 196, 214, 233, 249, 266, 285};

void AddBox(int dialog, int id, const char* text, int x, int y, int width) {
  platform::AddControl(dialog, {ControlKind::Check, id, text, 0, x, y, width, kSetupBoxHeight});
}

void AddSetupControls(int dialog) {
  platform::AddControl(dialog, {ControlKind::Group, kActiveGroup, "Active Planets", 0, 8, 6, 151, 242});
  for (int p = 1; p <= kBoxedPoints; ++p) AddBox(dialog, kActiveFirst + p - 1, kPointTexts[p], 23, kActiveBoxY[p], 125);
  platform::AddControl(dialog, {ControlKind::Group, kAspectedGroup, "Aspected Planets", 0, 174, 8, 140, 241});
  for (int p = 1; p <= kBoxedPoints; ++p)
    AddBox(dialog, kAspectedFirst + p - 1, kPointTexts[p], 188, kAspectedBoxY[p], 115);
  platform::AddControl(dialog, {ControlKind::Group, kAspectsGroup, "Active Aspects", 0, 350, 6, 146, 302});
  for (int a = 1; a <= aspects::kAspectCount; ++a)
    AddBox(dialog, kAspectFirst + a - 1, kAspectTexts[a], 362, kAspectBoxY[a], 125);
  platform::AddControl(dialog, {ControlKind::DefaultButton, kSetupOk, "OK", 0, 223, 270, 73, 25});
  platform::AddControl(dialog, {ControlKind::Button, kSetupReset, "  Reset To Default  ", 0, 14, 270, 178, 25});
}

// Ticks the box of every switch that is on and clears the others.
void ShowSwitches(int dialog) {
  for (int p = 1; p <= kBoxedPoints; ++p) {
    platform::SetCheck(dialog, kActiveFirst + p - 1, aspects::ActivePlanets[p] == 1);
    platform::SetCheck(dialog, kAspectedFirst + p - 1, aspects::AspectedPlanets[p] == 1);
  }
  for (int a = 1; a <= aspects::kAspectCount; ++a)
    platform::SetCheck(dialog, kAspectFirst + a - 1, aspects::ActiveAspects[a] == 1);
}

// Every switch 1..16 of the three sets goes off, then each ticked box puts
// its own back on; points 15 and 16 have no box and so stay off.
void TakeSwitches(int dialog) {
  for (int k = 1; k <= aspects::kSwitchedPoints; ++k)
    aspects::ActivePlanets[k] = aspects::AspectedPlanets[k] = aspects::ActiveAspects[k] = 0;
  for (int p = 1; p <= kBoxedPoints; ++p) {
    if (platform::Checked(dialog, kActiveFirst + p - 1)) aspects::ActivePlanets[p] = 1;
    if (platform::Checked(dialog, kAspectedFirst + p - 1)) aspects::AspectedPlanets[p] = 1;
  }
  for (int a = 1; a <= aspects::kAspectCount; ++a)
    if (platform::Checked(dialog, kAspectFirst + a - 1)) aspects::ActiveAspects[a] = 1;
}

// The setup screen names its own face; BeginDialog always takes the
// program's dialog face.
int BeginSetupDialog() {
  platform::Size screen = platform::ScreenSize();
  DialogActive = true;
  return platform::CreateDialog("Planetary Setup Screen", screen.width / 2 - 258, screen.height / 2 - 170, 520, 350,
                                "MS Sans Serif", kDialogFontHeight);
}

// ---- Change Orb Settings: reading an entry --------------------------------

constexpr int kOrbRadioFirst = 130;  // 130..145: aspects 1..16
constexpr int kPresentStatic = 119;
constexpr int kPresentField = 121;
constexpr int kNewOrbField = 122;
constexpr int kOrbGroup = 146;
constexpr int kOrbExit = 147;
constexpr int kOrbSave = 148;
constexpr int kOrbOk = 150;

constexpr std::size_t kEntryChars = 50;  // the part of field 122 that is read
constexpr double kMaxOrbDeg = 15;

std::string Trimmed(const std::string& text) {
  std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The numeric value of the number the text starts with: an optional sign,
// digits and a decimal fraction ("7.9", "-3", "+.5"); what follows it is
// ignored, and a text that starts with no number has the value 0. Read
// without the host's locale, so the decimal point is always ".".
double NumericValue(const std::string& text) {
  std::size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  std::size_t start = pos;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
  if (pos < text.size() && text[pos] == '.') ++pos;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
  double magnitude = 0;
  std::from_chars(text.data() + start, text.data() + pos, magnitude, std::chars_format::fixed);
  return negative ? -magnitude : magnitude;
}

std::string DegreesText(double orbDeg) {
  return std::to_string(static_cast<long>(std::trunc(orbDeg))) + " Degrees";
}

// ---- Change Orb Settings: the entry rules ---------------------------------

// The aspect whose orb an entry changes: 0 until one is chosen in the
// dialog now open, so an entry can never land in DefaultOrbs[0] (the saved
// date-format flag).
struct OrbDialog {
  int dialog = 0;
  int aspect = 0;
};

void Refuse(const std::string& message) {
  platform::Beep();
  platform::AlertBox(1, message, 1, "&OK");
}

void ChooseAspect(OrbDialog& d, int aspect) {
  d.aspect = aspect;
  platform::SetControlText(d.dialog, kPresentField, DegreesText(aspects::CurrentOrbs[aspect]));
  platform::SetFocusControl(d.dialog, kNewOrbField);
}

// The whole degrees of an accepted entry go into both tables at once; the
// file changes only through "Save".
void StoreOrb(OrbDialog& d, double orbDeg) {
  aspects::CurrentOrbs[d.aspect] = orbDeg;
  aspects::DefaultOrbs[d.aspect] = orbDeg;
  platform::SetControlText(d.dialog, kPresentField, DegreesText(orbDeg));
  platform::SetControlText(d.dialog, kNewOrbField, "");
}

// An empty entry is ignored. A value refused by its range leaves every
// table as it was; so does a valid one while no aspect is chosen, and its
// text stays in the field for the aspect the user chooses next.
void TakeEntry(OrbDialog& d) {
  std::string text = Trimmed(platform::ControlText(d.dialog, kNewOrbField).substr(0, kEntryChars));
  if (text.empty()) return;
  double value = NumericValue(text);
  double wholeDeg = std::trunc(value);
  if (wholeDeg <= 0) return Refuse("Minus Degrees of Orb are Silly and||are NOT allowed by the program|");
  if (wholeDeg > kMaxOrbDeg) return Refuse("Orb Values Above 15 Degrees||are NOT allowed by the program|");
  if (!(value > 0 && value < kMaxOrbDeg + 1)) return platform::Beep();
  if (d.aspect == 0) return Refuse("Choose an Aspect First||then enter its New Orb|");
  StoreOrb(d, wholeDeg);
}

// ---- Change Orb Settings: saving ------------------------------------------

void AskSaveOrbs() {
  if (platform::AlertBox(2, "          Save Current Settings as Default ", 1, "   &Yes|   &Exit") != 1) return;
  if (DataFileError error = aspects::SaveOrbs())
    platform::AlertBox(3, " The Orb Settings Were Not Saved.| |" + *error, 1, "&OK");
}

// ---- Change Orb Settings: the dialog --------------------------------------

constexpr std::array<int, 9> kLeftRadioY{0, 40, 70, 90, 117, 143, 172, 196, 226};   // aspects 1..8
constexpr std::array<int, 9> kRightRadioY{0, 43, 69, 95, 117, 148, 171, 197, 222};  // aspects 9..16
constexpr int kRadioHeight = 20;

void AddAspectRadios(int dialog) {
  for (int row = 1; row <= 8; ++row) {
    platform::AddControl(dialog, {ControlKind::Radio, kOrbRadioFirst + row - 1, kAspectTexts[row], 0, 40,
                                  kLeftRadioY[row], 135, kRadioHeight});
    platform::AddControl(dialog, {ControlKind::Radio, kOrbRadioFirst + row + 7, kAspectTexts[row + 8], 0, 184,
                                  kRightRadioY[row], 130, kRadioHeight});
  }
}

int BuildOrbDialog() {
  platform::Size screen = platform::ScreenSize();
  int dialog = BeginDialog("Change Orb Settings", screen.width / 2 - 175, screen.height / 2 - 175, 350, 353);
  platform::AddControl(dialog, {ControlKind::Group, kOrbGroup, "Select Aspect", 0, 15, 13, 311, 240});
  AddAspectRadios(dialog);
  platform::AddControl(dialog, {ControlKind::Static, kPresentStatic, "Present Setting   New Orb",
                                platform::kStyleCentered, 1, 258, 220, 24});
  platform::AddControl(dialog, {ControlKind::Edit, kPresentField, "", platform::kStyleReadOnly, 16, 284, 104, 27});
  platform::AddControl(dialog, {ControlKind::Edit, kNewOrbField, "", platform::kStyleCentered, 153, 284, 58, 27});
  platform::AddControl(dialog, {ControlKind::DefaultButton, kOrbOk, "&OK", 0, 216, 284, 35, 27});
  platform::AddControl(dialog, {ControlKind::Button, kOrbSave, "Save", 0, 267, 257, 54, 25});
  platform::AddControl(dialog, {ControlKind::Button, kOrbExit, "  Exit  ", 0, 267, 283, 54, 25});
  return dialog;
}

// Returns true when the control ends the dialog.
bool OnOrbControl(OrbDialog& d, const platform::Event& event) {
  bool radio = event.id >= kOrbRadioFirst && event.id < kOrbRadioFirst + aspects::kAspectCount;
  bool enter = event.id == kNewOrbField && event.notice == platform::ControlNotice::EnterPressed;
  if (radio && event.notice == platform::ControlNotice::Clicked) {
    ChooseAspect(d, event.id - kOrbRadioFirst + 1);
  } else if (event.id == kOrbOk || enter) {
    TakeEntry(d);
  } else if (event.id == kOrbSave) {
    AskSaveOrbs();
    return true;
  }
  return event.id == kOrbExit;
}

}  // namespace

std::optional<int> PlanetarySetup(int) {
  int dialog = BeginSetupDialog();
  AddSetupControls(dialog);
  ShowSwitches(dialog);
  platform::ShowDialog(dialog);
  RunDialog(dialog, [&](const platform::Event& event) {
    if (event.id == kSetupReset) {
      aspects::SetAllSwitches();
      ShowSwitches(dialog);
      return false;
    }
    if (event.id != kSetupOk) return false;
    TakeSwitches(dialog);
    return true;
  });
  EndDialog(dialog);
  return std::nullopt;
}

std::optional<int> ChangeOrbs(int) {
  aspects::RestoreCurrentOrbs();
  OrbDialog d{BuildOrbDialog(), 0};
  platform::ShowDialog(d.dialog);
  RunDialog(d.dialog, [&](const platform::Event& event) { return OnOrbControl(d, event); });
  EndDialog(d.dialog);
  return std::nullopt;
}

}  // namespace app
