// DialogsTest.cpp: control events of the dialog layer on Qt's offscreen
// platform.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/System.h"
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

namespace {

// The free resources measure what the program can exhaust: with the file
// descriptor limit lowered to 100 and about 60 descriptors open, the
// System figure is about 40 %, whatever the machine's memory.
TEST(FreeResources, SystemIsTheShareOfFreeFileDescriptors) {
  platform::SetResourceOverride(std::nullopt);
  rlimit limit{100, 100};
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
  std::vector<int> opened;
  auto openNow = [] {
    std::filesystem::directory_iterator fds("/proc/self/fd");
    return std::distance(begin(fds), end(fds));
  };
  while (openNow() < 61) {
    int fd = open("/dev/null", O_RDONLY);
    ASSERT_GE(fd, 0);
    opened.push_back(fd);
  }
  const int system = platform::FreeResourcePercent(platform::Resource::System);
  EXPECT_GE(system, 37);
  EXPECT_LE(system, 42);
  for (int fd : opened) close(fd);
  EXPECT_GT(platform::FreeResourcePercent(platform::Resource::System), system);
  // A fresh program holds few widgets and, without an address-space limit,
  // has all of it.
  EXPECT_GE(platform::FreeResourcePercent(platform::Resource::Gdi), 95);
  rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
  if (setrlimit(RLIMIT_AS, &unlimited) == 0) {
    EXPECT_EQ(platform::FreeResourcePercent(platform::Resource::User), 100);
  }
}

}  // namespace
