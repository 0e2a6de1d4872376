// WindowsTest.cpp: the window table, the window modes and the Windows menu,
// on the real main window (offscreen) after the real start-up.
#include <gtest/gtest.h>

#include "Harness.h"
#include "app/Dispatch.h"
#include "app/Startup.h"
#include "services/Toolbar.h"
#include "services/WindowTable.h"
#include "platform/Menus.h"
#include "platform/System.h"
#include "platform/Windows.h"
#include "model/Modes.h"

namespace {

using namespace kestrel_test;

// Restarts the program for every test, so the first window a test opens gets number 2.
class WindowsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(StartProgram(folder)); }
  void TearDown() override { StopProgram(); }

  ProgramFolder folder;
  ScriptedUser user;
};

TEST_F(WindowsTest, TwentyTwoWindowsOpenAndTheNextIsRefused) {
  // The numbers run from 2 to 23. The assertion stops at the first wrong one, since the refusal
  // below needs a full table.
  for (int i = 1; i <= 22; ++i) ASSERT_EQ(services::OpenWindow("Chart", 111), i + 1) << "window " << i;
  user.AnswerAlert("Return", "   This Program is Restricted|   to 22 Open Windows.");
  // 0 is the answer for a refused window, and number 24 must not have been created on the way.
  EXPECT_EQ(services::OpenWindow("One too many", 111), 0);
  EXPECT_FALSE(platform::WindowExists(24));
}

TEST_F(WindowsTest, LowestFreeNumberIsReusedWithItsCaption) {
  services::OpenWindow("A", 111);
  services::OpenWindow("B", 111);
  services::OpenWindow("C", 111);
  // Leaves a gap between windows 2 and 4, which the next window has to fill.
  services::CloseWindow(3);
  // A window's number is also the number of its entry in the menu, so the entry must go with the
  // window.
  EXPECT_FALSE(platform::MenuItemExists(3));
  EXPECT_EQ(services::OpenWindow("New", 111), 3);
  // The number the user sees is one less than the window number: window 3 is "Win.2" and has the
  // menu text "&2".
  EXPECT_EQ(platform::WindowCaption(3), "Win.2 New");
  EXPECT_EQ(platform::MenuItemText(3), "&2 New");
  EXPECT_EQ(services::CurrentWindow, 3);
  EXPECT_EQ(services::NewestWindow, 3);
}

TEST_F(WindowsTest, SingleWindowModeReusesWindowTwoAndClosesATextThere) {
  services::MultipleWindows = false;
  EXPECT_EQ(services::OpenWindow("First chart", 111), 2);
  // The second chart takes the place of the first and does not get a number of its own.
  EXPECT_EQ(services::OpenWindow("Second chart", 111), 2);
  EXPECT_EQ(platform::WindowCaption(2), "Win.1 Second chart");
  // Filling both tables makes window 2 look like one that shows a text. The next chart there must
  // empty them, or the window would still count as a text window.
  services::TextSource[2] = "C:\\REPORT.TXT";
  services::TextLines[2] = {"a line"};
  EXPECT_EQ(services::OpenWindow("Chart again", 111), 2);
  EXPECT_TRUE(services::TextSource[2].empty()) << "the text window was not closed first";
  EXPECT_TRUE(services::TextLines[2].empty());
  EXPECT_FALSE(platform::MenuItemExists(2)) << "single-window mode lists no windows";
}

TEST_F(WindowsTest, CloseAllKeepsMinimisedWindows) {
  services::OpenWindow("Kept", 111);
  services::OpenWindow("Closed", 111);
  // The first window opened is number 2; it is the one to survive.
  platform::MinimizeWindow(2);
  // Lets the program handle the minimising before the command looks at the windows.
  RunUntilIdle();
  user.AnswerAlert(" Yes", " Close All Active Windows ");
  app::DispatchCommand(995);
  EXPECT_EQ(services::InUse[2], 1);
  EXPECT_EQ(services::InUse[3], 0);
  // Window 2 is still in use, yet the newest window falls back to 1: a minimised window does not
  // take that place.
  EXPECT_EQ(services::NewestWindow, 1);
}

TEST_F(WindowsTest, CloseAllWithNothingOpenSaysSo) {
  // With no window to close, command 995 shows this message in place of its usual question.
  user.AnswerAlert("OK", "No Active Windows!");
  app::DispatchCommand(995);
}

TEST_F(WindowsTest, AbortInTheMultipleWindowsQuestionChangesNothing) {
  services::OpenWindow("A", 111);
  services::OpenWindow("B", 111);
  user.AnswerAlert("Abort", "This Action will Clear the Desktop");
  app::DispatchCommand(991);
  EXPECT_TRUE(services::MultipleWindows);
  // The menu tick and the mode must agree, so a refused change leaves both as they were.
  EXPECT_TRUE(platform::MenuItemChecked(991));
  // Each window in use counts 1, so a sum of 2 means that both are still there.
  EXPECT_EQ(services::InUse[2] + services::InUse[3], 2);
}

