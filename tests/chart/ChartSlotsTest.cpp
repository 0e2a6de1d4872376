// ChartSlotsTest.cpp: copies between the Current, Resident and User slots.
#include <gtest/gtest.h>

#include "model/ChartRecord.h"
#include "model/ChartSlots.h"
#include "model/ProgramState.h"

namespace {

using namespace chart;

// A chart at 14:30 on 15 October 1990, 51 32 N, 0 05 W, zone 0, no DST.
void FillCurrent() {
  // The slots and labels are globals shared by the tests, so they are reset before the sample
  // chart is filled in.
  model::ResetProgramState();
  BirthTable birth{0, 14, 30, 15, 10, 1990, 51, 32, 1, 0, 5, -1, 0, 0, 0};
  Current.BirthFields = birth;
  // Multiples of 17.5 and 30.25 are exact in binary, so the copies can be compared with EXPECT_EQ;
  // the last two are 350 and 363.
  for (int k = 1; k <= 20; ++k) Current.Longitude[k] = k * 17.5;
  for (int k = 1; k <= 12; ++k) Current.Cusp[k] = k * 30.25;
  // Current keeps rows of flags while Resident has a single row, so the flag set in row 1 here is
  // looked for at Resident.Retrograde[7].
  Current.Retrograde[1][7] = 1;
  ChartLabels[kCurrentName] = "Ada Example";
  ChartLabels[kCurrentPlace] = "LONDON ENG GB";
}

TEST(ChartSlots, ResidentRoundTripGivesBackTheBirthData) {
  FillCurrent();
  MakeCurrentResident();
  BirthTable kept = Current.BirthFields;
  // Wiping the fields and the name makes a recall that copies nothing fail the comparison.
  Current.BirthFields.fill(0);
  ChartLabels[kCurrentName] = "Somebody else";
  RecallResident();
  EXPECT_EQ(Current.BirthFields, kept);
  EXPECT_EQ(ChartLabels[kCurrentName], "Ada Example");
  EXPECT_EQ(ChartLabels[kCurrentPlace], "LONDON ENG GB");
  EXPECT_EQ(Resident.Longitude[20], 20 * 17.5);
  EXPECT_EQ(Resident.Cusp[12], 12 * 30.25);
  EXPECT_EQ(Resident.Retrograde[7], 1);
  // LocalToUniversal ran: 14:30 at zone 0 west is 14:30 universal time.
  EXPECT_EQ(Current.UtFields[1], 14);
  EXPECT_EQ(Current.UtFields[2], 30);
}

TEST(ChartSlots, UserRecallTakesTheUserSlot) {
  FillCurrent();
  User.BirthFields = Current.BirthFields;
  User.BirthFields[kYear] = 1975;
  ChartLabels[kUserName] = "The User";
  ChartLabels[kUserPlace] = "PARIS FR";
  RecallUserChart();
  EXPECT_EQ(Current.BirthFields[kYear], 1975);
  EXPECT_EQ(Current.UtFields[kYear], 1975);
  EXPECT_EQ(ChartLabels[kCurrentName], "The User");
  EXPECT_EQ(ChartLabels[kCurrentPlace], "PARIS FR");
}

TEST(ChartSlots, CopiesTruncateTowardZero) {
  FillCurrent();
  Current.BirthFields[kZoneHours] = -5.5;
  Current.BirthFields[kDaylightSaving] = 0.5;
  // The arguments are the first and last field, both included: 13 is daylight saving and 14 the
  // zone. Truncation makes -5.5 into -5, where rounding down would give -6.
  CopyBirthToUt(13, 14);
  EXPECT_EQ(Current.UtFields[kZoneHours], -5);
  EXPECT_EQ(Current.UtFields[kDaylightSaving], 0);
  Current.UtFields[kHour] = 23;
  Current.UtFields[kMinute] = 59;
  CopyUtToBirth(1, 2);
  EXPECT_EQ(Current.BirthFields[kHour], 23.0);
  EXPECT_EQ(Current.BirthFields[kMinute], 59.0);
}

}  // namespace
