// EngineTestSupport.h: set-up helpers shared by the engine tests.
//
// FreshEngine puts the program state and the engine tables back to their
// start-up values and fills ElementTable from the figures of the element
// file. SetBirth and SetUtMoment fill the Current chart as the data entry
// commit does.
#pragma once

#include <cmath>
#include <cstdint>

#include "ElementFigures.h"
#include "model/ChartRecord.h"
#include "model/ProgramState.h"
#include "engine/CastChart.h"
#include "engine/Elements.h"
#include "engine/EngineState.h"
#include "engine/LocalTime.h"

namespace enginetest {

inline void FreshEngine() {
  model::ResetProgramState();
  engine::ResetEngineState();
  for (int i = 0; i < engine::kElementFileCount; ++i) {
    engine::ElementTable[i] = elements::kElementFigures[i].value;
  }
}

// Birth data as the Data Entry dialog stores them; then UtFields 1..14 as
// the commit copies them (truncated) and LocalToUniversal.
inline void SetBirth(double hour, double minute, double day, double month, double year,
                     double latDeg, double latMin, double latSign, double lonDeg, double lonMin,
                     double lonSide, double dst, double zone) {
  auto& b = chart::Current.BirthFields;
  b = {0, hour, minute, day, month, year, latDeg, latMin, latSign,
       lonDeg, lonMin, lonSide, 0, dst, zone};
  for (int i = 1; i <= 14; ++i) chart::Current.UtFields[i] = static_cast<std::int16_t>(std::trunc(b[i]));
  engine::LocalToUniversal();
}

// A universal-time moment at Greenwich (latitude 51 29N, longitude 0 00E).
inline void SetUtMoment(int year, int month, int day, int hour, int minute,
                        double latDeg = 51, double latMin = 29, double latSign = 1) {
  SetBirth(hour, minute, day, month, year, latDeg, latMin, latSign, 0, 0, 1, 0, 0);
}

// The hour and minute of a decimal hour, rounded to the minute.
inline void SplitHour(double hourUt, int& hour, int& minute) {
  const int total = static_cast<int>(std::lround(hourUt * 60.0));
  hour = total / 60;
  minute = total % 60;
}

// The difference a - b of two longitudes folded into -180..180, degrees.
inline double ArcDiffDeg(double a, double b) {
  double x = std::fmod(a - b, 360.0);
  if (x > 180.0) x -= 360.0;
  if (x < -180.0) x += 360.0;
  return x;
}

inline constexpr double kArcminPerDeg = 60.0;

}  // namespace enginetest
