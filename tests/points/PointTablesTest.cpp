// PointTablesTest.cpp: the midpoint and Arabic point tables filled from
// chart longitudes: the shorter-arc rule in the table, its order and
// labels, the Arabic formulas (with the house cusps) and names, and the
// fillers of the Current and the Resident chart.
#include <gtest/gtest.h>

#include <cmath>

#include "model/ChartRecord.h"
#include "model/ProgramData.h"
#include "model/ProgramState.h"
#include "platform/Files.h"
#include "points/PointTables.h"

namespace {

// Fills the midpoint and Arabic point tables from longitudes chosen so that each expected value
// can be worked out by hand. Most tests call the pure table functions with local longitudes; the
// last one calls the fillers, which read the global charts and overwrite the program's shared
// tables. The tolerance absorbs floating-point rounding only.
constexpr double kToleranceDeg = 1e-9;

// Resets the program state and loads its data before each test; a failed load ends SetUp and the
// test body does not run.
class PointTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model::ResetProgramState();
    platform::ProgramDirectory = KESTREL_STAGE_DIR;
    ASSERT_FALSE(model::LoadProgramData());
  }
};

// In M1 the plain mean of 350 and 10 is 180, but the points are 340 apart, so the midpoint is the
// opposite one, 0; a result of 360 would fail. M3, exactly 180 apart, keeps the plain mean of 90
// and not 270.
TEST_F(PointTablesTest, MidpointsTakeTheShorterArc) {
  // Sun/Moo is entry 1; the expected values follow the shorter-arc rule.
  struct Row { const char* id; double sun, moon, expected; };
  const Row rows[] = {
      {"M1 across 0 Aries", 350, 10, 0},
      {"M2 across 0 Aries, reversed", 10, 350, 0},
      {"M3 exactly opposite", 0, 180, 90},
      {"M4 plain", 20, 40, 30},
      {"M5 wide arc the other way", 300, 100, 20},
  };
  for (const Row& row : rows) {
    chart::LongitudeTable longitude{};
    longitude[1] = row.sun;
    longitude[2] = row.moon;
    EXPECT_NEAR(points::MidpointTable(longitude)[1].longitude, row.expected, kToleranceDeg) << row.id;
  }
}

TEST_F(PointTablesTest, MidpointTableHoldsEveryPairOfSunToMidHeavenInOrder) {
  chart::LongitudeTable longitude{};
  // Steps of 10 make each midpoint 5 * (p + q), so a wrong pair shows as a wrong number: entry 73,
  // points 10 and 11, gives 105. No pair is more than 120 apart, so none wraps.
  for (int p = 1; p <= 14; ++p) longitude[p] = 10.0 * p;
  const points::MidpointArray table = points::MidpointTable(longitude);
  struct Row { int entry; const char* label; const char* glyphs; double longitude; };
  const Row rows[] = {
      {1, "Sun/Moo", "\u2609\u263D", 15},  {2, "Sun/Mer", "\u2609\u263F", 20},
      {12, "Sun/M.C", "\u2609Mc", 70},     {13, "Moo/Mer", "\u263D\u263F", 25},
      {73, "Plu/N.N", "\u2647\u260A", 105}, {77, "N.N/M.C", "\u260AMc", 120},
      {78, "Asc/M.C", "AsMc", 125},
  };
  for (const Row& row : rows) {
    const points::MidpointEntry& e = table[static_cast<std::size_t>(row.entry)];
    EXPECT_EQ(e.label, row.label) << row.entry;
    EXPECT_EQ(e.glyphLabel, row.glyphs) << row.entry;
    EXPECT_NEAR(e.longitude, row.longitude, kToleranceDeg) << row.entry;
    EXPECT_EQ(e.index, row.entry);
  }
  for (std::size_t k = 1; k <= 78; ++k) EXPECT_EQ(table[k].index, static_cast<int>(k));
  // Thirteen points make 13 * 12 / 2 = 78 pairs; the slot after them must still be untouched.
  EXPECT_EQ(table[79], points::MidpointEntry{}) << "Fortuna takes no part: 78 entries only";
}

