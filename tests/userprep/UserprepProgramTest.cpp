// UserprepProgramTest.cpp: the real program "userprep.exe" run in a
// temporary program folder, as orrery starts it,
// and the status window it shows, on Qt's offscreen platform.
//
// KESTREL_USERPREP_EXE is the built program (tests/userprep/CMakeLists.txt).
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "UserprepTestSupport.h"
#include "platform/StatusWindow.h"

// Exercises the built program from outside: each program test lays out a small install in a
// temporary folder, runs the copied executable as a child process, then judges it by its exit
// status and by what is left on disk. The working folder is set for the child alone, so the test
// process stays where it was. The last test differs: it drives the status window inside the test
// process itself, so the offscreen setting must be in place before the first window is shown.
extern char** environ;

namespace {

using userprep_test::fs::exists;
using userprep_test::ReadFile;
using userprep_test::TempFolder;
using userprep_test::WriteFile;

// Runs program with arguments in folder (never through a shell); its exit
// status, or -1 when it did not end normally.
int RunProgram(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  // Set before the spawn because the child receives this process's environ; the setting also stays
  // for later tests.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  // A child ended by a signal has no exit status, so it yields -1, which no real status (0 to 255)
  // can equal.
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

void LayOutInstall(const TempFolder& dir) {
  userprep_test::fs::copy_file(KESTREL_USERPREP_EXE, dir / "userprep.exe");
  // The first line of each packed file names its destination under c:\kestrel, which must come out
  // below the program folder instead: text/ascendan.t here, without that header line.
  WriteFile(dir / "txt_ful.wri", "c:\\kestrel\\text\\ascendan.t\r\n* Aries Rising\r\n^\r\n");
  WriteFile(dir / "asp_big.wri", "c:\\kestrel\\aspects\\Sun_G.\r\n* Moon\r\n^\r\n");
  WriteFile(dir / "syn_ful.wri", "c:\\kestrel\\synastry\\trine\\sun.TXT\r\n* Moon\r\n^\r\n");
}

TEST(UserprepProgram, StartedInTheProgramFolderUnpacksAndDeletesItself) {
  TempFolder dir;
  LayOutInstall(dir);
  std::string program = dir / "userprep.exe";

  EXPECT_EQ(RunProgram(program, {}, dir.Path().string()), 0);

  EXPECT_EQ(ReadFile(dir / "text/ascendan.t"), "* Aries Rising\r\n^\r\n");
  EXPECT_EQ(ReadFile(dir / "aspects/Sun_G."), "* Moon\r\n^\r\n");
  EXPECT_EQ(ReadFile(dir / "synastry/trine/sun.TXT"), "* Moon\r\n^\r\n");
  for (const char* name : {"txt_ful.wri", "asp_big.wri", "syn_ful.wri", "userprep.exe"}) {
    EXPECT_FALSE(exists(dir / name)) << name;
  }
}

TEST(UserprepProgram, ProgramDirOptionNamesTheFolder) {
  TempFolder dir, elsewhere;
  LayOutInstall(dir);

  EXPECT_EQ(RunProgram(dir / "userprep.exe", {"--program-dir", dir.Path().string()}, elsewhere.Path().string()), 0);

  EXPECT_TRUE(exists(dir / "text/ascendan.t"));
  EXPECT_FALSE(exists(dir / "userprep.exe"));
  EXPECT_TRUE(userprep_test::Snapshot(elsewhere.Path()).empty());
}

TEST(UserprepProgram, BadCommandLineChangesNothing) {
  TempFolder dir;
  LayOutInstall(dir);
  // Modification times are part of the snapshot, so even a file rewritten with the same bytes
  // would show.
  userprep_test::TreeSnapshot before = userprep_test::Snapshot(dir.Path());
  EXPECT_EQ(RunProgram(dir / "userprep.exe", {"--bogus"}, dir.Path().string()), 2);
  EXPECT_EQ(userprep_test::Snapshot(dir.Path()), before);
}

TEST(StatusWindow, ShowsPumpsAndClosesOffscreen) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  platform::ShowStatusWindow("Configuring Files For New User Set-up", "Initialising Kestrel Please Wait...");
  platform::PumpEvents(100);
  // Shown again without a close, to cover replacing a live window.
  platform::ShowStatusWindow("Second", "replaces the first");
  platform::PumpEvents(3);
  platform::CloseStatusWindow();
  platform::CloseStatusWindow();  // a second close is a no-op
  platform::PumpEvents(3);        // and so is pumping without a window
}

}  // namespace
