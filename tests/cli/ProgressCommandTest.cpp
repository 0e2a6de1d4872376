// ProgressCommandTest.cpp: the `orrery progress` verb through
// RunProgressCommand, and `orrery render --progress-kind`, with the staged
// program folder.
//
// The natal chart: 15 October 1990 14:30 with an hour of daylight saving
// in London (13:30 universal time). To 15 October 2020 are 10958 days, so
// the secondary offset is 10958 / 365.25 = 30.00137 days: the progressed
// moment is 14 November 1990 13:32 universal time.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "VerbRuns.h"
#include "cli/ProgressCommand.h"
#include "cli/RenderCommand.h"
#include "model/CastState.h"
#include "model/ChartRecord.h"
#include "model/Modes.h"

namespace cli {
namespace {

namespace fs = std::filesystem;

using kestrel_test::London;
using kestrel_test::Verb;
using kestrel_test::VerbRun;

// The verbs run inside this process through Verb, which returns the exit status and both output
// texts. The derived chart is judged mostly by searching that text for fragments, so layout around
// them may change freely. The render test also reads the global model state the command leaves
// behind, which is possible only because no separate program is started.
TEST(ProgressCommand, JsonHoldsTheDerivedChartAndItsTitles) {
  const VerbRun r = Verb(RunProgressCommand, London({"--kind", "P", "--target", "15 10 2020", "--json"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\"name\": \"JOHN SMITH SECONDARY 15/10/2020\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"kind_title\": \"SECONDARY\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"second_title\": \"John Smith Progressed 15/10/2020\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"age_text\": \"AGE 30.00 Yrs\""), std::string::npos) << r.out;
  // The fragment is cut and not rounded: 10958 / 365.25 is 30.001368..., so a value printed to
  // only four decimals, 30.0014, would not match.
  EXPECT_NE(r.out.find("\"offset\": 30.0013"), std::string::npos) << r.out;
  // The fields run hour, minute, day, month, year, then latitude and longitude, each with its
  // sign. The offset's fraction, 0.00137 of a day, is about 1.97 minutes, which takes 13:30 to
  // 13:32. The moment is in universal time, so the natal hour of daylight saving does not
  // reappear.
  EXPECT_NE(r.out.find("\"birth\": [13, 32, 14, 11, 1990, 51, 32, 1, 0, 5, -1, 0, 0, 0]"), std::string::npos)
      << r.out;
  for (const char* key : {"\"longitude\": [", "\"cusp\": [", "\"retrograde\": ["})
    EXPECT_NE(r.out.find(key), std::string::npos) << key;
}

TEST(ProgressCommand, WithoutJsonThePlanetaryDataOfTheDerivedChart) {
  // The kind is given in lower case here and must be accepted like the capital. Converse counts
  // the same 30 days backwards, from 15 October to 15 September.
  const VerbRun r = Verb(RunProgressCommand, London({"--kind", "z", "--target", "15 10 2020", "--converse"}));
  ASSERT_EQ(r.status, 0) << r.err;
  // The listing's name field ends where "BORN" begins.
  EXPECT_NE(r.out.find("NAME: JOHN SMITH CONVERSE SOLAR ARC 15/10/20BORN"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("DATE: 15/09/1990"), std::string::npos) << "30 days before the birth\n" << r.out;
}

TEST(ProgressCommand, RefusalsExitWithStatusTwo) {
  // H is the kind a harmonic chart carries in the program's state, yet this verb must refuse it.
  // The latitude row spells out its own birth options, since London would supply a valid latitude.
  struct Row { const char* id; std::vector<std::string> args; const char* message; } rows[] = {
      {"no kind", London({"--target", "15 10 2020"}), "--kind takes one of P, V, Z, T, M, W, D"},
      {"kind H", London({"--kind", "H", "--target", "15 10 2020"}), "--kind takes one of P, V, Z, T, M, W, D"},
      {"no target", London({"--kind", "P"}), "--target is required with --kind"},
      {"nothing asked", London({}), "--kind and --target are required"},
      {"a refused date", London({"--kind", "P", "--target", "31 13 2020"}), " Not a Valid Date!"},
      {"a refused natal latitude", {"--kind", "P", "--target", "15 10 2020", "--date", "15 10 1990", "--time",
                                    "14 30", "--lat", "91 00N", "--lon", "000 05W", "--zone", "0W"},
       "Input Error - Retry"},
  };
  for (const Row& row : rows) {
    const VerbRun r = Verb(RunProgressCommand, row.args);
    EXPECT_EQ(r.status, 2) << row.id;
    EXPECT_NE(r.err.find(row.message), std::string::npos) << row.id << ": " << r.err;
  }
}

TEST(ProgressCommand, RenderDrawsTheBiWheel) {
  const fs::path out = fs::temp_directory_path() / ("kestrel-progress-" + std::to_string(::getpid()) + ".png");
  const VerbRun r = Verb(RunRenderCommand, London({"--out", out.string(), "--size", "1024x768", "--progress-kind",
                                               "P", "--target", "15 10 2020", "--natal-display"}));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(fs::exists(out));
  // These globals were set by the run above and must be read before the next command runs.
  EXPECT_TRUE(model::ProgressedToNatal);
  EXPECT_EQ(model::Cast.ModeValues[derived::kProgressionMode], 1) << "a derived chart";
  EXPECT_EQ(chart::ChartLabels[chart::kCurrentName], "JOHN SMITH SECONDARY 15/10/2020");
  fs::remove(out);
  // The same command without the kind and the target: the option is refused, not ignored.
  const VerbRun alone = Verb(RunRenderCommand, London({"--out", out.string(), "--size", "1024x768", "--natal-display"}));
  EXPECT_EQ(alone.status, 2);
  EXPECT_NE(alone.err.find("--natal-display goes with --progress-kind"), std::string::npos) << alone.err;
}

}  // namespace
}  // namespace cli
