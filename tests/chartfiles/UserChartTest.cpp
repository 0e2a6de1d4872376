// UserChartTest.cpp: the User chart file: written from the save dialog,
// read at start-up into the User chart window, and its short or damaged
// forms.
#include <gtest/gtest.h>

#include <optional>

#include "ChartFilesTestSupport.h"
#include "model/ChartRecord.h"
#include "chartfiles/UserChart.h"
#include "app/Dispatch.h"
#include "app/Startup.h"
#include "services/WindowTable.h"
#include "platform/Menus.h"
#include "platform/System.h"
#include "platform/Windows.h"

namespace {

using namespace chartfiles_test;

// 14:35 on 3 April 1982 at Edinburgh, 55 57 N 3 12 W, summer time, zone 0.
const Birth kAlex{14, 35, 3, 4, 1982, 55, 57, 1, 3, 12, -1, 0, 1, 0};
// The file that saving kAlex must give, byte for byte: the name, the fourteen numbers in the same
// order and the place, one to a line. Unlike a record line it has no blank after the place. The
// tests with short and damaged files cut and change this same text.
const char kAlexFile[] =
    "Alex Morgan\r\n14\r\n35\r\n3\r\n4\r\n1982\r\n55\r\n57\r\n1\r\n3\r\n12\r\n-1\r\n0\r\n1\r\n0\r\n"
    "EDINBURGH SCT GB\r\n";

// The base fixture has already started the program once, on a folder without a User chart file. A
// test that wants to see the file read at start-up therefore prepares it first, queues an answer
// if an alert is due, and then calls Restart. The folder stays the same across the restart, so
// files written before it are still there.
class UserChartTest : public StartedProgram {
 protected:
  std::string UserFile() const { return folder.File("CHARTS/user").string(); }
  // The start-up steps alone, so that no paint is handled before the checks.
  void Restart() {
    StopProgram();
    // Clears the global chart slots and windows left by the first run, so that what the tests find
    // afterwards comes from the file.
    app::ResetProgramState();
    platform::SetResourceOverride(platform::ResourceOverride{64 << 20, 80, 80, 80});
    app::StartupOptions options;
    options.programDirectory = folder.Path().string();
    ASSERT_TRUE(app::StartupSteps(options));
  }
};

TEST_F(UserChartTest, SaveAsUserChartWritesTheFileAndLeavesTheSlot) {
  SetCurrentChart("Alex Morgan", kAlex, "EDINBURGH SCT GB");
  // The title holds the Current chart's name, so this handler matches only if SetCurrentChart ran
  // first.
  user.OnDialog("Save.. Alex Morgan", [](int dialog) {
    EXPECT_EQ(platform::ControlText(dialog, 120), "Save as User Chart");
    platform::PressControl(dialog, 120);
  });
  user.AnswerAlert("&Save", "Save File - Alex Morgan| |As Default User File");
  app::DispatchCommand(102);
  EXPECT_EQ(ReadText(UserFile()), kAlexFile);
  EXPECT_EQ(chart::ChartLabels[chart::kUserName], "") << "the User slot changes at the next start";
  // The menu goes by the User slot, so it also keeps its starting text until the next start.
  EXPECT_EQ(platform::MenuItemText(119), " &User Chart");
}

// Saved, then started again: the User chart window shows it, and the
// Current, Resident and User slots all hold it.
TEST_F(UserChartTest, TheSavedUserChartComesBackAtStartUp) {
  SetCurrentChart("Alex Morgan", kAlex, "EDINBURGH SCT GB");
  // Saves without the dialog, straight from the Current chart, which must be filled by then.
  ASSERT_TRUE(chartfiles::SaveUserChart());
  Restart();
  ASSERT_EQ(services::InUse[2], 1);
  EXPECT_EQ(services::WindowKind[2], services::kUserChartKind);
  EXPECT_EQ(platform::WindowCaption(2), "Win.1  Alex Morgan");
  EXPECT_EQ(services::PaintSkipCount, 2);
  for (int column : {chart::kCurrentName, chart::kResidentName, chart::kUserName})
    EXPECT_EQ(chart::ChartLabels[column], "Alex Morgan") << "column " << column;
  // The User chart file stores the place without an added blank, so the text comes back just as it
  // was set, unlike a place from a category file.
  for (int column : {chart::kCurrentPlace, chart::kResidentPlace, chart::kUserPlace})
    EXPECT_EQ(chart::ChartLabels[column], "EDINBURGH SCT GB") << "column " << column;
  for (int i = 1; i <= 14; ++i) {
    EXPECT_EQ(chart::Current.BirthFields[i], kAlex[i - 1]) << "field " << i;
    EXPECT_EQ(chart::User.BirthFields[i], kAlex[i - 1]) << "field " << i;
    EXPECT_EQ(chart::Resident.BirthFields[i], kAlex[i - 1]) << "field " << i;
  }
  // Summer time: 13:35 universal time.
  EXPECT_EQ(chart::Current.UtFields[1], 13);
  EXPECT_EQ(chart::Current.UtFields[2], 35);
  // The Resident slot must hold the computed positions as well as the birth data.
  for (int k = 1; k <= 14; ++k) EXPECT_EQ(chart::Resident.Longitude[k], chart::Current.Longitude[k]) << k;
  // Two slots full of zeros would also pass the comparison above, so one position is checked to be
  // set.
  EXPECT_NE(chart::Current.Longitude[1], 0) << "the chart was cast";
  EXPECT_EQ(platform::MenuItemText(119), "&User:Alex Morgan");
  EXPECT_EQ(platform::MenuItemText(118), "&Res :Alex Morgan");
}

TEST_F(UserChartTest, NoUserFileNoWindow) {
  // Makes sure that the folder really has no such file; otherwise the checks below would prove
  // nothing.
  ASSERT_FALSE(platform::FileExists(UserFile()));
  Restart();
  EXPECT_FALSE(services::AnyContentWindowOpen());
  EXPECT_EQ(platform::MenuItemText(119), " &User Chart");
}

TEST_F(UserChartTest, TheMenuShowsTheFirst25CharactersOfTheName) {
  WriteText(UserFile(), "Maximiliane Alexandra von Hohenberg\r\n14\r\n35\r\n3\r\n4\r\n1982\r\n55\r\n57\r\n1\r\n"
                        "3\r\n12\r\n-1\r\n0\r\n1\r\n0\r\nEDINBURGH SCT GB\r\n");
  Restart();
  // "Maximiliane Alexandra von" is 11 + 1 + 9 + 1 + 3 = 25 characters, so the cut falls right
  // after "von". Only the menu shortens the name; the window caption has it in full.
  EXPECT_EQ(platform::MenuItemText(119), "&User:Maximiliane Alexandra von");
  EXPECT_EQ(platform::WindowCaption(2), "Win.1  Maximiliane Alexandra von Hohenberg");
}

TEST_F(UserChartTest, ADamagedUserFileIsToldAndNotShown) {
  // The third line should be the minute. The name before it is readable, yet the User slot must
  // stay empty, because a damaged file is dropped as a whole.
  WriteText(UserFile(), "Alex Morgan\r\n14\r\nhalf past\r\n3\r\n");
  // Queued before the restart, since the alert comes up during the start-up steps.
  user.AnswerAlert("&OK", "\"half past\" where a number belongs");
  Restart();
  EXPECT_FALSE(services::AnyContentWindowOpen());
  EXPECT_EQ(chart::ChartLabels[chart::kUserName], "");
  EXPECT_EQ(platform::MenuItemText(119), " &User Chart");
  // Calling back() on an empty list is undefined, so the test stops here if no alert came.
  ASSERT_FALSE(user.Alerts().empty());
  EXPECT_TRUE(user.Alerts().back().text.ends_with("| |No User chart was loaded."));
}

// A month far outside 1..12 once indexed past the month table at every
// start; now the desktop starts without the User chart and says why.
TEST_F(UserChartTest, AUserFileWithAMonthOutOfRangeIsToldAndNotShown) {
  // 30000 fits a 16-bit number, so the size of the number alone does not give it away; the month's
  // own range has to.
  WriteText(UserFile(), "Alex Morgan\r\n14\r\n35\r\n3\r\n30000\r\n1982\r\n55\r\n57\r\n1\r\n3\r\n12\r\n"
                        "-1\r\n0\r\n1\r\n0\r\nEDINBURGH SCT GB\r\n");
  user.AnswerAlert("&OK", "\"30000\", out of its range");
  Restart();
  EXPECT_FALSE(services::AnyContentWindowOpen());
  EXPECT_EQ(chart::ChartLabels[chart::kUserName], "");
  ASSERT_FALSE(user.Alerts().empty());
  EXPECT_TRUE(user.Alerts().back().text.ends_with("| |No User chart was loaded."));
}

// Fields the file does not reach keep their values, and so does a number
// read as the file's very last field.
TEST_F(UserChartTest, ShortAndDamagedFilesRead) {
  // The array size of kAlexFile counts the closing zero byte, so taking 3 off drops that byte and
  // the last CR LF. Without the place line the zone is the last field, so 13 numbers are stored
  // and not 14; the numbers 14, 35, 3 alone store two. The saving row searches up to "EDIN"
  // because a bare CR LF and 1 would already match the line "14".
  struct Row {
    const char* id;
    std::string text;
    chartfiles::UserChartRead result;
    int storedUpTo;          // BirthFields 1..storedUpTo come from the file
    const char* place;
  } rows[] = {
      {"whole file", kAlexFile, chartfiles::UserChartRead::Loaded, 14, "EDINBURGH SCT GB"},
      {"no last line end", std::string(kAlexFile).substr(0, sizeof kAlexFile - 3),
       chartfiles::UserChartRead::Loaded, 14, "EDINBURGH SCT GB"},
      {"no place line", std::string(kAlexFile).substr(0, std::string(kAlexFile).find("EDINBURGH")),
       chartfiles::UserChartRead::Loaded, 13, ""},
      {"name and three numbers", "Alex Morgan\r\n14\r\n35\r\n3\r\n", chartfiles::UserChartRead::Loaded, 2, ""},
      {"name only", "Alex Morgan\r\n", chartfiles::UserChartRead::Loaded, 0, ""},
      {"empty file", "", chartfiles::UserChartRead::Damaged, 0, "old place"},
      {"a letter for a number", "Alex Morgan\r\n14\r\nx\r\n3\r\n4\r\n", chartfiles::UserChartRead::Damaged, 0,
       "old place"},
      {"year beyond 16 bits", "Alex Morgan\r\n14\r\n35\r\n3\r\n4\r\n40000\r\n1\r\n",
       chartfiles::UserChartRead::Damaged, 0, "old place"},
      {"month 30000", "Alex Morgan\r\n14\r\n35\r\n3\r\n30000\r\n1982\r\n1\r\n",
       chartfiles::UserChartRead::Damaged, 0, "old place"},
      {"daylight saving 30000", std::string(kAlexFile).replace(std::string(kAlexFile).find("\r\n1\r\n0\r\nEDIN"), 3, "\r\n30000"),
       chartfiles::UserChartRead::Damaged, 0, "old place"},
  };
  for (const Row& row : rows) {
    WriteText(UserFile(), row.text);
    // -7 does not occur in kAlex, so a field that still holds it was not touched by the read.
    for (int i = 1; i <= 14; ++i) chart::Current.BirthFields[i] = chart::User.BirthFields[i] = -7;
    // A loaded file that has no place line empties this text, while a damaged one leaves it alone;
    // the old text tells the two apart.
    chart::ChartLabels[chart::kUserPlace] = "old place";
    EXPECT_EQ(chartfiles::ReadUserChart(), row.result) << row.id;
    EXPECT_EQ(chart::ChartLabels[chart::kUserPlace], row.place) << row.id;
    for (int i = 1; i <= 14; ++i) {
      // With storedUpTo 2, fields 1 and 2 must be 14 and 35, and fields 3 to 14 must still be -7.
      // A damaged file has 0 here, so even the good numbers ahead of the bad one must not be
      // stored.
      double expected = i <= row.storedUpTo ? kAlex[i - 1] : -7;
      EXPECT_EQ(chart::User.BirthFields[i], expected) << row.id << ", field " << i;
      EXPECT_EQ(chart::Current.BirthFields[i], expected) << row.id << ", field " << i;
    }
  }
  // A file that is not there is reported apart from an empty one, which counts as damaged.
  std::filesystem::remove(UserFile());
  EXPECT_EQ(chartfiles::ReadUserChart(), chartfiles::UserChartRead::Missing);
}

}  // namespace
