// CommandsTest.cpp: the menu bar, the dispatcher's toggles, the toolbar
// strip and the end of the program, after the real start-up (offscreen).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <set>
#include <filesystem>
#include <fstream>
#include <thread>

#include "Harness.h"
#include "model/AspectSet.h"
#include "model/ChartRecord.h"
#include "app/Dispatch.h"
#include "app/Startup.h"
#include "services/Toolbar.h"
#include "services/WindowTable.h"
#include "platform/Files.h"
#include "platform/Menus.h"
#include "platform/System.h"
#include "platform/Windows.h"
#include "model/Modes.h"
#include "derived/Animation.h"
#include "platform/Events.h"

namespace {

using namespace kestrel_test;

// Drives the started program through menus, toolbar, windows and start-up, and checks the state
// and texts that result. The fixtures start it in SetUp and stop it in TearDown, while the plain
// tests prepare their own folder and overrides first, because start-up reads them. Answers to
// alerts and dialogs are scripted before the command that raises them. Program state lives in
// globals shared by the whole process, so loops that start the program repeatedly stop it at the
// end of each round.
class CommandsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(StartProgram(folder)); }
  void TearDown() override { StopProgram(); }

  ProgramFolder folder;
  ScriptedUser user;
};

TEST_F(CommandsTest, MainWindowHasItsCaptionAndTheTenMenus) {
  EXPECT_EQ(platform::MainWindowCaption(), "Kestrel Astrology For Windows V4.5.02");
  std::vector<std::string> titles;
  for (const auto& popup : platform::MenuBarContents()) titles.push_back(popup.title);
  // Comparing whole vectors checks the number and order of the menus as well. The ampersands are
  // part of the titles, so moving one fails the test.
  EXPECT_EQ(titles, (std::vector<std::string>{"&File", "&Options", "&Aspects", "&Progression", "&Motion",
                                              "&Search", "M&isc", "&TextEdit", "&Windows", "&Help"}));
}

// Identifiers follow the position in the popup, separators included.
TEST_F(CommandsTest, ItemsCarryTheirIdentifiersAndTexts) {
  struct Row { int id; const char* text; } rows[] = {
      {110, "&Quit"}, {115, " &Planetary Data"}, {119, " &User Chart"}, {127, " R&otate Chart"},
      {138, "     ::             &1 Deg Orb"}, {157, " Arabic &Points Calculation"},
      {181, "&Lunar Returns"}, {196, "&Animate Current Chart"}, {412, "&Ephemeris"},
      {518, " D&isplay Wheel Only"}, {522, "Upda&te Daylight Saving Database"},
      {611, "Edit &Compatibility Files - Synastry"}, {995, "&Close All"}, {237, "Additional Mod&ules"},
      {244, "Cop&yright"}};
  // Leading blanks and ampersands count in the comparison, so the table must repeat them exactly.
  for (const Row& row : rows) EXPECT_EQ(platform::MenuItemText(row.id), row.text) << "item " << row.id;
  // The Help identifiers go from 237 to 239, and no item may take the number between.
  EXPECT_FALSE(platform::MenuItemExists(238));
}

TEST_F(CommandsTest, InitialCheckMarks) {
  for (int id : {991, 992, 601}) EXPECT_TRUE(platform::MenuItemChecked(id)) << id;
  for (int id : {131, 133, 145, 163, 518, 602}) EXPECT_FALSE(platform::MenuItemChecked(id)) << id;
}

TEST_F(CommandsTest, UseNotepadWhileCheckedSwitchesToWrite) {
  // 601 and 602 share one setting. Choosing the checked 601 clears UseNotepad and moves the mark
  // to 602; choosing 602 brings both back.
  app::DispatchCommand(601);
  EXPECT_FALSE(model::UseNotepad);
  EXPECT_FALSE(platform::MenuItemChecked(601));
  EXPECT_TRUE(platform::MenuItemChecked(602));
  app::DispatchCommand(602);
  EXPECT_TRUE(model::UseNotepad);
  EXPECT_TRUE(platform::MenuItemChecked(601));
}

