// PointsState.h: the program-wide tables of the midpoints and Arabic points.
//
// Exports points::MidpointEntry, points::ArabicEntry and points::PointsTables
// (model::Program.points): the midpoint table (entries 1..78 of room for
// 80), the Arabic point table (entries 1..26) and the sort choice of the
// last midpoint or Arabic point dialog, which the report it re-dispatches
// reads. Both tables are empty until CurrentMidpoints, ResidentMidpoints,
// CurrentArabicPoints or ResidentArabicPoints (points/PointTables.h) fill
// them; the searches use them as their reference points. Longitudes in
// degrees, 0..360. Data types only.
#pragma once

#include <array>
#include <string>

namespace points {

inline constexpr int kMidpointRoom = 80;    // entries the table has room for
inline constexpr int kMidpointCount = 78;   // pairs of Sun .. Mid Heaven
inline constexpr int kArabicPointCount = 26;

struct MidpointEntry {
  std::string label;       // "Sun/Moo": three letters of each point's name
  std::string glyphLabel;  // the two points' astrological symbols (UTF-8)
  double longitude = 0;
  int index = 0;           // 1..78 in table order, kept when the report sorts
  bool operator==(const MidpointEntry&) const = default;
};

struct ArabicEntry {
  std::string formula;  // "Asc + Moon - Sun"
  std::string name;     // "Point of FORTUNE AND HAPPINESS"
  double longitude = 0;
  bool operator==(const ArabicEntry&) const = default;
};

struct PointsTables {
  std::array<MidpointEntry, kMidpointRoom + 1> Midpoints{};        // 1..78
  std::array<ArabicEntry, kArabicPointCount + 1> ArabicPoints{};   // 1..26
  bool SortByLongitude = false;  // "Sort by Longitude" of the last dialog

  bool operator==(const PointsTables&) const = default;
};

}  // namespace points
