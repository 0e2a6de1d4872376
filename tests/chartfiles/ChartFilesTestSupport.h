// ChartFilesTestSupport.h: shared pieces of the chart file tests: a started
// program in a temporary folder with a scripted user, whole-file reading and
// writing, and a Current chart to save.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Harness.h"
#include "model/ChartRecord.h"
#include "chartfiles/CategoryFiles.h"
#include "platform/Files.h"

namespace chartfiles_test {

using namespace kestrel_test;

inline std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline void WriteText(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// The lines of a text, each of which must end in CR LF.
inline std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(text.substr(at, end - at));
  EXPECT_EQ(at, text.size()) << "text does not end in CR LF: \"" << text.substr(at) << "\"";
  return lines;
}

// Birth data 1..14: hour, minute, day, month, year, latitude degrees,
// minutes, hemisphere, longitude degrees, minutes, side, 0, daylight
// saving, zone.
using Birth = std::vector<double>;

inline void SetCurrentChart(const std::string& name, const Birth& birth, const std::string& place) {
  chart::ChartLabels[chart::kCurrentName] = name;
  chart::ChartLabels[chart::kCurrentPlace] = place;
  for (int i = 1; i <= 14; ++i) chart::Current.BirthFields[i] = birth[i - 1];
}

// 10:20 on 5 March 1985 at 48 08 N 11 35 E, zone 1 east, no daylight saving.
inline const Birth kMunich{10, 20, 5, 3, 1985, 48, 8, 1, 11, 35, 1, 0, 0, 1};

// A program started in a temporary copy of the staged program folder.
class StartedProgram : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(StartProgram(folder)); }
  void TearDown() override {
    platform::SetWriteFault(nullptr);
    StopProgram();
  }
  std::string Family() const { return chartfiles::CategoryFile(1); }

  ProgramFolder folder;
  ScriptedUser user;
};

}  // namespace chartfiles_test
