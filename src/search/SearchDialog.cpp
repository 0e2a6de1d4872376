// SearchDialog.cpp: the search dialog: its forms by kind, its controls,
// the reading of its answers.
#include "search/SearchDialog.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "engine/AngleText.h"
#include "engine/ChartDate.h"
#include "model/BirthDataReader.h"
#include "model/CastState.h"
#include "model/ChartRecord.h"
#include "model/TypedText.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "platform/Windows.h"
#include "services/Dialog.h"
#include "texts/AspectText.h"

namespace search {

namespace {

using platform::ControlKind;

constexpr int kDialogWidth = 385;
constexpr int kDialogHeight = 353;
// Taken off half the screen size for both edges: a screen of 1920 by 1080 puts the dialog at 785,
// 365.
constexpr int kCentreOffset = 175;
constexpr int kExclamationIcon = 3;

// The ids count up from 100 without gaps, to kCancel 118 and kOk 119. A name inserted in the
// middle shifts those after it.
enum ControlId : int {
  kPeriodGroup = 100, kStartLabel, kStartField, kEndLabel, kEndField, kFormatLabel,
  kOptionsGroup, kIncludeTextBox, kProgressedRadio, kNatalRadio, kUserRadio, kDefaultRadio,
  kFilterBox, kHousesBox, kMidnightBox, kStepLabel, kStepField, kSearchLabel, kCancel, kOk
};

// What each kind of the dialog shows beyond the common controls.
struct DialogForm {
  // Two capitals, compared with the result of DialogKindCode.
  const char* code;
  // Must not be set together with houses: AddOptions puts the first progressed button and the
  // houses box at the same place, 25, 236.
  bool progressedChoice;
  bool houses;
  bool ephemeris;          // "Midnight Ephemeris" and "Step-Days", no aspect options
  bool locationCaption;    // "Location.. " and the Current chart's place
};
// The size must equal the number of rows. A spare element would have a null code, which FormOf
// must not compare with a string.
constexpr std::array<DialogForm, 9> kForms{{
    {"TR", false, true, false, false},  {"PR", true, false, false, false}, {"SO", false, false, false, false},
    {"LU", false, false, false, false}, {"TE", true, false, false, false}, {"MI", false, false, false, false},
    {"AR", false, false, false, false}, {"AS", false, false, false, true}, {"EP", false, false, true, true},
}};

DialogForm FormOf(const std::string& code) {
  for (const DialogForm& form : kForms)
    if (code == form.code) return form;
  // An unknown code, the empty one included, gets the common controls with the aspect boxes, and
  // the Resident chart's name as caption.
  return {"", false, false, false, false};
}

std::string DateText(double day, double month, double year) {
  return engine::ChartDateText(day, month, year, model::Cast.DateFormat);
}

// Carries the dialog number so that each control takes one short call. The style comes last here,
// with 0 as default, but goes fourth into the platform's record.
struct Builder {
  int dialog;
  void Add(ControlKind kind, int id, const std::string& text, int x, int y, int w, int h, int style = 0) const {
    platform::AddControl(dialog, {kind, id, text, style, x, y, w, h});
  }
};

void AddPeriod(const Builder& b) {
  b.Add(ControlKind::Group, kPeriodGroup, "Search Period", 10, 8, 365, 112);
  b.Add(ControlKind::Static, kStartLabel, "Start Date", 25, 36, 90, 22);
  // The proposals are worked out as the form is built, from the stored texts or today's date;
  // nothing is stored until "&OK" is accepted.
  b.Add(ControlKind::Edit, kStartField, ProposedStartText(), 125, 32, 150, 26);
  b.Add(ControlKind::Static, kEndLabel, "End Date", 25, 68, 90, 22);
  b.Add(ControlKind::Edit, kEndField, ProposedEndText(), 125, 64, 150, 26);
  const bool monthFirst = model::Cast.DateFormat == engine::kMonthFirst;
  b.Add(ControlKind::Static, kFormatLabel, std::string("Format ") + (monthFirst ? "MM DD YYYY" : "DD MM YYYY"), 25,
        96, 250, 20);
}

// Two columns: the ticks on the right, the settings and the kind's own
// choice on the left, one to a row so that no label is cut.
void AddOptions(const Builder& b, const DialogForm& form) {
  // Only read here, to set the opening ticks. TakeOptions writes the answers back.
  const int options = Search.SearchOptions;
  b.Add(ControlKind::Group, kOptionsGroup, "Options", 10, 126, 365, 170);
  if (!form.ephemeris) {
    // The ephemeris lists positions: it tests no aspects and writes no texts.
    b.Add(ControlKind::Check, kIncludeTextBox, "Include Text", 25, 150, 165, 22);
    b.Add(ControlKind::Check, kFilterBox, "Filter Aspects", 200, 150, 165, 22);
    platform::SetCheck(b.dialog, kIncludeTextBox, (options & kIncludeText) != 0);
    // Any filter other than kNoFilter shows as a tick, and accepting a ticked box stores
    // kAdverseQuality.
    platform::SetCheck(b.dialog, kFilterBox, Search.AspectFilter != kNoFilter);
  }
  // The group style is on the first button of each pair, which keeps the settings choice apart
  // from the progressed choice below. The event handler does nothing for radio buttons, so the
  // exclusion within a pair rests on this grouping.
  b.Add(ControlKind::Radio, kUserRadio, "User Settings", 25, 178, 165, 22, platform::kStyleRadioGroup);
  b.Add(ControlKind::Radio, kDefaultRadio, "Default Settings", 25, 204, 165, 22);
  platform::SetCheck(b.dialog, (options & kUserSettings) != 0 ? kUserRadio : kDefaultRadio, true);
  if (form.progressedChoice) {
    b.Add(ControlKind::Radio, kProgressedRadio, "Progressed to Progressed", 25, 236, 300, 22,
          platform::kStyleRadioGroup);
    b.Add(ControlKind::Radio, kNatalRadio, "Progressed to Natal", 25, 262, 300, 22);
    platform::SetCheck(b.dialog, (options & kProgressedToProgressed) != 0 ? kProgressedRadio : kNatalRadio, true);
  }
  if (form.houses) {
    b.Add(ControlKind::Check, kHousesBox, "Include Houses", 25, 236, 165, 22);
    platform::SetCheck(b.dialog, kHousesBox, (options & kIncludeHouses) != 0);
  }
  if (form.ephemeris) {
    b.Add(ControlKind::Check, kMidnightBox, "Midnight Ephemeris", 200, 178, 170, 22);
    // Ticked when the noon bit is clear; TakeOptions applies the same reversal when it stores the
    // answer.
    platform::SetCheck(b.dialog, kMidnightBox, (options & kNoonEphemeris) == 0);
    b.Add(ControlKind::Static, kStepLabel, "Step-Days", 200, 208, 80, 22);
    b.Add(ControlKind::Edit, kStepField, std::to_string(Search.StepDays), 285, 204, 70, 26);
  }
}

// Builds the form without showing it. The period comes first, then the options that the form's
// flags call for, then the name and the buttons.
int BuildDialog(const std::string& searchName, const DialogForm& form) {
  const platform::Size screen = platform::ScreenSize();
  const std::string caption = form.locationCaption ? "Location.. " + chart::ChartLabels[chart::kCurrentPlace]
                                                   : chart::ChartLabels[chart::kResidentName];
  const int dialog = services::BeginDialog(caption, screen.width / 2 - kCentreOffset,
                                           screen.height / 2 - kCentreOffset, kDialogWidth, kDialogHeight);
  const Builder b{dialog};
  AddPeriod(b);
  AddOptions(b, form);
  b.Add(ControlKind::Static, kSearchLabel, searchName + " Search", 20, 312, 160, 22);
  b.Add(ControlKind::Button, kCancel, "&Cancel", 200, 306, 75, 32);
  b.Add(ControlKind::DefaultButton, kOk, "&OK", 290, 306, 75, 32);
  return dialog;
}

// Changes the one bit and keeps the rest, so options belonging to other kinds of search survive
// this dialog.
void SetBit(int bit, bool on) {
  Search.SearchOptions = on ? (Search.SearchOptions | bit) : (Search.SearchOptions & ~bit);
}

// The ticks and fields into the search state.
void TakeOptions(int dialog, const DialogForm& form) {
  SetBit(kUserSettings, platform::Checked(dialog, kUserRadio));
  // Controls that the form did not create are not asked. Their options keep the values of an
  // earlier search: an ephemeris leaves the text option and the aspect filter alone.
  if (!form.ephemeris) {
    SetBit(kIncludeText, platform::Checked(dialog, kIncludeTextBox));
    Search.AspectFilter = platform::Checked(dialog, kFilterBox) ? texts::kAdverseQuality : kNoFilter;
  }
  if (form.progressedChoice) SetBit(kProgressedToProgressed, platform::Checked(dialog, kProgressedRadio));
  if (form.houses) SetBit(kIncludeHouses, platform::Checked(dialog, kHousesBox));
  if (form.ephemeris) {
    SetBit(kNoonEphemeris, !platform::Checked(dialog, kMidnightBox));
    // Dereferenced without a test, so the caller must have checked that this field reads as a
    // step. SearchDialog does so just before it calls here.
    Search.StepDays = *ReadStepDays(platform::ControlText(dialog, kStepField));
  }
}

}  // namespace

// Takes the first two characters whatever they are, blanks included: "Transit" gives "TR", a
// single "a" gives "A", and an empty name gives an empty code.
std::string DialogKindCode(const std::string& searchName) {
  std::string code;
  for (char c : searchName) {
    if (code.size() == 2) break;
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF, which a plain char can hold.
    code += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return code;
}

std::optional<int> ReadStepDays(const std::string& text) {
  // The fraction is cut before the test for 0, so "0.5" is refused like "0", while "1.9" counts as
  // 1.
  const double typed = std::trunc(chart::ReadTypedNumber(text));
  // Infinity is refused here, not cut to the limit, and a NaN is kept from the conversion to int.
  if (typed == 0 || !std::isfinite(typed)) return std::nullopt;
  return static_cast<int>(std::clamp<double>(typed, -kLongestStepDays, kLongestStepDays));
}

std::string ProposedStartText() {
  // The last accepted text is offered exactly as it was typed, without being read and formatted
  // again.
  if (!Search.StartDateText.empty()) return Search.StartDateText;
  const platform::LocalTime today = platform::Now();
  return DateText(today.day, today.month, today.year);
}

std::string ProposedEndText() {
  if (!Search.EndDateText.empty()) return Search.EndDateText;
  const platform::LocalTime today = platform::Now();
  return DateText(today.day, today.month, today.year + 1);
}

// Works on the two texts alone and changes no search state, so a failed reading has nothing to
// undo. The request carries the typed texts beside the numbers read from them.
std::optional<SearchRequest> ReadPeriod(const std::string& startText, const std::string& endText) {
  const chart::DateInput start = chart::CheckDateInput(startText, model::Cast.DateFormat);
  const chart::DateInput end = chart::CheckDateInput(endText, model::Cast.DateFormat);
  if (!start.valid || !end.valid) return std::nullopt;
  SearchRequest r;
  r.startDay = start.day, r.startMonth = start.month, r.startYear = start.year;
  r.endDay = end.day, r.endMonth = end.month, r.endYear = end.year;
  r.startText = startText, r.endText = endText;
  return r;
}

std::optional<SearchRequest> SearchDialog(const std::string& searchName) {
  const DialogForm form = FormOf(DialogKindCode(searchName));
  const int dialog = BuildDialog(searchName, form);
  platform::ShowDialog(dialog);
  platform::SetFocusControl(dialog, kStartField);
  // Lives outside the handler, which fills it by reference; if the dialog ends before a period is
  // accepted, the caller gets nothing.
  std::optional<SearchRequest> chosen;
  services::RunDialog(dialog, [&](const platform::Event& event) {
    if (event.id == kCancel) {
      services::Abandon = true;
      return true;
    }
    // Ticks, radio buttons and other events leave the dialog open; their state is read from the
    // controls at "&OK".
    if (event.id != kOk) return false;
    const std::string startText = platform::ControlText(dialog, kStartField);
    const std::string endText = platform::ControlText(dialog, kEndField);
    chosen = ReadPeriod(startText, endText);
    if (!chosen) {
      platform::AlertBox(kExclamationIcon, "Date Error?", 1, "&OK");
      platform::SetFocusControl(dialog, kStartField);
      return false;
    }
    // Tested for the ephemeris form alone, since the other forms have no step field.
    if (form.ephemeris && !ReadStepDays(platform::ControlText(dialog, kStepField))) {
      // The dates were good, so chosen already holds a period. Without the reset, cancelling after
      // this message would still return it and the search would run.
      chosen.reset();
      platform::AlertBox(kExclamationIcon, "Step-Days Error?|Enter a whole number of days other than 0.", 1, "&OK");
      platform::SetFocusControl(dialog, kStepField);
      return false;
    }
    // Reached when every check has passed, so a refused entry does not replace the texts proposed
    // next time.
    Search.StartDateText = startText;
    Search.EndDateText = endText;
    // Has to run inside the handler, while the controls still exist; EndDialog comes after the
    // loop.
    TakeOptions(dialog, form);
    return true;
  });
  services::EndDialog(dialog);
  return chosen;
}

}  // namespace search
