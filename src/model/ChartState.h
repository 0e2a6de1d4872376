// ChartState.h: the state of the chart subsystem, with its start-up values.
//
// Exports the chart record types (ChartRecord for the Current chart,
// ResidentRecord, UserRecord, with their index enums PointIndex, BirthField
// and LabelColumn), DstUpdateFields, and ChartTables (model::Program.chart):
// the three chart slots and ChartLabels (named in model/ChartRecord.h), and
// the values the chart dialogs keep for the whole run (named in their
// headers under chart/). Arrays keep the system's 1-based indexes and are
// sized one larger. Units: longitudes, cusps and declinations in degrees;
// Motion in radians per three hours. Data types only.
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

  bool operator==(const ChartRecord&) const = default;
};

// The Resident slot keeps its birth data and the positions a comparison needs.
struct ResidentRecord {
  BirthTable BirthFields{};
  LongitudeTable Longitude{};
  CuspTable Cusp{};
  std::array<std::int16_t, 15> Retrograde{};           // 1..14

  bool operator==(const ResidentRecord&) const = default;
};

// The User slot keeps only its birth data.
struct UserRecord {
  BirthTable BirthFields{};

  bool operator==(const UserRecord&) const = default;
};

// ChartLabels columns (row 1 of the system's table).
enum LabelColumn : int {
  kCurrentName = 1, kResidentName = 2, kCurrentDate = 3, kUserName = 4,
  kCurrentPlace = 5, kResidentPlace = 6, kUserPlace = 7
};

// The Moon's motion entry of the Current chart at start-up, in radians per
// three hours (about 14.2 degrees a day); every other entry starts at 0.
constexpr double kMoonMotionStartRad = 0.031;

constexpr ChartRecord StartingCurrentChart() {
  ChartRecord record{};
  record.Motion[1][kMoon] = kMoonMotionStartRad;
  return record;
}

// The five texts of the daylight-saving update dialog (chart/Dst.h); they
// keep their values for the next use in the same run.
struct DstUpdateFields {
  std::string startDate;
  std::string startTime;
  std::string endDate;
  std::string endTime;
  std::string hours;

  bool operator==(const DstUpdateFields&) const = default;
};

struct ChartTables {
  // The chart slots (model/ChartRecord.h).
  ChartRecord Current = StartingCurrentChart();
  ResidentRecord Resident;
  UserRecord User;
  std::array<std::string, 8> ChartLabels;  // columns 1..7

  // What the chart dialogs keep for the whole run.
  bool SolarTimeFlag = false;                                          // chart/TimeZones.h
  std::array<std::string, 6> TimeIncrement{"", "6", "", "", "", ""};  // chart/TimeIncrement.h
  DstUpdateFields DstUpdateTexts;                                      // chart/Dst.h
  double RealTimeDst = 0;                                              // chart/MomentCharts.h
  int EntryDialog = 0;                                                 // chart/DataEntryDialog.h
  std::string TextAnswer;                                              // chart/TextInputDialog.h
  std::string SelectionResult;                                         // chart/PlaceDialogs.h

  bool operator==(const ChartTables&) const = default;
};

}  // namespace chart
