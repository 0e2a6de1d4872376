// ChartFileDialogTest.cpp: "&Load File", "&Save File" and "&Delete File"
// end to end: the real chart file dialog, driven offscreen by the scripted
// user, on the sample charts of the staged program folder.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ChartFilesTestSupport.h"
#include "model/ChartRecord.h"
#include "chartfiles/ChartFileDialog.h"
#include "services/Dialog.h"
#include "app/Dispatch.h"
#include "services/WindowTable.h"
#include "platform/Dialogs.h"
#include "platform/Export.h"
#include "platform/Windows.h"

namespace {

using namespace chartfiles_test;

// Control numbers of the dialog, which serves three modes: the list goes with loading and
// deleting, kLoad, kDelete and kSave each with their own mode, and kUserChart with saving. Numbers
// from 101 up are the category radios. They overlap the commands given to DispatchCommand, where
// 101 loads, 102 saves and 103 deletes.
constexpr int kList = 114;
constexpr int kCancel = 113;
constexpr int kLoad = 116;
constexpr int kDelete = 117;
constexpr int kSave = 118;
constexpr int kUserChart = 120;

// The staged Family file: three charts and the end mark.
const char kBrownLine[] = "Brown Eleanor,7,15,21,9,1954,51,31,1,0,8,-1,0,1,0,LONDON ENG GB ,  ,  ,  ";
const char kDanielLine[] = "Morgan Daniel,23,50,11,12,1979,53,29,1,2,14,-1,0,0,0,MANCHESTER ENG GB ,  ,  ,  ";
const char kGraceLine[] = "Morgan Grace,6,5,17,6,2008,55,57,1,3,12,-1,0,1,0,EDINBURGH SCT GB ,  ,  ,  ";

// A list line as the dialog shows it: name, fifty blanks, position counted from 1.
std::string Entry(const std::string& name, int position) {
  return name + std::string(50, ' ') + std::to_string(position);
}

// Selects list line index (0 = the first line) as a click would.
void Select(int dialog, int index) {
  platform::SetListSelection(dialog, kList, index);
  platform::PressControl(dialog, kList, platform::ControlNotice::SelectionChanged);
}

// Each test queues its dialog scripts and alert answers first and then calls DispatchCommand. The
// scripts run inside that call, so files and program state are checked after it returns.
class ChartFileDialogTest : public StartedProgram {};

TEST_F(ChartFileDialogTest, LoadModeHasItsControls) {
  user.OnDialog("Birth Chart Files", [](int dialog) {
    std::vector<platform::ControlSpec> controls = platform::DialogControls(dialog);
    // A missing control is reported and an empty one returned, so the remaining rows are still
    // compared.
    auto find = [&](int id) {
      for (const auto& c : controls)
        if (c.id == id) return c;
      ADD_FAILURE() << "no control " << id;
      return platform::ControlSpec{};
    };
    struct Row { int id; const char* text; int x, y, width, height; } rows[] = {
        {100, "Select File Category", 5, 0, 205, 295}, {101, "Family", 20, 30, 165, 20},
        {110, "Special Dates", 20, 210, 175, 25},     {112, "User Specific", 20, 255, 185, 20},
        {113, "&Cancel", 15, 325, 80, 30},            {114, "", 225, 25, 200, 330},
        {115, "Charts", 215, 0, 220, 355},            {116, "&Load", 125, 325, 75, 30},
        {119, "Load File..", 5, 300, 200, 25}};
    for (const Row& row : rows) {
      platform::ControlSpec c = find(row.id);
      EXPECT_EQ(c.text, row.text) << "control " << row.id;
      EXPECT_EQ((std::vector<int>{c.x, c.y, c.width, c.height}),
                (std::vector<int>{row.x, row.y, row.width, row.height}))
          << "control " << row.id;
    }
    // Delete, Save and the User chart button belong to the other modes.
    for (int absent : {117, 118, 120})
      for (const auto& c : controls) EXPECT_NE(c.id, absent);
    EXPECT_TRUE(platform::Checked(dialog, 101)) << "Family is the category at the start";
    EXPECT_EQ(platform::ListItems(dialog, kList),
              (std::vector<std::string>{"   *** Select File ***", Entry("Brown Eleanor", 1),
                                        Entry("Morgan Daniel", 2), Entry("Morgan Grace", 3)}));
    // Every script has to bring its dialog to an end; the checks below run once the command has
    // returned.
    platform::PressControl(dialog, kCancel);
  });
  app::DispatchCommand(101);
  // Cancelling is reported through Abandon, and no chart window may open.
  EXPECT_TRUE(services::Abandon);
  EXPECT_FALSE(services::AnyContentWindowOpen());
}

TEST_F(ChartFileDialogTest, LoadingShowsTheChartInAWindow) {
  user.OnDialog("Birth Chart Files", [](int dialog) {
    Select(dialog, 2);
    platform::PressControl(dialog, kLoad);
  });
  app::DispatchCommand(101);
  EXPECT_FALSE(services::Abandon);
  EXPECT_EQ(chart::ChartLabels[chart::kCurrentName], "Morgan Daniel");
  EXPECT_EQ(chart::ChartLabels[chart::kCurrentPlace], "MANCHESTER ENG GB ");
  EXPECT_EQ(chart::Current.BirthFields[chart::kYear], 1979);
  // The first chart window sits in slot 2 although its caption counts it as "Win.1", so slot and
  // caption numbers differ by one. Its kind is the number of the load command.
  ASSERT_EQ(services::InUse[2], 1);
  EXPECT_EQ(services::WindowKind[2], 101);
  EXPECT_EQ(platform::WindowCaption(2), "Win.1  Morgan Daniel");
}

// Only the file of "^" alone: neither line can be loaded, nor can nothing.
TEST_F(ChartFileDialogTest, NothingToLoadSaysNoFileSelected) {
  WriteText(Family(), "^\r\n");
  user.OnDialog("Birth Chart Files", [](int dialog) {
    // The headline and the no-charts line are ordinary list lines that can be selected, so the
    // Load button has to refuse them itself.
    EXPECT_EQ(platform::ListItems(dialog, kList),
              (std::vector<std::string>{"   *** Select File ***", "    Sorry no Charts Found "}));
    // Pressed before anything is selected. Each refusal shows its box and leaves the dialog open
    // for the next press.
    platform::PressControl(dialog, kLoad);
    Select(dialog, 0);
    platform::PressControl(dialog, kLoad);
    Select(dialog, 1);
    platform::PressControl(dialog, kLoad);
    platform::PressControl(dialog, kCancel);
  });
  // One box each for: nothing selected, the first line, the no-charts line.
  for (int box = 1; box <= 3; ++box) user.AnswerAlert("&OK", "Load File :  |No file Selected!");
  app::DispatchCommand(101);
  EXPECT_TRUE(services::Abandon);
  EXPECT_FALSE(services::AnyContentWindowOpen());
  for (const auto& alert : user.Alerts()) EXPECT_EQ(alert.icon, 3);
}

// In load mode a category radio builds the dialog again on the new file.
TEST_F(ChartFileDialogTest, ACategoryShowsItsChartsInARebuiltDialog) {
  // Two scripts under one title are used in turn: the first ends with the press on the radio, the
  // second meets the rebuilt dialog.
  user.OnDialog("Birth Chart Files", [](int dialog) { platform::PressControl(dialog, 102); });
  user.OnDialog("Birth Chart Files", [](int dialog) {
    EXPECT_TRUE(platform::Checked(dialog, 102));
    EXPECT_FALSE(platform::Checked(dialog, 101));
    EXPECT_EQ(platform::ListItems(dialog, kList),
              (std::vector<std::string>{"   *** Select File ***", Entry("Keller Jonas", 1),
                                        Entry("Okafor Ngozi", 2), Entry("Rossi Chiara", 3)}));
    Select(dialog, 3);
    platform::PressControl(dialog, kLoad);
  });
  app::DispatchCommand(101);
  EXPECT_EQ(chart::ChartLabels[chart::kCurrentName], "Rossi Chiara");
}

TEST_F(ChartFileDialogTest, AnEmptyCategoryListsNothing) {
  user.OnDialog("Birth Chart Files", [](int dialog) { platform::PressControl(dialog, 109); });
  user.OnDialog("Birth Chart Files", [](int dialog) {
    // Not even the headline is shown, unlike a file that holds just the end mark.
    EXPECT_TRUE(platform::ListItems(dialog, kList).empty());
    platform::PressControl(dialog, kLoad);
    platform::PressControl(dialog, kCancel);
  });
  user.AnswerAlert("&OK", "Load File :  |No file Selected!");
  app::DispatchCommand(101);
  EXPECT_TRUE(services::Abandon);
}

// Delete mode: the question names the chart and the category; "&Delete"
// removes position 2 of three, "&Cancel" removes nothing; either way the
// dialog comes back with the file as it now stands.
TEST_F(ChartFileDialogTest, DeleteAsksAndRemovesOnlyOnDelete) {
  // The number listed includes the headline but not the end mark: three charts give 4 lines, two
  // give 3.
  struct Row { const char* answer; std::vector<std::string> lines; std::size_t listed; } rows[] = {
      {"&Cancel", {kBrownLine, kDanielLine, kGraceLine, "^"}, 4},
      {"&Delete", {kBrownLine, kGraceLine, "^"}, 3},
  };
  for (const Row& row : rows) {
    // Written anew for each row, so that no row depends on what the one before left in the file.
    WriteText(Family(), std::string(kBrownLine) + "\r\n" + kDanielLine + "\r\n" + kGraceLine + "\r\n^\r\n");
    user.OnDialog("Birth Chart Files", [](int dialog) {
      // The same control is "&Cancel" in load mode. Here the dialog returns after each deletion,
      // and this button is the way out.
      EXPECT_EQ(platform::ControlText(dialog, kCancel), "&Exit");
      EXPECT_EQ(platform::ControlText(dialog, 119), "Kill File..");
      Select(dialog, 2);
      platform::PressControl(dialog, kDelete);
    });
    user.AnswerAlert(row.answer, "Delete : - Morgan Daniel| |From :   Family File");
    // The script refers to the row of the loop, which is sound because it runs within the
    // DispatchCommand call of the same turn.
    user.OnDialog("Birth Chart Files", [&](int dialog) {
      EXPECT_EQ(platform::ListItems(dialog, kList).size(), row.listed) << row.answer;
      platform::PressControl(dialog, kCancel);
    });
    app::DispatchCommand(103);
    EXPECT_EQ(CrLfLines(ReadText(Family())), row.lines) << row.answer;
  }
}

TEST_F(ChartFileDialogTest, DeleteWithoutAChartSaysNoFileSelected) {
  user.OnDialog("Birth Chart Files", [](int dialog) {
    platform::PressControl(dialog, kDelete);
    // The headline is refused just like no selection at all, hence two equal boxes.
    Select(dialog, 0);
    platform::PressControl(dialog, kDelete);
    platform::PressControl(dialog, kCancel);
  });
  user.AnswerAlert("&OK", "Delete File :  |No file Selected!");
  user.AnswerAlert("&OK", "Delete File :  |No file Selected!");
  std::string before = ReadText(Family());
  app::DispatchCommand(103);
  EXPECT_EQ(ReadText(Family()), before);
}

// Save mode: switching the category changes only the file written to, and
// the question names it (" Friends" carries its blank).
TEST_F(ChartFileDialogTest, SaveWritesToTheCategoryChosen) {
  // Saving works on the current chart, and the dialog's title carries its name, so this must come
  // before the command.
  SetCurrentChart("Abbott Lee", kMunich, "MUNICH BA DE");
  std::string family = ReadText(Family());
  user.OnDialog("Save.. Abbott Lee", [](int dialog) {
    for (int absent : {kList, kLoad, kDelete})
      for (const auto& c : platform::DialogControls(dialog)) EXPECT_NE(c.id, absent);
    // In save mode the radio does not rebuild the dialog; the same script goes on to press Save in
    // it.
    platform::PressControl(dialog, 102);
    platform::PressControl(dialog, kSave);
  });
  user.AnswerAlert("&Save", "Save File - Abbott Lee| |To:    Friends File");
  app::DispatchCommand(102);
  EXPECT_EQ(ReadText(Family()), family);
  std::vector<std::string> friends = CrLfLines(ReadText(chartfiles::CategoryFile(2)));
  // The new chart, the three staged ones and the end mark. "Abbott" sorts before "Keller", so it
  // comes first.
  ASSERT_EQ(friends.size(), 5u);
  EXPECT_EQ(friends[0], "Abbott Lee,10,20,5,3,1985,48,8,1,11,35,1,0,0,1,MUNICH BA DE ,  ,  ,  ");
  EXPECT_EQ(friends[4], "^");
}

TEST_F(ChartFileDialogTest, CancelledSaveQuestionKeepsTheDialog) {
  SetCurrentChart("Abbott Lee", kMunich, "MUNICH BA DE");
  std::string family = ReadText(Family());
  // One script makes all three presses, which works because a cancelled question returns to the
  // same dialog.
  user.OnDialog("Save.. Abbott Lee", [](int dialog) {
    platform::PressControl(dialog, kSave);
    platform::PressControl(dialog, kUserChart);
    platform::PressControl(dialog, kCancel);
  });
  user.AnswerAlert("&Cancel", "Save File - Abbott Lee| |To:   Family File");
  user.AnswerAlert("&Cancel", "Save File - Abbott Lee| |As Default User File");
  app::DispatchCommand(102);
  EXPECT_EQ(ReadText(Family()), family);
  // The User chart has a file of its own, which the cancelled question must not create.
  EXPECT_FALSE(platform::FileExists(folder.File("CHARTS/user").string()));
}

TEST_F(ChartFileDialogTest, AFailedSaveSaysSoAndKeepsTheOldFile) {
  SetCurrentChart("Abbott Lee", kMunich, "MUNICH BA DE");
  std::string family = ReadText(Family());
  // The fault is tied to the end of the path, so writes to other files go through.
  platform::SetWriteFault(platform::FailWrites({.matches = [](const std::string& path) { return path.ends_with("/family"); }}));
  // No press on Cancel follows, unlike after a cancelled question: once the save is confirmed, the
  // script has nothing more to do even though the write fails.
  user.OnDialog("Save.. Abbott Lee", [](int dialog) { platform::PressControl(dialog, kSave); });
  // The boxes come in this order: first the question, then the message about the failed write.
  user.AnswerAlert("&Save", "To:   Family File");
  user.AnswerAlert("&OK", "Save File :  |The chart file ");
  app::DispatchCommand(102);
  EXPECT_EQ(ReadText(Family()), family);
}

}  // namespace

