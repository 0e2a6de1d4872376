// ProgramDataAspectSetTest.cpp: the switch sets, the flag save table around
// reports, and the minor-aspects toggle.
//
// Expected values follow from the switches' rules: SaveActiveFlags keeps
// points and aspects 1..16 and scans 5 aspects, RestoreActiveFlags puts them
// back and scans 16; the toggle switches aspects 6..16 only.
#include <gtest/gtest.h>

#include "ProgramDataTestFolder.h"
#include "model/AspectSet.h"
#include "model/ProgramState.h"

namespace {

using aspects::SwitchSet;

SwitchSet AllOn() {
  SwitchSet set;
  set.fill(1);
  return set;
}

// A recognisable pattern of switches: on where (k + shift) is odd.
SwitchSet Pattern(int shift) {
  SwitchSet set{};
  for (int k = 0; k <= 16; ++k) set[k] = (k + shift) % 2;
  return set;
}

class AspectSet : public ::testing::Test {
 protected:
  void SetUp() override { programdata_test::ResetDataTables(); }
  void TearDown() override { model::ResetProgramState(); }
};

TEST_F(AspectSet, StartsWithEverythingOn) {
  EXPECT_EQ(aspects::ActivePlanets, AllOn());
  EXPECT_EQ(aspects::AspectedPlanets, AllOn());
  EXPECT_EQ(aspects::ActiveAspects, AllOn());
  EXPECT_EQ(aspects::AspectTestCount, 16);
  EXPECT_EQ(aspects::MinorAspectsOff, 0);
}

TEST_F(AspectSet, RestoreActiveFlagsPutsBackWhatSaveKept) {
  aspects::ActivePlanets = Pattern(0);
  aspects::AspectedPlanets = Pattern(1);
  aspects::ActiveAspects = Pattern(0);
  aspects::SaveActiveFlags();
  EXPECT_EQ(aspects::AspectTestCount, 5);
  aspects::ActivePlanets.fill(0);
  aspects::AspectedPlanets.fill(1);
  aspects::ActiveAspects.fill(0);
  aspects::RestoreActiveFlags();
  EXPECT_EQ(aspects::AspectTestCount, 16);
  for (int k = 1; k <= 16; ++k) {
    EXPECT_EQ(aspects::ActivePlanets[k], Pattern(0)[k]) << "point " << k;
    EXPECT_EQ(aspects::AspectedPlanets[k], Pattern(1)[k]) << "point " << k;
    EXPECT_EQ(aspects::ActiveAspects[k], Pattern(0)[k]) << "aspect " << k;
  }
  // Element 0 is not part of the kept rows.
  EXPECT_EQ(aspects::ActivePlanets[0], 0);
  EXPECT_EQ(aspects::AspectedPlanets[0], 1);
}

TEST_F(AspectSet, RestoreWithoutASavedCopyLeavesTheSwitches) {
  aspects::ActivePlanets = Pattern(1);
  aspects::SaveActiveFlags();
  aspects::RestoreActiveFlags();
  aspects::ActivePlanets = Pattern(0);
  aspects::AspectTestCount = 5;
  aspects::RestoreActiveFlags();  // the copy was discarded by the first one
  EXPECT_EQ(aspects::ActivePlanets, Pattern(0));
  EXPECT_EQ(aspects::AspectTestCount, 16);
}

TEST_F(AspectSet, ASecondSaveReplacesTheFirst) {
  aspects::ActiveAspects = Pattern(0);
  aspects::SaveActiveFlags();
  aspects::ActiveAspects = Pattern(1);
  aspects::SaveActiveFlags();
  aspects::ActiveAspects = AllOn();
  aspects::RestoreActiveFlags();
  for (int k = 1; k <= 16; ++k) EXPECT_EQ(aspects::ActiveAspects[k], Pattern(1)[k]) << k;
}

TEST_F(AspectSet, MinorAspectsToggleSwitchesSixToSixteenOnly) {
  aspects::ActiveAspects[3] = 0;  // a major aspect the user switched off
  ASSERT_EQ(aspects::ToggleMinorAspects(), 1);
  EXPECT_EQ(aspects::MinorAspectsOff, 1);
  for (int a = 1; a <= 16; ++a) {
    int expected = a == 3 ? 0 : (a <= 5 ? 1 : 0);
    EXPECT_EQ(aspects::ActiveAspects[a], expected) << "aspect " << a;
  }
  ASSERT_EQ(aspects::ToggleMinorAspects(), 0);
  for (int a = 1; a <= 16; ++a) {
    EXPECT_EQ(aspects::ActiveAspects[a], a == 3 ? 0 : 1) << "aspect " << a;
  }
}

TEST_F(AspectSet, ResetDiscardsTheSavedCopy) {
  aspects::ActivePlanets = Pattern(0);
  aspects::SaveActiveFlags();
  aspects::ToggleMinorAspects();
  model::ResetProgramState();
  EXPECT_EQ(aspects::MinorAspectsOff, 0);
  EXPECT_EQ(aspects::ActiveAspects, AllOn());
  aspects::RestoreActiveFlags();
  EXPECT_EQ(aspects::ActivePlanets, AllOn());
}

}  // namespace
