// StoredChartCommandTest.cpp: `orrery chart --user` and `orrery chart --file
// CATEGORY --entry N`, through RunChartCommand on a temporary copy of the
// staged program folder and its sample charts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChartFilesTestSupport.h"
#include "cli/ChartCommand.h"

namespace {

using namespace chartfiles_test;

// Runs the chart command in-process on a temporary program folder and judges it as a shell user
// would, by exit status, standard output and standard error. The fixture's Chart method adds the
// program folder to the arguments, captures both streams around the call and returns the three
// results as a ChartRun. Tests that need other stored charts write the files under CHARTS first,
// since the command reads them when it runs.
struct ChartRun {
  int status;
  std::string out, err;
};

class StoredChartCommandTest : public ::testing::Test {
 protected:
  ChartRun Chart(std::vector<std::string> args) {
    // The folder option goes in here, so the tables below list only the options under test.
    args.insert(args.end(), {"--program-dir", folder.Path().string()});
    // Both captures start before the call, and both are fetched after it even when the test looks
    // at one stream, because fetching is also what ends a capture.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = cli::RunChartCommand(args);
    ChartRun run{status, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
    return run;
  }
  ProgramFolder folder;
};

// The staged Family file: Brown Eleanor, Morgan Daniel, Morgan Grace.
TEST_F(StoredChartCommandTest, ACategoryChartIsCastByNumberOrFileName) {
  // Entries count from 1, so entry 2 of Family is Morgan Daniel at 23:50 on 11 December 1979. The
  // expected arrays hold the fourteen numbers in the order of the record line.
  struct Row { const char* id; const char* file; const char* entry; const char* birth; } rows[] = {
      {"category by number", "1", "2", "\"birth\": [23, 50, 11, 12, 1979, 53, 29, 1, 2, 14, -1, 0, 0, 0]"},
      {"category by file name", "family", "3", "\"birth\": [6, 5, 17, 6, 2008, 55, 57, 1, 3, 12, -1, 0, 1, 0]"},
      {"category 2", "friends", "1", "\"birth\": [10, 20, 5, 3, 1985, 48, 8, 1, 11, 35, 1, 0, 0, 1]"},
  };
  for (const Row& row : rows) {
    ChartRun run = Chart({"--file", row.file, "--entry", row.entry, "--json"});
    // Standard error goes into the message, so a failed run shows its own explanation.
    ASSERT_EQ(run.status, 0) << row.id << ": " << run.err;
    EXPECT_NE(run.out.find(row.birth), std::string::npos) << row.id << ": " << run.out;
  }
}

TEST_F(StoredChartCommandTest, TheListingNamesTheStoredChart) {
  ChartRun run = Chart({"--file", "1", "--entry", "1"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The stored numbers 21,9,1954 and 7,15 are padded to two digits in the listing, and the place
  // keeps its trailing blank from the file.
  EXPECT_TRUE(run.out.starts_with("Brown Eleanor  21/09/1954 07:15  LONDON ENG GB ")) << run.out;
}

TEST_F(StoredChartCommandTest, TheUserChartIsCast) {
  // The staged folder comes without a User chart file, so the test provides one.
  WriteText(folder.File("CHARTS/user").string(),
            "Alex Morgan\r\n14\r\n35\r\n3\r\n4\r\n1982\r\n55\r\n57\r\n1\r\n3\r\n12\r\n-1\r\n0\r\n1\r\n0\r\n"
            "EDINBURGH SCT GB\r\n");
  ChartRun run = Chart({"--user", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Summer time: 14:35 local is 13:35 universal time.
  EXPECT_NE(run.out.find("\"ut\": [0, 13, 35, 3, 4, 1982,"), std::string::npos) << run.out;
}

// A chart line or User chart file with a month out of range is refused, not
// cast (it once indexed past the month table).
TEST_F(StoredChartCommandTest, StoredChartsOutOfRangeAreRefused) {
  WriteText(folder.File("CHARTS/user").string(),
            "Alex Morgan\r\n14\r\n35\r\n3\r\n30000\r\n1982\r\n55\r\n57\r\n1\r\n3\r\n12\r\n-1\r\n0\r\n1\r\n0\r\nX\r\n");
  // Replaces the staged Family file. Both bad lines still take up a position, so entry 2 means the
  // Jones line, and the end mark closes the list.
  WriteText(folder.File("CHARTS/family").string(),
            "Smith,10,20,5,30000,1985,48,8,1,11,35,1,0,0,1,MUNICH ,  ,  ,  \r\n"
            "Jones,10,20,5,99,1985,48,8,1,11,35,1,0,0,1,MUNICH ,  ,  ,  \r\n^\r\n");
  // The same fault gives different statuses: 1 when the User chart file is unfit, 2 when the
  // chosen entry of a category cannot be read.
  struct Row { const char* id; std::vector<std::string> args; int status; const char* message; } rows[] = {
      {"User chart month 30000", {"--user"}, 1, "out of its range"},
      {"category month 30000", {"--file", "family", "--entry", "1"}, 2, "holds no readable chart at position 1"},
      {"category month 99", {"--file", "family", "--entry", "2"}, 2, "holds no readable chart at position 2"},
  };
  for (const Row& row : rows) {
    ChartRun run = Chart(row.args);
    EXPECT_EQ(run.status, row.status) << row.id;
    EXPECT_NE(run.err.find(row.message), std::string::npos) << row.id << ": " << run.err;
    // A refused chart prints nothing on standard output, so a program reading it never gets part
    // of a chart.
    EXPECT_TRUE(run.out.empty()) << row.id;
  }
}

TEST_F(StoredChartCommandTest, BadRequestsGetAMessageAndAStatus) {
  // Status 1 stands for a file that is not there, status 2 for a request that cannot be met as
  // written. Family holds three charts, so entry 4 is the first one beyond its list.
  struct Row { const char* id; std::vector<std::string> args; int status; const char* message; } rows[] = {
      {"no User chart file", {"--user"}, 1, "there is no User chart file"},
      {"category 13", {"--file", "13", "--entry", "1"}, 2, "--file takes a category 1..12"},
      {"entry 0", {"--file", "1", "--entry", "0"}, 2, "--entry takes a chart position"},
      {"entry not a number", {"--file", "1", "--entry", "two"}, 2, "--entry takes a chart position"},
      {"entry beyond the list", {"--file", "1", "--entry", "4"}, 2, "holds no readable chart at position 4"},
      {"missing category file", {"--file", "others", "--entry", "1"}, 1, "does not exist"},
      {"file without entry", {"--file", "1"}, 2, "--file and --entry go together"},
      {"entry without file", {"--entry", "1"}, 2, "--file and --entry go together"},
      {"two stored charts", {"--user", "--file", "1", "--entry", "1"}, 2, "--user and --file name two charts"},
      {"stored chart with birth data", {"--user", "--date", "1 1 2000"}, 2, "--date does not go with a stored chart"},
  };
  for (const Row& row : rows) {
    ChartRun run = Chart(row.args);
    EXPECT_EQ(run.status, row.status) << row.id;
    EXPECT_NE(run.err.find(row.message), std::string::npos) << row.id << ": " << run.err;
    EXPECT_TRUE(run.out.empty()) << row.id;
  }
}

}  // namespace
