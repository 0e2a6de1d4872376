// Progressions.cpp: the progressions and directions.
//
// Sections: the kinds; moments and day numbers; the natal chart and the
// target; the progressed chart (ProgressChart, SolarArcPositions, the
// angle rule); degree for year; the titles; the harmonic and composite
// charts; the commands.
#include "derived/Progressions.h"

#include <array>
#include <cassert>
#include <cmath>
#include <sstream>
#include <utility>

#include "chart/CurrentChartWindow.h"
#include "chart/DateInputDialog.h"
#include "derived/PointCharts.h"
#include "engine/AngleMath.h"
#include "engine/Calendar.h"
#include "engine/ChartDate.h"
#include "engine/Houses.h"
#include "model/CastCurrentChart.h"
#include "model/CastState.h"
#include "model/ChartHeaderTexts.h"
#include "model/ChartRecord.h"
#include "model/ChartSlots.h"
#include "model/CommandIds.h"
#include "model/Modes.h"
#include "model/UniversalTime.h"
#include "platform/System.h"
#include "model/TypedText.h"

namespace derived {

namespace {

using chart::Current;
using chart::Resident;
using engine::NormalizeDegrees;

constexpr double kDaysPerYear = 365.25;
constexpr double kDaysPerLunarMonth = 27.32159;   // tertiary
constexpr double kDaysPerMonth = kDaysPerYear / 12;
constexpr double kDaysPerWeek = 7;
constexpr double kMinutesPerDay = 1440;

// Points whose positions a progression keeps from its exact moment while
// the angles come from the whole day: the Sun to the North Node.
constexpr int kLastPlanet = chart::kNorthNode;
constexpr int kLastPoint = chart::kFortuna;

using PositionTable = std::array<double, 15>;   // points 1..14

// ---- The kinds ------------------------------------------------------------------

struct KindRow {
  model::Command command;
  int code;
  const char* kindText;
};
constexpr std::array<KindRow, 9> kKinds{{
    {model::Command::SecondaryProgression, 'P', " Secondary"},
    {model::Command::DegreeForYear, 'V', " Degree-for-Year "},
    {model::Command::SolarArcProgression, 'Z', " Secondary"},
    {model::Command::TertiaryProgression, 'T', " Tertiary"},
    {model::Command::MonthlyProgression, 'M', " Monthly"},
    {model::Command::WeeklyProgression, 'W', " Weekly"},
    {model::Command::DailyTransits, 'D', " Daily"},
    {model::Command::HarmonicChart, 'H', ""},
    {model::Command::CompositeChart, 'X', ""},
}};

// The kinds whose points come from the natal points themselves (PointCharts.h).
bool PointKind(int code) { return code == 'H' || code == 'X'; }

std::string KindText(int code) {
  for (const KindRow& row : kKinds)
    if (row.code == code) return row.kindText;
  return "";
}

// The symbolic interval for the elapsed days E, the zone's part of a day h
// and the leap correction c: days, or for degree for year years.
double OffsetFor(int code, double elapsedDays, double zoneDays, double leap) {
  switch (code) {
    case 'T': return elapsedDays / kDaysPerLunarMonth;
    case 'M': return elapsedDays / kDaysPerMonth;
    case 'W': return elapsedDays / kDaysPerWeek;
    case 'D': return elapsedDays;
    default: return (elapsedDays + zoneDays) / kDaysPerYear + leap / kMinutesPerDay;   // P, Z, V
  }
}

// ---- Moments and day numbers ----------------------------------------------------

// The Current chart at the local moment `fields` (BirthFields 1..14):
// UtFields their whole parts, seconds 0, then the universal time.
void SetLocalMoment(const chart::BirthTable& fields) {
  Current.BirthFields = fields;
  chart::CopyBirthToUt(1, 14);
  Current.UtFields[chart::kUtSeconds] = 0;
  chart::LocalToUniversal();
}

// The day number of a universal-time moment less 0.5, the form
// DayNumberToDate turns back into the moment.
double DayNumberOf(const chart::UtTable& ut) { return engine::DateToDayNumber(chart::MomentOf(ut)) - 0.5; }

// B: the birth's day number, from the save table.
double BirthDayNumber() { return DayNumberOf(Progression.SaveTable); }

// UtFields 1..5 := the moment of day number d, seconds 0, in range.
void SetUtMoment(double dayNumber) {
  const engine::Moment m = engine::DayNumberToDate(dayNumber);
  Current.UtFields[chart::kUtSeconds] = 0;
  chart::PutMoment(Current.UtFields, m);
  chart::NormalizeUtDate();
}

void CastAt(double dayNumber) {
  SetUtMoment(dayNumber);
  chart::CastChart();
}

// The derived chart's own moment: the universal time of day number d with
// zone and daylight saving 0, so its local clock time is that time.
void SetDerivedMoment(double dayNumber) {
  SetUtMoment(dayNumber);
  for (int k : {chart::kDaylightSaving, chart::kZoneHours}) {
    Current.UtFields[k] = 0;
    Current.BirthFields[k] = 0;
  }
  chart::CopyUtToBirth(chart::kHour, chart::kYear);
  display::RefreshWeekdayAndDate();
}

// ---- The natal chart and the target ---------------------------------------------

// The natal chart (the Current chart's birth data and place) becomes the
// reference: the Resident chart's birth data and place, and the save table.
void TakeNatalChart(const chart::BirthTable& natal) {
  Resident.BirthFields = natal;
  chart::ChartLabels[chart::kResidentPlace] = chart::ChartLabels[chart::kCurrentPlace];
  SetLocalMoment(natal);
  Progression.SaveTable = Current.UtFields;
}

// The natal fields with the target's date; the clock time stays the birth's.
chart::BirthTable TargetOnDate(const chart::BirthTable& natal, double day, double month, double year) {
  chart::BirthTable target = natal;
  target[chart::kDay] = day;
  target[chart::kMonth] = month;
  target[chart::kYear] = year;
  return target;
}

// The computer's clock, the hour increased by the whole daylight-saving hours.
chart::BirthTable TargetNow(const chart::BirthTable& natal) {
  const platform::LocalTime now = platform::Now();
  chart::BirthTable target = TargetOnDate(natal, now.day, now.month, now.year);
  target[chart::kHour] = now.hour + std::trunc(natal[chart::kDaylightSaving]);
  target[chart::kMinute] = now.minute;
  return target;
}

// The target of a new progression, or nothing when "Date Input" was
// cancelled (then nothing has changed).
std::optional<chart::BirthTable> AskTarget(const chart::BirthTable& natal) {
  if (model::RealTimeProgression) return TargetNow(natal);
  const platform::LocalTime today = platform::Now();
  std::string dateText = engine::ChartDateText(today.day, today.month, today.year, model::Cast.DateFormat);
  if (chart::DateInputDialog(dateText)) return std::nullopt;
  const chart::BirthTable& typed = Current.BirthFields;   // the dialog stored the date here
  return TargetOnDate(natal, typed[chart::kDay], typed[chart::kMonth], typed[chart::kYear]);
}

// ---- The titles -----------------------------------------------------------------

// The words of a text joined by single blanks.
std::string ClosedUp(const std::string& text) {
  std::istringstream words(text);
  std::string word, out;
  while (words >> word) out += (out.empty() ? "" : " ") + word;
  return out;
}

void TitleDerivedChart(const std::string& converseText, const std::string& kindText,
                       const std::string& targetDateText) {
  const std::string& natalName = chart::ChartLabels[chart::kResidentName];
  Progression.AgeText = "AGE " + std::to_string(Progression.AgeInYears).substr(0, 5) + " Yrs";
  chart::ChartLabels[chart::kCurrentName] =
      chart::ToCapitals(ClosedUp(natalName + " " + converseText + kindText + " " + targetDateText));
  Progression.SecondTitle = ClosedUp(natalName + " Progressed " + targetDateText);
  Progression.KindTitle = chart::ToCapitals(ClosedUp(converseText + kindText));
}

// ---- The progressed chart -------------------------------------------------------

void ClearRetrograde() { Current.Retrograde[1].fill(0); }

// Fortuna from the final Ascendant, Moon and Sun; points 1..14 in 0..360.
void FinishPositions() {
  auto& lon = Current.Longitude;
  lon[chart::kFortuna] = NormalizeDegrees(lon[chart::kAscendant] + lon[chart::kMoon] - lon[chart::kSun]);
  for (int i = 1; i <= kLastPoint; ++i) lon[i] = NormalizeDegrees(lon[i]);
}

// Every cusp and the Ascendant moved by f degrees, the cusps kept in the
// form every house system leaves them (each at least cusp 1).
void AdvanceAngles(double f) {
  for (int k = 1; k <= 12; ++k) Current.Cusp[k] = NormalizeDegrees(Current.Cusp[k] + f);
  Current.Cusp = engine::UnwrapCusps(Current.Cusp);
  Current.Longitude[chart::kAscendant] = NormalizeDegrees(Current.Longitude[chart::kAscendant] + f);
}

PositionTable SolarArcPositions() {
  const double arc = NormalizeDegrees(Current.Longitude[chart::kSun] - Resident.Longitude[chart::kSun]);
  PositionTable directed{};
  for (int i = 1; i <= kLastPoint; ++i) directed[i] = NormalizeDegrees(Resident.Longitude[i] + arc);
  return directed;
}

// Kinds P, Z, T, M, W and D. Without " Daily Angle&s" the angles are those
// of the whole day B + floor(offset), the cusps and the Ascendant moved on
// by the fraction of the day in degrees, while the planets keep their
// exact moment.
void ProgressChart(const std::string& targetDateText) {
  const int kind = Progression.ProgressionKind;
  double& offset = Progression.ProgressionOffset;
  std::string converseText;
  if (model::ConverseProgression) {
    converseText = "Converse";
    offset = -offset;
  }
  const double birth = BirthDayNumber();
  CastAt(birth + offset);
  std::string kindText = KindText(kind);
  PositionTable working{};
  if (kind == 'Z') {
    working = SolarArcPositions();
    kindText = " Solar Arc ";
  } else {
    for (int i = 1; i <= chart::kMidHeaven; ++i) working[i] = Current.Longitude[i];
  }
  if (!model::DailyAngles) {
    CastAt(birth + std::floor(offset));
    AdvanceAngles(offset - std::trunc(offset));
  }
  if (!model::DailyAngles || kind == 'Z')
    for (int i = 1; i <= kLastPlanet; ++i) Current.Longitude[i] = working[i];
  if (kind == 'Z') ClearRetrograde();
  SetDerivedMoment(birth + offset);
  TitleDerivedChart(converseText, kindText, targetDateText);
  FinishPositions();
}

// ---- Degree for year ------------------------------------------------------------

// Every natal cusp and point moved by the age in degrees, backward when
// converse; the chart's moment is B + the offset.
void DegreeForYear(const std::string& targetDateText) {
  const double offset = Progression.ProgressionOffset;
  const double arc = model::ConverseProgression ? -offset : offset;
  for (int k = 1; k <= 12; ++k) Current.Cusp[k] = NormalizeDegrees(Resident.Cusp[k] + arc);
  Current.Cusp = engine::UnwrapCusps(Current.Cusp);
  for (int i = 1; i <= chart::kEastPoint; ++i) Current.Longitude[i] = NormalizeDegrees(Resident.Longitude[i] + arc);
  ClearRetrograde();
  TitleDerivedChart(model::ConverseProgression ? " CONVERSE " : "", KindText('V'), targetDateText);
  SetDerivedMoment(BirthDayNumber() + offset);
}

// ---- The commands ---------------------------------------------------------------

// The progression of kind `code` from the natal moment of the save table to
// the target (local clock time at the natal place; taken by value, as it
// may be the Current chart's own fields, which change on the way): the day
// numbers, the age, the offset and the derived chart, marked as a
// progression.
void ProgressToTarget(int code, const chart::BirthTable target) {
  SetLocalMoment(target);
  Progression.TargetFields = target;
  Progression.ProgressionKind = code;
  const double year = target[chart::kYear];
  model::Cast.MonthLengths = engine::MonthLengthsOf(year, model::Cast.MonthLengths);
  const double zoneDays = target[chart::kZoneHours] / 24;
  const double leap = model::Cast.MonthLengths[2] == 28 ? std::fmod(year, 4) : 0;
  const double elapsedDays = DayNumberOf(Current.UtFields) - BirthDayNumber();
  Progression.AgeInYears = (elapsedDays + zoneDays) / kDaysPerYear + leap / kDaysPerYear;
  Progression.ProgressionOffset = OffsetFor(code, elapsedDays, zoneDays, leap);
  const std::string targetDateText =
      engine::ChartDateText(target[chart::kDay], target[chart::kMonth], year, model::Cast.DateFormat);
  if (code == 'V') {
    DegreeForYear(targetDateText);
  } else {
    ProgressChart(targetDateText);
  }
  model::Cast.ModeValues[kProgressionMode] = 1;
}

// ---- The harmonic and composite charts -----------------------------------------

// Kinds H and X: the harmonic chart asks for its number unless a step in
// time repeats it; a repeated composite is made from the Current chart cast
// at the stepped moment, under its own name again (the composite's second
// title). False when "Harmonic No" was cancelled.
bool RunPointChart(int code) {
  const bool repeat = std::exchange(Progression.RepeatPending, false);
  double number = Progression.HarmonicNumber;
  if (code == 'H' && !repeat) {
    const std::optional<double> asked = AskHarmonicNumber();
    if (!asked) return false;
    number = *asked;
  }
  if (repeat) {
    SetLocalMoment(Current.BirthFields);
    chart::CastChart();
    if (code == 'X') chart::ChartLabels[chart::kCurrentName] = Progression.SecondTitle;
  }
  DerivePointChart(code, number);
  return true;
}

}  // namespace

void DerivePointChart(int code, double harmonicNumber) {
  assert(PointKind(code));
  Progression.ProgressionKind = code;
  Progression.TargetFields = Current.BirthFields;
  Progression.AgeInYears = 0;
  Progression.ProgressionOffset = 0;
  Progression.AgeText.clear();
  if (code == 'H') Progression.HarmonicNumber = harmonicNumber;
  ClearRetrograde();
  if (code == 'H') {
    HarmonicChart(harmonicNumber);
  } else {
    CompositeChart();
  }
  model::Cast.ModeValues[kProgressionMode] = 1;
}

int ProgressionKindCode(int id) {
  for (const KindRow& row : kKinds)
    if (model::Id(row.command) == id) return row.code;
  return 0;
}

std::optional<int> RunProgression(int id) {
  const int code = ProgressionKindCode(id);
  assert(code != 0);
  if (PointKind(code)) {
    if (RunPointChart(code)) ShowDerivedChart(2);
    return std::nullopt;
  }
  if (Progression.RepeatPending) {
    Progression.RepeatPending = false;
    ProgressToTarget(code, Current.BirthFields);
  } else {
    const chart::BirthTable natal = Current.BirthFields;
    const std::optional<chart::BirthTable> target = AskTarget(natal);
    if (!target) return std::nullopt;
    TakeNatalChart(natal);
    ProgressToTarget(code, *target);
  }
  ShowDerivedChart(2);
  return std::nullopt;
}

void ProgressToDate(int kind, double day, double month, double year) {
  const chart::BirthTable natal = Current.BirthFields;
  TakeNatalChart(natal);
  ProgressToTarget(kind, TargetOnDate(natal, day, month, year));
}

int ShowDerivedChart(int mode) {
  if (mode == 1) chart::CastChart();
  return chart::DisplayCurrentChart(model::CurrentCommand, chart::CurrentChartTitle());
}

void PutBackProgressionDate() {
  Current.BirthFields = Progression.TargetFields;
  Progression.RepeatPending = true;
}

}  // namespace derived
