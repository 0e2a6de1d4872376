// TimeStepping.cpp: the step in time and its two commands.
//
// Stepping is calendar arithmetic on the five fields, not a day count: one
// month forward from 31 January gives 31 February, which the date
// normalisation turns into 3 March.
#include "derived/TimeStepping.h"

#include <cmath>
#include <string>

#include "derived/Progressions.h"
#include "model/ChartRecord.h"
#include "model/ChartSlots.h"
#include "chart/MomentCharts.h"
#include "chart/TimeIncrement.h"
#include "model/TypedText.h"
#include "model/CastCurrentChart.h"
#include "model/CastState.h"
#include "model/UniversalTime.h"
#include "services/Dialog.h"
#include "chart/CurrentChartWindow.h"
#include "services/WindowTable.h"
#include "platform/Windows.h"
#include "model/Modes.h"
#include "model/CommandIds.h"

namespace derived {

namespace {

constexpr int kSetIncrementCommand = model::Id(model::Command::SetIncrement);
constexpr int kForwardCommand = model::Id(model::Command::ForwardInTime);

// TimeIncrement i read as a number and truncated toward zero.
int IncrementValue(int i) {
  return static_cast<int>(std::trunc(chart::ReadTypedNumber(chart::TrimBlanks(chart::TimeIncrement[i]))));
}

}  // namespace

void StepLocalTime(const TimeStep& step, bool forward) {
  chart::ChartRecord& c = chart::Current;
  for (int i = 1; i <= 5; ++i) {
    int amount = forward ? step[i] : -step[i];
    c.UtFields[i] = static_cast<std::int16_t>(std::trunc(c.BirthFields[i]) + amount);
  }
  chart::NormalizeUtDate();
  chart::CopyUtToBirth(1, 5);
}

void DropDaylightSaving() {
  chart::Current.BirthFields[chart::kDaylightSaving] = 0;
  chart::Current.UtFields[chart::kDaylightSaving] = 0;
  chart::LocalToUniversal();
}

bool StepChart(bool forward) {
  TimeStep step{};
  int sum = 0;
  for (int i = 1; i <= 5; ++i) sum += (step[i] = IncrementValue(i));
  if (sum <= 0) {
    services::Abandon = true;
    return false;
  }
  platform::BringToTop(services::NewestWindow);
  // The progression shown last, while the Current chart still is it, is
  // repeated for its stepped target; any other chart steps as a chart of
  // its own moment (a progression too once another display followed it).
  const bool progression = model::Cast.ModeValues[kProgressionMode] == 1 &&
                           ProgressionKindCode(model::LastDisplayCommand) != 0;
  if (progression) PutBackProgressionDate();
  StepLocalTime(step, forward);
  if (!progression) {
    DropDaylightSaving();
    chart::NameTransitChart();
    if (model::LastDisplayCommand != 0) chart::CastChart();
  }
  model::Cast.ModeValues[kProgressionMode] = 0;
  return true;
}

std::optional<int> StepInTime(int id) {
  if (!StepChart(id == kForwardCommand)) return kSetIncrementCommand;
  return model::LastDisplayCommand;
}

std::optional<int> ShowSteppedChart(int) {
  chart::NameTransitChart();
  chart::ShowCurrentChart(0);
  return std::nullopt;
}

}  // namespace derived
