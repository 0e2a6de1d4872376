// CorpusTest.cpp: runs the fuzz corpus through the parsers as an ordinary
// test, so every input that once found a fault keeps being checked.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "FieldParsers.h"
#include "LzParsers.h"

namespace {

TEST(FuzzCorpus, ReadFieldSurvivesEveryInput) {
  std::filesystem::path dir = std::filesystem::path(KESTREL_SOURCE_DIR) / "tests/fuzz/corpus/readfield";
  int inputs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_TRUE(kestrel_fuzz::ParseAllFields(bytes.str())) << entry.path().filename();
    ++inputs;
  }
  EXPECT_GT(inputs, 0) << "the corpus folder is empty";
}

TEST(FuzzCorpus, LzExpandSurvivesEveryInput) {
  std::filesystem::path dir = std::filesystem::path(KESTREL_SOURCE_DIR) / "tests/fuzz/corpus/lzexpand";
  int inputs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_TRUE(kestrel_fuzz::ExpandCompressed(bytes.str())) << entry.path().filename();
    ++inputs;
  }
  EXPECT_GT(inputs, 0) << "the corpus folder is empty";
}

}  // namespace