// " &Text Mode" asks for the characters per line; only 30 < n < 251 is taken.
TEST_F(CommandsTest, TextModeTakesOnlyCharactersPerLineBetween31And250) {
  // 31 and 250 are the outermost values taken, and 30 and 251 the nearest ones refused. "80x"
  // keeps 74 too, so a number with trailing text is not cut down to its digits.
  struct Row { const char* typed; int expected; } rows[] = {
      {"31", 31}, {"250", 250}, {"30", 74}, {"251", 74}, {"abc", 74}, {"", 74}, {"80x", 74}, {"-100", 74}};
  for (const Row& row : rows) {
    // Both are reset for each row: the row before may have left another CPL, and with TextMode
    // still on, command 133 would switch it off.
    model::CPL = 74;
    model::TextMode = false;
    // The handler must be in place before the dispatch, which opens the dialog. It also checks
    // that the current value, 74, is offered for editing.
    user.OnDialog("Enter CPL", [&](int dialog) {
      EXPECT_EQ(platform::ControlText(dialog, 100), "74");
      platform::SetControlText(dialog, 100, row.typed);
      platform::PressControl(dialog, 101);
    });
    app::DispatchCommand(133);
    EXPECT_EQ(model::CPL, row.expected) << "typed \"" << row.typed << "\"";
    // A refused number leaves CPL alone but does not cancel the mode.
    EXPECT_TRUE(platform::MenuItemChecked(133));
  }
}

TEST_F(CommandsTest, TextModeGreysTheGridItemsAndRelabelsThem) {
  // Confirming without typing accepts the offered value, which is enough to enter text mode.
  user.OnDialog("Enter CPL", [](int dialog) { platform::PressControl(dialog, 101); });
  app::DispatchCommand(133);
  EXPECT_EQ(platform::MenuItemText(135), "TEXT OPTIONS: ");
  EXPECT_EQ(platform::MenuItemText(137), " &Aspects      Full Orb ");
  for (int id : {137, 139, 140}) EXPECT_FALSE(platform::MenuItemEnabled(id)) << id;
  // 138 lies among the greyed items but stays usable, so greying the whole range 137 to 140 would
  // be wrong.
  EXPECT_TRUE(platform::MenuItemEnabled(138));
  // The same command switches the mode off again, and the old text and the enabled items must
  // return.
  app::DispatchCommand(133);
  EXPECT_FALSE(model::TextMode);
  EXPECT_EQ(platform::MenuItemText(135), "GRID ASPECT OPTIONS: ");
  for (int id : {137, 139, 140}) EXPECT_TRUE(platform::MenuItemEnabled(id)) << id;
}

TEST_F(CommandsTest, DisplayWheelOnlyOffTurnsMinorAspectsOnAndLeavesTheirToggle) {
  // The minor aspects are first switched off through their own toggle, so that the change made by
  // 518 can be seen.
  app::DispatchCommand(131);
  ASSERT_TRUE(platform::MenuItemChecked(131));
  app::DispatchCommand(518);
  EXPECT_TRUE(platform::MenuItemChecked(518));
  app::DispatchCommand(518);
  EXPECT_FALSE(platform::MenuItemChecked(518));
  // After 518 has gone on and off, entries 6 to 16 are active although 131 keeps its mark and
  // MinorAspectsOff stays 1. The test pins both sides, so code that brings them into line would
  // fail here.
  for (int a = 6; a <= 16; ++a) EXPECT_EQ(aspects::ActiveAspects[a], 1) << "aspect " << a;
  EXPECT_TRUE(platform::MenuItemChecked(131));
  EXPECT_EQ(aspects::MinorAspectsOff, 1);
}

// (That a command not built yet is no display to repeat is shown for every
// such command in CommandTableTest.)
TEST_F(CommandsTest, ProgressionCommandsAreMarked) {
  user.OnDialog("Harmonic No", [](int dialog) { platform::PressControl(dialog, 101); });   // left empty
  app::DispatchCommand(176);
  EXPECT_TRUE(model::ProgressionCommand);
  app::DispatchCommand(166);
  EXPECT_FALSE(model::ProgressionCommand);
}

