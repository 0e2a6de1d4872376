// FindAspectTest.cpp: the aspect test, the nature of an aspect and the
// applying mark, on tables of cases worked out by hand from the usual
// aspect angles (AspectTables.h).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "AspectTables.h"
#include "aspects/FindAspect.h"

namespace {

using aspects::AspectResult;
using aspects::FindAspect;

// Checks three steps that build on each other: finding the aspect between two longitudes, telling
// its nature, and marking whether it is applying. FindAspect folds the separation to at most 180
// degrees and takes the first active aspect in index order whose orb fits; its result is then
// handed to ApplyingMark together with the same longitudes. Orbs, switches, motions and output
// flags are global, so the tables are installed again wherever a row changes them.
class FindAspectTest : public ::testing::Test {
 protected:
  void SetUp() override { aspects_test::InstallAspectTables(); }
};

constexpr double kToleranceDeg = 1e-9;   // the arithmetic is exact to rounding

// Orbs: 8 for every aspect unless the row's setup changes them.
TEST_F(FindAspectTest, TheFirstFittingAspectInIndexOrderWins) {
  // A separation of 40 shows the order: Sextile is 20 off and Semi-sextile 10, both beyond 8, then
  // Semi-square at 5 fits and ends the scan before the exact Nonagon is reached.
  struct Row {
    const char* id;
    double lon1, lon2;
    std::function<void()> setup;
    int aspect;
    int angle;
    double separation, orbDistance;
    const char* source;
  } rows[] = {
      {"359-and-1", 359, 1, [] { aspects::CurrentOrbs[1] = 2; }, 1, 0, 2, 2,
       "raw 358 folds to 2, within a Conjunct orb of 2"},
      {"359-and-1-orb-1", 359, 1, [] { aspects_test::SetAllOrbs(1); }, 0, 0, 2, 0,
       "2 degrees is beyond every orb of 1"},
      {"trine-at-its-edge", 0, 125, [] { aspects_test::SetAllOrbs(1); aspects::CurrentOrbs[3] = 5; }, 3, 120,
       125, 5, "exactly angle + orb counts"},
      {"trine-past-its-edge", 0, 125.01, [] { aspects_test::SetAllOrbs(1); aspects::CurrentOrbs[3] = 5; }, 0, 0,
       125.01, 0, "0.01 degree beyond the orb"},
      {"semi-square-before-nonagon", 100, 140, [] {}, 8, 45, 40, 5,
       "Semi-square (distance 5) comes before the exact Nonagon"},
      {"semi-square-off", 100, 140, [] { aspects::ActiveAspects[8] = 0; }, 11, 36, 40, 4,
       "a switched-off Semi-square gives the Semi-quintile (distance 4)"},
      {"opposition-exactly", 10, 190, [] {}, 2, 180, 180, 0, "180 stays 180"},
      {"wrap-to-vigintile", 350, 10, [] {}, 16, 18, 20, 2, "20 apart across 0: only the Vigintile fits"},
      {"septile-angle-truncated", 0, 52, [] { aspects_test::SetAllOrbs(1); }, 14, 51, 52, 52 - 360.0 / 7,
       "360/7 = 51.43 gives the whole angle 51"},
      {"scan-stops-at-count", 0, 150, [] { aspects::AspectTestCount = 5; }, 0, 0, 150, 0,
       "the Inconjunct is beyond a scan of 5 aspects"},
      {"scan-of-6", 0, 150, [] { aspects::AspectTestCount = 6; }, 6, 150, 150, 0, "and within a scan of 6"},
      {"order-of-arguments", 190, 10, [] {}, 2, 180, 180, 0, "the test is symmetric"},
  };
  for (const Row& row : rows) {
    // Must come before the row's setup, which changes orbs, switches or the scan limit for that
    // row only.
    aspects_test::InstallAspectTables();
    row.setup();
    AspectResult r = FindAspect(row.lon1, row.lon2);
    EXPECT_EQ(r.aspect, row.aspect) << row.id << " (" << row.lon1 << ", " << row.lon2 << "): " << row.source;
    EXPECT_NEAR(r.separation, row.separation, kToleranceDeg) << row.id;
    // The raw value is not folded: 359 and 1 give 358 here but 2 as the separation.
    EXPECT_NEAR(r.rawSeparation, std::fabs(row.lon1 - row.lon2), kToleranceDeg) << row.id;
    // Without an aspect, only the separations are compared.
    if (row.aspect == 0) continue;
    EXPECT_EQ(r.angle, row.angle) << row.id;
    EXPECT_NEAR(r.orbDistance, row.orbDistance, kToleranceDeg) << row.id;
  }
}

TEST_F(FindAspectTest, NatureByAspectAndByTheConjunctionTable) {
  // These entries contradict the fixed natures on purpose. The pair 1 and 5 is stressful in the
  // table, yet its Trine must give 0; 1 and 2 is harmonious, yet its Square must give 1. Only
  // aspects 1 and 0 read the table.
  model::ConjunctionNature[1][2] = 0;
  model::ConjunctionNature[1][5] = 1;
  model::ConjunctionNature[7][8] = 2;
  struct Row {
    const char* id;
    int i, j, aspect, expected;
  } rows[] = {
      {"conjunct-harmonious", 1, 2, 1, 0}, {"conjunct-stressful", 1, 5, 1, 1},
      {"conjunct-mixed", 7, 8, 1, 2},      {"opposition", 7, 8, 2, 1},
      {"trine", 1, 5, 3, 0},               {"square", 1, 2, 4, 1},
      {"sextile", 1, 5, 5, 0},             {"inconjunct", 1, 2, 6, 1},
      {"semi-sextile", 1, 5, 7, 0},        {"semi-square", 1, 2, 8, 1},
      {"sesqiquadrate", 1, 2, 9, 1},       {"quintile", 1, 5, 10, 0},
      {"vigintile", 1, 5, 16, 0},          {"no-aspect-reads-table", 7, 8, 0, 2},
      {"point-out-of-table", 15, 1, 1, 0},
  };
  for (const Row& row : rows)
    EXPECT_EQ(aspects::AspectNature(row.i, row.j, row.aspect), row.expected) << row.id;
}

// Motion in radians per three hours; only the signs and the order matter.
TEST_F(FindAspectTest, ApplyingMarkFollowsTheShrinkingOrb) {
  // In modes 2 and 4 the second point stands still, so its speed of 0.05 must not matter. From 118
  // a forward move closes in on the Trine at 120, while from 122 it leads away. In modes 1 and 5
  // the difference of the two speeds decides.
  struct Row {
    const char* id;
    int mode, i, j;
    double lon1, lon2, speedI, speedJ;
    const char* expected;
    const char* source;
  } rows[] = {
      {"fixed-ahead-forward", 2, 5, 1, 218, 100, 0.01, 0.05, "~", "118 ahead moving on: toward the Trine"},
      {"fixed-behind-forward", 2, 5, 1, 100, 218, 0.01, 0.05, " ", "118 behind moving on: away from it"},
      {"fixed-ahead-retrograde", 4, 5, 1, 218, 100, -0.01, 0, " ", "moving back from 118 ahead"},
      {"fixed-past-exact", 2, 5, 1, 222, 100, 0.01, 0, " ", "122 ahead moving on: past the Trine"},
      {"fixed-across-zero", 2, 5, 1, 2, 244, 0.01, 0, "~", "2 is 118 ahead of 244"},
      {"moving-first-faster", 1, 2, 5, 218, 100, 0.02, 0.01, "~", "the faster first point ahead"},
      {"moving-first-slower", 1, 2, 5, 218, 100, 0.005, 0.01, " ", "the second point catches up"},
      {"opposition-first-faster", 1, 2, 5, 0, 180, 0.02, 0.01, "~", "exactly 180: D = 0, U = 0"},
      {"opposition-first-slower", 5, 2, 5, 0, 180, 0.005, 0.01, " ", "exactly 180, slower"},
      {"solar-arc-sun-speed", 6, 5, 3, 218, 100, -0.5, 0.9, "~", "mode 6 moves the first at the Sun's speed"},
  };
  for (const Row& row : rows) {
    aspects_test::InstallAspectTables();
    // Written before the row's speeds, which replace it when the second point is 1. The mode 6 row
    // uses points 5 and 3, so 0.01 remains, and its own speeds of -0.5 and 0.9 must be ignored.
    chart::Current.Motion[1][1] = 0.01;   // the Sun, for mode 6
    chart::Current.Motion[1][static_cast<std::size_t>(row.i)] = row.speedI;
    chart::Current.Motion[1][static_cast<std::size_t>(row.j)] = row.speedJ;
    AspectResult r = FindAspect(row.lon1, row.lon2);
    // The mark is worked out from the aspect found, so a row without one stops the test here.
    ASSERT_NE(r.aspect, 0) << row.id;
    EXPECT_EQ(aspects::ApplyingMark(row.mode, row.i, row.j, row.lon1, row.lon2, r), row.expected)
        << row.id << " mode " << row.mode << " (" << row.lon1 << ", " << row.lon2 << "): " << row.source;
  }
}

TEST_F(FindAspectTest, ApplyingIsMarkedPlusForTheCaptureFileAndThePrinter) {
  // Only Mars moves; the Sun keeps the zero speed from the tables. At 118 degrees ahead Mars is
  // closing in on the Trine.
  chart::Current.Motion[1][5] = 0.01;
  AspectResult r = FindAspect(218, 100);
  EXPECT_EQ(aspects::ApplyingMark(2, 5, 1, 218, 100, r), "~");
  // Either output flag alone turns "~" into "+", so they are tried one at a time.
  output::CaptureOpen = true;
  EXPECT_EQ(aspects::ApplyingMark(2, 5, 1, 218, 100, r), "+");
  output::CaptureOpen = false;
  output::PrinterOutputActive = true;
  EXPECT_EQ(aspects::ApplyingMark(2, 5, 1, 218, 100, r), "+");
  // The longitudes are swapped, so the aspect separates, and the mark stays blank even for the
  // printer. The result r can be used again because the aspect does not depend on the order.
  EXPECT_EQ(aspects::ApplyingMark(2, 5, 1, 100, 218, r), " ");
  output::PrinterOutputActive = false;
}

}  // namespace
