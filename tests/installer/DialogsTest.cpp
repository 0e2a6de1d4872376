// DialogsTest.cpp: the install, options, path and copying dialogs driven by
// the scripted user (offscreen), and the numbers they show.
#include <gtest/gtest.h>

#include "InstallerTestSupport.h"
#include "installer/InstallerWindows.h"
#include "platform/Dialogs.h"
#include "platform/Windows.h"

namespace {

using installer::Installer;
using namespace installer_test;

TEST(DialogNumbers, GroupedKBytesAndProgress) {
  // Bytes are rounded to the nearest KByte, with the half going up: 511 gives 0 and 512 gives 1.
  struct Row {
    unsigned long long bytes;
    const char* kbytes;
  } rows[] = {{0, "0"}, {511, "0"}, {512, "1"}, {1024 * 999, "999"}, {1024ULL * 1234567, "1,234,567"}};
  for (const Row& row : rows)
    EXPECT_EQ(installer::GroupedNumber(installer::RoundedKBytes(row.bytes)), row.kbytes) << row.bytes;
  // The constructor resets the shared Installer state, so totalSelected is 0 for the next check
  // and the progress must be found without dividing by it.
  InstallerFolders folders;
  EXPECT_EQ(installer::ProgressPerMille(), 0) << "no components: stays at 0";
  Installer.totalSelected = 3000;
  Installer.bytesCopied = 1000;
  // 1000 of 3000 bytes is 333.3 per mille, and the fraction is dropped.
  EXPECT_EQ(installer::ProgressPerMille(), 333);
  Installer.bytesCopied = 9000;
  EXPECT_EQ(installer::ProgressPerMille(), 1000) << "clamped";
}

TEST(Dialogs, OptionsListSizesTotalsRemoveAllAndCancelReselects) {
  InstallerFolders folders;
  // The numbers are sizes in bytes, chosen so that rounding shows: 2048 is 2 KBytes, 100 rounds to
  // 0 but is listed as 1, and 1536000 is 1,500.
  folders.WriteScript("[COMPONENTS]\r\n1=2048,Program Files\r\n2=100,Small\r\n3=1536000,Texts\r\n");
  installer::ReadScript(installer::Pass::Scan);
  platform::InitHost();
  std::vector<std::string> lines;
  std::string totalAfterRemove, totalAtStart;
  // The handler has to be registered before OptionsDialog opens the dialog. It captures by
  // reference because its results are checked after the dialog has closed.
  folders.user.OnDialog("KVX Options", [&](int d) {
    // The list and the total are read before Remove All is pressed, so they hold the opening
    // state.
    lines = platform::ListItems(d, installer::kComponentList);
    totalAtStart = platform::ControlText(d, installer::kTotalField);
    platform::PressControl(d, installer::kRemoveAll);
    platform::PressControl(d, installer::kCancelOptions);
  });
  installer::OptionsDialog();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Program Files           \t2") << "names padded to 24 columns";
  EXPECT_EQ(lines[1], "Small                   \t1") << "below 1 KByte shows 1";
  EXPECT_EQ(lines[2], "Texts                   \t1,500");
  // The total is rounded from the summed bytes, not added up from the lines shown: 2048 + 100 +
  // 1536000 = 1538148 bytes, which is 1,502 KBytes, while the lines would add up to 1,503.
  EXPECT_EQ(totalAtStart, "1,502");
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(Installer.components[i].selected) << "Cancel selects all again";

  folders.user.OnDialog("KVX Options", [&](int d) {
    // List rows count from 0 and components from 1, so row 2 is component 3. The test then sends
    // the selection notice itself, before OK closes the dialog.
    platform::SetListItemSelected(d, installer::kComponentList, 2, false);
    platform::PressControl(d, installer::kComponentList, platform::ControlNotice::SelectionChanged);
    platform::PressControl(d, installer::kOkButton);
    totalAfterRemove = "pending";
  });
  installer::OptionsDialog();
  EXPECT_FALSE(Installer.components[3].selected);
  EXPECT_TRUE(Installer.components[1].selected);
  // Components 1 and 2 remain: 2048 + 100 bytes.
  EXPECT_EQ(Installer.totalSelected, 2148u);
}

TEST(Dialogs, PathDialogCancelReturnsAndOkCreatesTheTarget) {
  InstallerFolders folders;
  platform::InitHost();
  // This sets the target drive and path that the dialog starts from and that the wanted path below
  // is built on.
  folders.AimAtTarget();
  folders.user.OnDialog("KVX-Setup Directory Paths",
                        [](int d) { platform::PressControl(d, installer::kCancelPath); });
  EXPECT_EQ(installer::PathDialog(), installer::DialogState::Options);

  // targetPath already ends in a backslash, so this names a folder New inside the target folder.
  std::string wanted = Installer.targetPath + "New";
  folders.user.OnDialog("KVX-Setup Directory Paths", [&](int d) {
    platform::SetControlText(d, installer::kSourceEdit, "\\MISSING");
    platform::SetControlText(d, installer::kTargetEdit, wanted);
    platform::PressControl(d, installer::kOkButton);
    // The missing source raises the alert but leaves the dialog open, so a second button is needed
    // to close it. The Options result below comes from this Cancel, not from OK.
    platform::PressControl(d, installer::kCancelPath);
  });
  folders.user.AnswerAlert("&OK", "Could not find directory");
  EXPECT_EQ(installer::PathDialog(), installer::DialogState::Options);
  EXPECT_TRUE(fs::is_directory(folders.Target() / "New")) << "the target is made before the source check";

  // No source is typed this time. The dialog must therefore start with a usable one again, not
  // with the \MISSING left in the cancelled run.
  folders.user.OnDialog("KVX-Setup Directory Paths", [&](int d) {
    platform::SetControlText(d, installer::kTargetEdit, wanted);
    platform::PressControl(d, installer::kOkButton);
  });
  EXPECT_EQ(installer::PathDialog(), installer::DialogState::Install);
  // The typed path had no closing backslash; it is added when the path is stored, so file names
  // can be appended directly.
  EXPECT_EQ(Installer.targetPath, wanted + "\\");
}

TEST(Dialogs, CopyingDialogCancelAbortsAndShowsTheAbortBox) {
  InstallerFolders folders;
  // The file is 64 blocks of 1024 bytes long, which leaves plenty of copying for Cancel to
  // interrupt.
  WriteAll(folders.Disk() / "BIG.DAT", std::string(64 * 1024, 'b'));
  folders.WriteScript("[CONTROL]\r\nABORTBOX=Stopped,Nothing is usable\r\n[COMPONENTS]\r\n1=65536,Main\r\n"
                      "[Main]\r\n+Dbig.dat=\\BIG.DAT\r\n+Dsecond=\\BIG.DAT\r\n");
  // Only the scan pass is run here, which fills in the components. CopyingDialog does the copying
  // itself.
  installer::ReadScript(installer::Pass::Scan);
  folders.AimAtTarget();
  platform::InitHost();
  folders.user.OnDialog("KVX Install Activity",
                        [](int d) { platform::PressControl(d, installer::kCopyCancel); });
  folders.user.AnswerAlert("&OK", "Stopped|Nothing is usable");
  installer::CopyingDialog();
  EXPECT_TRUE(Installer.abort);
  EXPECT_FALSE(fs::exists(folders.Target() / "big.dat")) << "the partial copy is removed";
  // Cancel ends the whole pass and not just the current file, so the second line of the section is
  // never copied.
  EXPECT_FALSE(fs::exists(folders.Target() / "second"));
  EXPECT_LE(Installer.bytesCopied, 1024u) << "stopped after the first block";
}

}  // namespace