TEST_F(WindowsTest, MultipleWindowsOffClearsTheDesktopAndOnAgain) {
  services::OpenWindow("A", 111);
  user.AnswerAlert("OK", "This Action will Clear the Desktop");
  // The same command switches the mode both ways. Only this way, to a single window, has a
  // question to answer and closes what is open.
  app::DispatchCommand(991);
  EXPECT_FALSE(services::MultipleWindows);
  EXPECT_FALSE(platform::MenuItemChecked(991));
  EXPECT_EQ(services::InUse[2], 0);
  // No answer is queued for the way back.
  app::DispatchCommand(991);
  EXPECT_TRUE(services::MultipleWindows);
  EXPECT_TRUE(platform::MenuItemChecked(991));
}

TEST_F(WindowsTest, HidingTheToolbarPutsNewWindowsAtTheTop) {
  int below = services::OpenWindow("Below the strip", 111);
  EXPECT_EQ(services::ToolbarHeight, services::StripHeight());
  // New windows start 2 below the strip. With the strip hidden its height is 0, which leaves y = 2
  // further down.
  EXPECT_EQ(platform::WindowPosition(below).y, services::ToolbarHeight + 2);
  user.AnswerAlert("OK", "This Action Will|Clear the Desktop");
  app::DispatchCommand(992);
  EXPECT_FALSE(platform::MenuItemChecked(992));
  EXPECT_FALSE(platform::WindowShown(platform::kToolbarWindow));
  EXPECT_EQ(services::ToolbarHeight, 0);
  int top = services::OpenWindow("At the top", 111);
  EXPECT_EQ(platform::WindowPosition(top).y, 2);
}

TEST_F(WindowsTest, PaintSkipCountIgnoresTwoPaintsAndHonoursTheThird) {
  int n = services::OpenWindow("Chart", 111);
  // Opening a window may leave paints in the queue. They are handled first, so they cannot use up
  // the count set next.
  RunUntilIdle();
  services::PaintSkipCount = 2;
  platform::Event paint;
  paint.kind = platform::EventKind::Paint;
  paint.window = n;
  const bool honoured[] = {false, false, true};
  for (int i = 0; i < 3; ++i) {
    // Emptied before every paint, so a snapshot found afterwards was taken by that very paint.
    services::Snapshot[n].reset();
    app::HandleEvent(paint);
    EXPECT_EQ(services::Snapshot[n].has_value(), honoured[i]) << "paint " << i + 1;
  }
}

TEST_F(WindowsTest, OlderWindowsRepaintFromTheirSnapshots) {
  int older = services::OpenWindow("Older", 111);
  services::SnapshotWindow();
  ASSERT_TRUE(services::Snapshot[older].has_value());
  // Makes the first window an older one, which is the case under test.
  services::OpenWindow("Newer", 111);
  // A small red picture takes the place of the real snapshot. Red at pixel (1, 1), inside its 4 by
  // 4, then shows that the redraw copied the snapshot.
  platform::Bitmap marked(4, 4, {255, 0, 0});
  services::Snapshot[older] = marked;
  services::RedrawWindow(older, 111);
  EXPECT_EQ(platform::WindowImage(older).Pixel(1, 1), (platform::Colour{255, 0, 0}));
}

TEST_F(WindowsTest, MenuCommandsAreRefusedWhileAWindowIsMaximised) {
  platform::Event maximised;
  maximised.kind = platform::EventKind::Maximized;
  maximised.window = 2;
  // The event is handed straight to the program, so no window has to be maximised on the screen.
  app::HandleEvent(maximised);
  int beeps = platform::BeepCount();
  user.AnswerAlert("OK", "The Menu Bar is Not Active if| a Window is Maximized");
  app::DispatchCommand(601);
  // The refused command must have no effect besides the box and one beep, so the mode still has
  // its starting value.
  EXPECT_TRUE(model::UseNotepad) << "the refused command ran";
  EXPECT_EQ(platform::BeepCount(), beeps + 1);
}

TEST_F(WindowsTest, LowResourcesRefuseANewWindow) {
  // Must be in place before the window is asked for. The refusal gives 0, the same answer as a
  // full window table.
  platform::SetResourceOverride(platform::ResourceOverride{64 << 20, 10, 80, 80});
  user.AnswerAlert("&OK", " Insufficient Memory | For This Operation! |");
  EXPECT_EQ(services::OpenWindow("Chart", 111), 0);
}

}  // namespace
