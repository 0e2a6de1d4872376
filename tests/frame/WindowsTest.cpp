// WindowsTest.cpp: the window table, the window modes and the Windows menu,
// on the real main window (offscreen) after the real start-up.
#include <gtest/gtest.h>

#include "Harness.h"
#include "frame/Dispatch.h"
#include "frame/Startup.h"
#include "frame/Toolbar.h"
#include "frame/WindowTable.h"
#include "platform/Menus.h"
#include "platform/System.h"
#include "platform/Windows.h"

namespace {

using namespace kestrel_test;

// Starts the program afresh for each test, drives it through OpenWindow, DispatchCommand and
// HandleEvent, then reads the outcome from the window table, the menu and the platform's windows.
// The first window a test opens gets number 2, and a refused one returns 0. Captions and menu
// texts show the number less one, while the menu item's id is the number itself. An alert's answer
// is scripted before the call that raises it, because the alert comes up inside that call.
class WindowsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(StartProgram(folder)); }
  void TearDown() override { StopProgram(); }

  ProgramFolder folder;
  ScriptedUser user;
};

TEST_F(WindowsTest, TwentyTwoWindowsOpenAndTheNextIsRefused) {
  // The numbers handed out are 2 to 23: i = 22 returns 23, so window 24 is the one that must not
  // exist after the refusal.
  for (int i = 1; i <= 22; ++i) ASSERT_EQ(frame::OpenWindow("Chart", 111), i + 1) << "window " << i;
  user.AnswerAlert("Return", "   This Program is Restricted|   to 22 Open Windows.");
  EXPECT_EQ(frame::OpenWindow("One too many", 111), 0);
  EXPECT_FALSE(platform::WindowExists(24));
}

TEST_F(WindowsTest, LowestFreeNumberIsReusedWithItsCaption) {
  frame::OpenWindow("A", 111);
  frame::OpenWindow("B", 111);
  frame::OpenWindow("C", 111);
  // A, B and C hold 2, 3 and 4; closing 3 leaves a gap below C, which the next window must fill.
  frame::CloseWindow(3);
  EXPECT_FALSE(platform::MenuItemExists(3));
  EXPECT_EQ(frame::OpenWindow("New", 111), 3);
  EXPECT_EQ(platform::WindowCaption(3), "Win.2 New");
  EXPECT_EQ(platform::MenuItemText(3), "&2 New");
  EXPECT_EQ(frame::CurrentWindow, 3);
  // Window 4 is still open, so NewestWindow follows the order of opening and not the highest
  // number.
  EXPECT_EQ(frame::NewestWindow, 3);
}

TEST_F(WindowsTest, SingleWindowModeReusesWindowTwoAndClosesATextThere) {
  frame::MultipleWindows = false;
  EXPECT_EQ(frame::OpenWindow("First chart", 111), 2);
  EXPECT_EQ(frame::OpenWindow("Second chart", 111), 2);
  EXPECT_EQ(platform::WindowCaption(2), "Win.1 Second chart");
  // Filling the two text tables by hand makes window 2 count as a text window without reading a
  // file.
  frame::TextSource[2] = "C:\\REPORT.TXT";
  frame::TextLines[2] = {"a line"};
  EXPECT_EQ(frame::OpenWindow("Chart again", 111), 2);
  EXPECT_TRUE(frame::TextSource[2].empty()) << "the text window was not closed first";
  EXPECT_TRUE(frame::TextLines[2].empty());
  EXPECT_FALSE(platform::MenuItemExists(2)) << "single-window mode lists no windows";
}

TEST_F(WindowsTest, CloseAllKeepsMinimisedWindows) {
  frame::OpenWindow("Kept", 111);
  frame::OpenWindow("Closed", 111);
  platform::MinimizeWindow(2);
  RunUntilIdle();
  user.AnswerAlert(" Yes", " Close All Active Windows ");
  frame::DispatchCommand(995);
  EXPECT_EQ(frame::InUse[2], 1);
  EXPECT_EQ(frame::InUse[3], 0);
  // Window 2 is still in use but minimised, yet NewestWindow falls back to 1.
  EXPECT_EQ(frame::NewestWindow, 1);
}

TEST_F(WindowsTest, CloseAllWithNothingOpenSaysSo) {
  user.AnswerAlert("OK", "No Active Windows!");
  frame::DispatchCommand(995);
}

