// SettingsDialogsTest.cpp: the house-system, date-format and reset commands
// through their real dialogs, answered by the scripted user.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Harness.h"
#include "WriteFaults.h"
#include "model/OrbTables.h"
#include "model/ChartRecord.h"
#include "engine/ChartDate.h"
#include "model/CastState.h"
#include "model/CastCurrentChart.h"
#include "engine/Houses.h"
#include "services/Dialog.h"
#include "app/Dispatch.h"
#include "services/WindowTable.h"
#include "platform/Dialogs.h"
#include "platform/Export.h"
#include "platform/Files.h"
#include "platform/Windows.h"

namespace {

using namespace kestrel_test;

// Drives the date-format (514), reset (503) and house-system (121) commands and compares what is
// in force in memory with what reached the files. A test first registers its dialog handler and
// alert answers with the scripted user, then dispatches the command, which runs the dialog through
// them. FirstLine reads the saved flag or code back from disk. Some tests stop and restart the
// program on the same folder to see which value the next start picks up.
std::string FirstLine(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  // getline removes only the line feed, so a CR LF file would give "0\r" instead of "0". The test
  // for an empty line keeps back() from being called when the file is missing or empty.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

class SettingsDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(StartProgram(folder)); }
  void TearDown() override {
    // The write fault is cleared first, so that it reaches neither the shutdown nor a later test.
    platform::SetWriteFault(nullptr);
    StopProgram();
  }
  // The handler must be registered before the command is dispatched. It captures the two control
  // numbers by value. The button is 103 to cancel, 104 to save or 105 to accept for this run only.
  void ChooseDateFormat(int radio, int button) {
    user.OnDialog("Date Format", [=](int dialog) {
      platform::PressControl(dialog, radio);
      platform::PressControl(dialog, button);
    });
    app::DispatchCommand(514);
  }

  ProgramFolder folder;
  ScriptedUser user;
};

TEST_F(SettingsDialogsTest, MonthFirstThenCancelStaysInForceButIsNotSaved) {
  ASSERT_EQ(FirstLine(folder.File("data/kestrel.dat")), "0");
  ChooseDateFormat(102, 103);
  EXPECT_EQ(model::Cast.DateFormat, engine::kMonthFirst);
  EXPECT_EQ(FirstLine(folder.File("data/kestrel.dat")), "0");
  StopProgram();
  ASSERT_TRUE(StartProgram(folder));
  EXPECT_EQ(model::Cast.DateFormat, engine::kDayFirst) << "the next start uses the saved format";
}

TEST_F(SettingsDialogsTest, SaveWritesTheFlagAsTheFirstLine) {
  ChooseDateFormat(102, 104);
  EXPECT_EQ(FirstLine(folder.File("data/kestrel.dat")), "1");
  StopProgram();
  ASSERT_TRUE(StartProgram(folder));
  EXPECT_EQ(model::Cast.DateFormat, engine::kMonthFirst);
}

TEST_F(SettingsDialogsTest, ResetKeepsTheUnsavedFormatWhileTheFlagReturns) {
  ChooseDateFormat(102, 105);
  // Element 0 of the orb table carries the date-format flag, so accepting month first has made it
  // 1 in memory. The reset brings it back to 0 but leaves Cast.DateFormat alone.
  ASSERT_EQ(aspects::DefaultOrbs[0], 1);
  app::DispatchCommand(503);
  EXPECT_EQ(model::Cast.DateFormat, engine::kMonthFirst);
  EXPECT_EQ(aspects::DefaultOrbs[0], 0);
}

TEST_F(SettingsDialogsTest, AcceptedHouseSystemIsCastAndNamedInTheTitle) {
  chart::ChartLabels[chart::kCurrentName] = "Ada Example";
  user.OnDialog("House Cusp Systems", [](int dialog) {
    EXPECT_TRUE(platform::Checked(dialog, 101)) << "Placidus is marked at start";
    // Radio numbers are 100 plus the house-system code: 100 gives code 0, 101 is the starting code
    // 1, and 107 is saved below as "7".
    platform::PressControl(dialog, 100);
    platform::PressControl(dialog, 112);
  });
  app::DispatchCommand(121);
  EXPECT_EQ(model::Cast.HouseSystem, 0);
  ASSERT_EQ(services::InUse[2], 1);
  EXPECT_EQ(platform::WindowCaption(2), "Win.1  Ada Example Equal House Cusps");
}

