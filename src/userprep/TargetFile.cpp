// TargetFile.cpp: link-proof creation of an unpacked file (see TargetFile.h).
#include "userprep/TargetFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/Files.h"

namespace userprep {

namespace {

int OpenAt(int dirFd, const char* name, int flags, mode_t mode) { return ::openat(dirFd, name, flags, mode); }

FileCalls calls = DefaultFileCalls();

// Disk full and I/O errors: the file could be made another time.
bool IsLackOfRoom(int error) {
  return error == ENOSPC || error == EDQUOT || error == EIO;
}

// The names as they exist on disk under another letter case, if they do.
// Each name is one component, so the resolved path ends in as many
// components as there are names.
std::vector<std::string> MatchExistingCase(const std::string& programDir,
                                           const std::vector<std::string>& names) {
  std::string path = programDir;
  for (const std::string& name : names) path += "/" + name;
  std::filesystem::path resolved(platform::ResolveHostPath(path));
  std::vector<std::string> components;
  for (const auto& part : resolved) components.push_back(part.string());
  if (components.size() < names.size()) return names;
  return {components.end() - static_cast<std::ptrdiff_t>(names.size()), components.end()};
}

// Steps from the open folder dirFd into its sub-folder name, making it when
// missing. On success dirFd is the sub-folder (the old one is closed).
TargetOutcome EnterFolder(int& dirFd, const std::string& name) {
  struct stat info {};
  if (fstatat(dirFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
    if (S_ISLNK(info.st_mode)) return TargetOutcome::kLinkOnTheWay;
    if (!S_ISDIR(info.st_mode)) return TargetOutcome::kFolderNotMade;
  } else if (calls.mkdirat(dirFd, name.c_str(), 0755) != 0 && errno != EEXIST) {
    return IsLackOfRoom(errno) ? TargetOutcome::kOutOfRoom : TargetOutcome::kFolderNotMade;
  }
  int next = openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (next < 0) {
    return errno == ELOOP ? TargetOutcome::kLinkOnTheWay : TargetOutcome::kFolderNotMade;
  }
  close(dirFd);
  dirFd = next;
  return TargetOutcome::kCreated;
}

bool WriteAll(int fd, const std::string& bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    ssize_t n = calls.write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Creates name in the open folder dirFd and writes bytes into it.
TargetOutcome CreateIn(int dirFd, const std::string& name, const std::string& bytes) {
  struct stat info {};
  if (fstatat(dirFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) return TargetOutcome::kExists;
  int fd = calls.openat(dirFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (errno == EEXIST) return TargetOutcome::kExists;
    return IsLackOfRoom(errno) ? TargetOutcome::kOutOfRoom : TargetOutcome::kCannotCreate;
  }
  bool written = WriteAll(fd, bytes);
  bool closed = close(fd) == 0;
  if (written && closed) return TargetOutcome::kCreated;
  // The file is ours (O_EXCL): take the part-written file away again.
  unlinkat(dirFd, name.c_str(), 0);
  return TargetOutcome::kOutOfRoom;
}

}  // namespace

TargetOutcome CreateTargetFile(const std::string& programDir,
                               const std::vector<std::string>& names,
                               const std::string& bytes, std::string* hostPath) {
  std::vector<std::string> onDisk = MatchExistingCase(programDir, names);
  if (hostPath) {
    *hostPath = programDir;
    for (const std::string& name : onDisk) *hostPath += "/" + name;
  }
  int dirFd = open(programDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return TargetOutcome::kFolderNotMade;
  TargetOutcome outcome = TargetOutcome::kCreated;
  for (std::size_t i = 0; i + 1 < onDisk.size() && outcome == TargetOutcome::kCreated; ++i) {
    outcome = EnterFolder(dirFd, onDisk[i]);
  }
  if (outcome == TargetOutcome::kCreated) outcome = CreateIn(dirFd, onDisk.back(), bytes);
  close(dirFd);
  return outcome;
}

FileCalls DefaultFileCalls() { return FileCalls{::write, ::mkdirat, OpenAt}; }

void SetFileCalls(const FileCalls& newCalls) { calls = newCalls; }

}  // namespace userprep
