// TargetFile.h: creating one unpacked file below the program folder.
//
// Exports CreateTargetFile, the second half of the safe-path rule of
// SafePath.h: the folders and the file are reached one name at a time from
// the program folder with openat(), so that
//   - a symbolic link on the way (a folder or the file itself) refuses the
//     entry, even one put there while userprep runs;
//   - a name that exists as a file where a folder is needed, or a folder
//     that cannot be made, refuses the entry;
//   - an existing target of any kind (file, folder, link, dangling link) is
//     never opened for writing: it is left as it is;
//   - the new file is created with O_CREAT | O_EXCL | O_NOFOLLOW, so nothing
//     is ever overwritten.
// Names are matched to existing ones ignoring letter case (ResolveHostPath).
// The program folder itself may be reached through links.
//
// Fault injection: the system calls that can fail for lack of room or of
// permission are taken from a table that a test can swap (SetFileCalls), as
// SQLite does.
// POSIX; no Qt.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace userprep {

enum class TargetOutcome {
  kCreated,        // the file was made and holds the bytes
  kExists,         // something of that name exists; it was not touched
  kLinkOnTheWay,   // a symbolic link among the names: refused
  kFolderNotMade,  // a folder is missing and cannot be made, or is a file
  kCannotCreate,   // the file cannot be created (a lasting reason)
  kOutOfRoom,      // disk full or I/O error; what was begun is removed
};

// Creates the file named by names (folders below programDir, then the file
// name; as CheckStoredPath returns them, never empty) with the given bytes,
// making missing folders with mode 0755 and the file with mode 0644 (less the
// umask). hostPath, when given, receives the host path aimed at.
TargetOutcome CreateTargetFile(const std::string& programDir,
                               const std::vector<std::string>& names,
                               const std::string& bytes,
                               std::string* hostPath = nullptr);

// The swappable system calls.
struct FileCalls {
  ssize_t (*write)(int fd, const void* buffer, size_t count);
  int (*mkdirat)(int dirFd, const char* name, mode_t mode);
  int (*openat)(int dirFd, const char* name, int flags, mode_t mode);  // creating the file
};
FileCalls DefaultFileCalls();
void SetFileCalls(const FileCalls& calls);

}  // namespace userprep