// At the window limit the window is refused and nothing changes: neither
// the house system in force nor the chart's cusps.
TEST_F(SettingsDialogsTest, ARefusedWindowLeavesTheHouseSystemAndTheChart) {
  chart::CastChart();
  user.AnswerAlert("Return", "This Program is Restricted");  // the last filler
  user.AnswerAlert("Return", "This Program is Restricted");  // the chart's window
  // Opens windows until one is refused, which uses up the first queued answer; the second is left
  // for the chart.
  while (services::OpenWindow("filler", 111) != 0) {
  }
  const auto cuspsBefore = chart::Current.Cusp;
  user.OnDialog("House Cusp Systems", [](int dialog) {
    platform::PressControl(dialog, 105);
    platform::PressControl(dialog, 112);
  });
  app::DispatchCommand(121);
  EXPECT_EQ(model::Cast.HouseSystem, 1) << "the refused system is not kept";
  EXPECT_EQ(chart::Current.Cusp, cuspsBefore);
  EXPECT_EQ(user.Alerts().size(), 2u);
}

// The "Date Format" radios show their labels whole, inside their group.
TEST_F(SettingsDialogsTest, DateFormatLabelsAreShownWhole) {
  user.OnDialog("Date Format", [](int dialog) {
    for (int radio : {101, 102}) {
      EXPECT_TRUE(platform::ControlTextFits(dialog, radio)) << "radio " << radio << " is clipped";
    }
    if (const char* dump = std::getenv("KESTREL_DUMP_DIALOGS"))
      platform::WritePicture(platform::DialogImage(dialog), std::string(dump) + "/date-format.png");
    platform::PressControl(dialog, 103);
  });
  app::DispatchCommand(514);
}

TEST_F(SettingsDialogsTest, CancelledHouseSystemChangesNothing) {
  user.OnDialog("House Cusp Systems", [](int dialog) {
    platform::PressControl(dialog, 105);
    platform::PressControl(dialog, 111);
  });
  app::DispatchCommand(121);
  EXPECT_EQ(model::Cast.HouseSystem, 1);
  EXPECT_TRUE(services::Abandon);
  EXPECT_EQ(services::InUse[2], 0);
}

TEST_F(SettingsDialogsTest, SaveAsDefaultWritesTheCode) {
  user.OnDialog("House Cusp Systems", [](int dialog) {
    platform::PressControl(dialog, 107);
    platform::PressControl(dialog, 110);
    // The dialog is cancelled after saving, so the code in the file comes from the save button
    // alone and not from accepting the choice.
    platform::PressControl(dialog, 111);
  });
  user.AnswerAlert("&Yes", "Save Porphry|As Default House System?");
  app::DispatchCommand(121);
  EXPECT_EQ(FirstLine(folder.File("dat2/hs.dat")), "7");
}

// At every failure point of the writer: the old file whole and the reason told.
TEST_F(SettingsDialogsTest, AFailedSaveKeepsTheOldFileAndSaysSo) {
  std::filesystem::create_directories(folder.File("dat2"));
  // The old code 2 differs from the 8 that radio 108 would save, so a file that was overwritten
  // shows.
  std::ofstream(folder.File("dat2/hs.dat")) << "2\r\n";
  for (const kestrel_test::FailurePoint& point : kestrel_test::FailurePoints()) {
    kestrel_test::FailSavesOf(folder.File("dat2/hs.dat").string(), point);
    user.OnDialog("House Cusp Systems", [](int dialog) {
      platform::PressControl(dialog, 108);
      platform::PressControl(dialog, 110);
      platform::PressControl(dialog, 111);
    });
    user.AnswerAlert("&Yes", "Save ");
    user.AnswerAlert("&OK", "The Default House System Was Not Saved.");
    app::DispatchCommand(121);
    // The question comes first and the failure report second, so the last alert is the one that
    // must hold the reason.
    EXPECT_NE(user.Alerts().back().text.find(point.reason), std::string::npos) << point.id;
    EXPECT_EQ(FirstLine(folder.File("dat2/hs.dat")), "2") << point.id;
    EXPECT_TRUE(kestrel_test::NoTemporaryLeft(folder.File("dat2/hs.dat").string())) << point.id;
  }
}

}  // namespace
