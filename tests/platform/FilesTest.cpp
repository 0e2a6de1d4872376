// FilesTest.cpp: program paths, case-insensitive resolution, atomic writes
// and the private per-user folder, on real files in a temporary folder.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string_view>
#include <vector>

#include "platform/FileLines.h"
#include "platform/Files.h"
#include "WriteFaults.h"

namespace {

namespace fs = std::filesystem;

// Exercises the file layer on a real temporary folder that is made anew for each test and removed
// afterwards. SetUp puts one data file with mixed-case names below it and makes it the program
// directory, so program paths resolve there. The tests then cover path lookup, whole-file
// replacement with its modes and failures, and the choice and checks of the per-user folder.
// Umask, environment and write fault belong to the whole process, so they are put back for the
// tests that follow; the line splitting at the end needs no folder.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "kestrel-files-XXXXXX").string();
    // mkdtemp writes the final name over the X characters in tmpl itself, so root may be taken
    // from it only after this call.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    root = tmpl;
    fs::create_directories(root / "DATA" / "Sub");
    std::ofstream(root / "DATA" / "Kes8.Dat") << "x";
    platform::ProgramDirectory = root.string();
  }
  void TearDown() override {
    // The fault hook outlives the test that set it; left in place it would make later writes fail.
    platform::SetWriteFault(nullptr);
    fs::remove_all(root);
  }
  fs::path root;
};

