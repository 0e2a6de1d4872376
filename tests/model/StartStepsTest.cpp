// StartStepsTest.cpp: the program folder rule and the load steps each
// program needs, on copies of the staged program folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/ChartRecord.h"
#include "model/StartSteps.h"
#include "platform/Files.h"

namespace {

namespace fs = std::filesystem;

TEST(StartSteps, ProgramFolderIsTheGivenOneOrTheProgramsOwn) {
  const fs::path self = fs::read_symlink("/proc/self/exe").parent_path();
  struct Row {
    const char* id;
    std::string given;
    std::string expected;
  } rows[] = {
      {"none given: the folder of the executable, not the working folder", "", self.string()},
      {"absolute, trailing slash dropped", "/opt/kestrel/", "/opt/kestrel"},
      {"relative, made absolute", "some/dir", (fs::current_path() / "some/dir").string()},
      {"dots folded", "/opt/x/../kestrel", "/opt/kestrel"},
  };
  for (const Row& row : rows) {
    model::FixProgramDirectory(row.given);
    EXPECT_EQ(platform::ProgramDirectory, row.expected) << row.id;
  }
}

// A copy of the staged program folder without the orb settings file.
class StartStepsFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("kestrel-steps-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(folder);
    fs::copy(KESTREL_STAGE_DIR, folder, fs::copy_options::recursive);
    fs::remove(folder / "data" / "kestrel.dat");
    model::FixProgramDirectory(folder.string());
  }
  void TearDown() override { fs::remove_all(folder); }
  fs::path folder;
};

// Only the programs that use the orbs need their file; each program starts
// from the same start values (the Moon's motion 0.031 among them).
TEST_F(StartStepsFolder, EachProgramRunsTheStepsItNeeds) {
  struct Row {
    model::StartProgram program;
    bool needsOrbs;
  } rows[] = {
      {model::kChartVerb, false}, {model::kLookupVerb, false}, {model::kAspectsVerb, true},
      {model::kRenderVerb, true}, {model::kDesktop, true},
  };
  for (const Row& row : rows) {
    chart::Current.Motion[1][chart::kMoon] = 0.5;
    const model::DataFileError error = model::StartProgramTables({row.program, false});
    EXPECT_EQ(error.has_value(), row.needsOrbs) << "program " << row.program << ": " << error.value_or("");
    if (error) {
      EXPECT_NE(error->find("kestrel.dat"), std::string::npos) << *error;
    }
    EXPECT_DOUBLE_EQ(chart::Current.Motion[1][chart::kMoon], 0.031) << "program " << row.program;
  }
}

}  // namespace
