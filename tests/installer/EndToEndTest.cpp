// EndToEndTest.cpp: installs Kestrel from the install disk the build wrote
// (the same as `make disk`) into a temporary folder, once with the built
// `install --unattended` and once through the dialogs with the scripted
// user; then starts the installed orrery and validates its menu entry.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "InstallerTestSupport.h"
#include "installer/InstallerWindows.h"
#include "platform/Dialogs.h"
#include "platform/MenuGroups.h"

namespace {

using installer::Installer;
using namespace installer_test;

// Runs a command line; returns its exit status and standard output.
std::pair<int, std::string> RunCommand(const std::string& command) {
  std::string output;
  // The pipe carries standard output only, so callers that want error messages in the text add
  // 2>&1 to the command.
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {-1, ""};
  // Reading goes on until the command closes its output, and must finish before pclose, since a
  // command blocked on a full pipe would never end.
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  int status = pclose(pipe);
  // A command ended by a signal gives -1, so it cannot be mistaken for a successful exit.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// Checks shared by the unattended and the dialog install: the files match the staged ones, the
// program starts from its new folder, and the menu entry under dataHome points to it. It needs the
// archives and userprep.exe still in place, so it has to run before the first-run set-up.
void ExpectWorkingInstall(const fs::path& folder, const fs::path& dataHome) {
  EXPECT_EQ(ReadAll(folder / "orrery"), ReadAll(fs::path(KESTREL_STAGE_DIR) / "orrery")) << "byte for byte";
  EXPECT_EQ(ReadAll(folder / "data" / "kes8.dat"), ReadAll(fs::path(KESTREL_STAGE_DIR) / "data" / "kes8.dat"));
  for (const char* name : {"LICENSE", "NOTICE", "userprep.exe", "txt_ful.wri", "asp_big.wri", "syn_ful.wri"})
    EXPECT_TRUE(fs::exists(folder / name)) << name;
  // The program is started from inside its own folder, and the offscreen platform lets Qt run
  // without a display.
  auto [status, listing] =
      RunCommand("cd '" + folder.string() + "' && QT_QPA_PLATFORM=offscreen ./orrery chart --user --listing 2>&1");
  EXPECT_EQ(status, 0) << listing;
  EXPECT_NE(listing.find("NAME:"), std::string::npos) << listing;
  fs::path entry = dataHome / "applications" / "kestrel-Kestrel-Kestrel.desktop";
  std::string text = ReadAll(entry);
  // With the newline right after the program name, this also demands that the entry passes no
  // arguments.
  EXPECT_NE(text.find("Exec=" + (folder / "orrery").string() + "\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Icon=" + (folder / "kestrel.svg").string() + "\n"), std::string::npos) << text;
  auto [valid, messages] = RunCommand("desktop-file-validate '" + entry.string() + "' 2>&1");
  EXPECT_EQ(valid, 0) << messages;
}

TEST(EndToEnd, UnattendedInstallFromTheDiskGivesAWorkingKestrel) {
  InstallerFolders folders;
  fs::path target = folders.Target() / "Kestrel";
  // The installer runs as a separate process, so it is steered by environment variables. They name
  // the same folders the fixture uses, which is where the menu entry and the log are looked for
  // below, and which the fixture removes at the end.
  std::string env = "XDG_CONFIG_HOME='" + (folders.Root() / "config").string() + "' XDG_DATA_HOME='" +
                    folders.Data().string() + "' ";
  auto [status, output] =
      RunCommand(env + "'" KESTREL_INSTALL_EXE "' /l --unattended --target '" + target.string() + "' 2>&1");
  // Everything after this reads installed files, so a failed install stops the test here with its
  // output.
  ASSERT_EQ(status, 0) << output;
  ExpectWorkingInstall(target, folders.Data());
  std::string log = ReadAll(folders.Root() / "config" / "kestrel" / "KVXINST.LOG");
  EXPECT_NE(log.find("Installation complete..."), std::string::npos) << log;

  // The first-run set-up as orrery starts it: the texts come out of the
  // installed archives, which go away with the set-up program.
  auto [prepStatus, prepOutput] = RunCommand("cd '" + target.string() +
                                             "' && QT_QPA_PLATFORM=offscreen ./userprep.exe 2>&1");
  EXPECT_EQ(prepStatus, 0) << prepOutput;
  EXPECT_TRUE(fs::is_directory(target / "text"));
  EXPECT_FALSE(fs::exists(target / "txt_ful.wri"));
  EXPECT_FALSE(fs::exists(target / "userprep.exe"));
}

TEST(EndToEnd, UnattendedInstallFailsWithTheMessage) {
  InstallerFolders folders;
  fs::path blocked = folders.Target() / "file";
  // A plain file already holds the name, so no folder can be made there, whatever rights the test
  // runs with.
  WriteAll(blocked, "a file where the folder should go");
  auto [status, output] = RunCommand("XDG_DATA_HOME='" + folders.Data().string() + "' '" KESTREL_INSTALL_EXE
                              "' --unattended --target '" + blocked.string() + "' 2>&1");
  EXPECT_NE(status, 0);
  // The scripted user cannot answer boxes in another process; the message has to arrive in the
  // captured output.
  EXPECT_NE(output.find("Could not create directory"), std::string::npos) << output;
}

TEST(EndToEnd, InstallThroughTheDialogs) {
  // The disk is the one the build wrote. It lies outside the temporary root, and the fixture's
  // clean-up removes only that root.
  InstallerFolders folders{fs::path(KESTREL_INSTALL_DISK)};
  installer::ReadScript(installer::Pass::Scan);
  fs::path target = folders.Target() / "Kestrel";
  // The target folder is split into a drive letter and a path because the dialogs ask for them
  // separately: the letter in the first dialog, the path in the second.
  auto [drive, path] = platform::DrivePathOf(folders.Target().string());
  std::vector<std::string> drives;
  // The drive is copied in through an init-capture because C++17 does not let a lambda capture a
  // structured binding directly.
  folders.user.OnDialog("Kestrel Install", [&, drive = drive](int d) {
    drives = platform::ListItems(d, installer::kTargetList);
    // The row is found by its text, such as "A:" for drive A, so the test does not depend on the
    // place of the drive in the list.
    for (std::size_t i = 0; i < drives.size(); ++i)
      if (drives[i] == std::string(1, drive) + ":") platform::SetListSelection(d, installer::kTargetList, static_cast<int>(i));
    platform::PressControl(d, installer::kTargetList, platform::ControlNotice::SelectionChanged);
    platform::PressControl(d, installer::kInstallButton);
  });
  folders.user.OnDialog("Kestrel Directory Paths", [&, path = path](int d) {
    EXPECT_EQ(platform::ControlText(d, installer::kTargetEdit), "\\Kestrel\\");
    platform::SetControlText(d, installer::kTargetEdit, path + "\\Kestrel");
    platform::PressControl(d, installer::kOkButton);
  });
  // This handler presses nothing, so the copying runs to its end. It is still registered because
  // the scripted user has to expect the dialog.
  folders.user.OnDialog("Kestrel Install Activity", [](int) {});
  // The whole window sequence runs in this process, which is why the shared Installer state can be
  // checked afterwards.
  EXPECT_EQ(installer::RunInstallerWindows(), 0);
  EXPECT_EQ(drives, (std::vector<std::string>{"A:", "C:", "H:"}));
  EXPECT_FALSE(Installer.abort);
  EXPECT_EQ(Installer.bytesCopied, Installer.totalSelected) << "the script's sizes are the copied bytes";
  ExpectWorkingInstall(target, folders.Data());
}

}  // namespace
