// ScriptTest.cpp: the installation script language: line handling,
// components, message-box keys, macros, directories, file lines, text and
// INI commands, and the fatal failures. Each test runs real passes over a
// script on a temporary install disk into a temporary target folder.
#include <gtest/gtest.h>

#include "Harness.h"
#include "InstallerTestSupport.h"
#include "installer/InstallerFiles.h"
#include "installer/InstallerState.h"
#include "installer/Script.h"
#include "platform/Profile.h"

namespace {

using installer::Installer;
using namespace installer_test;

// Rows: a [CONTROL] line and the install caption it leaves.
struct CaptionRow {
  const char* id;
  const char* line;
  const char* expected;
};

TEST(ScriptLines, CommentsAndBlanksAreCutFromValues) {
  const CaptionRow rows[] = {
      {"plain", "INSTALLCAPTION=Kestrel Install", "Kestrel Install"},
      {"comment", "INSTALLCAPTION=Kestrel ; a comment", "Kestrel"},
      {"trailing", "INSTALLCAPTION=Kestrel    ", "Kestrel"},
      {"comment-line", "; INSTALLCAPTION=Other", "KVX Install"},
      {"key-tail", "INSTALLCAPTION  =Spaced", "Spaced"},
      {"lower-key", "installcaption=Lower", "Lower"},
      {"no-equals", "INSTALLCAPTION Kestrel", "KVX Install"},
  };
  // Each row gets its own folders and its own scan. The rows that set nothing, a comment line and
  // a line without "=", are expected to show the caption "KVX Install".
  for (const CaptionRow& row : rows) {
    InstallerFolders folders;
    folders.WriteScript(std::string("[CONTROL]\r\n") + row.line + "\r\n");
    installer::ReadScript(installer::Pass::Scan);
    EXPECT_EQ(Installer.installCaption, row.expected) << row.id;
  }
}

// Rows: a component line; whether a record is made, its number, size, name.
struct ComponentRow {
  const char* id;
  const char* line;
  bool kept;
  int number;
  std::uint32_t size;
  const char* name;
};

// The first comma splits size from name, and each later comma becomes a blank. With the blank
// already behind it, "Texts, for, reading" gives two blanks between the words. "$" marks a hex
// size: $400 is 4 * 256 = 1024.
TEST(ScriptComponents, KeysOutsideOneToTwentyAndEmptyValuesAreIgnored) {
  const ComponentRow rows[] = {
      {"decimal", "1=123456,Program Files", true, 1, 123456, "Program Files"},
      {"hex", "2=$400,Data", true, 2, 1024, "Data"},
      {"commas", "20=10,Texts, for, reading", true, 20, 10, "Texts  for  reading"},
      {"zero", "0=100,Nothing", false, 0, 0, ""},
      {"twenty-one", "21=100,Too far", false, 0, 0, ""},
      {"not-a-number", "X1=100,Letters", false, 0, 0, ""},
      {"empty-value", "3=", false, 0, 0, ""},
  };
  for (const ComponentRow& row : rows) {
    InstallerFolders folders;
    folders.WriteScript(std::string("[COMPONENTS]\r\n") + row.line + "\r\n");
    installer::ReadScript(installer::Pass::Scan);
    // The count must hold before components[1] is read, so this assertion ends the test when it
    // fails.
    ASSERT_EQ(Installer.componentCount, row.kept ? 1 : 0) << row.id;
    if (!row.kept) continue;
    // Records are numbered from 1 in the order they are made, not by their key: the line with key
    // 20 is also found in components[1], and its key is kept in number.
    const installer::Component& c = Installer.components[1];
    EXPECT_EQ(c.number, row.number) << row.id;
    EXPECT_EQ(c.size, row.size) << row.id;
    EXPECT_EQ(c.name, row.name) << row.id;
    EXPECT_TRUE(c.selected) << row.id;
    // A new component starts selected, so with one line the total is exactly its size.
    EXPECT_EQ(Installer.totalSelected, row.size) << row.id;
  }
}

TEST(ScriptScan, OtherSectionEndsTheScanAndPathAndScreenAreRead) {
  InstallerFolders folders;
  folders.WriteScript(
      "[CONTROL]\r\nPATH=C:kestrel\r\nSCREEN=nodither,NODIALOG\r\n[COMPONENTS]\r\n1=5,One\r\n"
      "[DIRECTORIES]\r\n[COMPONENTS]\r\n2=7,Two\r\n");
  installer::ReadScript(installer::Pass::Scan);
  // The drive is dropped from "C:kestrel" and a backslash is put on both ends.
  EXPECT_EQ(Installer.targetPath, "\\kestrel\\");
  EXPECT_TRUE(Installer.pathDialog);
  // Both SCREEN words take effect although one is written in lower case and the other in capitals;
  // the bitmap, which the line does not name, stays on.
  EXPECT_FALSE(Installer.dither);
  EXPECT_FALSE(Installer.dialogs);
  EXPECT_TRUE(Installer.bitmap);
  EXPECT_EQ(Installer.componentCount, 1);
  // Had the scan gone on past [DIRECTORIES], the second [COMPONENTS] would have raised the count
  // to 2 and the total to 5 + 7 = 12.
  EXPECT_EQ(Installer.totalSelected, 5u);
}

struct PathRow {
  const char* id;
  const char* input;
  const char* expected;
};

TEST(ScriptMacros, TargetPathRuleAndExpansionCounts) {
  const PathRow paths[] = {
      {"root", "\\", "\\\\"},       {"empty", "", "\\\\"},
      {"drive", "D:\\APPS", "\\APPS\\"}, {"both", "\\A\\", "\\A\\"},
      {"bare", "kestrel", "\\kestrel\\"},
  };
  for (const PathRow& row : paths) EXPECT_EQ(installer::NormalTargetPath(row.input), row.expected) << row.id;

  InstallerFolders folders;
  Installer.targetPath = "\\K\\";
  Installer.windowsDirectory = "H:\\W\\";
  // The second argument limits how often one macro is replaced. With 1 the second +D stays as
  // text; with 2 both are replaced.
  EXPECT_EQ(installer::ExpandMacros("+Dx+Dy", 1), "\\K\\x+Dy");
  EXPECT_EQ(installer::ExpandMacros("+Dx+Dy", 2), "\\K\\x\\K\\y");
  // The limit counts for each macro by itself, so +W and +D are both replaced. The values are
  // joined as they are, which leaves two backslashes in the middle.
  EXPECT_EQ(installer::ExpandMacros("+W+D", 1), "H:\\W\\\\K\\") << "each macro once per expansion";
  // This is the form NormalTargetPath gives for the root, two backslashes.
  Installer.targetPath = "\\\\";
  EXPECT_EQ(installer::ExpandMacros("+Dfile", 1), "\\file") << "the root is a single backslash";
}

TEST(ScriptBoxes, YesNoAnsweredNoSkipsTheRestOfItsSection) {
  InstallerFolders folders;
  // The answer is queued before the passes run, because the box comes up inside RunPasses.
  folders.user.AnswerAlert("&No", "Make folders?");
  folders.WriteScript(
      "[DIRECTORIES]\r\nMKDIR=+Dfirst\r\nYESNOBOX=Kestrel,Make folders?\r\nMKDIR=+Dskipped\r\n"
      "[TEXT]\r\nADD=+Dlist.txt,after\r\n");
  folders.RunPasses();
  EXPECT_TRUE(fs::is_directory(folders.Target() / "first"));
  EXPECT_FALSE(fs::exists(folders.Target() / "skipped"));
  EXPECT_EQ(ReadAll(folders.Target() / "list.txt"), "after\r\n") << "the next section runs again";
}

TEST(ScriptBoxes, DiskBoxRetriesUntilTheLabelMatchesOrCancel) {
  InstallerFolders folders;
  folders.user.AnswerAlert("&OK", "Insert disk 1");
  folders.user.AnswerAlert("&OK", "Insert disk 2");
  folders.user.AnswerAlert("&Retry", "Insert disk 2");
  folders.user.AnswerAlert("&Cancel", "Insert disk 2");
  // The disk is a temporary folder, so the matching label has to be taken from its name at run
  // time.
  std::string label = installer::Upper(folders.Disk().filename().string());
  folders.WriteScript("[DIRECTORIES]\r\nDISKBOX=" + label + ",Kestrel,Insert disk 1\r\nMKDIR=+Dafter\r\n"
                      "DISKBOX=OTHER,Kestrel,Insert disk 2\r\nMKDIR=+Dnever\r\n");
  // The first box needs one answer. The second asks for a label the disk does not have, so it uses
  // up the OK, the Retry and then the Cancel, which ends the installation.
  folders.RunPasses();
  EXPECT_TRUE(fs::is_directory(folders.Target() / "after")) << "the matching label asks nothing more";
  EXPECT_TRUE(Installer.abort);
  EXPECT_FALSE(fs::exists(folders.Target() / "never"));
}

}  // namespace
