// FilesTest.cpp: program paths, case-insensitive resolution, atomic writes
// and the private per-user folder, on real files in a temporary folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "platform/FileLines.h"
#include "platform/Files.h"

namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "kestrel-files-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    root = tmpl;
    fs::create_directories(root / "DATA" / "Sub");
    std::ofstream(root / "DATA" / "Kes8.Dat") << "x";
    platform::ProgramDirectory = root.string();
  }
  void TearDown() override {
    platform::SetWriteFault(nullptr);
    fs::remove_all(root);
  }
  fs::path root;
};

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
  chmod(path.c_str(), 0640);
  ASSERT_TRUE(platform::WriteFileAtomic(path, "new contents\r\n"));
  EXPECT_EQ(platform::ReadFileBytes(path).value(), "new contents\r\n");
  struct stat st {};
  stat(path.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  for (const auto& entry : fs::directory_iterator(root / "DATA"))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << "temporary file left behind";
}

TEST_F(FilesTest, AFailedWriteLeavesTheOldFileAndSaysWhy) {
  std::string path = (root / "DATA" / "Kes8.Dat").string();
  platform::SetWriteFault([](const std::string&) { return true; });
  std::string error;
  EXPECT_FALSE(platform::WriteFileAtomic(path, "lost", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(platform::ReadFileBytes(path).value(), "x");
}

TEST_F(FilesTest, AWriteIntoAMissingFolderFails) {
  std::string error;
  EXPECT_FALSE(platform::WriteFileAtomic((root / "nowhere" / "f").string(), "x", &error));
  EXPECT_FALSE(error.empty());
}

TEST_F(FilesTest, WindowsDirectoryIsPrivate) {
  fs::path config = root / "config";
  const char* before = std::getenv("XDG_CONFIG_HOME");
  std::string kept = before ? before : "";
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  std::string dir = platform::WindowsDirectory();
  if (before) setenv("XDG_CONFIG_HOME", kept.c_str(), 1); else unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(dir, (config / "kestrel").string());
  struct stat st {};
  ASSERT_EQ(stat(dir.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

}  // namespace

namespace {

// Every text file of the program is split by this one rule.
TEST(FileLines, SplitKeepsEmptyLinesAndALastLineWithoutEnd) {
  using Lines = std::vector<std::string_view>;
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
