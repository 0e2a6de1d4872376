// EphemerisDialog.cpp: the search dialog in its ephemeris form.
#include "search/EphemerisDialog.h"

#include <algorithm>
#include <cmath>

#include "engine/ChartDate.h"
#include "model/BirthDataReader.h"
#include "model/CastState.h"
#include "model/ChartRecord.h"
#include "model/TypedText.h"
#include "platform/Dialogs.h"
#include "platform/Windows.h"
#include "services/Dialog.h"

namespace search {

namespace {

using platform::ControlKind;

enum Control : int {
  kPeriodGroup = 100, kStartLabel = 101, kStartField = 102, kEndLabel = 103, kEndField = 104,
  kFormatLabel = 105, kOptionsGroup = 106, kUserRadio = 107, kDefaultRadio = 108,
  kMidnightBox = 109, kStepLabel = 110, kStepField = 111, kSearchLabel = 112,
  kCancel = 113, kOk = 114,
};
constexpr int kWidth = 385, kHeight = 353;
// Taken off half the main window's client size to give the left and top edges: a client area 1000
// wide puts the dialog at 500 - 175 = 325.
constexpr int kCentreOffset = 175;
constexpr int kAlertIcon = 3;

std::string FormatText() { return model::Cast.DateFormat == engine::kMonthFirst ? "MM DD YYYY" : "DD MM YYYY"; }

std::string CurrentDateText() {
  const auto& b = chart::Current.BirthFields;
  return engine::ChartDateText(b[chart::kDay], b[chart::kMonth], b[chart::kYear], model::Cast.DateFormat);
}

// Creates the dialog and its controls without showing it. EphemerisDialog shows, runs and ends it
// by the number returned here.
int BuildDialog() {
  const platform::Size client = platform::MainClientSize();
  // The edges are held at 0 when half the client size is less than the offset: a width of 300
  // gives 150 - 175 = -25, which becomes 0.
  const int dialog = services::BeginDialog("Location.. " + chart::ChartLabels[chart::kCurrentPlace],
                                           std::max(0, client.width / 2 - kCentreOffset),
                                           std::max(0, client.height / 2 - kCentreOffset), kWidth, kHeight);
  // A stored start text comes back as it was kept; with none, the Current chart's date stands in.
  // The end falls back on the start just chosen, so with neither stored both fields show the same
  // day.
  const std::string start = EphemerisStartText.empty() ? CurrentDateText() : EphemerisStartText;
  const std::string end = EphemerisEndText.empty() ? start : EphemerisEndText;
  // The number after each text is the style, followed by x, y, width and height.
  const platform::ControlSpec controls[] = {
      {ControlKind::Group, kPeriodGroup, "Search Period", 0, 10, 8, 365, 118},
      {ControlKind::Static, kStartLabel, "Start Date", 0, 26, 36, 100, 22},
      {ControlKind::Edit, kStartField, start, 0, 136, 33, 150, 26},
      {ControlKind::Static, kEndLabel, "End Date", 0, 26, 68, 100, 22},
      {ControlKind::Edit, kEndField, end, 0, 136, 65, 150, 26},
      {ControlKind::Static, kFormatLabel, "Format " + FormatText(), 0, 26, 98, 260, 22},
      {ControlKind::Group, kOptionsGroup, "Options", 0, 10, 134, 365, 150},
      {ControlKind::Radio, kUserRadio, "User Settings", 0, 26, 160, 160, 24},
      {ControlKind::Radio, kDefaultRadio, "Default Settings", 0, 196, 160, 170, 24},
      {ControlKind::Check, kMidnightBox, "Midnight Ephemeris", 0, 26, 194, 220, 24},
      {ControlKind::Static, kStepLabel, "Step-Days", 0, 26, 236, 100, 22},
      {ControlKind::Edit, kStepField, std::to_string(StepDays), 0, 136, 233, 70, 26},
      {ControlKind::Static, kSearchLabel, " Search", 0, 26, 304, 100, 22},
      {ControlKind::Button, kCancel, "&Cancel", 0, 176, 298, 90, 32},
      {ControlKind::DefaultButton, kOk, "&OK", 0, 276, 298, 90, 32},
  };
  for (const platform::ControlSpec& control : controls) platform::AddControl(dialog, control);
  const bool user = (SearchOptions & kUserSettingsBit) != 0;
  platform::SetCheck(dialog, kUserRadio, user);
  platform::SetCheck(dialog, kDefaultRadio, !user);
  // The bit stands for noon while the box says midnight, so the tick is the bit reversed: a clear
  // bit shows the box ticked. StoreOptions reverses it back.
  platform::SetCheck(dialog, kMidnightBox, (SearchOptions & kNoonBit) == 0);
  return dialog;
}

// Reads the text by the same date format that FormatText shows on the form. The casts to int drop
// any fraction.
std::optional<EphemerisDate> ReadDate(const std::string& text) {
  const chart::DateInput date = chart::CheckDateInput(text, model::Cast.DateFormat);
  if (!date.valid) return std::nullopt;
  return EphemerisDate{static_cast<int>(date.day), static_cast<int>(date.month), static_cast<int>(date.year)};
}

// Accept calls this once both dates and the step have been read, so refused input leaves the
// stored state as it was. The texts and ticks come from the controls, so the dialog must still
// exist.
void StoreOptions(int dialog, int step) {
  EphemerisStartText = chart::TrimBlanks(platform::ControlText(dialog, kStartField));
  EphemerisEndText = chart::TrimBlanks(platform::ControlText(dialog, kEndField));
  StepDays = step;
  // Clears the two bits this form owns and sets them again from the controls; the other bits pass
  // through unchanged. The cast brings the int that ~ yields back to 16 bits.
  std::uint16_t options = SearchOptions & static_cast<std::uint16_t>(~(kUserSettingsBit | kNoonBit));
  if (platform::Checked(dialog, kUserRadio)) options |= kUserSettingsBit;
  if (!platform::Checked(dialog, kMidnightBox)) options |= kNoonBit;
  SearchOptions = options;
}

// "&OK": the period, or nothing after the message of what was refused.
std::optional<EphemerisPeriod> Accept(int dialog) {
  // Both dates are read before either is judged, so the focus can go to the one that failed. When
  // both fail it goes to the start field.
  const std::optional<EphemerisDate> start = ReadDate(platform::ControlText(dialog, kStartField));
  const std::optional<EphemerisDate> end = ReadDate(platform::ControlText(dialog, kEndField));
  if (!start || !end) {
    platform::AlertBox(kAlertIcon, "Date Error?", 1, "&OK");
    platform::SetFocusControl(dialog, start ? kEndField : kStartField);
    return std::nullopt;
  }
  // Looked at after the dates, so one press of "&OK" shows at most one message.
  const std::optional<int> step = ReadStepDays(platform::ControlText(dialog, kStepField));
  if (!step) {
    platform::AlertBox(kAlertIcon, "Step-Days Error?|Enter a whole number of days other than 0.", 1, "&OK");
    platform::SetFocusControl(dialog, kStepField);
    return std::nullopt;
  }
  StoreOptions(dialog, *step);
  return EphemerisPeriod{*start, *end};
}

// The two radio buttons exclude each other.
void OnRadio(int dialog, int id) {
  platform::SetCheck(dialog, kUserRadio, id == kUserRadio);
  platform::SetCheck(dialog, kDefaultRadio, id == kDefaultRadio);
}

}  // namespace

std::optional<int> ReadStepDays(const std::string& text) {
  // Truncation is towards zero: "-2.7" gives -2, and "0.9" gives 0 and is refused. Negative steps
  // are accepted.
  const double typed = std::trunc(chart::ReadTypedNumber(text));
  // A NaN has to be stopped here: the clamp would let it through, and converting it to int is
  // undefined.
  if (typed == 0 || !std::isfinite(typed)) return std::nullopt;
  // Clamped while still a double, because a number too large for int must not reach the cast:
  // 5000000000 becomes 4000000.
  return static_cast<int>(std::clamp<double>(typed, -kLongestStepDays, kLongestStepDays));
}

std::optional<EphemerisPeriod> EphemerisDialog() {
  const int dialog = BuildDialog();
  platform::ShowDialog(dialog);
  platform::SetFocusControl(dialog, kStartField);
  std::optional<EphemerisPeriod> period;
  // Cleared before the loop so that a value left by something earlier is not taken for the answer
  // to this dialog.
  services::Abandon = false;
  // Returning true ends the dialog. A refused "&OK" leaves period empty, so the result is false
  // and the user can correct the field.
  services::RunDialog(dialog, [&](const platform::Event& event) {
    if (event.id == kUserRadio || event.id == kDefaultRadio) OnRadio(dialog, event.id);
    if (event.id == kCancel) services::Abandon = true;
    if (event.id == kOk) period = Accept(dialog);
    return event.id == kCancel || period.has_value();
  });
  services::EndDialog(dialog);
  // Covers a loop that ended without either button as well: an empty period and a set Abandon go
  // together on return.
  if (!period) services::Abandon = true;
  return period;
}

}  // namespace search
