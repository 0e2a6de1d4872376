// WriteFaults.h: the ways a save can fail, for the tables of the save paths.
//
// Each failure point is a fault of the platform's file writer
// (platform::SetWriteFault): the step that fails, which time, the errno, and
// the reason the writer then gives. FailSavesOf installs one for a single
// target file; NoTemporaryLeft checks that a failed save cleaned up after
// itself. Header only: it needs nothing but the platform's core.
#pragma once

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Files.h"

namespace kestrel_test {

struct FailurePoint {
  const char* id;
  platform::WriteStep step;
  int nth;
  int error;
  const char* reason;  // a part of the writer's description of the failure
};

// Every point where a save of a small file can fail.
inline const std::vector<FailurePoint>& FailurePoints() {
  static const std::vector<FailurePoint> points = {
      {"F1 open refused", platform::WriteStep::kOpen, 1, EACCES, "Permission denied"},
      {"F2 disk full on open", platform::WriteStep::kOpen, 1, ENOSPC, "the disk is full"},
      {"F3 disk full on the first write", platform::WriteStep::kWrite, 1, ENOSPC, "the disk is full"},
      {"F4 write error", platform::WriteStep::kWrite, 1, EIO, "Input/output error"},
      {"F5 fsync fails", platform::WriteStep::kSync, 1, EIO, "Input/output error"},
      {"F6 rename fails", platform::WriteStep::kRename, 1, EXDEV, "Invalid cross-device link"},
  };
  return points;
}

// Makes point fail the saves of hostPath (matched by its file name, since
// the program may spell the folder differently); other files save as usual.
inline void FailSavesOf(const std::string& hostPath, const FailurePoint& point) {
  const std::string name = "/" + std::filesystem::path(hostPath).filename().string();
  platform::SetWriteFault(platform::FailWrites(
      {.step = point.step, .nth = point.nth, .error = point.error,
       .matches = [name](const std::string& path) { return path.ends_with(name); }}));
}

// True when no temporary file of a save of hostPath stands beside it.
inline bool NoTemporaryLeft(const std::string& hostPath) {
  const std::filesystem::path target(hostPath);
  const std::string prefix = "." + target.filename().string() + ".kt";
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(target.parent_path(), ec))
    if (entry.path().filename().string().starts_with(prefix)) return false;
  return true;
}

}  // namespace kestrel_test