TEST_F(WindowsTest, AbortInTheMultipleWindowsQuestionChangesNothing) {
  frame::OpenWindow("A", 111);
  frame::OpenWindow("B", 111);
  user.AnswerAlert("Abort", "This Action will Clear the Desktop");
  frame::DispatchCommand(991);
  EXPECT_TRUE(frame::MultipleWindows);
  EXPECT_TRUE(platform::MenuItemChecked(991));
  // The sum is 2 only while both windows keep their flag of 1.
  EXPECT_EQ(frame::InUse[2] + frame::InUse[3], 2);
}

TEST_F(WindowsTest, MultipleWindowsOffClearsTheDesktopAndOnAgain) {
  frame::OpenWindow("A", 111);
  user.AnswerAlert("OK", "This Action will Clear the Desktop");
  frame::DispatchCommand(991);
  EXPECT_FALSE(frame::MultipleWindows);
  EXPECT_FALSE(platform::MenuItemChecked(991));
  EXPECT_EQ(frame::InUse[2], 0);
  // No answer is scripted here: switching the mode back on is expected to ask nothing.
  frame::DispatchCommand(991);
  EXPECT_TRUE(frame::MultipleWindows);
  EXPECT_TRUE(platform::MenuItemChecked(991));
}

TEST_F(WindowsTest, HidingTheToolbarPutsNewWindowsAtTheTop) {
  int below = frame::OpenWindow("Below the strip", 111);
  EXPECT_EQ(frame::ToolbarHeight, frame::StripHeight());
  // New windows start two pixels below the strip; with the strip hidden its height is 0, which
  // gives the y of 2 checked at the end.
  EXPECT_EQ(platform::WindowPosition(below).y, frame::ToolbarHeight + 2);
  user.AnswerAlert("OK", "This Action Will|Clear the Desktop");
  frame::DispatchCommand(992);
  EXPECT_FALSE(platform::MenuItemChecked(992));
  EXPECT_FALSE(platform::WindowShown(platform::kToolbarWindow));
  EXPECT_EQ(frame::ToolbarHeight, 0);
  int top = frame::OpenWindow("At the top", 111);
  EXPECT_EQ(platform::WindowPosition(top).y, 2);
}

TEST_F(WindowsTest, PaintSkipCountIgnoresTwoPaintsAndHonoursTheThird) {
  int n = frame::OpenWindow("Chart", 111);
  // Lets the events of the opening run out first, so that they cannot use up the count set next.
  RunUntilIdle();
  frame::PaintSkipCount = 2;
  platform::Event paint;
  paint.kind = platform::EventKind::Paint;
  paint.window = n;
  const bool honoured[] = {false, false, true};
  for (int i = 0; i < 3; ++i) {
    // Emptied before each paint, so a snapshot found afterwards can only come from that paint.
    frame::Snapshot[n].reset();
    frame::HandleEvent(paint);
    EXPECT_EQ(frame::Snapshot[n].has_value(), honoured[i]) << "paint " << i + 1;
  }
}

TEST_F(WindowsTest, OlderWindowsRepaintFromTheirSnapshots) {
  int older = frame::OpenWindow("Older", 111);
  // Taken while the older window is still the current one; the call has no window argument.
  frame::SnapshotWindow();
  ASSERT_TRUE(frame::Snapshot[older].has_value());
  frame::OpenWindow("Newer", 111);
  // A plain red picture that no chart would draw: red at (1, 1) proves the repaint copied the
  // snapshot instead of drawing the chart anew.
  platform::Bitmap marked(4, 4, {255, 0, 0});
  frame::Snapshot[older] = marked;
  frame::RedrawWindow(older, 111);
  EXPECT_EQ(platform::WindowImage(older).Pixel(1, 1), (platform::Colour{255, 0, 0}));
}

TEST_F(WindowsTest, MenuCommandsAreRefusedWhileAWindowIsMaximised) {
  platform::Event maximised;
  maximised.kind = platform::EventKind::Maximized;
  maximised.window = 2;
  // The event alone sets the maximised state; window 2 was never opened in this test.
  frame::HandleEvent(maximised);
  int beeps = platform::BeepCount();
  user.AnswerAlert("OK", "The Menu Bar is Not Active if| a Window is Maximized");
  frame::DispatchCommand(601);
  EXPECT_TRUE(frame::UseNotepad) << "the refused command ran";
  EXPECT_EQ(platform::BeepCount(), beeps + 1);
}

TEST_F(WindowsTest, LowResourcesRefuseANewWindow) {
  platform::SetResourceOverride(platform::ResourceOverride{64 << 20, 10, 80, 80});
  user.AnswerAlert("&OK", " Insufficient Memory | For This Operation! |");
  // The same 0 as at the 22-window limit, so a caller tests one value for both refusals.
  EXPECT_EQ(frame::OpenWindow("Chart", 111), 0);
}

}  // namespace
