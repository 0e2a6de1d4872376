// ProgramData.h: the program's installed data, loaded once at start-up, and
// the date-format setting.
//
// Sections, in this order:
//   1. The tables of the program data file "\data\kes8.dat" (385 fields in 15
//      blocks, read with ReadField) and their index ranges.
//   2. The report section titles of "\data\header.txt".
//   3. The date-format setting (model::Cast.DateFormat).
//   4. The planetary element table of "\data\kes2.dat" (ElementTable).
//   5. The loaders: LoadElementFile ("\data\kes2.dat" into ElementTable),
//      LoadProgramData ("\data\kes8.dat", then the default house system
//      of "\dat2\hs.dat" into model::Cast.HouseSystem), LoadHeaderLines,
//      ApplyDateFormat, ResetProgramData.
//
// Every loader either fills all its tables or changes none of them: on a
// missing, short or damaged mandatory file it returns the message naming the
// file and leaves the tables as they were, so start-up can show the message
// and end. Tables keep the system's 1-based indexes and are sized one larger.
// Units: angles and longitudes in degrees, zone offsets in hours.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Elements.h"
#include "model/ReadField.h"

namespace model {

// ---- 1. "\data\kes8.dat" ---------------------------------------------------

constexpr int kProgramDataFields = 385;

// ConjunctionNature[p][q]: the nature of a conjunction of point p with point
// q (PointIndex 1..14): 0 harmonious, 1 stressful, 2 mixed. Rows 1..10 come
// from the file (row 7, columns 8..14 forced to 2); rows 11..14 are set by
// the loader; row and column 0 are 0.
using ConjunctionTable = std::array<std::array<std::int16_t, 15>, 15>;
extern ConjunctionTable ConjunctionNature;

// The nature codes of ConjunctionNature.
constexpr std::int16_t kHarmonious = 0;
constexpr std::int16_t kStressful = 1;
constexpr std::int16_t kMixed = 2;

// AspectAngles[a]: the exact angle of aspect a (AspectIndex 1..16), degrees.
extern std::array<double, 17> AspectAngles;

// TraitNames 1..3: qualities (cardinal, fixed, mutable); 4..7: elements
// (fire, earth, air, water, at element code + 3); 8: the weekday name of the
// Current chart, rewritten before each listing.
extern std::array<std::string, 9> TraitNames;

// DignityCodes[p] (points 1..12): twelve digits, character n the dignity
// code of the point in sign n (and in house n). DignityNames 1..6 name the
// codes; code 0 has the empty name.
extern std::array<std::string, 13> DignityCodes;
extern std::array<std::string, 7> DignityNames;

// PlanetNames 1..14 from the file, 15 "Vertex" and 16 "East Point" set by
// the loader; entry 0 starts empty (the character profile writes into it).
extern std::array<std::string, 17> PlanetNames;

// AspectNames[a]: three characters of abbreviation followed by the aspect's
// name (AspectIndex 1..16).
extern std::array<std::string, 17> AspectNames;

// SignNames 1..12, Aries first; entry 13 is Aries again, for a sign number
// that has run one past Pisces.
extern std::array<std::string, 14> SignNames;

// One band of longitude of the zone table: the unsigned bounds in degrees,
// the zone offset in hours for the band, and the zone's name.
struct ZoneRow {
  double lowerBound = 0;
  double upperBound = 0;
  double offsetHours = 0;
  std::string name;

  bool operator==(const ZoneRow&) const = default;
};

// ZoneTable rows 1..33: rows 1..14 are the west list, rows 16..33 the east
// list; row 15 belongs to neither and is never searched.
extern std::array<ZoneRow, 34> ZoneTable;
constexpr int kZoneRows = 33;
constexpr int kWestZoneFirst = 1;
constexpr int kWestZoneLast = 14;
constexpr int kEastZoneFirst = 16;
constexpr int kEastZoneLast = 33;

// ---- 2. "\data\header.txt" -------------------------------------------------

// ProfileHeaderLines 0..18: the report section titles, lines 1..19 of the
// file; all empty when the file is not installed.
extern std::array<std::string, 19> ProfileHeaderLines;

// ---- 3. DateFormat ---------------------------------------------------------

// The date format in force is model::Cast.DateFormat (model/CastState.h;
// its text is engine::DateFormatText): every date text and date reader uses
// it. SetDateFormat puts month first (engine::kMonthFirst) in force when
// flag is 1 and day first (engine::kDayFirst) for any other value.
void SetDateFormat(int flag);

// ---- 4. The planetary element table ----------------------------------------

// The 186 numbers of the element file as the second planetary method takes
// them (engine/Elements.h), all 0 until LoadElementFile. Loaded data, the
// same for the whole run: no reset puts it back.
extern engine::PlanetElementTable ElementTable;

// ---- 5. Loaders ------------------------------------------------------------

// Creates ElementTable (186 doubles, all 0) and fills it from
// "\data\kes2.dat": 8-byte little-endian IEEE-754 doubles from index 0. A
// file of fewer than 185 values fails; values past the 186th and bytes that
// do not make a whole value are ignored.
DataFileError LoadElementFile();

// Reads the 385 fields of "\data\kes8.dat" into the tables of section 1
// (numeric fields must be decimal numbers; a shorter file or a damaged
// number fails), sets PlanetNames 15 and 16, puts the month lengths of
// block 3 in force as model::Cast.MonthLengths, then sets
// model::Cast.HouseSystem from "\dat2\hs.dat": 1 when that file is missing
// or empty, its first field truncated when it holds a code 0..8, and 1 for
// anything else.
DataFileError LoadProgramData();

// Fills ProfileHeaderLines from lines 1..19 of "\data\header.txt", or with
// empty titles when it is missing. A file of fewer than 19 lines fails.
DataFileError LoadHeaderLines();

// model::Cast.DateFormat from aspects::DefaultOrbs[0], the saved flag (1
// month first, else day first).
void ApplyDateFormat();

// Puts every table of this file back to its start-up value (empty names,
// zero numbers). The calculation's tables filled here (MonthLengths,
// HouseSystem, DateFormat) are reset with model::Cast; ElementTable keeps
// what the element file gave.
void ResetProgramData();

}  // namespace model
