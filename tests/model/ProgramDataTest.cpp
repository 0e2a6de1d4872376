// ProgramDataTest.cpp: loading "\data\kes8.dat", "\dat2\hs.dat",
// "\data\kes2.dat" and "\data\header.txt", and the date format.
//
// Most rows load a sample kes8.dat built here field by field, so every
// expected value is known by construction: conjunction cell (p, q) holds
// (p + q) mod 3, names are "Planet1", "Sign5", ..., zone row r has bounds r
// and r + 0.5, offset r / 4 and the name "Zone<r>". The installed file is
// checked against the names every developer uses.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramDataTestFolder.h"
#include "model/OrbTables.h"
#include "engine/Calendar.h"
#include "engine/ChartDate.h"
#include "model/CastState.h"
#include "engine/Elements.h"
#include "engine/Houses.h"
#include "model/ProgramData.h"
#include "model/ProgramState.h"
#include "model/ReadField.h"
#include "platform/Files.h"

namespace {

using programdata_test::ProgramDataTestFolder;

// These paths are relative to the program directory, which the test folder or the installed-file
// fixture sets.
constexpr char kKes8[] = "\\data\\kes8.dat";
constexpr char kHs[] = "\\dat2\\hs.dat";
constexpr char kKes2[] = "\\data\\kes2.dat";
constexpr char kHeader[] = "\\data\\header.txt";

// 0-based index of the first field of each block of the sample file.
constexpr int kMonthsAt = 140 + 13;
// The index is 153 + 12 = 165. Error messages count fields from 1, so the second angle, index 166,
// is reported as field 167.
constexpr int kAnglesAt = kMonthsAt + 12;
// The angles, traits, codes and dignities come before the planets: 165 + 16 + 8 + 12 + 6 = 207.
constexpr int kPlanetsAt = kAnglesAt + 16 + 8 + 12 + 6;
// The planets, aspects, signs and three unused fields come before the zones: 207 + 14 + 16 + 13 +
// 3 = 253. Four zone columns of 33 then bring the file to 385 fields.
constexpr int kZonesAt = kPlanetsAt + 14 + 16 + 13 + 3;

void Numbered(const std::string& stem, int count, std::vector<std::string>& out) {
  for (int k = 1; k <= count; ++k) out.push_back(stem + std::to_string(k));
}

// A stream drops trailing zeros, so 0.25 is written as "0.25" where std::to_string would give
// "0.250000". The quarters used here, up to 8.25, fit the stream's six digits exactly.
std::string Shortest(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

// The order of the blocks must stay in step with the index constants above, as the tests use those
// to pick the field they damage.
std::vector<std::string> SampleFields() {
  std::vector<std::string> f;
  // Cell (p, q) is at index (p - 1) * 14 + q - 1, so index 0 is cell (1, 1) and index 1 is cell
  // (1, 2).
  for (int p = 1; p <= 10; ++p) {
    for (int q = 1; q <= 14; ++q) f.push_back(std::to_string((p + q) % 3));
  }
  for (int k = 0; k < 13; ++k) f.push_back("reserved");  // never parsed
  for (int days : {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}) {
    f.push_back(std::to_string(days));
  }
  for (const char* angle : {"0", "180", "120", "90", "60", "150", "30", "45",
                            "135", "72", "36", "144", "108",
                            "51.42857142857143", "40", "18"}) {
    f.push_back(angle);
  }
  Numbered("Trait", 8, f);
  Numbered("Codes", 12, f);
  Numbered("Dignity", 6, f);
  Numbered("Planet", 14, f);
  Numbered("Aspect", 16, f);
  Numbered("Sign", 13, f);
  // These three fields belong to no table. The -1 comes last so that it can be recognised when a
  // shifted file pushes it into the first zone bound.
  f.insert(f.end(), {"x", "y", "-1"});
  // The zones are stored by column, not by row: all lower bounds, all upper bounds, all offsets,
  // then all names. Row 1 has its lower bound at kZonesAt and its upper bound at kZonesAt + 33.
  for (int r = 1; r <= 33; ++r) f.push_back(std::to_string(r));
  for (int r = 1; r <= 33; ++r) f.push_back(std::to_string(r) + ".5");
  for (int r = 1; r <= 33; ++r) f.push_back(Shortest(r / 4.0));
  Numbered("Zone", 33, f);
  return f;
}

std::string OnePerLine(const std::vector<std::string>& fields,
                       const char* lineEnd = "\r\n") {
  std::string text;
  for (const std::string& field : fields) text += field + lineEnd;
  return text;
}

std::string OnOneLine(const std::vector<std::string>& fields) {
  std::string text;
  for (std::size_t k = 0; k < fields.size(); ++k) {
    // A comma follows each field but the last, which gets the line end; a comma there would add an
    // empty field.
    text += fields[k] + (k + 1 < fields.size() ? "," : "\r\n");
  }
  return text;
}

// Every table the program data file fills, for comparing two loads.
struct LoadedTables {
  // The tables count from 1, so each array has one element more than its highest index.
  model::ConjunctionTable conjunctionNature;
  std::array<double, 13> monthLengths;
  std::array<double, 17> aspectAngles;
  std::array<std::string, 9> traitNames;
  std::array<std::string, 13> dignityCodes;
  std::array<std::string, 7> dignityNames;
  // The file names 14 points; elements 15 and 16 are filled in by the loader.
  std::array<std::string, 17> planetNames;
  std::array<std::string, 17> aspectNames;
  std::array<std::string, 14> signNames;
  std::array<model::ZoneRow, 34> zoneTable;
  int houseSystem;
  // The comparison goes member by member and is exact, also for the doubles. A table missing from
  // this struct would not be noticed by the tests that compare loads.
  bool operator==(const LoadedTables&) const = default;
};

// The values are matched to the members by position, so the order here must be the order in
// LoadedTables.
LoadedTables Capture() {
  return {model::ConjunctionNature, model::Cast.MonthLengths, model::AspectAngles,
          model::TraitNames,        model::DignityCodes,  model::DignityNames,
          model::PlanetNames,       model::AspectNames,   model::SignNames,
          model::ZoneTable,         model::Cast.HouseSystem};
}

class ProgramDataLoad : public ProgramDataTestFolder {
 protected:
  // Loads the sample with fields[index] replaced; the load must succeed.
  LoadedTables LoadWith(int index, const std::string& field) {
    std::vector<std::string> fields = SampleFields();
    fields[index] = field;
    Write(kKes8, OnePerLine(fields));
    model::DataFileError error = model::LoadProgramData();
    // ASSERT_FALSE cannot be used in a function that returns a value, so a failed load is recorded
    // here and the test goes on with the tables as they are.
    EXPECT_FALSE(error) << *error;
    return Capture();
  }

  // Field 0 is replaced by itself, which loads the sample unchanged.
  LoadedTables LoadSample() { return LoadWith(0, SampleFields()[0]); }
};

TEST_F(ProgramDataLoad, FillsEveryTableInBlockOrder) {
  LoadSample();
  // The first and the last cell are checked, so a block read with rows and columns exchanged or
  // with a wrong row length would show.
  EXPECT_EQ(model::ConjunctionNature[1][1], 2);   // (1 + 1) mod 3
  EXPECT_EQ(model::ConjunctionNature[10][14], 0);  // (10 + 14) mod 3
  EXPECT_EQ(model::Cast.MonthLengths[2], 28);
  EXPECT_EQ(model::Cast.MonthLengths[12], 31);
  EXPECT_EQ(model::AspectAngles[2], 180);
  EXPECT_EQ(model::AspectAngles[14], 360.0 / 7.0);  // exact: shortest form
  EXPECT_EQ(model::AspectAngles[16], 18);
  EXPECT_EQ(model::TraitNames[8], "Trait8");
  EXPECT_EQ(model::DignityCodes[12], "Codes12");
  EXPECT_EQ(model::DignityNames[0], "");
  EXPECT_EQ(model::DignityNames[6], "Dignity6");
  EXPECT_EQ(model::PlanetNames[0], "");
  EXPECT_EQ(model::PlanetNames[14], "Planet14");
  // The sample has no field for these two names; they come from the loader.
  EXPECT_EQ(model::PlanetNames[15], "Vertex");
  EXPECT_EQ(model::PlanetNames[16], "East Point");
  EXPECT_EQ(model::AspectNames[16], "Aspect16");
  EXPECT_EQ(model::SignNames[13], "Sign13");
  for (int r = 1; r <= 33; ++r) {
    const model::ZoneRow expected{double(r), r + 0.5, r / 4.0,
                                  "Zone" + std::to_string(r)};
    // Halves and quarters are exact in binary, so the row can be compared without a tolerance.
    EXPECT_EQ(model::ZoneTable[r], expected) << "zone row " << r;
  }
}

TEST_F(ProgramDataLoad, SetsTheConjunctionCellsTheFileDoesNotDecide) {
  // The sample holds 0 or 1 in most of row 7, columns 8..14; the loader
  // writes 2 there, and fills rows 11..14 itself.
  LoadSample();
  for (int q = 8; q <= 14; ++q) {
    EXPECT_EQ(model::ConjunctionNature[7][q], 2) << "row 7 column " << q;
  }
  EXPECT_EQ(model::ConjunctionNature[7][7], (7 + 7) % 3);
  using Row = std::array<std::int16_t, 15>;
  // The column is the index: columns 5 to 10 hold 2 and the rest 0. Row 14 differs from rows 11 to
  // 13 in columns 6 to 10, where it holds 1.
  const Row mixed{0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2, 0, 0, 0, 0};
  const Row fortuna{0, 0, 0, 0, 0, 2, 1, 1, 1, 1, 1, 0, 0, 0, 0};
  EXPECT_EQ(model::ConjunctionNature[11], mixed);
  EXPECT_EQ(model::ConjunctionNature[12], mixed);
  EXPECT_EQ(model::ConjunctionNature[13], mixed);
  EXPECT_EQ(model::ConjunctionNature[14], fortuna);
  EXPECT_EQ(model::ConjunctionNature[0], Row{});
  for (int p = 0; p <= 14; ++p) EXPECT_EQ(model::ConjunctionNature[p][0], 0);
}

TEST_F(ProgramDataLoad, LayoutOfTheFieldsDoesNotMatter) {
  LoadedTables onePerLine = LoadSample();
  const std::vector<std::string> fields = SampleFields();
  const std::pair<const char*, std::string> layouts[] = {
      {"all on one line", OnOneLine(fields)},
      {"LF line ends", OnePerLine(fields, "\n")},
      {"no final line end", OnOneLine(fields).substr(0, OnOneLine(fields).size() - 2)},
  };
  for (const auto& [id, text] : layouts) {
    // The tables are reset before each load, so values left by the layout before cannot make the
    // comparison pass.
    model::ResetProgramState();
    Write(kKes8, text);
    model::DataFileError error = model::LoadProgramData();
    ASSERT_FALSE(error) << id << ": " << *error;
    EXPECT_TRUE(Capture() == onePerLine) << id;
  }
}

TEST_F(ProgramDataLoad, ConjunctionNumbersAreTruncated) {
  LoadWith(0, "1.9");
  EXPECT_EQ(model::ConjunctionNature[1][1], 1);
  // Truncation goes towards zero: -0.7 becomes 0, while rounding or flooring would give -1.
  LoadWith(1, "-0.7");
  EXPECT_EQ(model::ConjunctionNature[1][2], 0);
}

TEST_F(ProgramDataLoad, NamesKeepTheirBlanks) {
  LoadWith(kPlanetsAt, " Sun");
  EXPECT_EQ(model::PlanetNames[1], " Sun");
  LoadWith(kPlanetsAt + 1, "Moon  ");
  EXPECT_EQ(model::PlanetNames[2], "Moon  ");
}

TEST_F(ProgramDataLoad, QuotedCommaStaysInTheName) {
  LoadedTables plain = LoadSample();
  LoadedTables quoted = LoadWith(kPlanetsAt + 2, "\"Mer,cury\"");
  EXPECT_EQ(quoted.planetNames[3], "Mer,cury");
  // The one expected difference is evened out first, so a single comparison can cover all the
  // other tables.
  quoted.planetNames[3] = plain.planetNames[3];
  EXPECT_TRUE(quoted == plain) << "only PlanetNames 3 may differ";
}

// The loader counts fields and knows no block marks. The comma makes 386 fields, each one after it
// is read one place late, and the last name is left unread.
TEST_F(ProgramDataLoad, UnquotedCommaShiftsEveryLaterBlock) {
  LoadedTables plain = LoadSample();
  LoadedTables split = LoadWith(kPlanetsAt + 2, "Mer,cury");
  EXPECT_EQ(split.planetNames[3], "Mer");
  EXPECT_EQ(split.planetNames[4], "cury");
  EXPECT_EQ(split.planetNames[5], plain.planetNames[4]);
  // The planet block still takes 14 fields, so "Planet14" falls into the first aspect and, in the
  // same way, "Aspect16" into the first sign.
  EXPECT_EQ(split.aspectNames[1], plain.planetNames[14]);
  EXPECT_EQ(split.signNames[1], plain.aspectNames[16]);
  EXPECT_EQ(split.zoneTable[1].lowerBound, -1);  // the last unused field
  EXPECT_EQ(split.zoneTable[2].lowerBound, plain.zoneTable[1].lowerBound);
  // A shift also crosses the zone columns: the last lower bound, 33, becomes the first upper
  // bound.
  EXPECT_EQ(split.zoneTable[1].upperBound, plain.zoneTable[33].lowerBound);
  EXPECT_EQ(split.zoneTable[1].name, "8.25");  // the last offset, as text
  EXPECT_EQ(split.zoneTable[33].name, plain.zoneTable[32].name);
  EXPECT_EQ(split.planetNames[2], plain.planetNames[2]);
  // Blocks before the comma keep their places, so the angles are unchanged.
  EXPECT_EQ(split.aspectAngles, plain.aspectAngles);
}

struct FailureRow {
  const char* id;
  bool missing;          // no file at all
  std::string text;      // else the file's bytes
  const char* expected;  // part of the message
};

TEST_F(ProgramDataLoad, MissingShortOrDamagedFileFailsAndChangesNothing) {
  std::vector<std::string> fields = SampleFields();
  // Leaving out the last zone name gives 384 fields, the longest file that is still too short.
  std::vector<std::string> short384(fields.begin(), fields.end() - 1);
  std::vector<std::string> badCell = fields, badAngle = fields, badZone = fields;
  std::vector<std::string> hugeMonth = fields, negativeMonth = fields, brokenMonth = fields;
  // The month fields are changed at their offset from kMonthsAt: + 1 is February, + 11 December
  // and + 0 January.
  hugeMonth[kMonthsAt + 1] = "2147483647";
  negativeMonth[kMonthsAt + 11] = "-31";
  brokenMonth[kMonthsAt] = "30.5";
  badCell[0] = "abc";
  badAngle[kAnglesAt + 1] = "1e5";
  badZone[kZonesAt + 33] = "";  // an empty upper bound
  const FailureRow rows[] = {
      {"D1 missing", true, "", "is missing or cannot be read"},
      {"D2 empty", false, "", "is too short: it ends after 0 of its 385 fields"},
      {"D3 one field short", false, OnePerLine(short384),
       "is too short: it ends after 384 of its 385 fields"},
      {"D4 letters in the conjunction block", false, OnePerLine(badCell),
       "is damaged: field 1 (\"abc\") is not a number"},
      {"D5 exponent in an angle", false, OnePerLine(badAngle),
       "is damaged: field 167 (\"1e5\") is not a number"},
      {"D6 empty zone bound", false, OnePerLine(badZone),
       "is damaged: field 287 (\"\") is not a number"},
      // The roll-over of a date sums month lengths as ints.
      {"D7 February of 2147483647 days", false, OnePerLine(hugeMonth),
       "is damaged: field 155 (\"2147483647\") is no month length of 1..31 days"},
      {"D8 a negative December", false, OnePerLine(negativeMonth),
       "is damaged: field 165 (\"-31\") is no month length of 1..31 days"},
      {"D9 half a day", false, OnePerLine(brokenMonth),
       "is damaged: field 154 (\"30.5\") is no month length of 1..31 days"},
  };
  for (const FailureRow& row : rows) {
    // The good load takes house system 0 from this file, which is then removed. A failing load
    // that still went on to the house system would find no file and set 1, and the comparison
    // would show it.
    Write(kHs, "0\r\n");
    LoadSample();  // a good load first: a failed one must not touch it
    LoadedTables before = Capture();
    Remove(kHs);
    if (row.missing) Remove(kKes8); else Write(kKes8, row.text);
    model::DataFileError error = model::LoadProgramData();
    ASSERT_TRUE(error) << row.id;
    EXPECT_NE(error->find("\"\\data\\kes8.dat\""), std::string::npos) << row.id << ": " << *error;
    EXPECT_NE(error->find(row.expected), std::string::npos) << row.id << ": " << *error;
    // The message gives the full path as well as the short name.
    EXPECT_NE(error->find(platform::ProgramPath(kKes8)), std::string::npos) << row.id;
    EXPECT_TRUE(Capture() == before) << row.id << ": tables changed";
  }
}

struct HouseRow {
  const char* id;
  // An empty string is not the same as nullptr: it writes a file without any content.
  const char* hsDat;  // nullptr: no file
  int expectedCode;
  const char* expectedName;
};

TEST_F(ProgramDataLoad, DefaultHouseSystemComesFromHsDat) {
  const HouseRow rows[] = {
      {"H1 no file", nullptr, 1, "Placidus"},
      {"H2 Equal House", "0\r\n", 0, "Equal House"},
      {"H3 Campanus", "8\r\n", 8, "Campanus"},
      {"H4 truncated", "2.7\r\n", 2, "Koch"},
      {"H5 empty file", "", 1, "Placidus"},
      {"H6 above 8", "9\r\n", 1, "Placidus"},
      {"H7 negative", "-1\r\n", 1, "Placidus"},
      {"H8 not a number", "Koch\r\n", 1, "Placidus"},
      {"H9 later fields ignored", "6,3\r\n", 6, "Regiomontanus"},
  };
  for (const HouseRow& row : rows) {
    // No row expects 5, so a load that leaves the house system alone fails in every row.
    model::Cast.HouseSystem = 5;
    // The file from the row before is still there, so the row without a file has to remove it.
    if (row.hsDat) Write(kHs, row.hsDat); else Remove(kHs);
    LoadSample();
    EXPECT_EQ(model::Cast.HouseSystem, row.expectedCode) << row.id;
    EXPECT_EQ(std::string(engine::HouseSystemName(model::Cast.HouseSystem)),
              row.expectedName) << row.id;
  }
}

// The installed file, as the build staged it.
class InstalledProgramData : public ::testing::Test {
 protected:
  void SetUp() override {
    programdata_test::ResetDataTables();
    // The directory is global; it is kept here and put back in TearDown, which runs even when an
    // assertion ends the test early.
    saved_ = platform::ProgramDirectory;
    platform::ProgramDirectory = KESTREL_STAGE_DIR;
  }
  void TearDown() override { platform::ProgramDirectory = saved_; }
  std::string saved_;
};

TEST_F(InstalledProgramData, HoldsExactly385Fields) {
  std::optional<model::FieldInput> in =
      model::OpenFieldInput(platform::ProgramPath(kKes8));
  ASSERT_TRUE(in);
  // ReadField gives an empty result at the end of the input, which ends the count.
  int count = 0;
  while (model::ReadField(*in)) ++count;
  EXPECT_EQ(count, model::kProgramDataFields);
  EXPECT_NE(in->bytes.find("\r\n"), std::string::npos);
  // Each search starts one byte after the last LF. The test for lf > 0 comes first, so a file that
  // begins with LF does not read before its first byte.
  for (std::size_t lf = in->bytes.find('\n'); lf != std::string::npos;
       lf = in->bytes.find('\n', lf + 1)) {
    ASSERT_TRUE(lf > 0 && in->bytes[lf - 1] == '\r') << "bare LF at byte " << lf;
  }
}

TEST_F(InstalledProgramData, LoadsTheNamesEveryPartUses) {
  model::DataFileError error = model::LoadProgramData();
  ASSERT_FALSE(error) << *error;
  // The names fixed for every developer (point texts, aspect directories).
  const std::array<std::string, 17> planets{
      "", "Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn",
      "Uranus", "Neptune", "Pluto", "N.Node", "Ascendant", "M.C.", "Fortuna",
      "Vertex", "East Point"};
  // Each name is a three-letter short form joined to the full name, as in "Con" + "Conjunct", so
  // the two parts can be told apart by position alone.
  const std::array<std::string, 17> aspects{
      "", "ConConjunct", "OppOpposition", "TriTrine", "SquSquare",
      "SexSextile", "IncInconjunct", "SSxSemi-sextile", "SSqSemi-square",
      "SesSesqiquadrate", "QuiQuintile", "SQuSemi-quintile", "BQuBi-quintile",
      "TdcTridectile", "SepSeptile", "NonNonagon", "VigVigintile"};
  const std::array<std::string, 13> signs{
      "", "Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra",
      "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
  EXPECT_EQ(model::PlanetNames, planets);
  EXPECT_EQ(model::AspectNames, aspects);
  for (int s = 1; s <= 12; ++s) EXPECT_EQ(model::SignNames[s], signs[s]) << s;
  // The list closes the circle: the element after Pisces is the first sign again.
  EXPECT_EQ(model::SignNames[13], "Aries");
}

TEST_F(InstalledProgramData, HoldsTheUsualAnglesAndMonthLengths) {
  ASSERT_FALSE(model::LoadProgramData());
  // The angles the aspects' names fix, in degrees, exact.
  const std::array<double, 17> angles{0,  0,   180, 120, 90,  60,          150,
                                      30, 45,  135, 72,  36,  144,         108,
                                      360.0 / 7.0, 40, 18};
  EXPECT_EQ(model::AspectAngles, angles);
  // February has 28 days in the table; a leap day is not part of it.
  const std::array<double, 13> months{0,  31, 28, 31, 30, 31, 30,
                                      31, 31, 30, 31, 30, 31};
  EXPECT_EQ(model::Cast.MonthLengths, months);
}

TEST_F(InstalledProgramData, DignitiesAndTraitsFitTheListing) {
  ASSERT_FALSE(model::LoadProgramData());
  // A point's codes are one string with a digit for each sign. Position 0 is the first sign, so
  // DignityCodes[1][4] is the Sun in the fifth sign, Leo.
  for (int p = 1; p <= 12; ++p) {
    const std::string& codes = model::DignityCodes[p];
    // The length must be right before single positions are read further down, so a wrong length
    // ends the test here.
    ASSERT_EQ(codes.size(), 12u) << "point " << p;
    for (char c : codes) EXPECT_TRUE(c >= '0' && c <= '6') << "point " << p;
  }
  // The listing shows three characters of a dignity name: they must differ.
  std::set<std::string> prefixes;
  for (int d = 1; d <= 6; ++d) {
    ASSERT_GE(model::DignityNames[d].size(), 3u) << d;
    prefixes.insert(model::DignityNames[d].substr(0, 3));
  }
  // A set keeps equal prefixes only once, so six entries mean that all six differ.
  EXPECT_EQ(prefixes.size(), 6u);
  // Rulers: Sun in Leo, Moon in Cancer, Mars in Aries (code 1); Saturn in
  // Aquarius traditional (5), Uranus modern (6); Sun exalted in Aries (2).
  EXPECT_EQ(model::DignityCodes[1][4], '1');
  EXPECT_EQ(model::DignityCodes[2][3], '1');
  EXPECT_EQ(model::DignityCodes[5][0], '1');
  EXPECT_EQ(model::DignityCodes[7][10], '5');
  EXPECT_EQ(model::DignityCodes[8][10], '6');
  EXPECT_EQ(model::DignityCodes[1][0], '2');
  // Seven of the eight elements are given and the last stays empty. The table counts from 1 and
  // this array from 0, hence t - 1 and the end at 7.
  const std::array<std::string, 8> traits{"Cardinal", "Fixed", "Mutable", "Fire",
                                          "Earth", "Air", "Water"};
  for (int t = 1; t <= 7; ++t) EXPECT_EQ(model::TraitNames[t], traits[t - 1]);
  // Only rows 1 to 10 come from the file; the loader sets the later ones itself.
  for (int p = 1; p <= 10; ++p) {
    for (int q = 1; q <= 14; ++q) {
      EXPECT_TRUE(model::ConjunctionNature[p][q] >= 0 && model::ConjunctionNature[p][q] <= 2);
    }
  }
}

TEST_F(InstalledProgramData, ZoneListsCoverBothHemispheres) {
  ASSERT_FALSE(model::LoadProgramData());
  // Every longitude 0..180 lies in a band of each list; a later row wins.
  for (auto [first, last] : {std::pair{model::kWestZoneFirst, model::kWestZoneLast},
                             std::pair{model::kEastZoneFirst, model::kEastZoneLast}}) {
    // A quarter is exact in binary, so the steps add up without error and 180 itself is tested.
    for (double x = 0; x <= 180; x += 0.25) {
      // Real offsets are not negative here, so -1 left after the loop means that no band holds
      // this longitude.
      double offset = -1;
      for (int r = first; r <= last; ++r) {
        const model::ZoneRow& row = model::ZoneTable[r];
        // The loop does not stop at a match, so a later row replaces an earlier one. Both bounds
        // are inclusive, and where two bands share an edge the later band decides.
        if (row.lowerBound <= x && x <= row.upperBound) offset = row.offsetHours;
      }
      ASSERT_GE(offset, 0) << "rows " << first << ".." << last << " x " << x;
      // The sun covers 15 degrees in an hour, so longitude 75 means 5 hours. A band may differ
      // from that by half an hour at most.
      EXPECT_LE(std::abs(offset - x / 15.0), 0.5) << "x " << x;
    }
    for (int r = first; r <= last; ++r) EXPECT_FALSE(model::ZoneTable[r].name.empty());
  }
  EXPECT_EQ(model::ZoneTable[6].name, "EST");
  EXPECT_EQ(model::ZoneTable[6].offsetHours, 5);
  EXPECT_EQ(model::ZoneTable[31].name, "IST");
  // Both zones hold positive hours, 5 for EST and 5.5 for IST, so the offset alone does not tell
  // west from east.
  EXPECT_EQ(model::ZoneTable[31].offsetHours, 5.5);
}

// ---- "\data\kes2.dat" --------------------------------------------------------

std::string ElementBytes(std::size_t values, std::size_t extraBytes = 0) {
  std::string bytes;
  for (std::size_t k = 0; k < values; ++k) {
    // Value k is k * 1.5 + 0.25, so the file begins 0.25, 1.75, 3.25. These are exact in binary,
    // differ from each other and are never 0 or negative.
    std::uint64_t bits = std::bit_cast<std::uint64_t>(k * 1.5 + 0.25);
    // The low byte is written first by shifting, so the bytes are the same whatever the byte order
    // of the machine that runs the test.
    for (int b = 0; b < 8; ++b) bytes += static_cast<char>((bits >> (8 * b)) & 0xff);
  }
  return bytes + std::string(extraBytes, '\x7f');
}

struct ElementRow {
  const char* id;
  std::size_t values;
  // Fewer than 8 bytes, so they do not make up a whole value.
  std::size_t extraBytes;
  std::size_t expectedFilled;  // 0: the load fails
};

TEST_F(ProgramDataTestFolder, ElementFileFillsTheTableFromIndexZero) {
  const ElementRow rows[] = {
      {"E1 the 185 values the theory needs", 185, 0, 185},
      {"E2 a full table", 186, 0, 186},
      {"E3 longer: the rest ignored", 200, 0, 186},
      {"E4 a partial value ignored", 185, 3, 185},
      {"E5 one value short", 184, 0, 0},
      {"E6 empty", 0, 0, 0},
  };
  for (const ElementRow& row : rows) {
    // The file never holds -9, so it marks elements the loader did not touch. A failed load must
    // leave it, a good one must replace it everywhere.
    model::ElementTable.fill(-9);
    Write(kKes2, ElementBytes(row.values, row.extraBytes));
    model::DataFileError error = model::LoadElementFile();
    if (row.expectedFilled == 0) {
      ASSERT_TRUE(error) << row.id;
      EXPECT_NE(error->find("\"\\data\\kes2.dat\" is too short"), std::string::npos) << *error;
      EXPECT_EQ(model::ElementTable[0], -9) << row.id << ": table changed";
      continue;
    }
    ASSERT_FALSE(error) << row.id << ": " << *error;
    for (std::size_t k = 0; k < 186; ++k) {
      // With 185 values the table's last element, index 185, has nothing in the file and must
      // become 0 instead of keeping the -9.
      double expected = k < row.expectedFilled ? k * 1.5 + 0.25 : 0.0;
      ASSERT_EQ(model::ElementTable[k], expected) << row.id << " index " << k;
    }
  }
  Remove(kKes2);
  model::DataFileError missing = model::LoadElementFile();
  ASSERT_TRUE(missing);
  EXPECT_NE(missing->find("\"\\data\\kes2.dat\" is missing"), std::string::npos) << *missing;
}

// ---- "\data\header.txt" ----------------------------------------------------------

std::string NumberedLines(int count, const char* lineEnd = "\r\n") {
  std::string text;
  // The comma in each title shows whether a line is read whole: read as fields, "Title 1, part"
  // would be cut in two.
  for (int k = 1; k <= count; ++k) text += "Title " + std::to_string(k) + ", part" + lineEnd;
  return text;
}

TEST_F(ProgramDataTestFolder, HeaderLinesAreReadWhole) {
  const std::pair<const char*, std::string> good[] = {
      {"T1 nineteen lines", NumberedLines(19)},
      {"T2 later lines ignored", NumberedLines(25)},
      {"T3 last line without line end", NumberedLines(19).substr(0, NumberedLines(19).size() - 2)},
      {"T4 LF line ends", NumberedLines(19, "\n")},
  };
  for (const auto& [id, text] : good) {
    // Lines left from the row before would look right, so they are overwritten first.
    model::ProfileHeaderLines.fill("stale");
    Write(kHeader, text);
    model::DataFileError error = model::LoadHeaderLines();
    ASSERT_FALSE(error) << id << ": " << *error;
    for (int k = 0; k < 19; ++k) {
      EXPECT_EQ(model::ProfileHeaderLines[k], "Title " + std::to_string(k + 1) + ", part")
          << id << " line " << k;
    }
  }
}

TEST_F(ProgramDataTestFolder, HeaderLinesMissingOrShort) {
  model::ProfileHeaderLines.fill("stale");
  Remove(kHeader);
  // A missing header file is no error: the load succeeds and empties the lines. A file that is
  // there but too short is an error and leaves them as they were, as the second half of this test
  // shows.
  ASSERT_FALSE(model::LoadHeaderLines());
  for (const std::string& line : model::ProfileHeaderLines) EXPECT_EQ(line, "");

  model::ProfileHeaderLines.fill("stale");
  Write(kHeader, NumberedLines(18));
  model::DataFileError error = model::LoadHeaderLines();
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("\"\\data\\header.txt\" is too short: it ends after 18 of its 19 lines"),
            std::string::npos) << *error;
  EXPECT_EQ(model::ProfileHeaderLines[0], "stale");
}

// ---- DateFormat ------------------------------------------------------------------

TEST(ApplyDateFormat, MonthFirstOnlyForFlagOne) {
  const struct { const char* id; double flag; int expected; const char* text; } rows[] = {
      {"A1 month first", 1, engine::kMonthFirst, "MM DD YYYY"},
      {"A2 day first", 0, engine::kDayFirst, "DD MM YYYY"},
      {"A3 other value", 2, engine::kDayFirst, "DD MM YYYY"},
      {"A4 negative", -1, engine::kDayFirst, "DD MM YYYY"},
  };
  for (const auto& row : rows) {
    // The format is first set to the opposite of what the row expects, so a call that changes
    // nothing fails.
    model::Cast.DateFormat = row.expected == engine::kDayFirst ? engine::kMonthFirst
                                                           : engine::kDayFirst;
    // The flag is element 0 of the orb table, which is why it is a double here; only exactly 1
    // selects month first.
    aspects::DefaultOrbs[0] = row.flag;
    model::ApplyDateFormat();
    EXPECT_EQ(model::Cast.DateFormat, row.expected) << row.id;
    EXPECT_EQ(engine::DateFormatText(model::Cast.DateFormat), row.text) << row.id;
  }
  // This test has no fixture to clean up after it, so it sets the flag and the format to day first
  // itself.
  aspects::DefaultOrbs[0] = 0;
  model::Cast.DateFormat = engine::kDayFirst;
}

}  // namespace
