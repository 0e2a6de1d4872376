// VerbRuns.h: running a command-line verb inside a test.
//
// Verb runs a verb's entry point on the staged program folder with its
// standard output and error captured; London gives the options of the
// London chart (15 October 1990, 14:30 with an hour of daylight saving)
// followed by more. Header only.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrel_test {

struct VerbRun {
  int status;
  std::string out, err;
};

inline VerbRun Verb(int (*verb)(const std::vector<std::string>&), std::vector<std::string> args) {
  args.insert(args.end(), {"--program-dir", KESTREL_STAGE_DIR});
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int status = verb(args);
  return {status, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

inline std::vector<std::string> London(std::vector<std::string> more) {
  std::vector<std::string> args = {"--date", "15 10 1990", "--time", "14 30", "--lat", "51 32N", "--lon",
                                   "000 05W", "--dst", "1", "--zone", "0W", "--name", "John Smith"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

}  // namespace kestrel_test