// Parts that exist take their case from the disk, and parts that do not exist keep the case as
// written. In the third row "data\sub" becomes "DATA/Sub", while "new.txt" stays.
TEST_F(FilesTest, ProgramPathsResolveIgnoringCase) {
  struct Row { const char* written; fs::path expected; } rows[] = {
      {"\\data\\kes8.dat", root / "DATA" / "Kes8.Dat"},
      {"\\DATA\\KES8.DAT", root / "DATA" / "Kes8.Dat"},
      {"\\data\\sub\\new.txt", root / "DATA" / "Sub" / "new.txt"},   // not there yet: case as written
      {"\\charts\\user", root / "charts" / "user"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(platform::ProgramPath(row.written), row.expected.string()) << row.written;
}

TEST_F(FilesTest, AtomicWriteReplacesTheFileWholeAndKeepsItsMode) {
  std::string path = (root / "DATA" / "Kes8.Dat").string();
  // 0640 differs from what the usual umask of 022 gives a new file, 0644, so a mode taken from a
  // fresh temporary file would show up.
  chmod(path.c_str(), 0640);
  ASSERT_TRUE(platform::WriteFileAtomic(path, "new contents\r\n"));
  EXPECT_EQ(platform::ReadFileBytes(path).value(), "new contents\r\n");
  struct stat st {};
  stat(path.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  for (const auto& entry : fs::directory_iterator(root / "DATA"))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << "temporary file left behind";
}

// New files follow the umask (birth data stays private under umask 077);
// a replaced file keeps its own mode whatever the umask.
TEST_F(FilesTest, NewFilesFollowTheUmask) {
  // The expected modes are 0666 without the umask's bits: 0666 less 027 leaves 0640.
  struct Row { const char* id; mode_t umask; unsigned expected; } rows[] = {
      {"private umask", 077, 0600}, {"group may read", 027, 0640}, {"common umask", 022, 0644}};
  for (const Row& row : rows) {
    const mode_t old = umask(row.umask);
    // to_string writes the mask in decimal, so 077 gives "new-63"; the names differ, and each row
    // creates a new file instead of replacing one.
    std::string path = (root / (std::string("new-") + std::to_string(row.umask))).string();
    EXPECT_TRUE(platform::WriteFileAtomic(path, "birth data"));
    // Put back before the checks, because the ASSERT below may leave the test early.
    umask(old);
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0) << row.id;
    EXPECT_EQ(st.st_mode & 0777, row.expected) << row.id;
  }
  std::string kept = (root / "DATA" / "Kes8.Dat").string();
  // Under umask 077 a newly made file could not have the read bit for others, so 0604 afterwards
  // proves that the mode was carried over.
  chmod(kept.c_str(), 0604);
  const mode_t old = umask(077);
  EXPECT_TRUE(platform::WriteFileAtomic(kept, "replaced"));
  umask(old);
  struct stat st {};
  stat(kept.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0604u);
}

// Every failure point of a save, on a file of three blocks so that the
// later writes can fail too: the old file stays whole, nothing is left
// beside it and the reason is given.
TEST_F(FilesTest, AFailedWriteLeavesTheOldFileAndSaysWhy) {
  std::vector<kestrel_test::FailurePoint> points = kestrel_test::FailurePoints();
  points.push_back({"F7 disk full on the second write", platform::WriteStep::kWrite, 2, ENOSPC, "the disk is full"});
  points.push_back({"F8 write error on the last write", platform::WriteStep::kWrite, 3, EIO, "Input/output error"});
  const std::string path = (root / "DATA" / "Kes8.Dat").string();
  const std::string bytes(2 * platform::kWriteBlockBytes + 10, 'n');
  for (const kestrel_test::FailurePoint& point : points) {
    kestrel_test::FailSavesOf(path, point);
    std::string error;
    EXPECT_FALSE(platform::WriteFileAtomic(path, bytes, &error)) << point.id;
    EXPECT_NE(error.find(point.reason), std::string::npos) << point.id << ": " << error;
    EXPECT_EQ(platform::ReadFileBytes(path).value(), "x") << point.id;
    EXPECT_TRUE(kestrel_test::NoTemporaryLeft(path)) << point.id;
  }
  platform::SetWriteFault(nullptr);
  EXPECT_TRUE(platform::WriteFileAtomic(path, bytes)) << "the next save goes through";
  EXPECT_EQ(platform::ReadFileBytes(path).value(), bytes);
}

// The steps of a save in order: the folder is synced after the rename, so
// the new name is on the disk when the save reports success.
TEST_F(FilesTest, TheFolderIsSyncedAfterTheRename) {
  using platform::WriteStep;
  std::vector<WriteStep> steps;
  platform::SetWriteFault([&](const std::string&, WriteStep step) {
    steps.push_back(step);
    return 0;
  });
  ASSERT_TRUE(platform::WriteFileAtomic((root / "DATA" / "Kes8.Dat").string(),
                                        std::string(platform::kWriteBlockBytes + 1, 'n')));
  EXPECT_EQ(steps, (std::vector<WriteStep>{WriteStep::kOpen, WriteStep::kWrite, WriteStep::kWrite, WriteStep::kSync,
                                           WriteStep::kRename, WriteStep::kSyncFolder}));
}

// A save killed between two writes leaves the old file whole and its
// temporary file behind; the next save of the same file removes it. A
// temporary file of a running process, and those of other files, stay.
TEST_F(FilesTest, ASaveRemovesTheTemporaryFileOfAKilledSave) {
  const fs::path folder = root / "DATA";
  const std::string path = (folder / "Kes8.Dat").string();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    platform::SetWriteFault([](const std::string&, platform::WriteStep step) {
      if (step == platform::WriteStep::kWrite) {
        static int writes = 0;
        if (++writes == 2) raise(SIGKILL);
      }
      return 0;
    });
    platform::WriteFileAtomic(path, std::string(3 * platform::kWriteBlockBytes, 'n'));
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the save was killed";
  EXPECT_FALSE(kestrel_test::NoTemporaryLeft(path)) << "the killed save left its temporary file";
  EXPECT_EQ(platform::ReadFileBytes(path).value(), "x");
  const fs::path running = folder / (".Kes8.Dat.kt" + std::to_string(getppid()) + "-Xy34Zw");
  const fs::path other = folder / (".Other.kt" + std::to_string(child) + "-Ab12Cd");
  for (const fs::path& left : {running, other}) std::ofstream(left) << "half a save";
  ASSERT_TRUE(platform::WriteFileAtomic(path, "whole"));
  EXPECT_TRUE(fs::exists(running)) << "the save of a running process is left alone";
  fs::remove(running);
  EXPECT_TRUE(kestrel_test::NoTemporaryLeft(path));
  EXPECT_TRUE(fs::exists(other));
  EXPECT_EQ(platform::ReadFileBytes(path).value(), "whole");
}

// A growing file keeps every whole append: a failed one is cut off again.
TEST_F(FilesTest, AFailedAppendKeepsWhatWasThere) {
  const std::string path = (root / "DATA" / "Kes8.Dat").string();
  ASSERT_TRUE(platform::AppendToFile(path, "line 1\r\n"));
  const std::string twoBlocks(2 * platform::kWriteBlockBytes, 'n');
  for (const kestrel_test::FailurePoint& point :
       {kestrel_test::FailurePoints()[0], kestrel_test::FailurePoints()[2],
        kestrel_test::FailurePoint{"second block", platform::WriteStep::kWrite, 2, ENOSPC, "the disk is full"}}) {
    kestrel_test::FailSavesOf(path, point);
    std::string error;
    EXPECT_FALSE(platform::AppendToFile(path, twoBlocks, &error)) << point.id;
    EXPECT_NE(error.find(point.reason), std::string::npos) << point.id << ": " << error;
    EXPECT_EQ(platform::ReadFileBytes(path).value(), "xline 1\r\n") << point.id;
  }
}

// The same for a file kept open: the failed piece alone is cut off, and the
// pieces after it are appended as usual.
TEST_F(FilesTest, AFileKeptOpenKeepsEveryWholeAppend) {
  const std::string path = (root / "DATA" / "Kes8.Dat").string();
  platform::AppendingFile file;
  ASSERT_TRUE(file.Open(path));
  ASSERT_TRUE(file.Append("line 1\r\n"));
  kestrel_test::FailSavesOf(path, {"second block", platform::WriteStep::kWrite, 2, ENOSPC, "the disk is full"});
  std::string error;
  EXPECT_FALSE(file.Append(std::string(2 * platform::kWriteBlockBytes, 'n'), &error));
  EXPECT_EQ(error, "the disk is full");
  platform::SetWriteFault(nullptr);
  EXPECT_TRUE(file.Append("line 2\r\n"));
  EXPECT_TRUE(file.Close());
  EXPECT_EQ(platform::ReadFileBytes(path).value(), "xline 1\r\nline 2\r\n");
  EXPECT_FALSE(file.Open((root / "DATA" / "missing.dat").string(), &error));
  EXPECT_FALSE(file.IsOpen());
}

TEST_F(FilesTest, AWriteIntoAMissingFolderFails) {
  std::string error;
  EXPECT_FALSE(platform::WriteFileAtomic((root / "nowhere" / "f").string(), "x", &error));
  EXPECT_FALSE(error.empty());
}

TEST_F(FilesTest, WindowsDirectoryIsPrivate) {
  fs::path config = root / "config";
  const char* before = std::getenv("XDG_CONFIG_HOME");
  // Copied because the pointer from getenv may no longer be valid once setenv changes the
  // variable; before then serves only to tell unset from set.
  std::string kept = before ? before : "";
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  std::string dir = platform::WindowsDirectory();
  if (before) setenv("XDG_CONFIG_HOME", kept.c_str(), 1); else unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(dir, (config / "kestrel").string());
  struct stat st {};
  ASSERT_EQ(stat(dir.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// A per-user folder that others could plant files in, or that is a link
// to one, is refused with a message; without HOME and XDG_CONFIG_HOME the
// account's home folder is used, never a shared one.
TEST_F(FilesTest, AnUnsafePerUserFolderIsRefused) {
  // Each row prepares a folder with a single fault, so that the message can be tied to one cause.
  // The chmod calls are needed because create_directories leaves out the umask's bits.
  struct Row { const char* id; std::function<void(const fs::path&)> prepare; const char* message; } rows[] = {
      {"open to the group", [](const fs::path& dir) { fs::create_directories(dir); chmod(dir.c_str(), 0770); },
       "is open to other users (mode 0770)"},
      {"open to all", [](const fs::path& dir) { fs::create_directories(dir); chmod(dir.c_str(), 0777); },
       "is open to other users (mode 0777)"},
      {"a link to another folder",
       [](const fs::path& dir) {
         fs::create_directories(dir.parent_path() / "elsewhere");
         // The link's target is private and owned by the tester, so being a link is the only
         // ground for refusal.
         chmod((dir.parent_path() / "elsewhere").c_str(), 0700);
         fs::create_directory_symlink(dir.parent_path() / "elsewhere", dir);
       },
       "cannot be made (or is not a folder)"},
      {"another user's", [](const fs::path& dir) {
         fs::create_directories(dir);
         chmod(dir.c_str(), 0700);
         // Only the superuser can give a folder away; others see it refused
         // as a link would be, through a folder they cannot have made.
         if (chown(dir.c_str(), geteuid() + 1, getegid()) != 0) {
           // The folder must go first, as a link cannot be created under a name that exists.
           fs::remove(dir);
           fs::create_directory_symlink("/", dir);
         }
       },
       geteuid() == 0 ? "belongs to another user" : "cannot be made (or is not a folder)"},
  };
  const char* before = std::getenv("XDG_CONFIG_HOME");
  std::string kept = before ? before : "";
  int k = 0;
  for (const Row& row : rows) {
    // A separate parent for each row, config1 to config4, so that no row meets the folder or link
    // of another.
    fs::path config = root / ("config" + std::to_string(++k));
    row.prepare(config / "kestrel");
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    std::string problem;
    std::string dir = platform::WindowsDirectory(&problem);
    EXPECT_EQ(dir, "") << row.id;
    EXPECT_NE(problem.find(row.message), std::string::npos) << row.id << ": " << problem;
    // The message has to name the refused folder as well as the reason, so the user can find it.
    EXPECT_NE(problem.find((config / "kestrel").string()), std::string::npos) << row.id << ": " << problem;
  }
  if (before) setenv("XDG_CONFIG_HOME", kept.c_str(), 1); else unsetenv("XDG_CONFIG_HOME");
}

TEST_F(FilesTest, WithoutHomeTheAccountsHomeFolderIsUsed) {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  std::string keptXdg = xdg ? xdg : "", keptHome = home ? home : "";
  // Both variables are removed, which leaves the account entry as the source of the home folder.
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("HOME");
  const passwd* account = getpwuid(geteuid());
  ASSERT_NE(account, nullptr);
  std::string dir = platform::WindowsDirectory();
  if (xdg) setenv("XDG_CONFIG_HOME", keptXdg.c_str(), 1);
  if (home) setenv("HOME", keptHome.c_str(), 1);
  // The expected path comes from the same account entry, for the effective user, with ".config"
  // added as XDG_CONFIG_HOME is not there to replace it.
  EXPECT_EQ(dir, (fs::path(account->pw_dir) / ".config" / "kestrel").string());
  EXPECT_FALSE(dir.starts_with("/tmp/")) << dir;
}

}  // namespace

namespace {

// Every text file of the program is split by this one rule.
TEST(FileLines, SplitKeepsEmptyLinesAndALastLineWithoutEnd) {
  using Lines = std::vector<std::string_view>;
  // A line end closes a line and does not open one: "a\n" is one line and "\n" is one empty line.
  // A CR goes away only as part of CR LF, so "a\rb" stays whole.
  struct Row { const char* id; std::string_view text; Lines expected; } rows[] = {
      {"empty", "", Lines{}},
      {"CR LF ends and no final end", "a\r\n\r\nb", Lines{"a", "", "b"}},
      {"a final line end starts no line", "a\n", Lines{"a"}},
      {"one empty line", "\n", Lines{""}},
      {"a lone CR inside a line stays", "a\rb\n", Lines{"a\rb"}},
  };
  for (const Row& row : rows) EXPECT_EQ(platform::SplitFileLines(row.text), row.expected) << row.id;
}

}  // namespace
