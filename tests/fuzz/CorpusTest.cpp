// CorpusTest.cpp: runs the fuzz corpus through the parsers as an ordinary
// test, so every input that once found a fault keeps being checked.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "FieldParsers.h"

namespace {

// Runs every input of a corpus folder through a parser.
template <typename Parse>
void RunCorpus(const char* folder, Parse parse) {
  std::filesystem::path dir = std::filesystem::path(KESTREL_SOURCE_DIR) / "tests/fuzz/corpus" / folder;
  int inputs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_TRUE(parse(bytes.str())) << folder << "/" << entry.path().filename().string();
    ++inputs;
  }
  EXPECT_GT(inputs, 0) << "the corpus folder " << folder << " is empty";
}

TEST(FuzzCorpus, ReadFieldSurvivesEveryInput) { RunCorpus("readfield", kestrel_fuzz::ParseAllFields); }

// Chart lines with dates, times and daylight saving out of range once
// indexed past the month table or wrapped the 16-bit year.
TEST(FuzzCorpus, ChartLinesCastOnlyInRange) { RunCorpus("chartline", kestrel_fuzz::CastAllChartLines); }

}  // namespace

namespace {

// Typed daylight saving beyond a day once overflowed the 16-bit hour or
// wrapped the year.
TEST(FuzzCorpus, TypedSavingsCastOnlyInRange) { RunCorpus("typedsaving", kestrel_fuzz::CastAllTypedSavings); }

}  // namespace

namespace {

// Daylight-saving rule files with cut records, numbers that are not finite,
// wild corrections and records outside their region's block.
TEST(FuzzCorpus, DamagedDstDatabasesAreRefused) { RunCorpus("dst", kestrel_fuzz::CheckDstRules); }

}  // namespace