TEST_F(CommandsTest, HelpItemsOpenTheirTopics) {
  app::DispatchCommand(221);
  app::DispatchCommand(233);
  app::DispatchCommand(237);
  // Stops the test before the indexing below if a request is missing.
  ASSERT_EQ(user.HelpRequests().size(), 3u);
  EXPECT_EQ(user.HelpRequests()[0], (std::pair<std::string, int>{"kestrel.hlp", 1013}));
  EXPECT_EQ(user.HelpRequests()[1].second, 1072);
  EXPECT_EQ(user.HelpRequests()[2].second, 1047);
}

TEST_F(CommandsTest, MakeCurrentResidentAsksAndRelabels) {
  // Written straight into the label, without the menu being refreshed, so the check of item 117
  // below shows that the command updates both items.
  chart::ChartLabels[chart::kCurrentName] = "Ada Example";
  // The alert text contains the current chart's name, so it also shows which chart is about to be
  // copied.
  user.AnswerAlert("Yes", " Make Ada Example Resident ");
  app::DispatchCommand(161);
  EXPECT_EQ(chart::ChartLabels[chart::kResidentName], "Ada Example");
  EXPECT_EQ(platform::MenuItemText(118), "&Res :Ada Example");
  EXPECT_EQ(platform::MenuItemText(117), "&Cur :Ada Example");
}

// A left-button press in the toolbar strip, as the host delivers it.
void PressToolbar(int x, int y) {
  platform::Event press;
  press.kind = platform::EventKind::MouseDown;
  press.window = platform::kToolbarWindow;
  press.x = x;
  press.y = y;
  press.leftButton = true;
  // The event goes straight to HandleEvent and not through the queue, so callers need no
  // RunUntilIdle afterwards.
  app::HandleEvent(press);
}

TEST_F(CommandsTest, ToolbarPressFlashesAndDispatchesItsButton) {
  platform::Size strip = platform::ClientSize(platform::kToolbarWindow);
  // Button positions are given on a strip 640 units wide and scaled to the real one. On a strip of
  // 1280 pixels unit is 2, and the press lands at (312 + 11) * 2 = 646.
  double unit = strip.width / 640.0;
  int closeAllX = static_cast<int>((312 + 11) * unit);
  // With no window open, close-all answers with this alert, which ties the press to that button.
  user.AnswerAlert("OK", "No Active Windows!");
  PressToolbar(closeAllX, strip.height / 2);
}

TEST_F(CommandsTest, PressBetweenButtonsFiresTheButtonThePointerMovesOnto) {
  platform::Size strip = platform::ClientSize(platform::kToolbarWindow);
  double unit = strip.width / 640.0;
  int gapX = static_cast<int>(305 * unit);
  int closeAllX = static_cast<int>(320 * unit);
  // The press event carries the gap position, unit 305, while a poll of the pointer finds it at
  // unit 320. On a strip of 1280 pixels these are 610 and 640, so a button can only be hit through
  // the polled position.
  platform::SetPointerOverride([&](int) { return platform::PointerState{closeAllX, strip.height / 2, true}; });
  user.AnswerAlert("OK", "No Active Windows!");
  PressToolbar(gapX, strip.height / 2);
  // The override refers to local variables of this test, so it must be removed before they go out
  // of scope.
  platform::SetPointerOverride(nullptr);
}

TEST_F(CommandsTest, QuitAnsweredNoKeepsTheProgramRunning) {
  user.AnswerAlert("No", "Exit Kestrel");
  // The command travels through the event loop here, so the test also shows that the loop goes on
  // after a No.
  QueueCommand(110);
  RunUntilIdle();
  EXPECT_TRUE(platform::MainWindowVisible());
}

TEST_F(CommandsTest, CloseRequestOnTheMainWindowAsksFirst) {
  user.AnswerAlert("No", "Exit Kestrel");
  // Closing the main window must raise the same question as the Quit item, and a No must keep it
  // open.
  platform::Event close;
  close.kind = platform::EventKind::CloseRequest;
  close.window = platform::kMainWindow;
  app::HandleEvent(close);
  EXPECT_TRUE(platform::MainWindowVisible());
}

