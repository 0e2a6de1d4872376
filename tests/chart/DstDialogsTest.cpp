// DstDialogsTest.cpp: the daylight-saving help of the Data Entry dialog and
// "Upda&te Daylight Saving Database", driven by the scripted user on a
// temporary copy of the staged program folder.
//
// The expected corrections are the published summer times that the staged
// database is generated from (IANA time-zone data): United Kingdom 1990 from
// 25 March to 28 October (+1), 1944 double summer time from 2 April to 17
// September (+2); United States eastern 2020 from 8 March to 1 November (+1).
// The update rows that need a full block write a small rule file of their
// own into the temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ChartDialogTest.h"
#include "WriteFaults.h"
#include "model/ChartRecord.h"
#include "chart/DataEntryDialog.h"
#include "chart/Dst.h"
#include "chart/DstDialogs.h"
#include "chart/PlaceDialogs.h"
#include "engine/ChartDate.h"
#include "model/CastState.h"
#include "app/Dispatch.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/System.h"

namespace {

using namespace kestrel_test;

// Drives the region list, the daylight-saving help and the update dialog through scripted
// controls, and checks the shown texts, focus, beeps, alerts and rule file. The handlers for
// dialogs and alerts are set first, since DispatchCommand returns after the dialogs have closed;
// IdleSteps then acts while a dialog waits. RunHelp serves command 111 and reads the Data Entry
// dialog before aborting it, while RunUpdate serves command 522 and leaves the closing steps to
// its caller. Both meet the region list under the caption below, and ChooseRegion answers it.
// Tests that expect no write compare RuleBytes before and after.
constexpr const char* kSelectCaption = "Kestrel For Windows";
constexpr const char* kUpdateCaption = "Update Daylight Saving Database";

// Chooses the region line that begins with name and two blanks, as a click
// and OK would; an empty name leaves the list with Cancel.
void ChooseRegion(int dialog, const std::string& name) {
  if (name.empty()) {
    platform::PressControl(dialog, ButtonOf(dialog, "&Cancel"));
    return;
  }
  // The two blanks end the name, so that a short name does not match a longer one: "USA" with two
  // blanks would not select "USA EASTERN".
  bool found = SelectLine(dialog, name + "  ");
  EXPECT_TRUE(found) << "no region " << name;
  // A missing region is left with Cancel, so that the list closes and the test fails on the
  // expectation above instead of waiting.
  platform::PressControl(dialog, ButtonOf(dialog, found ? "&OK" : "&Cancel"));
}

// RunHelp and RunUpdate return once their command has ended, so the locals that their handlers
// capture by reference live long enough. A test with several rows calls them again on the same
// running program.
class DstDialogsTest : public ChartDialogTest {
 protected:

  // A missing file gives a text of its own, so that a rule file lost by an update differs from the
  // bytes read before it.
  std::string RuleBytes() const {
    return platform::ReadFileBytes(folder.File("data/dst").string()).value_or("<missing>");
  }
  // Gives the whole line of the list, which DstLookup takes as its region, or an empty text when
  // no line begins with the name and two blanks.
  std::string RegionLine(const std::string& name) {
    for (const std::string& line : chart::DstRegionLines())
      if (line.starts_with(name + "  ")) return line;
    return "";
  }
  // A region file with one region, TESTLAND (code 1 from record 1), over the
  // given records.
  void WriteTestDatabase(const std::vector<chart::DstRecord>& records) {
    // The records are joined in the given order without separators, 16 bytes each, so the third
    // one starts at byte 32. The function returns void because the ASSERT macros need it.
    std::string bytes;
    for (const chart::DstRecord& r : records) bytes += chart::EncodeDstRecord(r);
    ASSERT_TRUE(platform::WriteFileAtomic(folder.File("data/dst").string(), bytes));
    ASSERT_TRUE(platform::WriteFileAtomic(folder.File("data/dsthd").string(),
                                          "TESTLAND                            0001.1\r\n"));
  }

