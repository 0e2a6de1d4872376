// ChartCommandTest.cpp: the `orrery chart` verb through RunChartCommand,
// with the staged program folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/ChartCommand.h"
#include "platform/ZoneClock.h"

namespace cli {
namespace {

// Runs the chart verb inside the test process and checks its exit status, standard output and
// error text for accepted, refused and incomplete options. Most tests take the valid option list
// from London(), change or extend it, and hand it to Chart(), which adds the program folder and
// returns what the verb printed. Status 0 goes with a chart, 2 with refused texts or usage errors,
// and 1 with a place the atlas does not know. The last test calls the verb directly and splits its
// listing into lines.
struct ChartRun {
  int status;
  std::string out, err;
};

// The list is taken by value, so the folder added here does not reach the caller's vector, which
// some tests extend and run again. Reading both captures also ends them, and googletest allows
// only one open capture per stream.
ChartRun Chart(std::vector<std::string> args) {
  args.push_back("--program-dir");
  args.push_back(KESTREL_STAGE_DIR);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int status = RunChartCommand(args);
  ChartRun r{status, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
  return r;
}

// Options and values alternate, so the date text sits at index 1, where ListingAndOptions
// overwrites it. Keep that position when editing the list.
std::vector<std::string> London() {
  return {"--date", "15 10 1990", "--time", "14 30", "--lat", "51 32N",
          "--lon", "000 05W", "--dst", "1", "--zone", "0W"};
}

TEST(ChartCommand, JsonHasExactlyTheKeys) {
  std::vector<std::string> args = London();
  args.push_back("--json");
  const ChartRun r = Chart(args);
  ASSERT_EQ(r.status, 0) << r.err;
  const char* keys[] = {"\"birth\": [", "\"ut\": [", "\"T\": ", "\"T0\": ", "\"d\": ",
                        "\"ramc\": ", "\"obliquity\": ", "\"house_system\": 1,",
                        "\"longitude\": [", "\"declination\": [", "\"motion\": [",
                        "\"retrograde\": [", "\"cusp\": [", "\"date_text\": \"15/10/1990\"",
                        "\"time_text\": \"14:30\""};
  for (const char* key : keys) EXPECT_NE(r.out.find(key), std::string::npos) << key;
  // Counts each run of quote, colon and blank, which follows a key once. The loop above proves
  // that the 15 expected keys are there, and this total fails if another one appears.
  std::size_t count = 0;
  for (std::size_t at = r.out.find("\": "); at != std::string::npos; at = r.out.find("\": ", at + 1)) ++count;
  EXPECT_EQ(count, 15u);
  // The local time 14:30 with an hour of daylight saving is 13:30 UT.
  EXPECT_NE(r.out.find("\"ut\": [0, 13, 30, 15, 10, 1990,"), std::string::npos) << r.out;
  // The fields hold the typed local time, not universal time. 51 32N becomes 51, 32, 1 and 000 05W
  // becomes 0, 5, -1; the last two values are daylight saving 1 and zone 0.
  EXPECT_NE(r.out.find("\"birth\": [14, 30, 15, 10, 1990, 51, 32, 1, 0, 5, -1, 0, 1, 0]"),
            std::string::npos) << r.out;
}

TEST(ChartCommand, ListingAndOptions) {
  std::vector<std::string> args = London();
  // House system 0 must show as Equal House; the JSON test above expects system 1 when --houses is
  // left out.
  args.insert(args.end(), {"--houses", "0", "--name", "Ann", "--place", "London"});
  const ChartRun r = Chart(args);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Ann  15/10/1990 14:30  London"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Equal House"), std::string::npos);
  EXPECT_NE(r.out.find("Libra        21 56'"), std::string::npos) << r.out;  // the Sun
  EXPECT_NE(r.out.find("Cusp 12"), std::string::npos);

  args = London();
  // Month first, this is the same 15 October; read day first it would have month 15. The expected
  // text has dashes for slashes and a closing blank.
  args[1] = "10 15 1990";
  args.insert(args.end(), {"--date-format", "mdy", "--json"});
  const ChartRun mdy = Chart(args);
  ASSERT_EQ(mdy.status, 0) << mdy.err;
  EXPECT_NE(mdy.out.find("\"date_text\": \"10-15-1990 \""), std::string::npos) << mdy.out;
}

TEST(ChartCommand, RefusedTextsGiveTheDialogsMessage) {
  struct Row { const char* id; const char* option; const char* text; const char* message; };
  const Row rows[] = {
      {"B1", "--lat", "91 00N", "Input Error - Retry"},
      {"B2", "--lon", "180 01E", "Input Error - Retry"},
      {"B3", "--zone", "5E", " Error - Timezone & Longitude Do Not Agree"},
      {"B4", "--date", "32 01 1990", "Input Error - Retry"},
      {"B5", "--time", "25 00", "Input Error - Retry"},
      // A daylight saving beyond a day once overflowed the 16-bit hour
      // (B6) or wrapped the year (B7).
      {"B6", "--dst", "99999", "Input Error - Retry"},
      {"B7", "--dst", "-30000", "Input Error - Retry"},
      {"B8", "--dst", "24.5", "Input Error - Retry"},
      {"B9", "--dst", "-25", "Input Error - Retry"},
  };
  // Each row spoils one value of an otherwise valid chart, so the refusal can only come from that
  // text. The 5E of row B3 is refused against the longitude 000 05W, which stays in the list.
  for (const auto& row : rows) {
    std::vector<std::string> args = London();
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
      if (args[i] == row.option) args[i + 1] = row.text;
    }
    const ChartRun r = Chart(args);
    EXPECT_EQ(r.status, 2) << row.id;
    // Searching backwards from position 0 is a prefix test: the message and its newline must open
    // the error output, though more may follow.
    EXPECT_EQ(r.err.rfind(std::string(row.message) + "\n", 0), 0u) << row.id << ": " << r.err;
    EXPECT_TRUE(r.out.empty()) << row.id;
  }
}