TEST_F(CommandsTest, QuitAnsweredYesEndsWithExitCodeZero) {
  // The block runs in a child process, so the exit does not end the test run and the alert hook
  // set there is lost with the child. The hook answers 1, which is the Yes of the exit question.
  EXPECT_EXIT(
      {
        platform::SetAlertHook([](const platform::AlertRequest&) { return 1; });
        app::DispatchCommand(110);
      },
      ::testing::ExitedWithCode(0), "");
}

// Start-up: 15 percent free system resources and 750000 bytes pass.
TEST(StartupResources, ThresholdsOfTheMemoryCheck) {
  // The first row sits on both limits and starts; the next two each miss one limit by one and do
  // not. 64 << 20 is 67108864 bytes, far above the limit.
  struct Row { const char* id; std::int64_t bytes; int systemPercent; bool starts; } rows[] = {
      {"both at the limit", 750000, 15, true}, {"system one below", 750000, 14, false},
      {"memory one below", 749999, 80, false}, {"plenty", 64 << 20, 80, true}};
  for (const Row& row : rows) {
    ProgramFolder folder;
    ScriptedUser user;
    app::ResetProgramState();
    platform::SetResourceOverride(platform::ResourceOverride{row.bytes, row.systemPercent, 80, 80});
    if (!row.starts) user.AnswerAlert("&OK", " Insufficient Memory | For This Application. |");
    // 15 percent is enough to start but below 16, so the first row starts with a warning and a
    // restriction. The last row has 80 percent and needs no answer.
    if (row.starts && row.systemPercent < 16)
      user.AnswerAlert("&OK", "Due to Memory Requirements|This Program is Restricted to| One Dynamic Window");
    app::StartupOptions options;
    options.programDirectory = folder.Path().string();
    EXPECT_EQ(app::StartupSteps(options), row.starts) << row.id;
    if (row.starts && row.systemPercent < 16) {
      // The first window for charts and texts is number 2, captioned "Win.1", so a MaxWindow of 2
      // leaves room for just one.
      EXPECT_EQ(services::MaxWindow, 2) << row.id;
      EXPECT_FALSE(services::MultipleWindows) << row.id;
    }
    // Also called for the rows that did not start, so that the next row begins afresh.
    StopProgram();
  }
}

// A missing, short or damaged mandatory data file ends start-up with a
// message naming the file and exit status 1.
TEST(StartupData, ADamagedDataFileEndsStartUpWithItsNameAndStatusOne) {
  // A missing file, files that end too early and a word where a number belongs are separate ways
  // to fail, and each must lead to the same result. bytes is not used when remove is set.
  struct Row { const char* id; const char* file; const char* bytes; bool remove; } rows[] = {
      {"kes8 missing", "data/kes8.dat", "", true},
      {"kes8 short", "data/kes8.dat", "0,1,2\r\n", false},
      {"kes2 short", "data/kes2.dat", "12345678", false},
      {"kestrel damaged", "data/kestrel.dat", "0\r\n8\r\neight\r\n", false},
  };
  for (const Row& row : rows) {
    ProgramFolder folder;
    // The unnamed stream in the other branch is closed at the end of its statement, so the damaged
    // bytes are in the file before start-up reads it.
    if (row.remove) std::filesystem::remove(folder.File(row.file));
    else std::ofstream(folder.File(row.file), std::ios::binary) << row.bytes;
    // The directory is dropped, so the message is searched for "kes8.dat" and not "data/kes8.dat".
    std::string name = std::filesystem::path(row.file).filename().string();
    // The child's exit status tells the outcomes apart: 3 when start-up succeeded in spite of the
    // damage, 4 when the alert did not name the file, and 1 when it did. Only 1 passes.
    EXPECT_EXIT(
        {
          std::string shown;
          platform::SetAlertHook([&](const platform::AlertRequest& r) {
            // Each alert overwrites the text, so the last one shown before start-up gave up is the
            // one examined.
            shown = r.text;
            return 1;
          });
          platform::SetResourceOverride(platform::ResourceOverride{64 << 20, 80, 80, 80});
          app::ResetProgramState();
          app::StartupOptions options;
          options.programDirectory = folder.Path().string();
          if (app::StartupSteps(options)) std::_Exit(3);
          std::_Exit(shown.find(name) != std::string::npos ? 1 : 4);
        },
        ::testing::ExitedWithCode(1), "")
        << row.id;
  }
}