  // What the Data Entry dialog shows after its daylight-saving help.
  struct Seen {
    // The order of the members matters: the step in RunHelp fills them by position.
    std::string dst, prompt;
    int focus = 0;
    int beeps = 0;
  };
  // Types date and time, presses the help, chooses the region (none: leaves
  // the list) and answers the box with answer; then reads the dialog and
  // aborts.
  Seen RunHelp(const std::string& date, const std::string& time, const std::string& region,
               const std::function<void()>& answer) {
    int dialog = 0;
    int beeps = 0;
    user.OnDialog("Data Entry", [&](int d) {
      dialog = d;
      if (!date.empty()) platform::SetControlText(d, chart::kEntryDate, date);
      if (!time.empty()) platform::SetControlText(d, chart::kEntryTime, time);
      // No correction expected in these tests is 9, so a 9 read back later shows that the help
      // left the field alone.
      platform::SetControlText(d, chart::kEntryDaylightSaving, "9");
      // Counted just before the help is pressed, so that seen.beeps holds what comes after the
      // press and not earlier beeps.
      beeps = platform::BeepCount();
      platform::PressControl(d, chart::kEntryDstHelp);
    });
    // An empty region with an answer means Cancel in the list. An empty region without one means
    // that the list is not expected at all, so nothing is scripted for it.
    if (!region.empty() || answer) user.OnDialog(kSelectCaption, [&](int d) { ChooseRegion(d, region); });
    // Sets up the reply to the box before the command runs, since the box opens inside
    // DispatchCommand.
    if (answer) answer();
    Seen seen;
    // The step runs when the Data Entry dialog waits after the help. Without the Abort at its end
    // the dialog would wait again and IdleSteps would throw.
    IdleSteps steps({[&] {
      seen = {platform::ControlText(dialog, chart::kEntryDaylightSaving),
              platform::ControlText(dialog, chart::kEntryPromptLine), platform::FocusControl(dialog),
              platform::BeepCount() - beeps};
      platform::PressControl(dialog, chart::kEntryAbort);
    }});
    app::DispatchCommand(111);
    return seen;
  }