// With --place the atlas gives what the options leave out: London 1944 was
// on double summer time (tzdata: BDST, UT+2), so the atlas chart is the one
// cast with the place's own position, zone 0W and daylight saving 2.
TEST(ChartCommand, ThePlaceGivesPositionZoneAndSaving) {
  const std::vector<std::string> when = {"--date", "01 06 1944", "--time", "12 00", "--json"};
  std::vector<std::string> atlas = when;
  atlas.insert(atlas.end(), {"--place", "LONDON ENG GB"});
  // Both lists name the same place, so the place text cannot make the two outputs differ.
  std::vector<std::string> typed = when;
  typed.insert(typed.end(), {"--place", "LONDON ENG GB", "--lat", "51.31N", "--lon", "000.08W", "--zone", "0W",
                             "--dst", "2"});
  const ChartRun fromAtlas = Chart(atlas);
  ASSERT_EQ(fromAtlas.status, 0) << fromAtlas.err;
  // The filled-in values are announced on standard error, which keeps them out of the JSON and
  // lets the next check compare it whole.
  EXPECT_EQ(fromAtlas.err, "orrery chart: Europe/London (tzdata " + platform::ZoneDatabaseVersion() +
                               "): zone 0W, daylight saving 2\n");
  EXPECT_EQ(fromAtlas.out, Chart(typed).out);
  EXPECT_NE(fromAtlas.out.find("\"ut\": [0, 10, 0, 1, 6, 1944"), std::string::npos) << "12:00 BDST is 10:00 UT";

  // What is given wins: a typed saving of 1 makes 11:00 UT.
  std::vector<std::string> ownSaving = atlas;
  ownSaving.insert(ownSaving.end(), {"--dst", "1"});
  const ChartRun own = Chart(ownSaving);
  ASSERT_EQ(own.status, 0) << own.err;
  EXPECT_NE(own.out.find("\"ut\": [0, 11, 0, 1, 6, 1944"), std::string::npos) << own.out.substr(0, 200);

  std::vector<std::string> unknown = when;
  unknown.insert(unknown.end(), {"--place", "ATLANTIS XX"});
  const ChartRun missing = Chart(unknown);
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("no atlas place is named \"ATLANTIS XX\""), std::string::npos) << missing.err;
}

TEST(ChartCommand, UsageErrors) {
  EXPECT_EQ(Chart({"--date", "15 10 1990"}).status, 2);  // missing options
  std::vector<std::string> args = London();
  // Here the option is known but its value is refused; the case after it has an option the verb
  // does not know.
  args.insert(args.end(), {"--houses", "9"});
  EXPECT_EQ(Chart(args).status, 2);
  args = London();
  args.push_back("--frobnicate");
  EXPECT_EQ(Chart(args).status, 2);
}

}  // namespace
}  // namespace cli

namespace cli {
namespace {

// The Planetary Data lines 1..22, trailing blanks removed.
TEST(ChartCommand, ListingPrintsThePlanetaryDataLines) {
  std::vector<std::string> args = {"--date", "15 10 1990", "--time", "14 30", "--lat", "51 32N",
                                   "--lon", "000 05W", "--dst", "1", "--zone", "0W", "--name", "Ann",
                                   "--listing", "--program-dir", KESTREL_STAGE_DIR};
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int status = RunChartCommand(args);
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  ASSERT_EQ(status, 0) << err;
  std::vector<std::string> lines;
  // Each pass takes the text up to the next newline and steps over it, so two ended lines give two
  // entries and no empty one after them.
  for (std::size_t at = 0, end; at < out.size(); at = end + 1) {
    end = out.find('\n', at);
    lines.push_back(out.substr(at, end - at));
  }
  ASSERT_EQ(lines.size(), 22u) << out;
  EXPECT_NE(lines[1].find("NAME: Ann"), std::string::npos) << lines[1];
  EXPECT_EQ(lines[7].rfind("Sun ", 0), 0u) << lines[7];
  EXPECT_NE(lines[7].find("Libra"), std::string::npos) << "the Sun of 15 October 1990: " << lines[7];
  // Blank lines are allowed, and empty() has to be tested first because back() on an empty string
  // is undefined.
  for (const std::string& line : lines) EXPECT_TRUE(line.empty() || line.back() != ' ') << "[" << line << "]";
}

}  // namespace
}  // namespace cli