TEST_F(PointTablesTest, ArabicPointsFollowTheirFormulas) {
  // Unset points stay at 0, which point 26 relies on: 0 + 30 - 0 for Neptune gives 30.
  chart::LongitudeTable longitude{};
  chart::CuspTable cusp{};
  longitude[12] = 0;    // Ascendant
  longitude[2] = 30;    // Moon
  longitude[1] = 60;    // Sun
  longitude[4] = 100;   // Venus
  longitude[7] = 200;   // Saturn
  longitude[14] = 250;  // Fortuna
  // Cusps are indexed by house number, so C7 in a formula is cusp[7]: point 19 is 0 + 180 - 100 =
  // 80.
  cusp[7] = 180;
  cusp[8] = 215;
  const points::ArabicArray table = points::ArabicPointTable(longitude, cusp);
  struct Row { int point; double expected; const char* name; const char* formula; };
  const Row rows[] = {
      {1, 330, "Point of FORTUNE AND HAPPINESS", "Asc + Moon - Sun"},  // 0 + 30 - 60, brought into 0..360
      {11, 30, "Point of SPIRIT", "Asc + Sun - Moon"},
      {14, 190, "Point of POSSESSIONS/INHERITANCE", "Asc + Moon - Saturn"},
      {19, 80, "Point of MARRIAGE", "Asc + C7 - Venus"},
      {21, 185, "Point of DEATH", "Asc + C8 - Moon"},
      {23, 50, "Point of SUDDEN ADVANCEMENT", "Asc + Fortuna - Saturn"},
      {24, 190, "Point of PROFESSION", "Asc + Moon - Saturn"},
      {26, 30, "Point of IMPRISONMENT AND SORROW", "Asc + Moon - Neptune"},
  };
  for (const Row& row : rows) {
    const points::ArabicEntry& e = table[static_cast<std::size_t>(row.point)];
    EXPECT_NEAR(e.longitude, row.expected, kToleranceDeg) << row.point;
    EXPECT_EQ(e.name, row.name) << row.point;
    EXPECT_EQ(e.formula, row.formula) << row.point;
  }
  // Exact equality holds because both points go through the same sum: 0 + 30 - 200 = -170, brought
  // to 190.
  EXPECT_EQ(table[14].longitude, table[24].longitude) << "points 14 and 24 share their formula";
}

TEST_F(PointTablesTest, FillersReadTheirOwnChartSlot) {
  for (int p = 1; p <= 14; ++p) {
    chart::Current.Longitude[p] = 5.0 * p;
    chart::Resident.Longitude[p] = 100 + 5.0 * p;
  }
  // Ascendant minus Venus is 40 in both charts, so only these cusps tell the two Arabic results
  // apart: 41 against 42.
  chart::Current.Cusp[7] = 1;
  chart::Resident.Cusp[7] = 2;
  points::CurrentMidpoints();
  EXPECT_NEAR(points::Midpoints[1].longitude, 7.5, kToleranceDeg);
  // Overwrites the table the Current chart has just filled, so each result must be checked before
  // the next filler runs.
  points::ResidentMidpoints();
  EXPECT_NEAR(points::Midpoints[1].longitude, 107.5, kToleranceDeg);
  points::CurrentArabicPoints();
  EXPECT_NEAR(points::ArabicPoints[19].longitude, 60 + 1 - 20, kToleranceDeg);
  points::ResidentArabicPoints();
  EXPECT_NEAR(points::ArabicPoints[19].longitude, 160 + 2 - 120, kToleranceDeg);
  EXPECT_EQ(model::Program.points.Midpoints, points::Midpoints) << "the tables are the program's own";
}

}  // namespace
