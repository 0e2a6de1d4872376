// MomentChartsTest.cpp: " Noon &GMT" and " &Real Time" through the menu
// commands, answered by the scripted user, with the clock pinned.
//
// The Sun of each chart is compared with the Astronomical Almanac's
// low-precision formula (ChartDialogTest.h), 0.05 degree; weekdays are those of
// the civil calendar (1990 June 21 was a Thursday, 2020 March 15 a Sunday).
#include <gtest/gtest.h>

#include <string>

#include "ChartDialogTest.h"
#include "model/ChartRecord.h"
#include "chart/DataEntryDialog.h"
#include "chart/MomentCharts.h"
#include "engine/ChartDate.h"
#include "services/Dialog.h"
#include "app/Dispatch.h"
#include "model/ProgramData.h"
#include "services/WindowTable.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "platform/Windows.h"
#include "model/Modes.h"

namespace {

using namespace kestrel_test;

// EXPECT_NEAR compares plain numbers and knows nothing of the wrap at 360 degrees. The dates used
// here put the Sun near 90 and near 355 degrees, clear of that seam; a new date close to the March
// equinox could fail on a tiny difference.
constexpr double kSunToleranceDeg = 0.05;

class MomentChartsTest : public ChartDialogTest {
 protected:
  // The User chart: New York, 40 43N 074 00W, zone 5 west.
  void SetNewYorkUser() {
    // Slot order is hour, minute, day, month, year from 1 to 5, latitude from 6 to 8, longitude
    // from 9 to 11, then daylight saving in 13 and zone in 14. North and east are 1, west is -1.
    // The daylight saving of 1 stored here must not leak into Real Time, which row RT1 below shows
    // by expecting 0.
    chart::User.BirthFields = {0, 8, 15, 4, 7, 1970, 40, 43, 1, 74, 0, -1, 0, 1, -5};
    chart::ChartLabels[chart::kUserPlace] = "NEW YORK CITY NY US";
  }
};

TEST_F(MomentChartsTest, NoonGmtIsNoonAtLondonOfTheEnteredDate) {
  // This date differs from the one typed later, so the opening text and the result cannot be
  // mistaken for each other.
  chart::Current.BirthFields[chart::kDay] = 1;
  chart::Current.BirthFields[chart::kMonth] = 2;
  chart::Current.BirthFields[chart::kYear] = 1985;
  std::string shown;
  // The answer is registered before the command is dispatched, and it reads the edit field before
  // overwriting it.
  user.OnDialog("Date Input", [&](int d) {
    shown = platform::ControlText(d, EditOf(d));
    platform::SetControlText(d, EditOf(d), "21 06 1990");
    platform::PressControl(d, ButtonOf(d, "&OK"));
  });
  app::DispatchCommand(112);
  EXPECT_EQ(shown, "01/02/1985") << "opens with the Current chart's date";
  EXPECT_EQ(chart::ChartLabels[chart::kCurrentName], "TRANSIT 21/06/1990 12:00 Hrs");
  EXPECT_EQ(chart::ChartLabels[chart::kCurrentPlace], " LONDON ");
  // The reserved slot is filled from the result itself, so it compares equal whatever it holds and
  // is not tested.
  const chart::UtTable expectedUt{0, 12, 0, 21, 6, 1990, 51, 32, 1, 0, 0, 1,
                                  chart::Current.UtFields[chart::kReserved], 0, 0};
  EXPECT_EQ(chart::Current.UtFields, expectedUt);
  // With zone 0 and no daylight saving, local and universal time agree in these slots. Slot 0 is
  // left out of the comparison.
  for (int k = 1; k <= 14; ++k) {
    EXPECT_EQ(chart::Current.BirthFields[k], chart::Current.UtFields[k]) << "BirthFields " << k;
  }
  // Day names are padded with blanks to nine characters, the length of Wednesday.
  EXPECT_EQ(model::TraitNames[8], "Thursday ");
  // The first chart window takes slot 2 although its caption counts it as Win.1, and its kind is
  // the number of the menu command.
  ASSERT_EQ(services::InUse[2], 1);
  EXPECT_EQ(services::WindowKind[2], 112);
  EXPECT_EQ(platform::WindowCaption(2), "Win.1  TRANSIT 21/06/1990 12:00 Hrs");
  EXPECT_NEAR(chart::Current.Longitude[chart::kSun], AlmanacSunLongitudeDeg(1990, 6, 21, 12), kSunToleranceDeg);
}

TEST_F(MomentChartsTest, NoonGmtCancelledChangesNothing) {
  chart::ChartLabels[chart::kCurrentName] = "Kept";
  const chart::ChartRecord before = chart::Current;
  user.OnDialog("Date Input", [&](int d) {
    // A valid date is typed before Cancel, so an unchanged chart proves that the button decided
    // and not the text.
    platform::SetControlText(d, EditOf(d), "21 06 1990");
    platform::PressControl(d, ButtonOf(d, "&Cancel"));
  });
  app::DispatchCommand(112);
  EXPECT_EQ(chart::ChartLabels[chart::kCurrentName], "Kept");
  EXPECT_EQ(chart::Current.UtFields, before.UtFields);
  EXPECT_EQ(services::InUse[2], 0);
}

TEST_F(MomentChartsTest, RealTimeAsksItsQuestionOnceARun) {
  SetNewYorkUser();
  // The 45 seconds must not round the minute up: both the label and the universal time keep minute
  // 20.
  platform::SetClockOverride(platform::LocalTime{2020, 3, 15, 10, 20, 45});
  user.AnswerAlert("1", " Select Daylight Saving - Hours");
  app::DispatchCommand(113);
  // A fatal check, because the lines below index the first alert.
  ASSERT_EQ(user.Alerts().size(), 1u);
  EXPECT_EQ(user.Alerts()[0].buttons, (std::vector<std::string>{"0", ".5", "1", "2"}));
  EXPECT_EQ(user.Alerts()[0].icon, 0);
  EXPECT_TRUE(model::DstAsked);
  EXPECT_EQ(chart::ChartLabels[chart::kCurrentName], "TRANSIT 15/03/2020 10:20 Hrs");
  EXPECT_EQ(chart::ChartLabels[chart::kCurrentPlace], "NEW YORK CITY NY US");
  EXPECT_EQ(chart::Current.BirthFields[chart::kDaylightSaving], 1);
  EXPECT_EQ(chart::Current.UtFields[chart::kDaylightSaving], 1);
  EXPECT_EQ(chart::Current.UtFields[chart::kHour], 14) << "10:20 - 1 + 5 hours";
  EXPECT_EQ(chart::Current.UtFields[chart::kMinute], 20);
  EXPECT_EQ(chart::Current.UtFields[chart::kLatDegrees], 40);
  EXPECT_EQ(chart::Current.UtFields[chart::kLonSide], -1);
  EXPECT_EQ(model::TraitNames[8], "Sunday   ");
  EXPECT_EQ(services::WindowKind[2], 113);
  // 20.0 keeps the division in floating point; 20 / 60 in integers would drop the minutes and give
  // 14 hours sharp.
  EXPECT_NEAR(chart::Current.Longitude[chart::kSun], AlmanacSunLongitudeDeg(2020, 3, 15, 14 + 20.0 / 60),
              kSunToleranceDeg);

  // The second time: no question, the same daylight saving, the new clock.
  platform::SetClockOverride(platform::LocalTime{2020, 3, 15, 23, 5, 0});
  app::DispatchCommand(113);
  EXPECT_EQ(user.Alerts().size(), 1u) << "asked only once a run";
  EXPECT_EQ(chart::ChartLabels[chart::kCurrentName], "TRANSIT 15/03/2020 23:05 Hrs");
  // 23:05 less 1 hour of daylight saving plus 5 hours of zone is 27:05, which becomes 03:05 and
  // moves the day from 15 to 16.
  EXPECT_EQ(chart::Current.UtFields[chart::kHour], 3);
  EXPECT_EQ(chart::Current.UtFields[chart::kDay], 16) << "on the next universal day";
  // The first chart keeps slot 2, so the second one opens in slot 3.
  EXPECT_EQ(services::InUse[3], 1);
}

TEST_F(MomentChartsTest, RealTimeDaylightSavingChoices) {
  struct Row {
    const char* id;
    const char* button;
    double dst;
    int utHour, utMinute;
  };
  // Universal time is 10:20 plus 5 hours less the daylight saving: 15:20 for 0, 14:50 for half an
  // hour, 13:20 for 2.
  const Row rows[] = {
      {"RT1", "0", 0, 15, 20},
      {"RT2", ".5", 0.5, 14, 50},
      {"RT3", "2", 2, 13, 20},
  };
  SetNewYorkUser();
  platform::SetClockOverride(platform::LocalTime{2020, 3, 15, 10, 20, 0});
  for (const Row& row : rows) {
    // Without this reset only the first row would be asked, and later rows would keep its daylight
    // saving.
    model::DstAsked = false;
    user.AnswerAlert(row.button, " Select Daylight Saving - Hours");
    app::DispatchCommand(113);
    EXPECT_EQ(chart::Current.BirthFields[chart::kDaylightSaving], row.dst) << row.id;
    EXPECT_EQ(chart::Current.UtFields[chart::kHour], row.utHour) << row.id;
    EXPECT_EQ(chart::Current.UtFields[chart::kMinute], row.utMinute) << row.id;
    // Charts opened by one row are closed here so that windows do not pile up over the loop.
    services::CloseAllWindows();
  }
}

}  // namespace
