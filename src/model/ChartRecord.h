// ChartRecord.h: the chart record and the three chart slots.
//
// Exports the program-wide chart tables every subsystem reads directly: the
// Current chart (birth data, universal-time working copy, computed arrays),
// the Resident and User slots, and ChartLabels. Arrays keep the system's
// 1-based indexes (Longitude[1] is the Sun) and are sized one larger.
// Units: longitudes, cusps and declinations in degrees; Motion in radians per
// three hours. The point numbers and the shapes of the position arrays are
// the engine's (engine/Points.h). Pure data: no windows, no files, no
// calculation.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Points.h"

namespace chart {

// PointIndex: the index of a chart point in every position array.
using PointIndex = engine::PointIndex;
using enum engine::PointIndex;

// BirthFields indexes (1..14): the birth data exactly as the user gave it.
enum BirthField : int {
  kHour = 1, kMinute = 2, kDay = 3, kMonth = 4, kYear = 5,
  kLatDegrees = 6, kLatMinutes = 7, kLatHemisphere = 8,
  kLonDegrees = 9, kLonMinutes = 10, kLonSide = 11, kReserved = 12,
  kDaylightSaving = 13, kZoneHours = 14
};
// UtFields adds index 0: seconds of the universal time.
constexpr int kUtSeconds = 0;

using BirthTable = std::array<double, 15>;      // index 1..14
using UtTable = std::array<std::int16_t, 15>;   // index 0..14
using LongitudeTable = engine::LongitudeArray;  // index 0..20 (PointIndex)
using CuspTable = engine::CuspArray;            // index 1..12, room for 0..13

struct ChartRecord {
  BirthTable BirthFields{};
  UtTable UtFields{};
  LongitudeTable Longitude{};
  CuspTable Cusp{};
  engine::DeclinationArray Declination{};              // 1..10
  std::array<engine::MotionArray, 4> Motion{};         // rows 1..3, points 0..14
  std::array<engine::RetrogradeArray, 5> Retrograde{};  // rows 1..4, points 0..17
  std::array<std::int16_t, 15> HousePosition{};        // 1..14
};

// The Resident slot keeps its birth data and the positions a comparison needs.
struct ResidentRecord {
  BirthTable BirthFields{};
  LongitudeTable Longitude{};
  CuspTable Cusp{};
  std::array<std::int16_t, 15> Retrograde{};           // 1..14
};

// The User slot keeps only its birth data.
struct UserRecord {
  BirthTable BirthFields{};
};

// ChartLabels columns (row 1 of the system's table).
enum LabelColumn : int {
  kCurrentName = 1, kResidentName = 2, kCurrentDate = 3, kUserName = 4,
  kCurrentPlace = 5, kResidentPlace = 6, kUserPlace = 7
};

extern ChartRecord Current;
extern ResidentRecord Resident;
extern UserRecord User;
extern std::array<std::string, 8> ChartLabels;  // columns 1..7

// Puts the chart tables back to their start-up values (the Moon's motion
// entry starts at 0.031 radians per three hours).
void ResetChartRecords();

}  // namespace chart
