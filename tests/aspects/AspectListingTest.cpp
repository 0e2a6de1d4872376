// AspectListingTest.cpp: the aspect modes and the capture form of their
// listings, worked out by hand from the point positions of each case and
// the usual aspect angles with orbs of 8 degrees (AspectTables.h).
#include <gtest/gtest.h>

#include <functional>

#include "AspectTables.h"
#include "aspects/AspectListing.h"

namespace {

using Lines = std::vector<std::string>;

// Checks how a listing command sets the mode, ranges, orbs and titles, and what text the listing
// then produces from the placed points. A test installs the tables, chooses and places points,
// calls SetAspectMode and only then asks for the listing, which depends on the global state that
// call leaves behind. Counts and parallel orbs are read back from globals after the listing has
// been built. Declinations start at 0, which is why untouched points show up as exact parallels.
class AspectListingTest : public ::testing::Test {
 protected:
  void SetUp() override { aspects_test::InstallAspectTables(); }

  // The point lines of a listing: the lines between the header and the
  // first empty line.
  static Lines PointLines(const Lines& listing) {
    Lines lines;
    // The header takes indexes 0 to 4. Its blank lines hold one space and are not empty, so the
    // first truly empty string marks the end of the point lines.
    for (std::size_t k = 5; k < listing.size() && !listing[k].empty(); ++k) lines.push_back(listing[k]);
    return lines;
  }
  static void Place(int point, double lon) { chart::Current.Longitude[static_cast<std::size_t>(point)] = lon; }
};

TEST_F(AspectListingTest, ModesSetTheirRangesOrbsAndTitles) {
  // Besides menu commands, a plain mode number is accepted: 3 gives the same result as 148.
  struct Row {
    int command, mode, firstLimit;
    bool fromNext;
    const char* title;
    const char* nameLine;
    const char* unit;
    double orb;
  } rows[] = {
      {137, 1, 10, true, "ASPECTS FULL ORB..", " Test Chart", " Deg's", 8},
      {148, 3, 10, true, "ASPECTS TO 1 DEG..", " Test Chart", " Min's", 1},
      {139, 5, 14, false, "ASPECTS EXT..", " Test Chart ", " Deg's", 8},
      {150, 4, 14, false, "ASPECTS FULL ORB..", " Test Chart  To  Partner", " Deg's", 8},
      {141, 2, 14, false, "ASPECTS TO 1 DEG..", " Test Chart  To  Partner", " Min's", 1},
      {3, 3, 10, true, "ASPECTS TO 1 DEG..", " Test Chart", " Min's", 1},
  };
  for (const Row& row : rows) {
    // Stale values put in on purpose: the mode change must clear the count to 0 and set the scan
    // limit back to 16.
    aspects::AspectCounts[4] = 7;
    aspects::AspectTestCount = 5;
    aspects::SetAspectMode(row.command);
    EXPECT_EQ(aspects::AspectMode, row.mode) << row.command;
    EXPECT_EQ(aspects::FirstPointLimit, row.firstLimit) << row.command;
    EXPECT_EQ(aspects::SecondFromNext, row.fromNext) << row.command;
    EXPECT_EQ(aspects::SecondPointLimit, 14) << row.command;
    EXPECT_EQ(aspects::ModeTitle, row.title) << row.command;
    EXPECT_EQ(aspects::NameLine, row.nameLine) << row.command;
    EXPECT_EQ(aspects::OrbUnit, row.unit) << row.command;
    // Index 9 stands as a sample of the table. Rows with orb 8 follow rows with orb 1, so this
    // also shows the full orbs coming back.
    EXPECT_EQ(aspects::CurrentOrbs[9], row.orb) << row.command;
    EXPECT_EQ(aspects::AspectCounts[4], 0) << row.command;
    EXPECT_EQ(aspects::AspectTestCount, 16) << row.command;
  }
}

TEST_F(AspectListingTest, TheListingHasItsHeaderPointLinesParallelsAndSummary) {
  aspects_test::OnlyPoints({1, 2, 5});
  Place(1, 10);
  Place(2, 13);
  Place(5, 100);
  aspects::SetAspectMode(137);
  Lines listing = aspects::AspectListingLines();
  // Sun to Moon is 3 degrees, Sun to Mars exactly 90, and Moon to Mars 87, which is 3 short of the
  // Square. Each pair is listed once, under its first point, so the Mars line stays bare.
  Lines expected = {" Test Chart", "-----------", " ", "ASPECTS FULL ORB..", " ",
                    "SUN       :Con Moo 3: Squ Mar 0: ",
                    "MOON      :Squ Mar~3: ",
                    "MARS      :",
                    "",
                    " PARALLELS..Sun P Moo 0 :: Sun P Mar 0 :: Moo P Mar 0 :: ",
                    "",
                    " SUMMARY: Con.1  Opp.0  Tri.0  Sqr.2  Sex.0",
                    std::string(74, '-')};
  EXPECT_EQ(listing, expected);
}

// Zero speeds make the mark depend on the side and on whether the pair is
// inside the exact angle alone: " " for Moon ahead of the Sun here.
// Mode 1 gives whole degrees rounded half to even; modes 2 and 3 whole
// minutes right-aligned in two characters and only aspects within 1 degree.
TEST_F(AspectListingTest, ClosenessInDegreesOrMinutes) {
  // Ties go to the even number: 2.5 gives 2 and 3.5 gives 4. In minutes, 0.75 degree gives 45 and
  // 7/60 gives 7 with a blank in front. Exactly 1 degree is still inside the orb and prints as 60,
  // not as a degree.
  struct Row {
    const char* id;
    int command;
    double moon;
    const char* expected;
  } rows[] = {
      {"degrees", 137, 13, "SUN       :Con Moo 3: "},
      {"half-down-to-even", 137, 12.5, "SUN       :Con Moo 2: "},
      {"half-up-to-even", 137, 13.5, "SUN       :Con Moo 4: "},
      {"minutes", 138, 10.75, "SUN       :Con Moo 45: "},
      {"one-digit-minutes", 138, 10 + 7.0 / 60, "SUN       :Con Moo  7: "},
      {"one-degree-is-60", 138, 11, "SUN       :Con Moo 60: "},
      {"beyond-one-degree", 138, 11.01, "SUN       :"},
  };
  for (const Row& row : rows) {
    // Replaces the chart, so it has to come before the points are placed.
    aspects_test::InstallAspectTables();
    aspects_test::OnlyPoints({1, 2});
    Place(1, 10);
    Place(2, row.moon);
    aspects::SetAspectMode(row.command);
    EXPECT_EQ(PointLines(aspects::AspectListingLines())[0], row.expected) << row.id << " Moon at " << row.moon;
  }
}

TEST_F(AspectListingTest, TheOneDegreeOrbsStayAfterTheListing) {
  aspects::SetAspectMode(138);
  // Run only for its effect on the global orbs; the text is dropped.
  aspects::AspectListingLines();
  EXPECT_EQ(aspects::CurrentOrbs[1], 1);
  aspects::SetAspectMode(137);
  EXPECT_EQ(aspects::CurrentOrbs[1], 8);
}

TEST_F(AspectListingTest, ExtendedListsEachPairTwiceAndCountsItOnce) {
  aspects_test::OnlyPoints({1, 2, 5});
  Place(1, 10);
  Place(2, 13);
  Place(5, 100);
  aspects::SetAspectMode(139);
  Lines lines = aspects::AspectListingLines();
  // Three pairs give six entries. The mark belongs to the side: Sun and Moon show a blank on the
  // Sun's line and "~" on the Moon's.
  EXPECT_EQ(PointLines(lines), (Lines{"SUN       :Con Moo 3: Squ Mar 0: ", "MOON      :Con Sun~3: Squ Mar~3: ",
                                      "MARS      :Squ Sun~0: Squ Moo 3: "}));
  EXPECT_EQ(aspects::AspectCounts[1], 1);
  EXPECT_EQ(aspects::AspectCounts[4], 2);
  // The summary is the last line but one, since a rule of dashes closes the listing.
  EXPECT_EQ(lines[lines.size() - 2], " SUMMARY: Con.1  Opp.0  Tri.0  Sqr.2  Sex.0");
}

// In the compare modes every Current point meets every Resident point, the
// Sun the Sun too; no parallels line.
TEST_F(AspectListingTest, CompareModesIncludeCurrentSunToResidentSun) {
  aspects_test::OnlyPoints({1, 12});
  Place(1, 10);
  Place(12, 190.25);
  chart::Resident.Longitude[1] = 10.5;
  chart::Resident.Longitude[12] = 40;
  // Sun to Sun is 0.5 degree: 0 in whole degrees by rounding half to even, 30 in minutes. The
  // Ascendant at 190.25 is 179.75 from the Resident Sun and 150.25 from the Resident Ascendant,
  // each 0.25 degree or 15 minutes off.
  struct Row {
    int command;
    Lines expected;
  } rows[] = {
      {140, {"SUN       :Con Sun 0: SSx Asc 0: ", "ASCENDANT :Opp Sun 0: Inc Asc 0: "}},
      {141, {"SUN       :Con Sun 30: SSx Asc  0: ", "ASCENDANT :Opp Sun 15: Inc Asc 15: "}},
  };
  for (const Row& row : rows) {
    aspects::SetAspectMode(row.command);
    Lines lines = aspects::AspectListingLines();
    EXPECT_EQ(PointLines(lines), row.expected) << row.command;
    EXPECT_EQ(lines.size(), 5u + 2u + 3u) << row.command << ": header, two points, summary; no parallels";
    EXPECT_EQ(lines[lines.size() - 2].substr(0, 9), " SUMMARY:") << row.command;
    EXPECT_EQ(aspects::AspectCounts[1], 1) << row.command << ": the Ascendant is not counted";
  }
}

TEST_F(AspectListingTest, SwitchedOffPointsLeaveEmptyLinesOrNoLines) {
  aspects_test::OnlyPoints({1, 2});
  Place(1, 10);
  Place(2, 13);
  // Off as a second point only: the Moon keeps its own line, but the Sun's line loses the pair.
  aspects::AspectedPlanets[2] = 0;
  aspects::SetAspectMode(137);
  EXPECT_EQ(PointLines(aspects::AspectListingLines()), (Lines{"SUN       :", "MOON      :"}));
  // Now the Moon is inactive but allowed as a second point again, and its own line disappears as
  // well.
  aspects::ActivePlanets[2] = 0;
  aspects::AspectedPlanets[2] = 1;
  EXPECT_EQ(PointLines(aspects::AspectListingLines()), (Lines{"SUN       :"}))
      << "a second point that is not active is not paired in the single-chart modes";
}

// d = | |+12.5| - |-13.0| | = 0.5: a contra-parallel, closeness "0" in
// mode 1 and 30 minutes in mode 3.
TEST_F(AspectListingTest, ParallelsOfDeclination) {
  // Unequal signs give "C", equal signs "P". Zero counts as a sign of its own: 0 with 0 is a
  // parallel, 0 with 0.5 a contra-parallel. A difference of exactly 1 is still listed.
  struct Row {
    const char* id;
    int mode;
    double sun, moon;
    const char* expected;
    double orb;
  } rows[] = {
      {"contra-mode-1", 1, 12.5, -13.0, " PARALLELS..Sun C Moo 0 :: ", 0.5},
      {"contra-mode-3", 3, 12.5, -13.0, " PARALLELS..Sun C Moo 30 :: ", 0.5},
      {"parallel-south", 3, -5.25, -6.0, " PARALLELS..Sun P Moo 45 :: ", 0.75},
      {"both-zero", 1, 0, 0, " PARALLELS..Sun P Moo 0 :: ", 0},
      {"zero-against-north", 3, 0, 0.5, " PARALLELS..Sun C Moo 30 :: ", 0.5},
      {"exactly-one", 3, 10, 11, " PARALLELS..Sun P Moo 60 :: ", 1},
      {"beyond-one", 1, 10, 11.01, " PARALLELS..", -1},
  };
  for (const Row& row : rows) {
    aspects_test::InstallAspectTables();
    aspects_test::OnlyPoints({1, 2});
    chart::Current.Declination[1] = row.sun;
    chart::Current.Declination[2] = row.moon;
    aspects::SetAspectMode(row.mode);
    EXPECT_EQ(aspects::ListParallels(), row.expected) << row.id;
    EXPECT_NEAR(aspects::ParallelOrbs[1][2], row.orb, 1e-12) << row.id;
    // Only the entry with the lower point first is filled; -1 means no parallel, as in the last
    // row.
    EXPECT_EQ(aspects::ParallelOrbs[2][1], -1) << row.id;
  }
}

}  // namespace
