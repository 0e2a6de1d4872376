// CommandTableTest.cpp: the command table against the menus it builds, and
// the commands not built in this version.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Harness.h"
#include "app/CommandTable.h"
#include "app/Dispatch.h"
#include "model/Modes.h"
#include "platform/Menus.h"

namespace {

using namespace kestrel_test;

// Within a popup each item's identifier is the one before it plus one; the
// only gaps are the colour variant of Misc (518 -> 521) and Help's 238.
TEST(CommandTable, IdentifiersFollowTheirPlaceInEachPopup) {
  // Each key is the last identifier before a gap and its value the next one expected: after 518
  // comes 521, while after 521 the usual step gives 522.
  const std::map<int, int> gaps = {{518, 521}, {237, 239}};
  // Kept per popup, so the check holds even if rows of different popups are mixed.
  std::map<app::Menu, int> previous;
  for (const app::CommandRow& row : app::CommandRows()) {
    if (row.menu == app::Menu::None || row.menu == app::Menu::Windows) continue;
    auto last = previous.find(row.menu);
    // The first row of a popup has nothing before it and only sets the starting point.
    if (last != previous.end()) {
      auto gap = gaps.find(last->second);
      const int expected = gap != gaps.end() ? gap->second : last->second + 1;
      EXPECT_EQ(row.id, expected) << "after " << last->second << ": " << row.label;
    }
    previous[row.menu] = row.id;
  }
}

TEST(CommandTable, EachIdentifierHasOneRowAndEveryCommandAName) {
  std::map<int, const char*> seen;
  for (const app::CommandRow& row : app::CommandRows()) {
    // emplace leaves an existing key alone and returns false in second, which is how a repeated
    // identifier shows.
    EXPECT_TRUE(seen.emplace(row.id, row.label).second) << "identifier " << row.id << " twice";
    if (row.entry != app::Entry::Command) continue;
    EXPECT_FALSE(std::string(row.handlerName).empty()) << row.id;
    EXPECT_FALSE(app::CommandName(row).empty()) << row.id;
  }
}

TEST(CommandTable, ToolbarButtonsGiveTheirCommands) {
  // Button numbers start at 1 and the array at 0, so button 11 is expected[10], 995.
  const int expected[] = {101, 102, 111, 113, 112, 193, 191, 194, 505, 506, 995, 516, 105};
  for (int button = 1; button <= 13; ++button)
    EXPECT_EQ(app::ToolbarCommand(button), expected[button - 1]) << "button " << button;
  // The numbers just outside 1 to 13 must give 0, meaning no command.
  EXPECT_EQ(app::ToolbarCommand(0), 0);
  EXPECT_EQ(app::ToolbarCommand(14), 0);
}

TEST(CommandTable, CommandNamesDropAcceleratorsAndOuterBlanks) {
  const app::CommandRow* row = app::FindCommandRow(168);
  // Must stop the test here, because the row is dereferenced next.
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(app::CommandName(*row), "Secondary Progression");
  EXPECT_EQ(app::HandlerName(512), "ChangeOrbs");
  EXPECT_EQ(app::HandlerName(137), "aspects::RunAspectCommand");
  EXPECT_EQ(app::HandlerName(23), "ChooseWindow") << "the window entries are one range row";
  EXPECT_EQ(app::HandlerName(135), "") << "a title inside a menu is no command";
}

// TearDown runs even when the assertion in SetUp fails, so StopProgram must cope with a start that
// did not finish.
class UnbuiltCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(StartProgram(folder)); }
  void TearDown() override { StopProgram(); }

  ProgramFolder folder;
  ScriptedUser user;
};

// Every command without a handler says so, naming itself, and leaves the
// display that time stepping repeats as it was.
TEST_F(UnbuiltCommandsTest, EachSaysItIsNotBuiltAndIsNoDisplayToRepeat) {
  int unbuilt = 0;
  for (const app::CommandRow& row : app::CommandRows()) {
    if (row.entry != app::Entry::Command || row.handler != nullptr) continue;
    ++unbuilt;
    // Set again for each row, so that a dispatch that changes it is caught at its own row.
    model::LastDisplayCommand = 115;
    const std::string name = app::CommandName(row);
    user.AnswerAlert("OK", name);
    // Alerts pile up over the loop, so the test compares counts: exactly one more for each
    // command.
    const std::size_t before = user.Alerts().size();
    app::DispatchCommand(row.id);
    ASSERT_EQ(user.Alerts().size(), before + 1) << name;
    EXPECT_NE(user.Alerts().back().text.find("is not available in this version yet"), std::string::npos) << name;
    EXPECT_EQ(model::LastDisplayCommand, 115) << name;
  }
  // With no such command the loop checks nothing, and a skip says so where a pass would mislead.
  if (unbuilt == 0) GTEST_SKIP() << "every command of the table is built";
}

}  // namespace
