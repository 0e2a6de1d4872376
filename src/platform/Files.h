// Files.h: program paths and safe file writing.
//
// Exports ProgramDirectory (the folder the program runs in), the resolution
// of the system's backslash paths ("\data\kes8.dat") to host files with the
// letter case ignored, whole-file reading, the atomic write (a temporary file
// beside the target, renamed over it), appending to a growing file, and the
// private per-user "Windows directory". Writes can be made to fail by a test
// at any step through SetWriteFault.
// Pure C++ (std::filesystem); no Qt.
#pragma once

#include <cerrno>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// The program folder as a host path without a trailing slash. Every data path
// of the program is ProgramDirectory followed by a path that starts with a
// backslash. Set once at start-up (the current directory, or --program-dir).
extern std::string ProgramDirectory;

// Turns a path written with backslashes or slashes into a host path. Each
// component that exists on disk under another letter case is replaced by the
// name found; components that do not exist keep their written case, so the
// result can name a file about to be created.
std::string ResolveHostPath(const std::string& path);

// ResolveHostPath(ProgramDirectory + programPath).
std::string ProgramPath(const std::string& programPath);

bool FileExists(const std::string& hostPath);
bool DirectoryExists(const std::string& hostPath);

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& hostPath);

// Writes bytes to a temporary file beside hostPath and renames it over the
// old file, so a failure at any moment leaves the old or the new file whole;
// then the folder is synced so that the rename itself survives a power cut.
// The temporary file is created exclusively under an unpredictable name that
// carries the process number (".name.kt<pid>-XXXXXX"); one left behind by a
// process that no longer runs (killed mid-save) is removed by the next save
// to the same file. A replaced file keeps its mode; a new one gets 0666 less
// the umask. On failure returns false, leaves the old file untouched and,
// when error is given, describes the failure there ("the disk is full").
// The one exception is a failed sync of the folder after the rename: the
// new file is then in place but may not survive a power cut, and that is
// reported as a failure too.
// Every save of a whole file goes through here.
bool WriteFileAtomic(const std::string& hostPath, const std::string& bytes,
                     std::string* error = nullptr);

// Appends bytes to hostPath (which must exist): for files that grow while
// the program runs, such as the Disk Capture File. The bytes reach the
// system at once (they survive a crash of the program) but are not synced
// to the disk, so that appending line by line stays cheap. On failure the
// file is cut back to its length before the call, so it ends with the last
// whole append, and false is returned with error as above.
bool AppendToFile(const std::string& hostPath, const std::string& bytes,
                  std::string* error = nullptr);

// A file kept open while it grows piece by piece (the report file, written
// line by line): each Append is what AppendToFile does, without opening the
// file again for every piece. Open takes a file that exists; after a failed
// Append the file is cut back to its length before that piece. Close (or
// the destructor) closes it; Close reports an error the system gives then.
class AppendingFile {
 public:
  AppendingFile() = default;
  ~AppendingFile();
  AppendingFile(const AppendingFile&) = delete;
  AppendingFile& operator=(const AppendingFile&) = delete;

  bool Open(const std::string& hostPath, std::string* error = nullptr);
  bool Append(const std::string& bytes, std::string* error = nullptr);
  bool Close(std::string* error = nullptr);
  bool IsOpen() const { return fd_ >= 0; }

 private:
  std::string path_;
  int fd_ = -1;
};

bool RemoveFile(const std::string& hostPath);
bool MakeDirectories(const std::string& hostPath);

// The private per-user folder that stands in for the Windows directory:
// $XDG_CONFIG_HOME/kestrel, else $HOME/.config/kestrel, else the home folder
// of the user's account; created with mode 0700. A folder that is not a
// folder of its own (a link), belongs to another user or is open to others
// (mode not 0700) is refused: the result is empty and problem, when given,
// says why.
std::string WindowsDirectory(std::string* problem = nullptr);

// A host path in folder that no other running program uses: stem, the
// process number, "-", six unpredictable characters and extension
// ("temx-4711-Ab12Cd.txt"). The file is not made here (see CreateNewFile);
// whatever stands under the name when the program ends is removed.
std::string OwnFileName(const std::string& folder, const std::string& stem,
                        const std::string& extension);

// Makes a new, empty file with mode 0600, exclusively: false when anything
// (a file, a link) already stands under the name or it cannot be made.
bool CreateNewFile(const std::string& hostPath);

// Holds an advisory lock (flock) on the folder of hostPath while it lives,
// so that another program reading, changing and rewriting a file of that
// folder waits until this one has written its file. Files are replaced by
// renaming, so the folder, which stays, carries the lock, not the file.
// Taken again by the same program while held it just counts. A folder that
// cannot be locked is used without the lock.
class FolderLock {
 public:
  explicit FolderLock(const std::string& hostPath);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  std::string folder_;
};

// ---- Fault injection ----------------------------------------------------------
//
// The one seam through which tests make writes fail. WriteFileAtomic and
// AppendToFile ask the hook before each step of the system they take; a hook
// that returns an errno value makes that step fail as the system would
// (ENOSPC on kWrite is a full disk), 0 lets the step run. Data go out in
// blocks of kWriteBlockBytes, one kWrite step each, so "the n-th write" of a
// larger file is a block. A new save path that writes through these two
// functions is covered by the seam without more work.
enum class WriteStep { kOpen, kWrite, kSync, kRename, kSyncFolder };
inline constexpr std::size_t kWriteBlockBytes = 4096;

using WriteFaultHook = std::function<int(const std::string& hostPath, WriteStep step)>;

// Installs the hook (nullptr removes it).
void SetWriteFault(WriteFaultHook hook);

// The usual hook: step fails with error the nth time it is reached (1 the
// first time; 0 every time) on a path that `matches` accepts (every path
// when it is empty). For example, the second write of every save fails as
// a full disk:
//   platform::SetWriteFault(platform::FailWrites({.step = platform::WriteStep::kWrite, .nth = 2}));
struct WriteFault {
  WriteStep step = WriteStep::kOpen;
  int nth = 0;
  int error = ENOSPC;
  std::function<bool(const std::string& hostPath)> matches;
};
WriteFaultHook FailWrites(WriteFault fault);

}  // namespace platform
