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
//      ApplyDateFormat.
//
// The tables are members of the program state (model::Program.common, their
// types in model/CommonState.h): empty names and zero numbers until start-up
// loads them, and again after model::ResetProgramState. The calculation's
// tables filled here (MonthLengths, HouseSystem, DateFormat) are members of
// model::Cast.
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
#include "model/ProgramState.h"
#include "model/ReadField.h"

namespace model {

// ---- 1. "\data\kes8.dat" ---------------------------------------------------

constexpr int kProgramDataFields = 385;

// ConjunctionNature[p][q]: the nature of a conjunction of point p with point
// q (PointIndex 1..14): 0 harmonious, 1 stressful, 2 mixed. Rows 1..10 come
// from the file (row 7, columns 8..14 forced to 2); rows 11..14 are set by
// the loader; row and column 0 are 0.
inline ConjunctionTable& ConjunctionNature = Program.common.ConjunctionNature;

// The nature codes of ConjunctionNature.
constexpr std::int16_t kHarmonious = 0;
constexpr std::int16_t kStressful = 1;
constexpr std::int16_t kMixed = 2;

// AspectAngles[a]: the exact angle of aspect a (AspectIndex 1..16), degrees.
inline std::array<double, 17>& AspectAngles = Program.common.AspectAngles;

// TraitNames 1..3: qualities (cardinal, fixed, mutable); 4..7: elements
// (fire, earth, air, water, at element code + 3); 8: the weekday name of the
// Current chart, rewritten before each listing.
inline std::array<std::string, 9>& TraitNames = Program.common.TraitNames;

// DignityCodes[p] (points 1..12): twelve digits, character n the dignity
// code of the point in sign n (and in house n). DignityNames 1..6 name the
// codes; code 0 has the empty name.
inline std::array<std::string, 13>& DignityCodes = Program.common.DignityCodes;
inline std::array<std::string, 7>& DignityNames = Program.common.DignityNames;

// PlanetNames 1..14 from the file, 15 "Vertex" and 16 "East Point" set by
// the loader; entry 0 starts empty (the character profile writes into it).
inline std::array<std::string, 17>& PlanetNames = Program.common.PlanetNames;

// AspectNames[a]: three characters of abbreviation followed by the aspect's
// name (AspectIndex 1..16).
inline std::array<std::string, 17>& AspectNames = Program.common.AspectNames;

// SignNames 1..12, Aries first; entry 13 is Aries again, for a sign number
// that has run one past Pisces.
inline std::array<std::string, 14>& SignNames = Program.common.SignNames;

// ZoneTable rows 1..33 (ZoneRow: bounds, offset and name of a band of
// longitude): rows 1..14 are the west list, rows 16..33 the east list; row
// 15 belongs to neither and is never searched.
inline std::array<ZoneRow, 34>& ZoneTable = Program.common.ZoneTable;
constexpr int kZoneRows = 33;
constexpr int kWestZoneFirst = 1;
constexpr int kWestZoneLast = 14;
constexpr int kEastZoneFirst = 16;
constexpr int kEastZoneLast = 33;

// ---- 2. "\data\header.txt" -------------------------------------------------

// ProfileHeaderLines 0..18: the report section titles, lines 1..19 of the
// file; all empty when the file is not installed.
inline std::array<std::string, 19>& ProfileHeaderLines = Program.common.ProfileHeaderLines;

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
inline engine::PlanetElementTable& ElementTable = Program.common.ElementTable;

// ---- 5. Loaders ------------------------------------------------------------

// Creates ElementTable (186 doubles, all 0) and fills it from
// "\data\kes2.dat": 8-byte little-endian IEEE-754 doubles from index 0. A
// file of fewer than 185 values fails; values past the 186th and bytes that
// do not make a whole value are ignored.
DataFileError LoadElementFile();
// The same over the file's bytes (LoadElementFile reads them).
DataFileError LoadElementBytes(const std::string& bytes);

// Reads the 385 fields of "\data\kes8.dat" into the tables of section 1
// (numeric fields must be decimal numbers; a shorter file or a damaged
// number fails), sets PlanetNames 15 and 16, puts the month lengths of
// block 3 in force as model::Cast.MonthLengths, then sets
// model::Cast.HouseSystem from "\dat2\hs.dat": 1 when that file is missing
// or empty, its first field truncated when it holds a code 0..8, and 1 for
// anything else.
DataFileError LoadProgramData();
// The tables of "\data\kes8.dat" from its bytes, without the house system
// (LoadProgramData reads the file, calls this, then reads "\dat2\hs.dat").
DataFileError LoadProgramDataBytes(std::string bytes);

// Fills ProfileHeaderLines from lines 1..19 of "\data\header.txt", or with
// empty titles when it is missing. A file of fewer than 19 lines fails.
DataFileError LoadHeaderLines();
// The same over the bytes of a present file.
DataFileError LoadHeaderBytes(std::string bytes);

// model::Cast.DateFormat from aspects::DefaultOrbs[0], the saved flag (1
// month first, else day first).
void ApplyDateFormat();

}  // namespace model
