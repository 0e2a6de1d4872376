// ScriptCommandsTest.cpp: the commands of the install pass: file lines and
// patterns, component sections, ADD, DELETE, BACKUP, WRITEWININI,
// WRITEMYINI, WINEXEC modes, the log, the path rule and the fatal failures.
#include <gtest/gtest.h>

#include "Harness.h"
#include "InstallerTestSupport.h"
#include "WriteFaults.h"
#include "installer/InstallerFiles.h"
#include "installer/InstallerState.h"
#include "installer/Script.h"
#include "platform/LzFile.h"
#include "platform/Profile.h"

namespace {

using installer::Installer;
using namespace installer_test;

TEST(ScriptFiles, FileLinesCopyExpandAndPatternsAndSkipUnselectedSections) {
  InstallerFolders folders;
  WriteAll(folders.Disk() / "SRC" / "plain.txt", "plain bytes\r\n");
  WriteAll(folders.Disk() / "SRC" / "packed.dat", platform::LzCompress(std::string(5000, 'k') + "end"));
  WriteAll(folders.Disk() / "SRC" / "a.col", "A");
  WriteAll(folders.Disk() / "SRC" / "b.col", "B");
  WriteAll(folders.Disk() / "SRC" / "c.txt", "C");
  WriteAll(folders.Disk() / "extra.txt", "extra");
  folders.WriteScript(
      "[COMPONENTS]\r\n1=100,Main\r\n2=5,Extra\r\n[DIRECTORIES]\r\nMKDIR=+Dsub\\\r\n"
      "[Main]\r\n+Dplain.txt=\\SRC\\PLAIN.TXT\r\n+DUnpacked.dat=\\src\\packed.dat\r\n+D=\\SRC\\*.COL\r\n"
      "[Extra]\r\n+Dextra.txt=\\EXTRA.TXT\r\n");
  installer::ReadScript(installer::Pass::Scan);
  // Only after the scan pass is there a component list to edit, and the install pass reads the
  // choice, so this must stand between the two. Entry 2 is the script's "2=5,Extra".
  Installer.components[2].selected = false;
  folders.AimAtTarget();
  installer::ReadScript(installer::Pass::Install);
  EXPECT_FALSE(Installer.abort);
  EXPECT_TRUE(fs::is_directory(folders.Target() / "sub"));
  EXPECT_EQ(ReadAll(folders.Target() / "plain.txt"), "plain bytes\r\n");
  EXPECT_EQ(ReadAll(folders.Target() / "Unpacked.dat"), std::string(5000, 'k') + "end");
  EXPECT_EQ(ReadAll(folders.Target() / "a.col"), "A");
  EXPECT_EQ(ReadAll(folders.Target() / "b.col"), "B");
  EXPECT_FALSE(fs::exists(folders.Target() / "c.txt")) << "outside the pattern";
  EXPECT_FALSE(fs::exists(folders.Target() / "extra.txt")) << "component not selected";
  // The count is of bytes written, not bytes read: 13 for plain.txt with its line end, 5003 for
  // the expanded packed.dat (5000 + 3), and 1 + 1 for the two .col files. The skipped extra.txt
  // adds nothing.
  EXPECT_EQ(Installer.bytesCopied, 13u + 5003u + 2u);
  EXPECT_FALSE(fs::exists(installer::WorkingCopyHostPath())) << "the working copy is deleted";
}

TEST(ScriptFiles, MissingOrCorruptSourceAbortsThePass) {
  struct Row {
    const char* id;
    const char* source;
  } rows[] = {{"missing", "\\NOPE.TXT"}, {"corrupt", "\\BAD.DAT"}, {"no-match", "\\*.XYZ"}};
  // All three rows expect the same box: a source that is absent, one that breaks off while
  // expanding, and a pattern without a match are told to the user alike.
  for (const Row& row : rows) {
    InstallerFolders folders;
    folders.user.AnswerAlert("&OK", "Cannot open source file");
    std::string bad = platform::LzCompress(std::string(3000, 'x'));
    // Half the packed file still holds the whole header, so the file is recognised as compressed
    // and declares 3000 bytes, but its data runs out on the way. The failure therefore comes
    // during expansion, not when the file is opened.
    bad.resize(bad.size() / 2);
    WriteAll(folders.Disk() / "BAD.DAT", bad);
    // A pattern line names only the target folder, since the file names come from the matches; a
    // single file needs its own target name, "out".
    std::string key = std::string(row.source).find('*') != std::string::npos ? "+D" : "+Dout";
    // The line for "later" copies the script itself, which is certain to be on the disk. Its
    // absence afterwards can then only mean that the pass stopped at the line before.
    folders.WriteScript("[COMPONENTS]\r\n1=1,Main\r\n[Main]\r\n" + key + "=" + row.source +
                        "\r\n+Dlater=\\KVXINST.INI\r\n");
    folders.RunPasses();
    EXPECT_TRUE(Installer.abort) << row.id;
    EXPECT_FALSE(fs::exists(folders.Target() / "out")) << row.id << ": no half-written file";
    EXPECT_FALSE(fs::exists(folders.Target() / "later")) << row.id << ": the pass stops";
  }
}

// A copy that cannot be written, plain or expanded, at every failure point
// of the writer: the box names the target, the pass stops, and the old
// target stays whole with nothing beside it.
TEST(ScriptFiles, ACopyThatCannotBeWrittenKeepsTheOldTarget) {
  // Both sources go to the same target, so the plain copy and the expanding copy must each keep
  // the old file.
  for (const char* source : {"\\SRC\\PLAIN.TXT", "\\SRC\\PACKED.DAT"}) {
    for (const kestrel_test::FailurePoint& point : kestrel_test::FailurePoints()) {
      InstallerFolders folders;
      WriteAll(folders.Disk() / "SRC" / "plain.txt", "plain bytes\r\n");
      WriteAll(folders.Disk() / "SRC" / "packed.dat", platform::LzCompress(std::string(5000, 'k')));
      WriteAll(folders.Target() / "out.txt", "old target");
      folders.WriteScript(std::string("[COMPONENTS]\r\n1=1,Main\r\n[Main]\r\n+Dout.txt=") + source +
                          "\r\n+Dlater=\\SRC\\PLAIN.TXT\r\n");
      // The fault is armed for out.txt only after the old target and the script are in place. It
      // is global and the InstallerFolders destructor does not clear it, so it has to be taken off
      // in the same round, or it would reach into the next one.
      kestrel_test::FailSavesOf((folders.Target() / "out.txt").string(), point);
      folders.user.AnswerAlert("&OK", "File error|Cannot create target file");
      folders.RunPasses();
      platform::SetWriteFault(nullptr);
      EXPECT_TRUE(Installer.abort) << source << ", " << point.id;
      EXPECT_EQ(ReadAll(folders.Target() / "out.txt"), "old target") << source << ", " << point.id;
      EXPECT_TRUE(kestrel_test::NoTemporaryLeft((folders.Target() / "out.txt").string())) << source << ", " << point.id;
      EXPECT_FALSE(fs::exists(folders.Target() / "later")) << source << ", " << point.id << ": the pass stops";
    }
  }
}

TEST(ScriptFiles, PathsWithParentStepsAreRefused) {
  InstallerFolders folders;
  folders.user.AnswerAlert("&OK", "Cannot open source file");
  // The file really exists one step above the disk folder, where the script's path would lead. The
  // copy must fail because of the parent step, not because nothing is there.
  WriteAll(folders.Root() / "secret.txt", "secret");
  folders.WriteScript("[COMPONENTS]\r\n1=1,Main\r\n[Main]\r\n+Dcopy=\\..\\SECRET.TXT\r\n");
  folders.RunPasses();
  EXPECT_TRUE(Installer.abort);
  EXPECT_FALSE(fs::exists(folders.Target() / "copy"));
}

TEST(ScriptText, AddOfPresentLineAndDeleteOfAbsentLineChangeNothing) {
  struct Row {
    const char* id;
    const char* command;
    const char* before;  // nullptr: no file
    const char* after;
  } rows[] = {
      {"add-new-file", "ADD=+Dconfig.sys,DEVICE=A", nullptr, "DEVICE=A\r\n"},
      {"add-append", "ADD=+Dconfig.sys,DEVICE=B", "DEVICE=A\r\n", "DEVICE=A\r\nDEVICE=B\r\n"},
      {"add-present", "ADD=+Dconfig.sys,DEVICE=A", "DEVICE=A\r\nFILES=30\r\n", "DEVICE=A\r\nFILES=30\r\n"},
      {"add-case", "ADD=+Dconfig.sys,device=a", "DEVICE=A\r\n", "DEVICE=A\r\ndevice=a\r\n"},
      {"delete-every", "DELETE=+Dconfig.sys,X", "X\r\nY\r\nX\r\n", "Y\r\n"},
      {"delete-absent", "DELETE=+Dconfig.sys,Z", "X\r\nY\r\n", "X\r\nY\r\n"},
      {"comment-cut", "ADD=+Dconfig.sys,REM kept; cut", "", "REM kept\r\n"},
  };
  // The rows pin down the matching rules: ADD compares with case, so "device=a" is added beside
  // "DEVICE=A"; DELETE takes out each matching line, so X, Y, X becomes Y; a semicolon ends the
  // command, and the blanks before it leave no trace in "REM kept".
  for (const Row& row : rows) {
    InstallerFolders folders;
    // This tests the pointer, not the text: nullptr leaves the file out, while "" creates an empty
    // one.
    if (row.before) WriteAll(folders.Target() / "config.sys", row.before);
    folders.WriteScript(std::string("[TEXT]\r\n") + row.command + "\r\n");
    folders.RunPasses();
    // ReadAll gives "<missing>" for a file it cannot read, so a file lost during the edit cannot
    // pass for an unchanged or empty one.
    EXPECT_EQ(ReadAll(folders.Target() / "config.sys"), row.after) << row.id;
    EXPECT_FALSE(fs::exists(folders.Target() / "config.TMP")) << row.id;
  }
}

// BACKUP takes the new file first and the file to copy second.
TEST(ScriptText, BackupCopiesTheFileWhenItExists) {
  InstallerFolders folders;
  WriteAll(folders.Target() / "win.ini", "[x]\r\n");
  folders.WriteScript("[TEXT]\r\nBACKUP=+Dwin.bak,+Dwin.ini\r\n");
  folders.RunPasses();
  EXPECT_FALSE(fs::exists(folders.Target() / "win.bak")) << "BACKUP expands no macro";
  // The path is spelled out here because the macro was left as it stood. targetPath has a value
  // only since the first RunPasses aimed at the target folder, so this script cannot be built
  // earlier. File names are joined straight on, which relies on the path ending in a separator.
  folders.WriteScript("[TEXT]\r\nBACKUP=" + Installer.targetPath + "win.bak," + Installer.targetPath +
                      "win.ini\r\nBACKUP=" + Installer.targetPath + "n.bak," + Installer.targetPath + "none\r\n");
  folders.RunPasses();
  EXPECT_EQ(ReadAll(folders.Target() / "win.bak"), "[x]\r\n");
  // A missing source is passed over silently: no copy appears, and a box would fail the test
  // because none was announced.
  EXPECT_FALSE(fs::exists(folders.Target() / "n.bak"));
}

// The three fields are section, key and value. "Old,," drops [Old] with both its keys, "Keep,c,"
// drops only c and leaves the section heading, and "Kestrel,Dir,+D" writes the expanded target
// path.
TEST(ScriptText, WriteWinIniEmptyKeyDeletesTheSectionEmptyValueTheKey) {
  InstallerFolders folders;
  WriteAll(platform::WinIniPath(), "[Old]\r\na=1\r\nb=2\r\n\r\n[Keep]\r\nc=3\r\n");
  folders.WriteScript(
      "[TEXT]\r\nWRITEWININI=Old,,\r\nWRITEWININI=Keep,c,\r\nWRITEWININI=Kestrel,Dir,+D\r\n"
      "WRITEMYINI=Set,Mode,on,+Dkestrel.ini\r\n");
  folders.RunPasses();
  std::string ini = ReadAll(platform::WinIniPath());
  EXPECT_EQ(ini.find("[Old]"), std::string::npos) << ini;
  // Checked apart from the heading, since removing only "[Old]" would leave its keys behind in the
  // file.
  EXPECT_EQ(ini.find("a=1"), std::string::npos) << ini;
  EXPECT_EQ(ini.find("c=3"), std::string::npos) << ini;
  EXPECT_NE(ini.find("[Keep]"), std::string::npos) << ini;
  // Section and key are asked for in another case than they were written, so this holds only while
  // profile lookup ignores case.
  EXPECT_EQ(platform::GetPrivateProfileString("kestrel", "DIR", "", platform::WinIniPath()), Installer.targetPath);
  EXPECT_EQ(platform::GetPrivateProfileString("Set", "Mode", "", (folders.Target() / "kestrel.ini").string()), "on");
}

// Each text-file and INI edit at every failure point of the writer: the
// old file stays whole and the file error box names it.
TEST(ScriptText, AFailedEditKeepsTheOldFileAndSaysSo) {
  struct Row {
    const char* id;
    const char* command;
    const char* file;  // below the target folder; nullptr: WIN.INI
    const char* told;
  } rows[] = {
      {"add", "ADD=+Dconfig.sys,DEVICE=B", "config.sys", "Could not write text file"},
      {"delete", "DELETE=+Dconfig.sys,DEVICE=A", "config.sys", "Could not write text file"},
      {"my ini", "WRITEMYINI=Set,Mode,on,+Dkestrel.ini", "kestrel.ini", "Could not write profile file"},
      {"win.ini", "WRITEWININI=Kestrel,Dir,+D", nullptr, "Could not write profile file, WIN.INI"},
  };
  for (const Row& row : rows) {
    for (const kestrel_test::FailurePoint& point : kestrel_test::FailurePoints()) {
      InstallerFolders folders;
      const fs::path file = row.file ? folders.Target() / row.file : fs::path(platform::WinIniPath());
      // One content serves all the rows: DEVICE=A gives DELETE something to remove, and Mode=off
      // differs from the "on" that WRITEMYINI sets. Each command thus has a real change to write,
      // and an unchanged file proves that the write failed cleanly.
      const std::string before = "DEVICE=A\r\n[Set]\r\nMode=off\r\n";
      WriteAll(file, before);
      folders.WriteScript(std::string("[TEXT]\r\n") + row.command + "\r\n");
      // Armed after the old content is written and cleared again before the round ends, because
      // the fault outlives the folders object.
      kestrel_test::FailSavesOf(file.string(), point);
      folders.user.AnswerAlert("&OK", std::string("File error|") + row.told);
      folders.RunPasses();
      platform::SetWriteFault(nullptr);
      EXPECT_EQ(ReadAll(file), before) << row.id << ", " << point.id;
      EXPECT_TRUE(kestrel_test::NoTemporaryLeft(file.string())) << row.id << ", " << point.id;
    }
  }
}

// The line with mode 3 comes first, so a program wrongly started by it would be launched before
// the one whose marker the test waits for.
TEST(ScriptRun, WinExecStartsOnlyForModesZeroToTwo) {
  InstallerFolders folders;
  fs::path marker = folders.Target() / "ran";
  // /usr/bin/touch with the marker as its one argument: no shell between.
  folders.WriteScript("[RUN]\r\nWINEXEC=C:\\usr\\bin\\touch " + marker.string() + "-3,3\r\nWINEXEC=C:\\usr\\bin\\touch " +
                      marker.string() + ",1\r\n");
  folders.RunPasses();
  // The started program may still be running when the pass returns, so the marker is polled for,
  // at most 200 times, and the loop ends as soon as it appears.
  for (int i = 0; i < 200 && !fs::exists(marker); ++i) platform::WaitTicks(1);
  EXPECT_TRUE(fs::exists(marker));
  EXPECT_FALSE(fs::exists(marker.string() + "-3"));
}

TEST(ScriptLog, SlashLWritesSectionsCommandsAndTheEnd) {
  InstallerFolders folders;
  // This must follow the construction of folders, which resets the whole installer state and would
  // switch logging off again.
  Installer.logging = true;
  WriteAll(folders.Disk() / "F.TXT", "12345");
  folders.WriteScript("[COMPONENTS]\r\n1=5,Main\r\n[DIRECTORIES]\r\nMKDIR=+Dd\r\n[Main]\r\n+Df.txt=\\F.TXT\r\n");
  folders.RunPasses();
  std::string log = ReadAll(installer::LogHostPath());
  for (const char* part : {"Processing component data...", "Size =        5 Name = Main", "Processing directories...",
                           "MkDir = ", "Copying [Main] file section...", "Size = 5 [0]", "Installation complete..."})
    EXPECT_NE(log.find(part), std::string::npos) << part << "\n" << log;
}

// A log that cannot be opened for the install pass ends the installer;
// one whose lines later fail (the disk full) keeps what it had.
TEST(ScriptLog, ALogThatCannotBeWrittenEndsTheInstallOrStops) {
  for (const kestrel_test::FailurePoint& point : kestrel_test::FailurePoints()) {
    // Only the failures at opening belong to this half; a failure while writing lines is the
    // second half's case.
    if (point.step != platform::WriteStep::kOpen) continue;
    InstallerFolders folders;
    Installer.logging = true;
    folders.WriteScript("[COMPONENTS]\r\n1=5,Main\r\n");
    // The scan pass runs before the fault is armed, so its log opens normally and only the install
    // pass meets the failure.
    installer::ReadScript(installer::Pass::Scan);
    folders.AimAtTarget();
    kestrel_test::FailSavesOf(installer::LogHostPath(), point);
    folders.user.AnswerAlert("&OK", "File error|Could not open logging file");
    // Unlike a bad source file, which sets the abort flag and lets ReadScript return, this failure
    // leaves by exception.
    EXPECT_THROW(installer::ReadScript(installer::Pass::Install), installer::InstallerEnd) << point.id;
    platform::SetWriteFault(nullptr);
  }
  InstallerFolders folders;
  Installer.logging = true;
  folders.WriteScript("[COMPONENTS]\r\n1=5,Main\r\n[DIRECTORIES]\r\nMKDIR=+Dd\r\n");
  installer::ReadScript(installer::Pass::Scan);
  folders.AimAtTarget();
  // Kept to show that the install pass appends to the scan pass's log instead of starting it anew.
  const std::string before = ReadAll(installer::LogHostPath());
  kestrel_test::FailSavesOf(installer::LogHostPath(), {"disk full", platform::WriteStep::kWrite, 2, ENOSPC, ""});
  // No box is announced here and no exception is caught, so the pass must carry on quietly when a
  // log line fails.
  installer::ReadScript(installer::Pass::Install);
  platform::SetWriteFault(nullptr);
  const std::string log = ReadAll(installer::LogHostPath());
  EXPECT_TRUE(log.starts_with(before)) << log;
  EXPECT_EQ(log.find("Installation complete..."), std::string::npos) << "nothing after the failed line";
  EXPECT_NE(log.find("Processing directories..."), std::string::npos) << "the line before it is kept";
}

// The disk folder exists but no script is written to it. The scan pass must show the box first and
// then end by exception.
TEST(ScriptFailures, MissingScriptEndsTheInstaller) {
  InstallerFolders folders;
  folders.user.AnswerAlert("&OK", "Bad or missing configuration input file, KVXINST.INI");
  EXPECT_THROW(installer::ReadScript(installer::Pass::Scan), installer::InstallerEnd);
}

}  // namespace
