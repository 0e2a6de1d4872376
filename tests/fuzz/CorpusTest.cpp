// CorpusTest.cpp: runs every fuzz target over its seed corpus as an
// ordinary test, so every input that once found a fault keeps being
// checked.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "FuzzTargets.h"

namespace {

namespace fs = std::filesystem;

TEST(FuzzCorpus, EveryTargetSurvivesItsCorpus) {
  const fs::path root = fs::path(KESTREL_SOURCE_DIR) / "tests/fuzz/corpus";
  for (const kestrel_fuzz::FuzzTarget& target : kestrel_fuzz::FuzzTargets()) {
    const fs::path dir = root / target.name;
    ASSERT_TRUE(fs::is_directory(dir)) << target.name << " has no seed corpus";
    int inputs = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
      std::ifstream in(entry.path(), std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      EXPECT_TRUE(target.run(bytes.str())) << target.name << ": " << entry.path().filename();
      ++inputs;
    }
    EXPECT_GT(inputs, 0) << target.name << "'s corpus folder is empty";
  }
}

}  // namespace
