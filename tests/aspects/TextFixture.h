// TextFixture.h: a temporary program folder holding small prediction text
// files ("\aspects\Sun_G." and so on) and the report file, for the tests of
// the aspect texts and of the listings in text mode.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AspectTables.h"
#include "app/Startup.h"
#include "output/ReportFile.h"
#include "platform/Files.h"
#include "model/Modes.h"

namespace aspects_test {

class TextFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/kestrel-aspects-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    std::filesystem::create_directories(folder / "aspects");
    savedDirectory = platform::ProgramDirectory;
    platform::ProgramDirectory = folder.string();
    model::ReportFilePath = (folder / "temx.txt").string();
    InstallAspectTables();
  }
  void TearDown() override {
    output::CloseReportFile();
    platform::ProgramDirectory = savedDirectory;
    model::ReportFilePath.clear();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  // A prediction file whose sections 1..count read "<stem> text for
  // section k, long enough to be a text." (section k is the text index k).
  void WriteTextFile(const std::string& name, int count) {
    std::ofstream out(folder / "aspects" / name, std::ios::binary);
    for (int k = 1; k <= count; ++k)
      out << "*" << name << " " << k << "\r\n" << Body(name, k) << "\r\n";
  }
  static std::string Body(const std::string& name, int k) {
    return name + " text for section " + std::to_string(k) + ", long enough to be a text.";
  }
  void WriteRaw(const std::string& name, const std::string& bytes) {
    std::ofstream(folder / "aspects" / name, std::ios::binary) << bytes;
  }

  // The lines of the report file as written so far.
  std::vector<std::string> ReportLines() {
    output::CloseReportFile();
    std::ifstream in(model::ReportFilePath, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }

  std::filesystem::path folder;
  std::string savedDirectory;
};

}  // namespace aspects_test