// Startup itself ends the process with status 1 when the data cannot load.
TEST(StartupData, StartupExitsWithStatusOne) {
  ProgramFolder folder;
  std::filesystem::remove(folder.File("data/kes2.dat"));
  // Nothing in this block exits by itself, so if Startup returned, the test would fail. That
  // separates it from the test above, which chooses the status from the result of StartupSteps.
  EXPECT_EXIT(
      {
        platform::SetAlertHook([](const platform::AlertRequest&) { return 1; });
        platform::SetResourceOverride(platform::ResourceOverride{64 << 20, 80, 80, 80});
        app::ResetProgramState();
        app::StartupOptions options;
        options.programDirectory = folder.Path().string();
        app::Startup(options);
      },
      ::testing::ExitedWithCode(1), "");
}

TEST(StartupDisplay, TwoColourDisplayTakesTheMonochromeMiscMenu) {
  ProgramFolder folder;
  ScriptedUser user;
  app::ResetProgramState();
  // The colour count has to be set before StartupSteps, since the choice of the Misc menu depends
  // on it.
  platform::SetColourCountOverride(2);
  platform::SetResourceOverride(platform::ResourceOverride{64 << 20, 80, 80, 80});
  app::StartupOptions options;
  options.programDirectory = folder.Path().string();
  ASSERT_TRUE(app::StartupSteps(options));
  EXPECT_EQ(platform::MenuItemText(505), " Spare");
  EXPECT_EQ(platform::MenuItemText(514), "&Date Format");
  EXPECT_FALSE(platform::MenuItemExists(522));
  // The beep count keeps growing, so it is read first and compared for a rise of exactly one.
  int beeps = platform::BeepCount();
  app::DispatchCommand(506);
  EXPECT_EQ(platform::BeepCount(), beeps + 1);
  StopProgram();
}

}  // namespace

namespace {

// userprep deletes itself after its run, so its disappearance shows that
// start-up started it; the program comes up either way.
TEST(StartupUserPrep, StartsUserPrepWhenPresentAndComesUpEitherWay) {
  for (bool present : {true, false}) {
    // The first argument decides whether the folder holds a userprep.exe, and the assertion below
    // confirms it, so that a missing file cannot later pass for one that was deleted.
    ProgramFolder folder(present);
    ASSERT_EQ(std::filesystem::exists(folder.File("userprep.exe")), present);
    ScriptedUser user;
    ASSERT_TRUE(StartProgram(folder)) << (present ? "with" : "without") << " userprep.exe";
    EXPECT_TRUE(platform::MainWindowVisible());
    bool gone = !std::filesystem::exists(folder.File("userprep.exe"));
    // The started program runs as a process of its own and may not be finished when start-up
    // returns. The loop polls up to 200 times at 50 ms, about 10 seconds in all, and is skipped
    // when there was no file.
    for (int wait = 0; present && !gone && wait < 200; ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      gone = !std::filesystem::exists(folder.File("userprep.exe"));
    }
    EXPECT_TRUE(gone) << (present ? "userprep.exe was not started" : "");
    StopProgram();
  }
}

}  // namespace

