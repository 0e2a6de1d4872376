// ProgramData.cpp: loading of "\data\kes8.dat", "\data\kes2.dat",
// "\data\header.txt" and "\dat2\hs.dat", and the date-format setting.
//
// Sections, in this order: messages; reading "\data\kes8.dat" block
// by block into a private copy of its tables; the values the loader sets
// besides the file's; the default house system; the element file; the
// loaders and the date format.
#include "model/ProgramData.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "model/CastState.h"
#include "model/OrbTables.h"
#include "engine/ChartDate.h"
#include "platform/Files.h"

namespace model {

namespace {

constexpr char kProgramDataPath[] = "\\data\\kes8.dat";
constexpr char kElementPath[] = "\\data\\kes2.dat";
constexpr char kHeaderPath[] = "\\data\\header.txt";
constexpr char kHouseSystemPath[] = "\\dat2\\hs.dat";

constexpr char kProgramDataWhat[] = "program data file";
constexpr char kElementWhat[] = "planetary element file";
constexpr char kHeaderWhat[] = "report titles file";

// Fields per block of "\data\kes8.dat", block 1 first.
constexpr std::array<int, 15> kBlockFields{140, 13, 12, 16, 8,  12, 6, 14,
                                           16,  13, 3,  33, 33, 33, 33};
static_assert(std::accumulate(kBlockFields.begin(), kBlockFields.end(), 0) ==
              kProgramDataFields);

// The element file: the planetary theory reads indexes 1..184, so the file
// holds at least 185 values; the table holds 186.
constexpr std::size_t kElementValuesNeeded = 185;
constexpr std::size_t kBytesPerValue = 8;
static_assert(std::tuple_size_v<engine::PlanetElementTable> == 186);

constexpr int kHeaderLines = 19;
constexpr int kDefaultHouseSystem = 1;  // Placidus
constexpr int kLastHouseSystem = 8;

// ---- "\data\kes8.dat" ------------------------------------------------------

// The tables of the file, filled here first and put in force only when the
// whole file has been read.
struct ProgramTables {
  ConjunctionTable conjunctionNature{};
  std::array<double, 13> monthLengths{};
  std::array<double, 17> aspectAngles{};
  std::array<std::string, 9> traitNames;
  std::array<std::string, 13> dignityCodes;
  std::array<std::string, 7> dignityNames;
  std::array<std::string, 17> planetNames;
  std::array<std::string, 17> aspectNames;
  std::array<std::string, 14> signNames;
  std::array<ZoneRow, 34> zoneTable;
};

// The file being read, the count of fields taken and the first failure.
struct ProgramDataReader {
  FieldInput input;
  int fieldsRead = 0;
  std::string error;
};

bool NextField(ProgramDataReader& r, std::string& field) {
  if (!r.error.empty()) return false;
  std::optional<std::string> next = ReadField(r.input);
  if (!next) {
    r.error = DamagedFileMessage(
        kProgramDataWhat, kProgramDataPath,
        "is too short: it ends after " + std::to_string(r.fieldsRead) +
            " of its " + std::to_string(kProgramDataFields) + " fields");
    return false;
  }
  ++r.fieldsRead;
  field = std::move(*next);
  return true;
}

void NotANumber(ProgramDataReader& r, const std::string& field) {
  r.error = DamagedFileMessage(kProgramDataWhat, kProgramDataPath,
                               "is damaged: field " +
                                   std::to_string(r.fieldsRead) + " (" +
                                   QuoteField(field) + ") is not a number");
}

bool NextNumber(ProgramDataReader& r, double& value) {
  std::string field;
  if (!NextField(r, field)) return false;
  std::optional<double> number = ParseNumberField(field);
  if (!number) {
    NotANumber(r, field);
    return false;
  }
  value = *number;
  return true;
}

bool NextInt16(ProgramDataReader& r, std::int16_t& value) {
  std::string field;
  if (!NextField(r, field)) return false;
  std::optional<std::int16_t> number = ParseInt16Field(field);
  if (!number) {
    NotANumber(r, field);
    return false;
  }
  value = *number;
  return true;
}

bool SkipFields(ProgramDataReader& r, int count) {
  std::string unused;
  for (int k = 0; k < count; ++k) {
    if (!NextField(r, unused)) return false;
  }
  return true;
}

// Fills table[1..count], one field each.
template <std::size_t N>
bool ReadTexts(ProgramDataReader& r, std::array<std::string, N>& table,
               int count) {
  for (int k = 1; k <= count; ++k) {
    if (!NextField(r, table[k])) return false;
  }
  return true;
}

template <std::size_t N>
bool ReadNumbers(ProgramDataReader& r, std::array<double, N>& table,
                 int count) {
  for (int k = 1; k <= count; ++k) {
    if (!NextNumber(r, table[k])) return false;
  }
  return true;
}

// Months 1..12, each a whole number of days 1..31: the roll-over of a date
// adds and subtracts them as ints, so a larger or broken value would
// overflow it.
bool ReadMonthLengths(ProgramDataReader& r, std::array<double, 13>& months, int count) {
  for (int k = 1; k <= count; ++k) {
    std::string field;
    if (!NextField(r, field)) return false;
    std::optional<double> days = ParseNumberField(field);
    if (!days) {
      NotANumber(r, field);
      return false;
    }
    if (*days < 1 || *days > 31 || *days != std::trunc(*days)) {
      r.error = DamagedFileMessage(kProgramDataWhat, kProgramDataPath,
                                   "is damaged: field " + std::to_string(r.fieldsRead) + " (" +
                                       QuoteField(field) + ") is no month length of 1..31 days");
      return false;
    }
    months[k] = *days;
  }
  return true;
}

// Rows 1..10, columns 1..14, row by row; the numbers are truncated.
bool ReadConjunctionRows(ProgramDataReader& r, ConjunctionTable& table) {
  for (int p = 1; p <= 10; ++p) {
    for (int q = 1; q <= 14; ++q) {
      if (!NextInt16(r, table[p][q])) return false;
    }
  }
  return true;
}

bool ReadZoneColumn(ProgramDataReader& r, std::array<ZoneRow, 34>& zones,
                    double ZoneRow::*column) {
  for (int row = 1; row <= kZoneRows; ++row) {
    if (!NextNumber(r, zones[row].*column)) return false;
  }
  return true;
}

bool ReadZoneNames(ProgramDataReader& r, std::array<ZoneRow, 34>& zones) {
  for (int row = 1; row <= kZoneRows; ++row) {
    if (!NextField(r, zones[row].name)) return false;
  }
  return true;
}

bool ReadAllBlocks(ProgramDataReader& r, ProgramTables& t) {
  const auto& n = kBlockFields;
  return ReadConjunctionRows(r, t.conjunctionNature) &&
         SkipFields(r, n[1]) &&
         ReadMonthLengths(r, t.monthLengths, n[2]) &&
         ReadNumbers(r, t.aspectAngles, n[3]) &&
         ReadTexts(r, t.traitNames, n[4]) &&
         ReadTexts(r, t.dignityCodes, n[5]) &&
         ReadTexts(r, t.dignityNames, n[6]) &&
         ReadTexts(r, t.planetNames, n[7]) &&
         ReadTexts(r, t.aspectNames, n[8]) &&
         ReadTexts(r, t.signNames, n[9]) &&
         SkipFields(r, n[10]) &&
         ReadZoneColumn(r, t.zoneTable, &ZoneRow::lowerBound) &&
         ReadZoneColumn(r, t.zoneTable, &ZoneRow::upperBound) &&
         ReadZoneColumn(r, t.zoneTable, &ZoneRow::offsetHours) &&
         ReadZoneNames(r, t.zoneTable);
}

// ---- Values set besides the file's -----------------------------------------

// Saturn's conjunctions with Uranus and the points after it count as mixed
// whatever the file says. The node, the Ascendant, the Mid Heaven and
// Fortuna form harmonious conjunctions with the Sun to Venus and mixed ones
// with Mars to Pluto, except Fortuna's with Jupiter to Pluto, which are
// stressful; with one another they are harmonious.
void ApplyConjunctionRules(ConjunctionTable& table) {
  for (int q = 8; q <= 14; ++q) table[7][q] = kMixed;
  for (int p = 11; p <= 14; ++p) {
    table[p].fill(kHarmonious);
    for (int q = 5; q <= 10; ++q) table[p][q] = kMixed;
  }
  for (int q = 6; q <= 10; ++q) table[14][q] = kStressful;
}

void PutInForce(ProgramTables& t) {
  ConjunctionNature = t.conjunctionNature;
  Cast.MonthLengths = t.monthLengths;
  AspectAngles = t.aspectAngles;
  TraitNames = std::move(t.traitNames);
  DignityCodes = std::move(t.dignityCodes);
  DignityNames = std::move(t.dignityNames);
  PlanetNames = std::move(t.planetNames);
  PlanetNames[15] = "Vertex";
  PlanetNames[16] = "East Point";
  AspectNames = std::move(t.aspectNames);
  SignNames = std::move(t.signNames);
  ZoneTable = std::move(t.zoneTable);
}

// ---- Default house system --------------------------------------------------

// The code of "\dat2\hs.dat" truncated, or Placidus when the file is
// missing, empty, not a number or a code outside 0..8.
int ReadDefaultHouseSystem() {
  std::optional<FieldInput> in =
      OpenFieldInput(platform::ProgramPath(kHouseSystemPath));
  if (!in) return kDefaultHouseSystem;
  std::optional<std::string> field = ReadField(*in);
  std::optional<double> code = field ? ParseNumberField(*field) : std::nullopt;
  if (!code) return kDefaultHouseSystem;
  double whole = std::trunc(*code);
  if (whole < 0 || whole > kLastHouseSystem) return kDefaultHouseSystem;
  return static_cast<int>(whole);
}

// ---- Element file ----------------------------------------------------------

double LittleEndianDouble(const std::string& bytes, std::size_t offset) {
  std::uint64_t bits = 0;
  for (std::size_t b = 0; b < kBytesPerValue; ++b) {
    bits |= std::uint64_t{static_cast<unsigned char>(bytes[offset + b])}
            << (8 * b);
  }
  return std::bit_cast<double>(bits);
}

}  // namespace

void SetDateFormat(int flag) {
  Cast.DateFormat = flag == 1 ? engine::kMonthFirst : engine::kDayFirst;
}

DataFileError LoadElementBytes(const std::string& bytes) {
  std::size_t values = bytes.size() / kBytesPerValue;
  if (values < kElementValuesNeeded) {
    return DamagedFileMessage(
        kElementWhat, kElementPath,
        "is too short: it holds " + std::to_string(values) +
            " values where at least " + std::to_string(kElementValuesNeeded) +
            " are needed");
  }
  engine::PlanetElementTable table{};
  std::size_t count = std::min(values, table.size());
  for (std::size_t k = 0; k < count; ++k) {
    table[k] = LittleEndianDouble(bytes, k * kBytesPerValue);
  }
  ElementTable = table;
  return std::nullopt;
}

DataFileError LoadElementFile() {
  std::optional<std::string> bytes =
      platform::ReadFileBytes(platform::ProgramPath(kElementPath));
  if (!bytes) return MissingFileMessage(kElementWhat, kElementPath);
  return LoadElementBytes(*bytes);
}

DataFileError LoadProgramDataBytes(std::string bytes) {
  ProgramDataReader reader{FieldInput{std::move(bytes), 0}, 0, {}};
  ProgramTables tables;
  if (!ReadAllBlocks(reader, tables)) return reader.error;
  ApplyConjunctionRules(tables.conjunctionNature);
  PutInForce(tables);
  return std::nullopt;
}

DataFileError LoadProgramData() {
  std::optional<std::string> bytes =
      platform::ReadFileBytes(platform::ProgramPath(kProgramDataPath));
  if (!bytes) return MissingFileMessage(kProgramDataWhat, kProgramDataPath);
  if (DataFileError error = LoadProgramDataBytes(std::move(*bytes))) return error;
  Cast.HouseSystem = ReadDefaultHouseSystem();
  return std::nullopt;
}

DataFileError LoadHeaderBytes(std::string bytes) {
  std::array<std::string, 19> lines;
  FieldInput in{std::move(bytes), 0};
  for (int k = 0; k < kHeaderLines; ++k) {
    std::optional<std::string> line = ReadLine(in);
    if (!line) {
      return DamagedFileMessage(kHeaderWhat, kHeaderPath,
                                "is too short: it ends after " +
                                    std::to_string(k) + " of its " +
                                    std::to_string(kHeaderLines) + " lines");
    }
    lines[k] = std::move(*line);
  }
  ProfileHeaderLines = std::move(lines);
  return std::nullopt;
}

DataFileError LoadHeaderLines() {
  std::string hostPath = platform::ProgramPath(kHeaderPath);
  if (!platform::FileExists(hostPath)) {
    ProfileHeaderLines = {};
    return std::nullopt;
  }
  std::optional<std::string> bytes = platform::ReadFileBytes(hostPath);
  if (!bytes) return MissingFileMessage(kHeaderWhat, kHeaderPath);
  return LoadHeaderBytes(std::move(*bytes));
}

void ApplyDateFormat() { SetDateFormat(aspects::DefaultOrbs[0] == 1 ? 1 : 0); }

}  // namespace model
