// Returns.cpp: the solar and lunar returns.
//
// Sections: the start moments; the search (the corrections, the passes,
// the moment found); the wait for the next return; the commands.
#include "derived/Returns.h"

#include <cmath>

#include "chart/MomentCharts.h"
#include "derived/Progressions.h"
#include "engine/AngleMath.h"
#include "engine/LocalTime.h"
#include "model/CastCurrentChart.h"
#include "model/CastState.h"
#include "model/ChartRecord.h"
#include "model/ChartSlots.h"
#include "model/Modes.h"
#include "model/TypedText.h"
#include "model/UniversalTime.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/System.h"
#include "services/Dialog.h"
#include "services/WindowTable.h"

namespace derived {

namespace {

using chart::Current;
using chart::Resident;

constexpr int kSun = chart::kSun;
constexpr int kMoon = chart::kMoon;
constexpr double kMoonSpeedFirstPassesDegPerDay = 20;
constexpr int kDampedPasses = 2;
constexpr int kSolarRestartDays = 350;
constexpr int kLunarRestartDays = 25;
constexpr double kMinutesPerDay = 1440;
constexpr double kSecondsPerMinute = 60;

// ---- The start moments ----------------------------------------------------------

// The computer's clock as the chart's local clock time and working copy.
void TakeClockMoment() {
  const platform::LocalTime now = platform::Now();
  chart::BirthTable& b = Current.BirthFields;
  b[chart::kHour] = now.hour;
  b[chart::kMinute] = now.minute;
  b[chart::kDay] = now.day;
  b[chart::kMonth] = now.month;
  b[chart::kYear] = now.year;
  chart::CopyBirthToUt(chart::kHour, chart::kYear);
  Current.UtFields[chart::kUtSeconds] = 0;
}

// The day before the natal birthday, in the year UtFields hold.
void StartOnTheEveOfTheBirthday() {
  chart::UtTable& ut = Current.UtFields;
  ut[chart::kDay] = static_cast<std::int16_t>(std::trunc(Resident.BirthFields[chart::kDay]) - 1);
  ut[chart::kMonth] = static_cast<std::int16_t>(std::trunc(Resident.BirthFields[chart::kMonth]));
  chart::NormalizeUtDate();
  chart::CopyUtToBirth(chart::kHour, chart::kYear);
}

// "YEAR Only!" until the answer is four digits, with a beep after each
// other answer; nothing when the box was closed.
std::optional<int> AskReturnYear() {
  std::string answer;
  for (;;) {
    services::Abandon = false;
    services::InputDialog("YEAR Only!", answer);
    if (services::Abandon) return std::nullopt;
    const std::string typed = chart::TrimBlanks(answer);
    if (typed.size() == 4 && typed.find_first_not_of("0123456789") == std::string::npos)
      return static_cast<int>(chart::ReadTypedNumber(typed));
    platform::Beep();
  }
}

// ---- The search -----------------------------------------------------------------

// A correction in the fields' units, each part truncated toward zero, so a
// negative correction moves backward in every field.
struct Correction {
  int days = 0, minutes = 0, seconds = 0;
  bool Moves() const { return days != 0 || minutes != 0 || seconds != 0; }
};

Correction SplitCorrection(double c) {
  const double days = std::trunc(c);
  const double minutes = (c - days) * kMinutesPerDay;
  const double wholeMinutes = std::trunc(minutes);
  return {static_cast<int>(days), static_cast<int>(wholeMinutes),
          static_cast<int>(std::trunc((minutes - wholeMinutes) * kSecondsPerMinute))};
}

// The seconds carried into the minutes, so that the clock time shown is
// the moment cast (the date normalisation carries only minutes and up).
void CarrySeconds() {
  chart::UtTable& ut = Current.UtFields;
  while (ut[chart::kUtSeconds] >= 60) {
    ut[chart::kUtSeconds] = static_cast<std::int16_t>(ut[chart::kUtSeconds] - 60);
    ++ut[chart::kMinute];
  }
  while (ut[chart::kUtSeconds] < 0) {
    ut[chart::kUtSeconds] = static_cast<std::int16_t>(ut[chart::kUtSeconds] + 60);
    --ut[chart::kMinute];
  }
}

void ApplyCorrection(const Correction& k) {
  chart::UtTable& ut = Current.UtFields;
  ut[chart::kDay] = static_cast<std::int16_t>(ut[chart::kDay] + k.days);
  ut[chart::kMinute] = static_cast<std::int16_t>(ut[chart::kMinute] + k.minutes);
  ut[chart::kUtSeconds] = static_cast<std::int16_t>(ut[chart::kUtSeconds] + k.seconds);
  CarrySeconds();
  chart::NormalizeUtDate();
  chart::CopyUtToBirth(chart::kHour, chart::kYear);
  chart::CastChart();
}

// The body's speed in degrees a day from its Motion entry (radians per
// three hours), 1 when that is 0; the Moon's is 20 on the damped passes.
double SpeedDegPerDay(int body, int pass) {
  if (body == kMoon && pass >= 1 && pass <= kDampedPasses) return kMoonSpeedFirstPassesDegPerDay;
  const double v = std::fabs(Current.Motion[1][body]) * kMinutesPerDay / engine::kPiExact;
  return v == 0 ? 1 : v;
}

// Only the body is computed, at the natal place, zone and daylight saving.
void PrepareSearch(int body) {
  model::Cast.PlanetMask.fill(0);
  model::Cast.PlanetMask[body] = 1;
  for (int k = chart::kLatDegrees; k <= chart::kZoneHours; ++k) Current.BirthFields[k] = Resident.BirthFields[k];
  chart::CopyBirthToUt(chart::kLatDegrees, chart::kZoneHours);
  chart::ChartLabels[chart::kCurrentPlace] = chart::ChartLabels[chart::kResidentPlace];
  chart::LocalToUniversal();
  chart::CastChart();
}

// The passes: each applies the correction c, then finds the next from the
// difference left (damped on the first two passes) at the body's speed.
void CorrectUntilReturned(int body) {
  const double natal = Resident.Longitude[body];
  double c = std::fabs(Current.Longitude[body] - natal) / 4 / SpeedDegPerDay(body, 0);
  Return.PassCounter = 0;
  Return.ToleranceReached = false;
  while (Return.PassCounter < kMaxReturnPasses) {
    const int pass = ++Return.PassCounter;
    const Correction applied = SplitCorrection(c);
    ApplyCorrection(applied);
    const double v = SpeedDegPerDay(body, pass);
    double d = natal - Current.Longitude[body];
    if (pass <= kDampedPasses) d = d >= 0 ? d / 4 : 3 * d / 4;
    if (std::fabs(c) < kReturnToleranceDays || !applied.Moves()) {
      Return.ToleranceReached = true;
      return;
    }
    c = d / v / 2;
  }
}

// BirthFields 1..5 := the local clock time of the universal time found at
// the chart's zone (its hours and minutes), without daylight saving. The
// engine's local-to-universal step run with the side of Greenwich turned
// round shifts the other way.
void TakeLocalClockTime() {
  chart::BirthTable& b = Current.BirthFields;
  const chart::UtTable& ut = Current.UtFields;
  b[chart::kDaylightSaving] = 0;
  Current.UtFields[chart::kDaylightSaving] = 0;
  engine::LocalMoment universal{.hour = double(ut[chart::kHour]), .minute = double(ut[chart::kMinute]),
                                .day = double(ut[chart::kDay]), .month = double(ut[chart::kMonth]),
                                .year = double(ut[chart::kYear]), .lonSide = b[chart::kLonSide] < 0 ? 1.0 : -1.0,
                                .daylightSaving = 0, .zoneHours = b[chart::kZoneHours]};
  const engine::Moment local = engine::LocalToUniversal(universal, model::Cast.MonthLengths);
  b[chart::kHour] = local.hour;
  b[chart::kMinute] = local.minute;
  b[chart::kDay] = local.day;
  b[chart::kMonth] = local.month;
  b[chart::kYear] = local.year;
}

// ---- The wait for the next return -----------------------------------------------

// True for the right mouse button on the return's window n. Its left button
// or any key end the command; any other command or click ends it too and
// is left for the main loop; paints and the like go on being handled.
bool NextReturnAsked(int n) {
  for (;;) {
    const platform::Event event = platform::WaitEvent();
    switch (event.kind) {
      case platform::EventKind::MouseDown:
        if (event.window == n) return !event.leftButton;
        platform::PostEvent(event);
        return false;
      case platform::EventKind::Key: return false;
      case platform::EventKind::Command:
      case platform::EventKind::CloseRequest:
        platform::PostEvent(event);
        return false;
      default: services::ForwardEvent(event);
    }
  }
}

// The next search starts 350 days (Sun) or 25 days (Moon) after the return.
void StartAfterReturn(int body) {
  Current.UtFields[chart::kUtSeconds] = 0;
  Current.UtFields[chart::kDay] =
      static_cast<std::int16_t>(Current.UtFields[chart::kDay] + (body == kSun ? kSolarRestartDays : kLunarRestartDays));
  chart::NormalizeUtDate();
  chart::CopyUtToBirth(1, 14);
}

void SayToleranceNotReached() {
  platform::AlertBox(1,
                     "The return was not found to the second|in " + std::to_string(kMaxReturnPasses) +
                         " passes: the chart shows the moment reached.",
                     1, "OK");
}

// The searches from the Current chart's moment, each return shown in a new
// window, until the user asks for no further return.
void FindReturn(int body, const std::string& titleWord) {
  for (;;) {
    SearchReturn(body, titleWord);
    if (!Return.ToleranceReached) SayToleranceNotReached();
    const int n = ShowDerivedChart(1);
    if (n == 0 || !NextReturnAsked(n)) return;
    platform::Beep();
    StartAfterReturn(body);
  }
}

}  // namespace

void StartSolarReturn(int year) {
  Current.UtFields[chart::kUtSeconds] = 0;
  Current.UtFields[chart::kYear] = static_cast<std::int16_t>(year);
  StartOnTheEveOfTheBirthday();
}

void StartLunarReturn(double day, double month, double year) {
  Current.UtFields[chart::kUtSeconds] = 0;
  chart::BirthTable& b = Current.BirthFields;
  b[chart::kHour] = 0;
  b[chart::kMinute] = 0;
  b[chart::kDay] = day;
  b[chart::kMonth] = month;
  b[chart::kYear] = year;
}

void SearchReturn(int body, const std::string& titleWord) {
  Return.Body = body;
  PrepareSearch(body);
  CorrectUntilReturned(body);
  TakeLocalClockTime();
  model::Cast.PlanetMask.fill(1);
  chart::CastChart();
  chart::ChartLabels[chart::kCurrentName] = titleWord + "Return " + chart::ChartLabels[chart::kCurrentDate] + " " +
                                            chart::ChartLabels[chart::kResidentName];
}

std::optional<int> SolarReturns(int) {
  if (model::RealTimeProgression) {
    TakeClockMoment();
    StartOnTheEveOfTheBirthday();
  } else {
    const std::optional<int> year = AskReturnYear();
    if (!year) return std::nullopt;
    StartSolarReturn(*year);
  }
  FindReturn(kSun, "Solar ");
  return std::nullopt;
}

std::optional<int> LunarReturns(int) {
  if (model::RealTimeProgression) {
    TakeClockMoment();
  } else {
    if (!chart::CastNoonChart()) return std::nullopt;
    const chart::BirthTable& b = Current.BirthFields;
    StartLunarReturn(b[chart::kDay], b[chart::kMonth], b[chart::kYear]);
  }
  FindReturn(kMoon, "Lunar ");
  return std::nullopt;
}

}  // namespace derived