namespace {

// With the sample User chart the program comes up showing it, and the three
// chart slots carry its name; without it no window opens.
TEST(StartupUserChart, ComesUpWithTheUserChartShownOrWithNone) {
  for (bool present : {true, false}) {
    // The second argument decides whether the folder holds the sample User chart; userprep is left
    // out in both rounds.
    ProgramFolder folder(false, present);
    ScriptedUser user;
    ASSERT_TRUE(StartProgram(folder));
    // Window 2 is the first one a chart can take, so it shows whether the chart was opened.
    EXPECT_EQ(services::InUse[2], present ? 1 : 0);
    if (present) {
      const std::string& name = chart::ChartLabels[chart::kUserName];
      EXPECT_FALSE(name.empty());
      EXPECT_EQ(services::WindowKind[2], services::kUserChartKind);
      EXPECT_EQ(platform::WindowCaption(2), "Win.1  " + name);
      EXPECT_EQ(chart::ChartLabels[chart::kCurrentName], name);
      EXPECT_EQ(chart::ChartLabels[chart::kResidentName], name);
      // The menu takes at most 25 characters of the name, so a name of 30 loses its last 5; the
      // window caption above carries it whole. substr leaves shorter names as they are.
      EXPECT_EQ(platform::MenuItemText(118), "&Res :" + name.substr(0, 25));
      EXPECT_EQ(platform::MenuItemText(119), "&User:" + name.substr(0, 25));
    }
    StopProgram();
  }
}

}  // namespace

namespace {

// The folder is a member, so a test can change its files after start-up and before the command
// that reads them.
class TutorialTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(StartProgram(folder)); }
  void TearDown() override { StopProgram(); }
  ProgramFolder folder;
  ScriptedUser user;
};

TEST_F(TutorialTest, GettingStartedOpensItsTextWindow) {
  app::DispatchCommand(242);
  ASSERT_EQ(services::InUse[2], 1);
  EXPECT_EQ(platform::WindowCaption(2), "Win.1  HELP FILE - Getting Started");
  // For this text window the kind is the number of the command that opened it.
  EXPECT_EQ(services::WindowKind[2], 242);
  // Guards the access to the first line below.
  ASSERT_FALSE(services::TextLines[2].empty());
  EXPECT_NE(services::TextLines[2][0].find("GETTING STARTED WITH KESTREL"), std::string::npos);
}

TEST_F(TutorialTest, AMissingTutorialSaysSo) {
  // Removed while the program is running, so this passes only if the command looks for the file
  // when it is chosen.
  std::filesystem::remove(folder.File("ascii/help/tutor.txt"));
  user.AnswerAlert("&OK", "This File is Missing!");
  app::DispatchCommand(242);
  EXPECT_EQ(services::InUse[2], 0);
}

}  // namespace

namespace {

// Started from a folder another user could write in, with no --program-dir,
// the desktop takes the folder of its executable as its program folder and
// never runs a userprep.exe planted in the working folder.
TEST(StartupUserPrep, NeverRunsAUserPrepOfTheWorkingFolder) {
  namespace fs = std::filesystem;
  std::string tmpl = (fs::temp_directory_path() / "kestrel-cwd-XXXXXX").string();
  // mkdtemp replaces the six X characters in place and creates the folder, so the path may be
  // copied from tmpl only after this call.
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  const fs::path planted = tmpl;
  const fs::path marker = planted / "planted-program-ran";
  {
    // The inner scope closes the stream, so the whole script is in the file before it is made
    // executable.
    std::ofstream script(planted / "userprep.exe");
    script << "#!/bin/sh\ntouch '" << marker.string() << "'\n";
  }
  // Without the execute permission the script could not run at all, and the test would pass for
  // the wrong reason.
  fs::permissions(planted / "userprep.exe", fs::perms::owner_all);
  const fs::path before = fs::current_path();
  // The working folder belongs to the whole process, so it is changed just for the start-up and
  // put back before the checks and before the folder is removed.
  fs::current_path(planted);
  ScriptedUser user;
  user.AnswerAlert("&OK");  // the executable's own folder may hold no data files
  app::StartupOptions options;  // no --program-dir
  app::StartupSteps(options);
  fs::current_path(before);
  // The link /proc/self/exe names the running executable, so the expected folder does not depend
  // on how the test was started.
  EXPECT_EQ(platform::ProgramDirectory, fs::read_symlink("/proc/self/exe").parent_path().string());
  // A program started by mistake would run separately, so it gets time to leave its marker before
  // the marker is looked for.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(fs::exists(marker)) << "the working folder's userprep.exe was run";
  StopProgram();
  fs::remove_all(planted);
}

}  // namespace

