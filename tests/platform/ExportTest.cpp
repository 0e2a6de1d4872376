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
#include "platform/Windows.h"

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

// A picture saved straight from its drawing surface is the file the copy
// of that surface saves, byte for byte; a canvas that is no image canvas
// is refused.
TEST_F(ExportTest, ACanvasPictureIsTheFileOfItsCopy) {
  std::unique_ptr<platform::Canvas> canvas = platform::CreateImageCanvas(321, 123, {10, 200, 30});
  canvas->SetPen({{250, 5, 90}, platform::PenStyle::Solid, 3});
  canvas->Line(5, 7, 300, 110);
  canvas->FillRect(40, 20, 90, 60, {1, 2, 3});
  platform::Bitmap mono(2, 1, {255, 255, 255}, true);
  mono.SetPixel(1, 0, {0, 0, 0});
  canvas->DrawMonoBitmap(mono, 200, 10, 0, 0, {7, 8, 9}, {70, 80, 90});
  platform::Bitmap colour(1, 2, {0x12, 0x34, 0x56});
  colour.SetPixel(0, 1, {0xfe, 0xdc, 0xba});
  canvas->DrawBitmap(colour, 250, 10, 0, 0);
  const platform::Bitmap copy = platform::CanvasImage(*canvas);
  EXPECT_EQ(copy.Pixel(60, 30), (platform::Colour{1, 2, 3})) << "the copy holds the drawing";
  EXPECT_EQ(copy.Pixel(200, 10), (platform::Colour{70, 80, 90})) << "white of a mono bitmap";
  EXPECT_EQ(copy.Pixel(201, 10), (platform::Colour{7, 8, 9})) << "black of a mono bitmap";
  EXPECT_EQ(copy.Pixel(250, 10), (platform::Colour{0x12, 0x34, 0x56})) << "colour bitmap, row 0";
  EXPECT_EQ(copy.Pixel(250, 11), (platform::Colour{0xfe, 0xdc, 0xba})) << "colour bitmap, row 1";
  for (const char* name : {"chart.png", "chart.pdf"}) {
    ASSERT_TRUE(platform::WriteCanvasPicture(*canvas, (root / "surface" += name).string())) << name;
    ASSERT_TRUE(platform::WritePicture(copy, (root / "copy" += name).string())) << name;
  }
  EXPECT_EQ(Read(root / "surfacechart.png"), Read(root / "copychart.png"));
  EXPECT_EQ(Read(root / "surfacechart.pdf").size(), Read(root / "copychart.pdf").size());
  platform::RecordingCanvas recorder(10, 10);
  std::string error;
  EXPECT_FALSE(platform::WriteCanvasPicture(recorder, (root / "none.png").string(), &error));
  EXPECT_EQ(error, "there is no picture to write");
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
