// SearchCommandTest.cpp: the `orrery search` verb through RunSearchCommand
// with the staged program folder: standard output holds the report's lines
// and nothing else; refusals say why and give status 2.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/SearchCommand.h"

namespace cli {
namespace {

// Search runs the verb in this process with a fixed natal chart, so each test names only the kind
// of search and its own options. The members stand in the order in which Search fills them:
// status, standard output, standard error.
struct VerbRun {
  int status;
  std::string out, err;
};

VerbRun Search(std::vector<std::string> args) {
  args.insert(args.end(), {"--date", "15 10 1990", "--time", "14 30", "--lat", "51 32N", "--lon", "000 05W",
                           "--dst", "1", "--zone", "0W", "--name", "John Smith", "--program-dir", KESTREL_STAGE_DIR});
  // Both captures must begin before the run, and fetching a text ends its capture, so the status
  // is taken first.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int status = RunSearchCommand(args);
  return {status, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

// A final line break adds no empty line, and a carriage return stays in its line, where the report
// test can find it.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(SearchCommand, StandardOutputIsTheReport) {
  const VerbRun r = Search({"transit", "--from", "01 01 2027", "--to", "01 07 2027"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::vector<std::string> lines = Lines(r.out);
  // Stops the test here, because the lines below index the list and take its last element.
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], " ");
  EXPECT_EQ(lines[1], " TRANSIT SEARCH... John Smith:  From 01/01/2027 To 01/07/2027 (standard time)");
  EXPECT_EQ(lines.back(), std::string(74, '-'));
  // The first two lines and the last are compared whole above, so only those between need the
  // check.
  for (std::size_t i = 2; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i].find('\r'), std::string::npos);
}

TEST(SearchCommand, RefusalsSayWhy) {
  struct Row { const char* id; std::vector<std::string> args; const char* message; } rows[] = {
      {"unknown kind", {"solar", "--from", "01 01 2027", "--to", "01 07 2027"}, "unknown search solar"},
      {"no end", {"lunar", "--from", "01 01 2027"}, "--from and --to are required"},
      {"bad filter", {"lunar", "--from", "01 01 2027", "--to", "01 02 2027", "--filter", "7"}, "--filter takes"},
      {"bad date", {"lunar", "--from", "45 13 2027", "--to", "01 02 2027"}, "Date Error?"},
  };
  for (const Row& row : rows) {
    const VerbRun r = Search(row.args);
    EXPECT_EQ(r.status, 2) << row.id;
    // A refusal must leave standard output empty, so a redirected report never holds an error
    // message.
    EXPECT_EQ(r.out, "") << row.id;
    EXPECT_NE(r.err.find(row.message), std::string::npos) << row.id << ": " << r.err;
  }
}

}  // namespace
}  // namespace cli