  // Runs the update command on a region with the five texts typed and the
  // given presses; steps run while the update dialog waits.
  void RunUpdate(const std::string& region, const std::array<std::string, 5>& texts,
                 std::deque<std::function<void()>> steps, int& dialog) {
    user.OnDialog(kSelectCaption, [region](int d) { ChooseRegion(d, region); });
    user.OnDialog(kUpdateCaption, [&, texts](int d) {
      // A reference to the caller's variable: the steps are built before the update dialog exists
      // and read its number when they run.
      dialog = d;
      // The five controls have consecutive numbers from kUpdateStartDate, in the order of texts:
      // start date, start time, end date, end time, hours.
      for (int k = 0; k < 5; ++k) platform::SetControlText(d, chart::kUpdateStartDate + k, texts[static_cast<std::size_t>(k)]);
      platform::PressControl(d, chart::kUpdateButton);
    });
    // With no steps given the dialog has to close by itself, because a wait throws. A step left
    // over fails the test when idle is destroyed.
    IdleSteps idle(std::move(steps));
    app::DispatchCommand(522);
  }
};

// ---- The daylight-saving help -------------------------------------------------------

TEST_F(DstDialogsTest, TheHelpFindsTheCorrectionInForce) {
  struct Row {
    const char* id;
    const char* region;
    const char* date;
    const char* time;
    const char* message;
    const char* dstAfter;
    const char* source;
  };
  // H2 and H5 expect 0 in place of the 9 typed before, so an answer of no daylight saving is
  // written to the field too. H5 lies a week before the change of 8 March 2020 and H4 a week after
  // it.
  const Row rows[] = {
      {"H1", "UNITED KINGDOM", "01/07/1990", "12:00",
       "|  Daylight Saving  |         UNITED KINGDOM :01/07/1990|            +1 Hr.", "1", "BST 1990"},
      {"H2", "UNITED KINGDOM", "01/01/1990", "12:00", "| No Daylight Saving |         UNITED KINGDOM :01/01/1990",
       "0", "winter 1990"},
      {"H3", "UNITED KINGDOM", "01/07/1944", "12:00",
       "|  Daylight Saving  |         UNITED KINGDOM :01/07/1944|            +2 Hr.", "2", "double summer time"},
      {"H4", "USA EASTERN", "15/03/2020", "12:00",
       "|  Daylight Saving  |         USA EASTERN :15/03/2020|            +1 Hr.", "1", "EDT from 8 March 2020"},
      {"H5", "USA EASTERN", "01/03/2020", "12:00", "| No Daylight Saving |         USA EASTERN :01/03/2020", "0",
       "before 8 March 2020"},
  };
  for (const Row& row : rows) {
    Seen seen = RunHelp(row.date, row.time, row.region, [&] { user.AnswerAlert("&OK", row.message); });
    ASSERT_FALSE(user.Alerts().empty()) << row.id;
    // AnswerAlert also takes a part of a text, as the next tests do, so the whole message is
    // compared here.
    EXPECT_EQ(user.Alerts().back().text, row.message) << row.id << " (" << row.source << ")";
    EXPECT_EQ(user.Alerts().back().buttons, (std::vector<std::string>{"&OK", "&Cancel"})) << row.id;
    EXPECT_EQ(user.Alerts().back().icon, 0) << row.id;
    EXPECT_EQ(seen.dst, row.dstAfter) << row.id << " (" << row.source << ")";
  }
}

TEST_F(DstDialogsTest, CancelInTheAnswerLeavesTheField) {
  // The box offers +1, which OK would put in the field as in row H1; after Cancel the typed 9
  // stays.
  Seen seen = RunHelp("01/07/1990", "12:00", "UNITED KINGDOM", [&] { user.AnswerAlert("&Cancel", "+1 Hr."); });
  EXPECT_EQ(seen.dst, "9");
}

TEST_F(DstDialogsTest, TheMonthFirstDateAsFilledIsLookedUp) {
  model::Cast.DateFormat = engine::kMonthFirst;
  // Day 1, month 7. Read day first, "07-01-1990 " would be 7 January, outside summer time, and the
  // field would become 0; the expected 1 shows that the month is taken first. The blank at the end
  // must not count as a date error, hence no beep.
  chart::Current.BirthFields = {0, 12, 0, 1, 7, 1990, 51, 30, 1, 0, 8, -1, 0, 0, 0};
  // The dialog opens with "07-01-1990 " and "12:00"; nothing is retyped.
  Seen seen = RunHelp("", "", "UNITED KINGDOM", [&] { user.AnswerAlert("&OK", "UNITED KINGDOM :07-01-1990|"); });
  EXPECT_EQ(seen.dst, "1");
  EXPECT_EQ(seen.beeps, 0);
}

TEST_F(DstDialogsTest, TheHelpNeedsAFullDateAndTime) {
  struct Row {
    const char* id;
    const char* date;
    const char* time;
    const char* prompt;
    int focus;
  };
  // E1 has a one-digit day and month, E2 a BC year and E3 a one-digit minute. In E4 both fields
  // are wrong, and the date is the one reported.
  const Row rows[] = {
      {"E1", "1/7/1990", "12:00", " Date Error !", chart::kEntryDate},
      {"E2", "15/10/-44 BC", "12:00", " Date Error !", chart::kEntryDate},
      {"E3", "01/07/1990", "12:0", " Time Error !", chart::kEntryTime},
      {"E4", "01/07/90", "1200", " Date Error !", chart::kEntryDate},
  };
  for (const Row& row : rows) {
    Seen seen = RunHelp(row.date, row.time, "", nullptr);
    EXPECT_EQ(seen.prompt, row.prompt) << row.id;
    EXPECT_EQ(seen.focus, row.focus) << row.id;
    EXPECT_EQ(seen.beeps, 1) << row.id;
    EXPECT_EQ(seen.dst, "9") << row.id;
  }
}

TEST_F(DstDialogsTest, LeavingTheRegionListFocusesTheDaylightSavingField) {
  // The answer does nothing, but because it is set RunHelp scripts the region list, where the
  // empty name presses Cancel.
  Seen seen = RunHelp("01/07/1990", "12:00", "", [] {});
  EXPECT_EQ(seen.focus, chart::kEntryDaylightSaving);
  EXPECT_EQ(seen.dst, "9");
  EXPECT_TRUE(user.Alerts().empty());
}

// ---- The update dialog ------------------------------------------------------------------

TEST_F(DstDialogsTest, AnUpdateIsWrittenAndSurvivesARestart) {
  const std::string ukLine = RegionLine("UNITED KINGDOM");
  ASSERT_FALSE(ukLine.empty());
  // Without this check the 1 found after the restart could come from the database as staged.
  ASSERT_EQ(chart::DstLookup(ukLine, "15/01/2041", "12:00", false).value, 0) << "no summer time in January";
  std::string regionShown, promptShown;
  user.OnDialog(kSelectCaption, [](int d) { ChooseRegion(d, "UNITED KINGDOM"); });
  user.OnDialog(kUpdateCaption, [&](int d) {
    regionShown = platform::ControlText(d, chart::kUpdateRegionName);
    promptShown = platform::ControlText(d, chart::kUpdatePromptLine);
    // Blanks and dots are both accepted between the date parts, and a time may be a single 0.
    const std::array<std::string, 5> texts{"01 01 2041", "00 00", "01.03.2041", "0", "1"};
    for (int k = 0; k < 5; ++k) platform::SetControlText(d, chart::kUpdateStartDate + k, texts[static_cast<std::size_t>(k)]);
    platform::PressControl(d, chart::kUpdateButton);
  });
  user.AnswerAlert("&OK", "Database Updated for 2041");
  app::DispatchCommand(522);
  EXPECT_EQ(regionShown, "UNITED KINGDOM ");
  EXPECT_EQ(promptShown, " Format = DD MM YYYY");

  // The program starts again on the same folder, so the lookups below have to find the period
  // through the file. It runs from 1 January to 1 March: 15 January gets 1 and 15 March gets 0.
  StopProgram();
  ASSERT_TRUE(StartProgram(folder));
  EXPECT_EQ(chart::DstLookup(ukLine, "15/01/2041", "12:00", false).value, 1);
  EXPECT_EQ(chart::DstLookup(ukLine, "15/03/2041", "12:00", false).value, 0) << "after the period";
}

TEST_F(DstDialogsTest, TheFieldsKeepTheirTextsForTheNextUse) {
  const std::array<std::string, 5> typed{"01 01 2041", "00 00", "01 03 2041", "00 00", "5"};
  int dialog = 0;
  // An increment of 5 raises the question, and Cancel there keeps the update dialog open. The step
  // then closes it, so the texts read at the next opening have outlived a cancelled dialog.
  user.AnswerAlert("&Cancel", "Are you Quite Sure of the 5 Increment");
  RunUpdate("UNITED KINGDOM", typed, {[&] { platform::PressControl(dialog, chart::kUpdateCancel); }}, dialog);
  std::array<std::string, 5> shown;
  user.OnDialog(kSelectCaption, [](int d) { ChooseRegion(d, "UNITED KINGDOM"); });
  user.OnDialog(kUpdateCaption, [&](int d) {
    for (int k = 0; k < 5; ++k) shown[static_cast<std::size_t>(k)] = platform::ControlText(d, chart::kUpdateStartDate + k);
    platform::PressControl(d, chart::kUpdateCancel);
  });
  app::DispatchCommand(522);
  EXPECT_EQ(shown, typed);
}

TEST_F(DstDialogsTest, RefusedUpdatesKeepTheDialogAndWriteNothing) {
  struct Row {
    const char* id;
    std::array<std::string, 5> texts;
    int focus;
    int beeps;
    const char* source;
  };
  // In U4 the start date (day 32) and the end time (minute 60) both fail: the focus goes to the
  // later field and there is still one beep. U2 expects one beep more than the other rows.
  const Row rows[] = {
      {"U1", {"01 03 2041", "00 00", "01 01 2041", "00 00", "1"}, chart::kUpdateEndDate, 1, "end before start"},
      {"U2", {"12/05/1990", "00 00", "01 06 1990", "00 00", "1"}, chart::kUpdateStartDate, 2,
       "no separator: a beep of its own"},
      {"U3", {"01 01 2041", "25 00", "01 03 2041", "00 00", "1"}, chart::kUpdateStartTime, 1, "hour 25"},
      {"U4", {"32 01 2041", "00 00", "01 03 2041", "00 60", "1"}, chart::kUpdateEndTime, 1,
       "the last failing field"},
      {"U5", {"01 01 0", "00 00", "01 03 2041", "00 00", "1"}, chart::kUpdateStartDate, 1, "year 0"},
  };
  const std::string before = RuleBytes();
  for (const Row& row : rows) {
    int dialog = 0;
    std::string prompt;
    int focus = 0;
    // Read before the command, so the difference covers the region list as well as the update
    // dialog.
    int beeps = platform::BeepCount();
    int beepsSeen = 0;
    RunUpdate("UNITED KINGDOM", row.texts,
              {[&] {
                prompt = platform::ControlText(dialog, chart::kUpdatePromptLine);
                focus = platform::FocusControl(dialog);
                beepsSeen = platform::BeepCount() - beeps;
                platform::PressControl(dialog, chart::kUpdateCancel);
              }},
              dialog);
    EXPECT_EQ(prompt, " Date Input Error") << row.id << " (" << row.source << ")";
    EXPECT_EQ(focus, row.focus) << row.id << " (" << row.source << ")";
    EXPECT_EQ(beepsSeen, row.beeps) << row.id << " (" << row.source << ")";
  }
  // Compared as a truth value, so that a failure does not print the binary records.
  EXPECT_TRUE(RuleBytes() == before) << "nothing was written";
}

TEST_F(DstDialogsTest, AnIncrementOutsideHalfAnHourToTwoHoursIsQuestioned) {
  struct Row {
    const char* id;
    const char* hours;
    const char* answer;
    const char* question;
  };
  // 3 lies above the range and 0.4 below it; an empty field reads as 0 and is questioned too.
  // Retry and Cancel are both expected to return to the dialog.
  const Row rows[] = {
      {"Q1", "3", "&Retry", "Are you Quite Sure of the 3 Increment"},
      {"Q2", "0.4", "&Cancel", "Are you Quite Sure of the 0.4 Increment"},
      {"Q3", "", "&Retry", "Are you Quite Sure of the 0 Increment"},
  };
  const std::string before = RuleBytes();
  for (const Row& row : rows) {
    int dialog = 0;
    bool stillOpen = false;
    user.AnswerAlert(row.answer, row.question);
    RunUpdate("UNITED KINGDOM", {"01 01 2041", "00 00", "01 03 2041", "00 00", row.hours},
              {[&] {
                stillOpen = platform::DialogExists(dialog);
                platform::PressControl(dialog, chart::kUpdateCancel);
              }},
              dialog);
    EXPECT_TRUE(stillOpen) << row.id;
    ASSERT_FALSE(user.Alerts().empty());
    EXPECT_EQ(user.Alerts().back().text, row.question) << row.id;
    EXPECT_EQ(user.Alerts().back().icon, 1) << row.id;
  }
  EXPECT_TRUE(RuleBytes() == before) << "nothing was written";
}

TEST_F(DstDialogsTest, AFullBlockSaysSoAndLeavesTheFileUnchanged) {
  // Both records of region 1 hold a period. The free one, marked by hours of -1, belongs to region
  // 2 and must not be taken for TESTLAND.
  WriteTestDatabase({{1, 100, 200, 1}, {1, 300, 400, 2}, {2, 0, 0, -1}});
  const std::string before = RuleBytes();
  int dialog = 0;
  user.AnswerAlert("&OK", "Database Full");
  RunUpdate("TESTLAND", {"01 01 2041", "00 00", "01 03 2041", "00 00", "1"}, {}, dialog);
  EXPECT_EQ(user.Alerts().back().icon, 1);
  EXPECT_TRUE(RuleBytes() == before) << "byte for byte";
}

TEST_F(DstDialogsTest, TheFirstFreeRecordOfTheBlockIsFilled) {
  WriteTestDatabase({{1, 100, 200, 1}, {1, 0, 0, -1}, {1, 0, 0, -1}});
  int dialog = 0;
  user.AnswerAlert("&OK", "Database Updated for 1990");
  RunUpdate("TESTLAND", {"01 01 1990", "00 00", "01 03 1990", "12 00", "1.5"}, {}, dialog);
  const std::string bytes = RuleBytes();
  // Still three records: the free one is filled in place and nothing is appended.
  ASSERT_EQ(bytes.size(), 3 * chart::kDstRecordBytes);
  chart::DstRecord second = chart::DecodeDstRecord(std::string_view(bytes).substr(16, 16));
  chart::DstRecord third = chart::DecodeDstRecord(std::string_view(bytes).substr(32, 16));
  EXPECT_EQ(second.regionCode, 1);
  // The days count from 1 January 1900 as 0: 90 x 365 + 22 leap days = 32872.
  EXPECT_EQ(second.start, 32872) << "1 January 1990, 0h";
  // 31 + 28 days lead from 1 January to 1 March and 12h adds half a day. The sum, 32931.5, is
  // exact in a double, so EXPECT_EQ needs no tolerance.
  EXPECT_EQ(second.end, 32872 + 59 + 0.5) << "1 March 1990, 12h";
  EXPECT_EQ(second.hours, 1.5);
  EXPECT_EQ(third.hours, -1) << "the next free record stays free";
}

// At every failure point of the writer: the old database whole and the
// reason told.
TEST_F(DstDialogsTest, AFailedWriteIsReportedAndKeepsTheOldFile) {
  const std::string before = RuleBytes();
  const std::string rulePath = platform::ProgramPath("\\data\\dst");
  // The fault is set anew for each point. Each round compares with the bytes read before the loop,
  // so a change made in an earlier round would show as well.
  for (const kestrel_test::FailurePoint& point : kestrel_test::FailurePoints()) {
    kestrel_test::FailSavesOf(rulePath, point);
    int dialog = 0;
    user.AnswerAlert("&OK", " The Daylight Saving Database Was Not Updated.");
    RunUpdate("UNITED KINGDOM", {"01 01 2041", "00 00", "01 03 2041", "00 00", "1"}, {}, dialog);
    EXPECT_EQ(user.Alerts().back().icon, 3) << point.id;
    EXPECT_NE(user.Alerts().back().text.find(point.reason), std::string::npos) << point.id;
    EXPECT_TRUE(RuleBytes() == before) << point.id;
    EXPECT_TRUE(kestrel_test::NoTemporaryLeft(rulePath)) << point.id;
  }
}

TEST_F(DstDialogsTest, NoRegionChosenEndsTheCommand) {
  // No handler is set for the update dialog, since the command is expected to end with the list.
  user.OnDialog(kSelectCaption, [](int d) { ChooseRegion(d, ""); });
  app::DispatchCommand(522);
  EXPECT_TRUE(user.Alerts().empty());
}

TEST_F(DstDialogsTest, EnterMovesThroughTheUpdateFields) {
  int dialog = 0;
  std::vector<std::pair<int, std::string>> seen;
  user.OnDialog(kSelectCaption, [](int d) { ChooseRegion(d, "UNITED KINGDOM"); });
  // Presses nothing, so that the dialog stays open and the steps below do all the work.
  user.OnDialog(kUpdateCaption, [&](int d) { dialog = d; });
  std::deque<std::function<void()>> steps;
  steps.push_back([&] {
    EXPECT_EQ(platform::FocusControl(dialog), chart::kUpdateStartDate) << "the focus at opening";
    platform::PressControl(dialog, chart::kUpdateStartDate, platform::ControlNotice::EnterPressed);
  });
  // Four rounds record the focus and prompt left by the previous Enter, then press Enter in the
  // focused field. The last step adds a fifth entry. The fourth of these presses is in the hours
  // field, which keeps the focus, so its pair is expected twice.
  for (int k = 1; k < 5; ++k) {
    steps.push_back([&] {
      seen.emplace_back(platform::FocusControl(dialog), platform::ControlText(dialog, chart::kUpdatePromptLine));
      platform::PressControl(dialog, platform::FocusControl(dialog), platform::ControlNotice::EnterPressed);
    });
  }
  steps.push_back([&] {
    seen.emplace_back(platform::FocusControl(dialog), platform::ControlText(dialog, chart::kUpdatePromptLine));
    platform::PressControl(dialog, chart::kUpdateCancel);
  });
  IdleSteps idle(std::move(steps));
  app::DispatchCommand(522);
  const std::vector<std::pair<int, std::string>> expected{
      {chart::kUpdateStartTime, " Format (24 Hour) HH MM"}, {chart::kUpdateEndDate, " Format = DD MM YYYY"},
      {chart::kUpdateEndTime, " Format (24 Hour) HH MM"},   {chart::kUpdateHours, " Enter Increment Hours - H  "},
      {chart::kUpdateHours, " Enter Increment Hours - H  "},
  };
  EXPECT_EQ(seen, expected);
}

}  // namespace
