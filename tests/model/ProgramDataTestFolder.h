// ProgramDataTestFolder.h: a throw-away program folder for the data-file
// tests, and the program state those tests start from.
//
// ProgramDataTestFolder creates an empty folder with data\ and dat2\ below
// it, points platform::ProgramDirectory at it for the test's lifetime and
// removes it afterwards; Write and Read take the program's backslash paths.
// ResetDataTables puts the tables the loaders fill back to their start-up
// values: the program state (model::ResetProgramState), the calculation's
// tables with it.
// Header only; used by test_programdata alone.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "model/AspectSet.h"
#include "model/OrbTables.h"
#include "model/CastState.h"
#include "model/ProgramData.h"
#include "model/ProgramState.h"
#include "platform/Files.h"

namespace programdata_test {

inline void ResetDataTables() {
  model::ResetProgramState();
  platform::SetWriteFault(nullptr);
}

class ProgramDataTestFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDataTables();
    std::string pattern =
        (std::filesystem::temp_directory_path() / "kestrel-data-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    std::filesystem::create_directories(root_ / "data");
    std::filesystem::create_directories(root_ / "dat2");
    savedDirectory_ = platform::ProgramDirectory;
    platform::ProgramDirectory = root_.string();
  }

  void TearDown() override {
    platform::SetWriteFault(nullptr);
    platform::ProgramDirectory = savedDirectory_;
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  void Write(const std::string& programPath, const std::string& bytes) {
    std::ofstream out(platform::ProgramPath(programPath),
                      std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << programPath;
  }

  std::string Read(const std::string& programPath) {
    std::ifstream in(platform::ProgramPath(programPath), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  void Remove(const std::string& programPath) {
    platform::RemoveFile(platform::ProgramPath(programPath));
  }

  // The names of the files in a folder below the program folder.
  std::vector<std::string> Listing(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(root_ / folder)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

 private:
  std::filesystem::path root_;
  std::string savedDirectory_;
};

}  // namespace programdata_test
