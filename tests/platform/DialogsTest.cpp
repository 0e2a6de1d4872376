// DialogsTest.cpp: control events of the dialog layer on Qt's offscreen
// platform.
#include <gtest/gtest.h>

#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/Windows.h"

namespace {

using platform::ControlKind;
using platform::ControlNotice;

// Events of the dialog, in order, until the queue is empty.
std::vector<platform::Event> DialogEvents(int dialog) {
  std::vector<platform::Event> events;
  platform::Event e;
  while (platform::PollEvent(e))
    if (e.dialog == dialog) events.push_back(e);
  return events;
}

TEST(Dialogs, ClickingIntoAnEditFieldReportsItsFocusButTheProgramsOwnMoveDoesNot) {
  platform::InitHost();
  int dialog = platform::CreateDialog("Focus", 10, 10, 200, 120, "SYSTEM", 13);
  platform::AddControl(dialog, {ControlKind::Edit, 100, "", 0, 10, 10, 120, 24});
  platform::AddControl(dialog, {ControlKind::Edit, 101, "", 0, 10, 40, 120, 24});
  platform::ShowDialog(dialog);
  DialogEvents(dialog);
  platform::SetFocusControl(dialog, 100);
  EXPECT_TRUE(DialogEvents(dialog).empty()) << "a focus change made by the program";
  platform::ClickIntoControl(dialog, 101);
  std::vector<platform::Event> events = DialogEvents(dialog);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].id, 101);
  EXPECT_EQ(events[0].notice, ControlNotice::FocusGained);
  platform::DestroyDialog(dialog);
}

TEST(Dialogs, PressingARadioButtonChecksItAndQueuesTheClick) {
  platform::InitHost();
  int dialog = platform::CreateDialog("Radios", 10, 10, 200, 120, "SYSTEM", 13);
  platform::AddControl(dialog, {ControlKind::Radio, 101, "One", 0, 10, 10, 120, 20});
  platform::AddControl(dialog, {ControlKind::Radio, 102, "Two", 0, 10, 40, 120, 20});
  platform::ShowDialog(dialog);
  platform::SetCheck(dialog, 101, true);
  platform::PressControl(dialog, 102);
  EXPECT_TRUE(platform::Checked(dialog, 102));
  EXPECT_FALSE(platform::Checked(dialog, 101)) << "radio buttons of a dialog exclude each other";
  std::vector<platform::Event> events = DialogEvents(dialog);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].id, 102);
  EXPECT_EQ(events[0].notice, ControlNotice::Clicked);
  platform::DestroyDialog(dialog);
}

}  // namespace
