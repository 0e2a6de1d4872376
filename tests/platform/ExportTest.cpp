// ExportTest.cpp: pictures written as PNG and PDF files: a failed write
// (the file size limit stands in for a full disk) keeps the old file and is
// reported, and the temporary file never follows a planted link.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Export.h"
#include "WriteFaults.h"
#include "platform/Files.h"

namespace {

namespace fs = std::filesystem;

class ExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "kestrel-export-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    root = tmpl;
  }
  void TearDown() override {
    platform::SetWriteFault(nullptr);
    fs::remove_all(root);
  }
  static platform::Bitmap Picture() { return platform::Bitmap(640, 480, platform::Colour{200, 30, 30}); }
  static std::string Read(const fs::path& path) {
    return platform::ReadFileBytes(path.string()).value_or("<missing>");
  }
  fs::path root;
};

// Each test case runs in its own process, so the limit set here ends with it.
void LimitFileSize(rlim_t bytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{bytes, bytes};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

TEST_F(ExportTest, AFailedWriteKeepsTheOldPictureAndIsReported) {
  for (const char* name : {"chart.pdf", "chart.png"}) {
    fs::path out = root / name;
    std::ofstream(out) << "old picture";
  }
  LimitFileSize(200);  // smaller than either picture
  for (const char* name : {"chart.pdf", "chart.png"}) {
    fs::path out = root / name;
    std::string error;
    EXPECT_FALSE(platform::WritePicture(Picture(), out.string(), &error)) << name;
    EXPECT_NE(error.find(out.string()), std::string::npos) << name << ": " << error;
    EXPECT_EQ(Read(out), "old picture") << name;
  }
  for (const auto& entry : fs::directory_iterator(root))
    EXPECT_TRUE(entry.path().filename() == "chart.pdf" || entry.path().filename() == "chart.png")
        << "left behind: " << entry.path();
}

// Both forms at every failure point of the writer: the old picture whole,
// nothing left beside it, the reason given.
TEST_F(ExportTest, EveryWriteFailureKeepsTheOldPicture) {
  for (const char* name : {"chart.pdf", "chart.png"}) {
    const fs::path out = root / name;
    std::ofstream(out) << "old picture";
    for (const kestrel_test::FailurePoint& point : kestrel_test::FailurePoints()) {
      kestrel_test::FailSavesOf(out.string(), point);
      std::string error;
      EXPECT_FALSE(platform::WritePicture(Picture(), out.string(), &error)) << name << ", " << point.id;
      EXPECT_NE(error.find(point.reason), std::string::npos) << name << ", " << point.id << ": " << error;
      EXPECT_EQ(Read(out), "old picture") << name << ", " << point.id;
      EXPECT_TRUE(kestrel_test::NoTemporaryLeft(out.string())) << name << ", " << point.id;
    }
  }
  platform::SetWriteFault(nullptr);
}

TEST_F(ExportTest, PicturesAreWrittenWhole) {
  struct Row { const char* name; const char* magic; } rows[] = {{"chart.pdf", "%PDF"}, {"chart.PNG", "\x89PNG"}};
  for (const Row& row : rows) {
    fs::path out = root / row.name;
    std::ofstream(out) << "old picture";
    ASSERT_TRUE(platform::WritePicture(Picture(), out.string())) << row.name;
    EXPECT_TRUE(Read(out).starts_with(row.magic)) << row.name;
  }
}

// The temporary file's name is not derived from the target alone: links
// planted at the old predictable names are left alone.
TEST_F(ExportTest, APlantedLinkIsNotFollowed) {
  fs::path victim = root / "victim.txt";
  std::ofstream(victim) << "keep me";
  for (const char* planted : {"chart.png.part.png", "chart.pdf.part.pdf"}) fs::create_symlink(victim, root / planted);
  ASSERT_TRUE(platform::WritePicture(Picture(), (root / "chart.png").string()));
  ASSERT_TRUE(platform::WritePicture(Picture(), (root / "chart.pdf").string()));
  EXPECT_EQ(Read(victim), "keep me");
  EXPECT_TRUE(fs::is_symlink(root / "chart.png.part.png"));
}

}  // namespace