namespace {

using namespace chartfiles_test;

class SaveDialogLayout : public StartedProgram {};

// "Save as User Chart" stays inside its group and shows its label whole.
TEST_F(SaveDialogLayout, TheUserChartBoxStaysInItsGroup) {
  // The title is made from the name, and the script is found by that title.
  chart::ChartLabels[chart::kCurrentName] = "Abbott Lee";
  user.OnDialog("Save.. Abbott Lee", [](int dialog) {
    platform::ControlSpec group{}, box{};
    for (const platform::ControlSpec& spec : platform::DialogControls(dialog)) {
      if (spec.id == 100) group = spec;
      if (spec.id == 120) box = spec;
    }
    // If the box were not found, its empty text would stop the script here, before sizes of zero
    // are compared.
    ASSERT_EQ(box.text, "Save as User Chart");
    // Group and box are measured from the same origin, so the group's own position has to be
    // added. The box keeps 8 units from the sides and 6 from the bottom.
    EXPECT_GE(box.x, group.x + 8);
    EXPECT_LE(box.x + box.width, group.x + group.width - 8) << "the box runs into the group's frame";
    EXPECT_LE(box.y + box.height, group.y + group.height - 6);
    // Staying inside the group does not show that the label fits, as a narrow box could still cut
    // it off.
    EXPECT_TRUE(platform::ControlTextFits(dialog, 120)) << "the label is clipped";
    // The picture is for looking at by eye and is written just when the environment variable names
    // a folder.
    if (const char* dump = std::getenv("KESTREL_DUMP_DIALOGS"))
      platform::WritePicture(platform::DialogImage(dialog), std::string(dump) + "/save-dialog.png");
    platform::PressControl(dialog, 113);
  });
  app::DispatchCommand(102);
}

}  // namespace
