// ChartDialogTest.h: what the dialog tests of this subsystem share.
//
// Sections, in this order:
//   1. ChartDialogTest: the fixture that starts the program in a temporary
//      copy of the staged program folder with a scripted user.
//   2. IdleSteps: steps a test runs while one of the program's dialogs
//      waits. The scripted user acts when a dialog opens; a dialog that
//      stays open (a refused OK, a help that returns to it) then waits for
//      the next event, and IdleSteps runs the test's next step each time the
//      program waits with no event queued. A wait after the last step fails
//      the test instead of blocking.
//   3. Finders: a dialog's controls by kind, label or order, as a user finds
//      them on the screen, and a click on a list line.
//   4. AlmanacSunLongitudeDeg: the Sun reference the chart tests compare
//      against.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Harness.h"
#include "engine/ChartDate.h"
#include "model/CastState.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/System.h"

namespace kestrel_test {

// ---- 1. The fixture -----------------------------------------------------------

class ChartDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(StartProgram(folder)); }
  void TearDown() override {
    platform::SetWriteFault(nullptr);
    platform::SetClockOverride(std::nullopt);
    model::Cast.DateFormat = engine::kDayFirst;
    StopProgram();
  }
  ProgramFolder folder;
  ScriptedUser user;
};

// ---- 2. IdleSteps ------------------------------------------------------------------

class IdleSteps {
 public:
  explicit IdleSteps(std::deque<std::function<void()>> steps) : steps_(std::move(steps)) {
    platform::SetIdleHandler([this] { RunNext(); });
  }
  ~IdleSteps() {
    platform::SetIdleHandler([] { throw std::runtime_error("the program waited after the last step"); });
    for (std::size_t k = 0; k < steps_.size(); ++k) ADD_FAILURE() << "a step of the test never ran";
  }
  IdleSteps(const IdleSteps&) = delete;
  IdleSteps& operator=(const IdleSteps&) = delete;

 private:
  void RunNext() {
    if (steps_.empty()) throw std::runtime_error("the program waited after the last step");
    std::function<void()> step = std::move(steps_.front());
    steps_.pop_front();
    step();
  }
  std::deque<std::function<void()>> steps_;
};

// ---- 3. Finders ----------------------------------------------------------------------

// The nth control of a kind (from 1, in the order the dialog was built).
inline int ControlOf(int dialog, platform::ControlKind kind, int nth = 1) {
  int seen = 0;
  for (const platform::ControlSpec& c : platform::DialogControls(dialog)) {
    if (c.kind == kind && ++seen == nth) return c.id;
  }
  ADD_FAILURE() << "no control number " << nth << " of its kind in \"" << platform::DialogCaption(dialog) << "\"";
  return 0;
}

inline int EditOf(int dialog, int nth = 1) { return ControlOf(dialog, platform::ControlKind::Edit, nth); }

inline int ListOf(int dialog) { return ControlOf(dialog, platform::ControlKind::ListBox); }

inline int ButtonOf(int dialog, const std::string& label) {
  for (const platform::ControlSpec& c : platform::DialogControls(dialog)) {
    bool button = c.kind == platform::ControlKind::Button || c.kind == platform::ControlKind::DefaultButton;
    if (button && c.text == label) return c.id;
  }
  ADD_FAILURE() << "no button " << label << " in \"" << platform::DialogCaption(dialog) << "\"";
  return 0;
}

inline bool HasStatic(int dialog, const std::string& text) {
  for (const platform::ControlSpec& c : platform::DialogControls(dialog)) {
    if (c.kind == platform::ControlKind::Static && platform::ControlText(dialog, c.id) == text) return true;
  }
  return false;
}

// Selects the first list line that starts with prefix, as a click would;
// false when there is none.
inline bool SelectLine(int dialog, const std::string& prefix) {
  int list = ListOf(dialog);
  std::vector<std::string> items = platform::ListItems(dialog, list);
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (items[k].starts_with(prefix)) {
      platform::SetListSelection(dialog, list, static_cast<int>(k));
      platform::PressControl(dialog, list, platform::ControlNotice::SelectionChanged);
      return true;
    }
  }
  return false;
}

// ---- 4. The Sun reference --------------------------------------------------------------

// The Sun's apparent ecliptic longitude in degrees for a universal-time
// date, by the low-precision formula of the Astronomical Almanac (section C,
// "Low precision formulas for the Sun"; good to 0.01 degree from 1950 to
// 2050): L = 280.460 + 0.9856474 n, g = 357.528 + 0.9856003 n, longitude =
// L + 1.915 sin g + 0.020 sin 2g, with n days from J2000.0. Gregorian dates.
inline double AlmanacSunLongitudeDeg(int year, int month, int day, double hoursUt) {
  if (month <= 2) {
    year -= 1;
    month += 12;
  }
  const int century = year / 100;
  const double julianDay = std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day +
                           (2 - century + century / 4) - 1524.5 + hoursUt / 24;
  const double kDegToRad = 3.14159265358979323846 / 180;
  const double n = julianDay - 2451545.0;
  const double meanLongitudeDeg = 280.460 + 0.9856474 * n;
  const double meanAnomalyRad = (357.528 + 0.9856003 * n) * kDegToRad;
  const double longitudeDeg =
      meanLongitudeDeg + 1.915 * std::sin(meanAnomalyRad) + 0.020 * std::sin(2 * meanAnomalyRad);
  return std::fmod(std::fmod(longitudeDeg, 360) + 360, 360);
}

}  // namespace kestrel_test
