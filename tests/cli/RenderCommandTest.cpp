// RenderCommandTest.cpp: `orrery render` when its picture cannot be written,
// through RunRenderCommand with the staged program folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "WriteFaults.h"
#include "cli/CommandSupport.h"
#include "cli/RenderCommand.h"

namespace cli {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Both picture forms at every failure point of the writer: the verb fails
// with the reason on its error output and the old picture stays whole.
TEST(RenderCommand, APictureThatCannotBeWrittenFailsAndKeepsTheOldOne) {
  for (const char* extension : {".png", ".pdf"}) {
    const fs::path out = fs::temp_directory_path() / ("kestrel-render-" + std::to_string(::getpid()) + extension);
    std::ofstream(out) << "old picture";
    for (const kestrel_test::FailurePoint& point : kestrel_test::FailurePoints()) {
      kestrel_test::FailSavesOf(out.string(), point);
      testing::internal::CaptureStdout();
      testing::internal::CaptureStderr();
      const int status = RunRenderCommand({"--date", "15 10 1990", "--time", "14 30", "--lat", "51 32N", "--lon",
                                           "000 05W", "--zone", "0W", "--out", out.string(), "--size", "640x480",
                                           "--program-dir", KESTREL_STAGE_DIR});
      testing::internal::GetCapturedStdout();
      const std::string err = testing::internal::GetCapturedStderr();
      EXPECT_EQ(status, kDataError) << extension << ", " << point.id;
      EXPECT_NE(err.find(std::string("orrery render: ") + (point.error == ENOSPC ? point.reason : "cannot write")),
                std::string::npos) << extension << ", " << point.id << ": " << err;
      EXPECT_NE(err.find(point.reason), std::string::npos) << extension << ", " << point.id << ": " << err;
      EXPECT_EQ(Read(out), "old picture") << extension << ", " << point.id;
      EXPECT_TRUE(kestrel_test::NoTemporaryLeft(out.string())) << extension << ", " << point.id;
    }
    platform::SetWriteFault(nullptr);
    fs::remove(out);
  }
}

}  // namespace
}  // namespace cli
