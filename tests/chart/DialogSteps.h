// DialogSteps.h: steps a test runs while one of the program's dialogs waits.
//
// The scripted user of the harness acts when a dialog opens; a dialog that
// stays open (a refused OK, a help that returns to it) then waits for the
// next event. IdleSteps runs the test's next step each time the program
// waits with no event queued, so a test can look at the open dialog and then
// press the next control. A wait after the last step fails the test instead
// of blocking. Also the sun reference the chart tests compare against.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <stdexcept>
#include <utility>

#include "platform/Events.h"

namespace kestrel_test {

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