namespace {

// A damaged daylight-saving database is told at start-up (the program still
// comes up), not found out later as a silent "No Daylight Saving".
TEST(StartupDstDatabase, ADamagedDatabaseIsToldAtStartUp) {
  ProgramFolder folder;
  {
    // Ten bytes are no multiple of the record length of 16. The scope closes the file before
    // start-up opens it.
    std::ofstream cut(folder.File("data/dst"), std::ios::binary | std::ios::trunc);
    cut << "0123456789";  // not even one 16-byte record
  }
  ScriptedUser user;
  user.AnswerAlert("&OK", "is damaged: its length is no whole number of records");
  ASSERT_TRUE(StartProgram(folder));
  // back() on an empty list is undefined, so the test must stop here if nothing was shown.
  ASSERT_FALSE(user.Alerts().empty());
  EXPECT_TRUE(user.Alerts().back().text.ends_with("| |The daylight-saving help cannot be used."))
      << user.Alerts().back().text;
  EXPECT_TRUE(platform::MainWindowVisible());
  StopProgram();
}

}  // namespace

namespace {

// An Esc pressed before "&Animate Current Chart" was chosen (the global poll
// once kept it) does not end the animation: only a press during it counts.
TEST(StaleEscape, AnEarlierEscDoesNotEndTheAnimation) {
  ProgramFolder folder;
  ScriptedUser user;
  ASSERT_TRUE(StartProgram(folder));
  // Closes whatever window start-up may have left open, so the animation does not begin on top of
  // it.
  services::CloseWindow(services::NewestWindow);
  platform::PressEscapeForTest();  // long before the command
  // The command is queued ahead of the keys, so they are still waiting when the animation begins.
  QueueCommand(196);
  // int{'X'} gives the list one element type; a mix of char and int would not compile in this
  // loop.
  for (int key : {int{'X'}, int{'X'}, 27}) {
    platform::Event event;
    event.kind = platform::EventKind::Key;
    event.window = 2;
    event.key = key;
    platform::PostEvent(event);
  }
  RunUntilIdle();
  // Each X accounts for one frame and moves the animation on by one day. Had the early Esc
  // counted, fewer than two days would have passed.
  EXPECT_DOUBLE_EQ(derived::Animation.days, 2) << "two frames before the Esc key";
  StopProgram();
}

}  // namespace

namespace {

// After the newest window was minimised, "&Close All" and the icon closed,
// new windows once opened as a collapsed title bar and passed that size on.
// They take the last sensible size (or the main client area's).
TEST(NewWindowSize, NeverTheSizeOfAMinimisedWindow) {
  ProgramFolder folder;
  ScriptedUser user;
  ASSERT_TRUE(StartProgram(folder));
  const int first = services::OpenWindow("first", 111);
  // OpenWindow returns 0 when it gives no window.
  ASSERT_NE(first, 0);
  // Measured before anything is minimised, as the yardstick for the later windows.
  const platform::Size sensible = platform::WindowOuterSize(first);
  const int newest = services::OpenWindow("newest", 111);
  platform::MinimizeWindow(newest);
  // Lets the minimising take effect before the redraw, so that the redraw meets the small size.
  RunUntilIdle();
  services::RedrawWindow(newest, 111);  // as a paint of the icon does
  user.AnswerAlert(" Yes", "Close All Active Windows");
  app::DispatchCommand(995);            // "&Close All" leaves the icon
  // The icon is closed last, so the next window finds no open one to take its size from.
  services::CloseWindow(newest);
  // Two windows are opened because a wrong size could be handed from one to the next.
  for (const char* title : {"later", "later still"}) {
    const int n = services::OpenWindow(title, 111);
    ASSERT_NE(n, 0);
    const platform::Size size = platform::WindowOuterSize(n);
    // Only a lower bound, with 8 pixels of tolerance: for a first window 400 wide, 392 still
    // passes and a collapsed title bar does not.
    EXPECT_GE(size.width, sensible.width - 8) << title;
    EXPECT_GE(size.height, sensible.height - 8) << title;
  }
  StopProgram();
}

}  // namespace

