// DesktopPiecesTest.cpp: INI profile strings, the drive table and the
// desktop menu groups of the [GROUPS] commands, whose files must pass
// desktop-file-validate.
#include <gtest/gtest.h>

#include <cstdlib>

#include "InstallerTestSupport.h"
#include "installer/Groups.h"
#include "platform/Drives.h"
#include "platform/MenuGroups.h"
#include "platform/Profile.h"

namespace {

using installer::Installer;
using namespace installer_test;

// The rows run in order on one file that nothing resets, so each expected text is the result of
// that write on top of all the earlier ones. Moving or removing a row changes what the later rows
// must expect.
TEST(Profile, WritesReplacesAndDeletes) {
  InstallerFolders folders;
  std::string ini = (folders.Root() / "x.ini").string();
  // A missing value deletes the key, and a missing key deletes the whole section. Names match
  // without regard to case: writing K over k leaves one line in the new spelling, while the
  // heading [A] keeps its first spelling even when the call says a.
  struct Row {
    const char* id;
    const char* section;
    std::optional<std::string> key, value;
    const char* expected;
  } rows[] = {
      {"new", "A", "k", "1", "[A]\r\nk=1\r\n"},
      {"replace", "a", "K", "2", "[A]\r\nK=2\r\n"},
      {"second", "B", "x", "y", "[A]\r\nK=2\r\n\r\n[B]\r\nx=y\r\n"},
      {"add-key", "A", "j", "3", "[A]\r\nK=2\r\nj=3\r\n\r\n[B]\r\nx=y\r\n"},
      {"delete-key", "A", "k", std::nullopt, "[A]\r\nj=3\r\n\r\n[B]\r\nx=y\r\n"},
      {"delete-section", "B", std::nullopt, std::nullopt, "[A]\r\nj=3\r\n\r\n"},
  };
  for (const Row& row : rows) {
    ASSERT_TRUE(platform::WritePrivateProfileString(row.section, row.key, row.value, ini)) << row.id;
    EXPECT_EQ(ReadAll(ini), row.expected) << row.id;
  }
  // Only j=3 in [A] is left by now. Asking for J still finds it, and the deleted section B falls
  // back to the default.
  EXPECT_EQ(platform::GetPrivateProfileString("A", "J", "none", ini), "3");
  EXPECT_EQ(platform::GetPrivateProfileString("B", "x", "none", ini), "none");
}

TEST(Drives, LettersNameTheDiskTheRootAndHome) {
  InstallerFolders folders;
  auto a = platform::FindDrive('a');
  ASSERT_TRUE(a);
  EXPECT_EQ(a->folder, fs::weakly_canonical(folders.Disk()).string());
  EXPECT_EQ(platform::VolumeLabel('A'), "DISK");
  EXPECT_EQ(platform::DriveHostPath("C:\\usr\\BIN"), "/usr/bin");
  EXPECT_FALSE(platform::DriveHostPath("Q:\\x"));
  // The disk folder also lies below the root that C: names, so the answer A shows that the closer
  // drive wins. SUB is never created, so the conversion must not need an existing path.
  auto [letter, path] = platform::DrivePathOf((folders.Disk() / "SUB").string());
  EXPECT_EQ(letter, 'A');
  EXPECT_EQ(path, "\\SUB");
  // No script has been read here: the source drive and path come from the SetInstallerPath call in
  // the InstallerFolders constructor.
  EXPECT_EQ(Installer.sourceDrive, 'A');
  EXPECT_EQ(Installer.sourcePath, "\\");
  EXPECT_TRUE(platform::DriveAccessible('C'));
  EXPECT_GT(platform::DriveFreeBytes('A'), 0u);
}

// Returns the raw result of std::system, of which only 0 means that the file passed. Standard
// error stays visible, so complaints sent there appear in the test output.
int Validate(const std::string& file) {
  return std::system(("desktop-file-validate '" + file + "' >/dev/null").c_str());
}

TEST(Groups, AddGroupAddIconDeleteIconWriteValidDesktopFiles) {
  InstallerFolders folders;
  WriteAll(folders.Target() / "orrery", "#!/bin/sh\n");
  // The first ADDICON comes before its group exists and the last DELETEICON names a group that is
  // never made; these two lines raise the two alerts answered below. The repeated ADDGROUP must
  // stay silent and leave one group.
  folders.WriteScript(
      "[GROUPS]\r\nADDICON=Kestrel,+Dorrery,Early,,0,\r\nADDGROUP=Kestrel\r\nADDGROUP=Kestrel\r\n"
      "ADDICON=Kestrel,+Dorrery --x,Kestrel 4.5,+Dkestrel.svg,0,+D\r\nADDICON=Kestrel,+Dorrery,Gone,,0,\r\n"
      "DELETEICON=Kestrel,Gone\r\nDELETEICON=Nothing,Gone\r\n");
  folders.user.AnswerAlert("&OK", "Kestrel group does not exist!");
  folders.user.AnswerAlert("&OK", "Nothing group does not exist!");
  folders.RunPasses();
  EXPECT_TRUE(installer::GroupExists("KESTREL"));
  EXPECT_FALSE(installer::GroupExists("Kestr"));
  EXPECT_EQ(platform::GroupsList(), "Kestrel\r\n");
  std::string entry = platform::GroupItemFile("Kestrel", "Kestrel 4.5");
  std::string text = ReadAll(entry);
  // The newline inside the searched text pins the end of the line, so anything extra after the
  // value fails the check.
  EXPECT_NE(text.find("Exec=" + (folders.Target() / "orrery").string() + " --x\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Path=" + folders.Target().string() + "\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Icon=" + (folders.Target() / "kestrel.svg").string() + "\n"), std::string::npos) << text;
  EXPECT_FALSE(fs::exists(platform::GroupItemFile("Kestrel", "Gone")));
  EXPECT_FALSE(fs::exists(platform::GroupItemFile("Kestrel", "Early")));
  EXPECT_EQ(Validate(entry), 0) << text;
  EXPECT_EQ(Validate(platform::GroupDirectoryFile("Kestrel")), 0);
}

}  // namespace
