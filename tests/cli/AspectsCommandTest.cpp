// AspectsCommandTest.cpp: the `orrery aspects` verb through RunAspectsCommand,
// with the staged program folder and its installed texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WriteFaults.h"
#include "cli/AspectsCommand.h"
#include "cli/CommandSupport.h"
#include "model/Modes.h"

namespace cli {
namespace {

// Runs the aspects verb inside the test process and checks its exit status and what it writes to
// standard output and standard error. Edinburgh supplies a complete natal chart, a test adds its
// mode options, and the Aspects helper appends the staged folder and captures both streams around
// the call. The accepted runs use modes 1, 3 and 4; the refusals expect status 2 and a message on
// standard error.
struct AspectsRun {
  int status;
  std::string out, err;
};

AspectsRun Aspects(std::vector<std::string> args) {
  args.insert(args.end(), {"--program-dir", KESTREL_STAGE_DIR});
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  // TextMode is global, so a value left by an earlier run in this process would carry over. It has
  // to be cleared before the verb reads its options.
  model::TextMode = false;
  const int status = RunAspectsCommand(args);
  return {status, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

// 3 April 1982, 14:35 BST at Edinburgh: the Sun at 13 Aries 28, the Moon at
// 13 Leo 44 (the program's own listing), a trine 16 minutes wide.
std::vector<std::string> Edinburgh(std::vector<std::string> more) {
  std::vector<std::string> args = {"--date", "03 04 1982", "--time", "14 35", "--lat", "55 57N",
                                   "--lon", "003 12W", "--dst", "1", "--zone", "0W", "--name", "Alex"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(AspectsCommand, CaptureFormListsTheModeWithItsSummary) {
  const AspectsRun r = Aspects(Edinburgh({"--mode", "1"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("ASPECTS FULL ORB.."), std::string::npos) << r.out;
  // The pattern ends after "0:", so it fixes the whole degrees of the orb and leaves the minutes
  // open.
  EXPECT_NE(r.out.find("SUN       :Tri Moo 0:"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" SUMMARY: Con."), std::string::npos) << r.out;
}

TEST(AspectsCommand, TextModeWritesTheInterpretations) {
  const AspectsRun r = Aspects(Edinburgh({"--mode", "3", "--text"}));
  ASSERT_EQ(r.status, 0) << r.err;
  // From 13 Aries 28 to 13 Leo 44 is 120 degrees 16 minutes, so the trine is off by 16 minutes.
  EXPECT_NE(r.out.find("SUN TRINE MOON  Orb of Influence - 16  Min's"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find(" SUMMARY:"), std::string::npos) << "the report form has no summary line";
}

// A text report whose lines cannot all be written (the report file refused
// when the report starts, the disk full on its fifth line, or any other
// failure of a write) fails with the reason instead of printing a cut-off
// report. The file is opened once for the whole report.
TEST(AspectsCommand, AReportThatCannotBeWrittenFails) {
  for (kestrel_test::FailurePoint point : kestrel_test::FailurePoints()) {
    if (point.step != platform::WriteStep::kOpen && point.step != platform::WriteStep::kWrite) continue;
    point.nth = point.step == platform::WriteStep::kOpen ? 1 : 5;
    platform::SetWriteFault(platform::FailWrites(
        {.step = point.step, .nth = point.nth, .error = point.error,
         .matches = [](const std::string& path) { return path.find("/temx-") != std::string::npos; }}));
    const AspectsRun r = Aspects(Edinburgh({"--mode", "3", "--text"}));
    platform::SetWriteFault(nullptr);
    EXPECT_EQ(r.status, kDataError) << point.id;
    EXPECT_NE(r.err.find("orrery aspects: cannot write the report file"), std::string::npos) << point.id << r.err;
    EXPECT_EQ(r.out.find("SUN TRINE MOON"), std::string::npos) << point.id;
  }
}

TEST(AspectsCommand, CompareModeNamesBothCharts) {
  const AspectsRun r = Aspects(Edinburgh({"--mode", "4", "--resident-date", "15 10 1990", "--resident-time",
                                   "14 30", "--resident-lat", "51 32N", "--resident-lon", "000 05W",
                                   "--resident-zone", "0W", "--resident-name", "Bea"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find(" Alex  To  Bea"), std::string::npos) << r.out;
}

TEST(AspectsCommand, RefusalsExitWithStatusTwo) {
  // Mode 6 is the first value above the range. The latitude row has a valid mode, so its refusal
  // comes from the resident chart.
  struct Row { const char* id; std::vector<std::string> args; const char* message; } rows[] = {
      {"no mode", Edinburgh({}), "--mode takes an aspect mode 1..5"},
      {"mode 6", Edinburgh({"--mode", "6"}), "--mode takes an aspect mode 1..5"},
      {"bad resident latitude",
       Edinburgh({"--mode", "2", "--resident-date", "15 10 1990", "--resident-time", "14 30",
                  "--resident-lat", "91 00N", "--resident-lon", "000 05W", "--resident-zone", "0W"}),
       "Input Error - Retry"},
  };
  for (const Row& row : rows) {
    const AspectsRun r = Aspects(row.args);
    EXPECT_EQ(r.status, 2) << row.id;
    EXPECT_NE(r.err.find(row.message), std::string::npos) << row.id << ": " << r.err;
  }
}

// The Resident chart's options lose their prefix; "--resident-user" takes
// no value, so the option after it stays the chart's; the program folder
// goes to both charts.
TEST(AspectsCommand, ResidentOptionsGoToTheResidentChart) {
  using Args = std::vector<std::string>;
  struct Row { const char* id; Args args, chart, resident; } rows[] = {
      {"none", {"--user", "--mode", "1"}, {"--user", "--mode", "1"}, {}},
      {"a value", {"--resident-date", "01 01 2000", "--user"}, {"--user"}, {"--date", "01 01 2000"}},
      {"the user chart", {"--resident-user", "--name", "Bea"}, {"--name", "Bea"}, {"--user"}},
      {"the program folder", {"--program-dir", "/p", "--resident-user"}, {"--program-dir", "/p"},
       {"--user", "--program-dir", "/p"}},
  };
  for (const Row& r : rows) {
    const TwoChartArgs split = SplitResidentArgs(r.args);
    EXPECT_EQ(split.chart, r.chart) << r.id;
    EXPECT_EQ(split.resident, r.resident) << r.id;
  }
}

}  // namespace
}  // namespace cli