namespace {

// The distinct colours in the columns from x on of window n's picture.
std::size_t ColoursFrom(int n, int x) {
  // Pixels are stored row by row, so in an image 100 wide, column 5 of row 2 is at 2 * 100 + 5 =
  // 205. A plain area gives 1, and an x beyond the right edge gives 0.
  const platform::Bitmap image = platform::WindowImage(n);
  std::set<std::uint32_t> colours;
  for (int y = 0; y < image.Height(); ++y)
    for (int column = x; column < image.Width(); ++column)
      colours.insert(image.Pixels()[static_cast<std::size_t>(y * image.Width() + column)]);
  return colours.size();
}

// An older chart window made larger shows its picture over the whole new
// size (scaled), not the old picture clipped with an empty margin.
TEST(ResizedOlderWindow, ShowsItsPictureAtTheNewSize) {
  ProgramFolder folder(false, true);  // the User chart comes up in window 2
  ScriptedUser user;
  ASSERT_TRUE(StartProgram(folder));
  const int older = services::NewestWindow;
  ASSERT_GE(older, 2);
  // The test needs a stored picture, as there must be something to scale to the new size.
  ASSERT_TRUE(services::Snapshot[older].has_value());
  const int oldWidth = platform::ClientSize(older).width;
  // Opening another window makes the chart window an older one, which is the case under test.
  services::OpenWindow("newer", 111);
  ASSERT_NE(services::NewestWindow, older);
  const platform::Size outer = platform::WindowOuterSize(older);
  platform::ResizeWindow(older, outer.width + 300, outer.height + 200);
  RunUntilIdle();
  // The outer size grows by 300, but the test asks for just over 200 more inside, enough to leave
  // a wide new strip to look at.
  ASSERT_GT(platform::ClientSize(older).width, oldWidth + 200);
  // Starting 20 pixels beyond the old width keeps the old picture out of the count. A clipped
  // picture would leave one background colour there, so more than one means something was drawn.
  EXPECT_GT(ColoursFrom(older, oldWidth + 20), 1u) << "the new part of the window is empty";
  StopProgram();
}

}  // namespace

namespace {

// Help topics share one viewer, placed over the main window (away from the
// screen's corner and the menu bar), which Esc closes.
TEST(HelpViewer, OneViewerReusedOverTheMainWindowClosedByEsc) {
  ProgramFolder folder;
  ScriptedUser user;
  ASSERT_TRUE(StartProgram(folder));
  // Cleared after the start, so that help requests open a window instead of going to a hook.
  platform::SetHelpHook(nullptr);  // the real viewer
  app::DispatchCommand(221);       // "&Contents"
  app::DispatchCommand(222);       // "&Introduction"
  // Going back to the first topic after another one checks reuse both for a new topic and for one
  // already seen.
  app::DispatchCommand(221);
  RunUntilIdle();
  // A copy of the state at this moment, which is why the check after Esc asks for it again.
  platform::HelpViewerInfo viewer = platform::HelpViewerState();
  EXPECT_EQ(viewer.viewers, 1) << "a viewer for each topic";
  EXPECT_TRUE(viewer.shown);
  const platform::Size screen = platform::ScreenSize();
  const int centreX = viewer.x + viewer.width / 2, centreY = viewer.y + viewer.height / 2;
  // The centres may differ by an eighth of the screen: on a screen 1024 wide, the viewer's centre
  // must lie within 128 of 512.
  EXPECT_NEAR(centreX, screen.width / 2, screen.width / 8) << "over the main window";
  EXPECT_NEAR(centreY, screen.height / 2, screen.height / 8) << "over the main window";
  // The centre alone would not rule out a tall viewer reaching up over the menu bar, so its top
  // edge is checked too.
  EXPECT_GT(viewer.y, 40) << "over the menu bar";
  platform::PressKeyInHelpViewer(27);
  RunUntilIdle();
  EXPECT_FALSE(platform::HelpViewerState().shown) << "Esc closes the viewer";
  StopProgram();
}

}  // namespace
