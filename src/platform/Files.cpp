// Files.cpp: program paths, case-insensitive resolution and atomic writes.
#include "platform/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <sstream>
#include <vector>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

// Resolves program paths against the disk and carries out file writes as a chain of system calls,
// where a failure in a helper becomes a StepFailed exception that the public write functions turn
// into false and an error text. Step runs the calls a test can make fail, asking the writeFault
// hook first. WriteFileAtomic goes through a temporary file and a rename, while AppendingFile
// grows a file in place and cuts it back on failure. The process also shares a list of files to
// delete at exit and a table of held folder locks, each behind its own mutex. ProgramDirectory
// must be set before ProgramPath is used.
std::string ProgramDirectory;

namespace {

WriteFaultHook writeFault;

// The errno a test makes this step fail with, or 0.
int InjectedFault(const std::string& hostPath, WriteStep step) {
  return writeFault ? writeFault(hostPath, step) : 0;
}

// A failed step: errno as the system left it or as a test set it.
struct StepFailed {
  int error;
};

// Runs one step of a write unless a test makes it fail; a negative result is
// a failure with errno.
template <typename Call>
int Step(const std::string& hostPath, WriteStep step, Call call) {
  // An injected fault throws before the call is made, so a failed kOpen leaves no descriptor
  // behind and a failed kRename leaves the target as it was.
  if (int injected = InjectedFault(hostPath, step)) throw StepFailed{injected};
  const int result = call();
  // errno is read straight after the call, so a call that does more work after its failure has to
  // restore errno itself, as SyncFolder does.
  if (result < 0) throw StepFailed{errno};
  return result;
}

std::string Describe(const std::string& hostPath, int error) {
  // The hook's default error is ENOSPC too, so an injected full disk reads the same as a real one.
  if (error == ENOSPC) return "the disk is full";
  return "cannot write " + hostPath + ": " + std::strerror(error);
}

// Writes all of bytes to fd, one step per block.
void WriteBlocks(int fd, const std::string& hostPath, const std::string& bytes) {
  // 10000 bytes go out as blocks of 4096, 4096 and 1808, which makes three kWrite steps. Empty
  // content takes no write step at all.
  for (std::size_t done = 0; done < bytes.size();) {
    const std::size_t block = std::min(kWriteBlockBytes, bytes.size() - done);
    const int n = Step(hostPath, WriteStep::kWrite, [&] {
      ssize_t written;
      // A write interrupted by a signal before it moved any data is repeated inside the same step,
      // so the hook's count of steps does not change.
      do written = write(fd, bytes.data() + done, block);
      while (written < 0 && errno == EINTR);
      return static_cast<int>(written);
    });
    // A write that takes nothing would leave done unchanged and the loop running for ever, so it
    // counts as a full disk.
    if (n == 0) throw StepFailed{ENOSPC};
    // The system may take less than a whole block; the next round then starts at the first byte
    // not yet written.
    done += static_cast<std::size_t>(n);
  }
}

// Syncs the folder that holds target, since a rename is a change to the folder and not to the
// file's data. The hook is given the target's path, so a fault that matches on the file's name
// also reaches this step.
void SyncFolder(const fs::path& target) {
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  Step(target.string(), WriteStep::kSyncFolder, [&] {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int result = fd < 0 ? -1 : fsync(fd);
    // close may change errno, so the value from open or fsync is kept across it for Step to read.
    const int saved = errno;
    if (fd >= 0) close(fd);
    errno = saved;
    return result;
  });
}

// Closes fd (a close can report a late write error) and forgets it.
void CloseChecked(int& fd) {
  const int result = close(fd);
  // Cleared before the throw: the descriptor is given up even when close fails, and the caller's
  // cleanup must not close that number again.
  fd = -1;
  if (result != 0) throw StepFailed{errno};
}

// The prefix of the temporary files of saves to target.
std::string TemporaryPrefix(const fs::path& target) { return "." + target.filename().string() + ".kt"; }

// Removes the temporary files of target left by processes that no longer run.
void RemoveStaleTemporaries(const fs::path& target) {
  const std::string prefix = TemporaryPrefix(target);
  std::error_code ec;
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix)) continue;
    // For target a.col, the name ".a.col.kt4711-Ab12Cd" gives 4711, because the number ends at the
    // dash. A name without digits there gives 0 and is left alone.
    const pid_t owner = static_cast<pid_t>(std::strtol(name.c_str() + prefix.size(), nullptr, 10));
    // Signal 0 only asks whether the process exists. ESRCH means it does not; a refusal for lack
    // of permission means it still runs, so its file stays.
    if (owner > 0 && kill(owner, 0) != 0 && errno == ESRCH) fs::remove(entry.path(), ec);
  }
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // tolower is defined only for unsigned char values and EOF, so a plain char that may be
           // negative is converted first.
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// The entry of dir whose name equals name ignoring case; name itself when
// it exists as written or nothing matches.
std::string MatchEntry(const fs::path& dir, const std::string& name) {
  std::error_code ec;
  // The exact spelling wins, so where both "A.col" and "a.col" exist, each can still be reached by
  // its own name.
  if (fs::exists(dir / name, ec)) return name;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    std::string candidate = entry.path().filename().string();
    if (SameIgnoringCase(candidate, name)) return candidate;
  }
  return name;
}

// The umask of the process, read without changing it where Linux tells it.
mode_t CurrentUmask() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // The value is octal: "0022" becomes 18 in decimal, the same as 022. strtol skips the blank
    // space after the colon.
    if (line.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::strtol(line.c_str() + 6, nullptr, 8));
  }
  // umask can only be read by setting it, so the old mask is put back at once.
  mode_t mask = umask(022);
  umask(mask);
  return mask;
}

// Files of the program's own that go when it ends.
std::mutex ownFilesLock;
std::vector<std::string>& OwnFiles() {
  static std::vector<std::string> files;
  return files;
}

void RemoveOwnFiles() {
  std::lock_guard<std::mutex> hold(ownFilesLock);
  // Names whose file was never made or is already gone are simply passed over, as the result of
  // remove is not looked at.
  for (const std::string& path : OwnFiles()) std::remove(path.c_str());
  OwnFiles().clear();
}

// The folder the per-user folder lies in.
std::optional<fs::path> ConfigBase() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // A variable that is set but empty counts as not set, here and for HOME below.
  if (xdg && *xdg) return fs::path(xdg);
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".config";
  if (const passwd* account = getpwuid(geteuid()); account && account->pw_dir && *account->pw_dir)
    return fs::path(account->pw_dir) / ".config";
  return std::nullopt;
}

// The folders this program holds locked: the descriptor and how often.
struct HeldFolder {
  // Stays -1 when the folder could not be opened; the entry still counts its holders, but there is
  // nothing to close.
  int fd = -1;
  int count = 0;
};
std::mutex folderLocksLock;
std::map<std::string, HeldFolder>& FolderLocks() {
  static std::map<std::string, HeldFolder> held;
  return held;
}

std::string OctalMode(mode_t mode) {
  // The mask leaves at most four octal digits, which fit with the closing zero; mode 0750 gives
  // "0750".
  char text[8];
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
  return text;
}

}  // namespace

// Builds the path one component at a time, so each name is looked up in the folder already found.
// With "\DATA\Kes8.dat" and a folder "data" on disk, "DATA" becomes "data" first, and "Kes8.dat"
// is then matched inside "/data".
std::string ResolveHostPath(const std::string& path) {
  std::string slashed = path;
  std::replace(slashed.begin(), slashed.end(), '\\', '/');
  fs::path result = slashed.starts_with('/') ? fs::path("/") : fs::path();
  std::stringstream parts(slashed);
  std::string part;
  while (std::getline(parts, part, '/')) {
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // Drops the last component of the text, without asking the disk where a link leads.
      result = result.parent_path();
      continue;
    }
    fs::path dir = result.empty() ? fs::path(".") : result;
    result /= MatchEntry(dir, part);
  }
  return result.string();
}

std::string ProgramPath(const std::string& programPath) {
  return ResolveHostPath(ProgramDirectory + programPath);
}

bool FileExists(const std::string& hostPath) {
  std::error_code ec;
  return fs::is_regular_file(hostPath, ec);
}

bool DirectoryExists(const std::string& hostPath) {
  std::error_code ec;
  return fs::is_directory(hostPath, ec);
}

std::optional<std::string> ReadFileBytes(const std::string& hostPath) {
  std::ifstream in(hostPath, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // An empty file gives an empty string, not nothing, so callers can tell it from one that cannot
  // be read.
  if (in.bad()) return std::nullopt;
  return bytes.str();
}

bool WriteFileAtomic(const std::string& hostPath, const std::string& bytes,
                     std::string* error) {
  const fs::path target(hostPath);
  // Done before this save makes its own temporary file. Files of a running process, this one
  // included, are kept.
  RemoveStaleTemporaries(target);
  std::string temporary =
      (target.parent_path() / (TemporaryPrefix(target) + std::to_string(getpid()) + "-XXXXXX")).string();
  int fd = -1;
  try {
    // mkstemp replaces the X characters in temporary itself, so from here on the string holds the
    // real name that rename and the cleanup need.
    fd = Step(hostPath, WriteStep::kOpen, [&] { return mkstemp(temporary.data()); });
    WriteBlocks(fd, hostPath, bytes);
    struct stat old {};
    // A replaced file of mode 0640 stays 0640; a new file under umask 022 gets 0666 less 022,
    // which is 0644. fchmod is needed because mkstemp makes the file with mode 0600, and it sets
    // the mode before the file appears under its final name.
    const mode_t mode = stat(hostPath.c_str(), &old) == 0 ? (old.st_mode & 07777) : (0666 & ~CurrentUmask());
    if (fchmod(fd, mode) != 0) throw StepFailed{errno};
    // The data must reach the disk before the rename; otherwise a power cut could leave the new
    // name on incomplete content.
    Step(hostPath, WriteStep::kSync, [&] { return fsync(fd); });
    CloseChecked(fd);
    Step(hostPath, WriteStep::kRename, [&] { return std::rename(temporary.c_str(), hostPath.c_str()); });
  } catch (const StepFailed& failed) {
    // fd is still -1 if the open failed, and -1 again once CloseChecked has run, so it is closed
    // here only while really open.
    if (fd >= 0) close(fd);
    std::remove(temporary.c_str());
    if (error) *error = Describe(hostPath, failed.error);
    return false;
  }
  // Kept apart from the first try because the rename has happened: there is no temporary file left
  // to remove and the old content is gone.
  try {
    SyncFolder(target);
  } catch (const StepFailed& failed) {
    if (error) *error = Describe(hostPath, failed.error);
    return false;
  }
  return true;
}

bool AppendToFile(const std::string& hostPath, const std::string& bytes, std::string* error) {
  AppendingFile file;
  // Stops at the first failure, so error keeps that step's text; the destructor then closes the
  // file if it is still open.
  return file.Open(hostPath, error) && file.Append(bytes, error) && file.Close(error);
}

AppendingFile::~AppendingFile() { Close(); }

bool AppendingFile::Open(const std::string& hostPath, std::string* error) {
  // An object can be opened again for another file; an error from closing the earlier one is not
  // reported here, so call Close first where it matters.
  Close();
  try {
    // Without O_CREAT a missing file is an error and is not made.
    fd_ = Step(hostPath, WriteStep::kOpen, [&] { return open(hostPath.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC); });
  } catch (const StepFailed& failed) {
    if (error) *error = Describe(hostPath, failed.error);
    return false;
  }
  path_ = hostPath;
  return true;
}

bool AppendingFile::Append(const std::string& bytes, std::string* error) {
  if (fd_ < 0) {
    if (error) *error = Describe(path_, EBADF);
    return false;
  }
  // The length before this piece, to cut back to if a later block fails. If 4096 of 6000 bytes got
  // out, those 4096 are removed again.
  const off_t before = lseek(fd_, 0, SEEK_END);
  try {
    WriteBlocks(fd_, path_, bytes);
  } catch (const StepFailed& failed) {
    if (before >= 0) (void)!ftruncate(fd_, before);  // back to the last whole append
    if (error) *error = Describe(path_, failed.error);
    return false;
  }
  return true;
}

bool AppendingFile::Close(std::string* error) {
  // Closing twice, or closing a file that was never opened, succeeds, which lets Open and the
  // destructor call this freely.
  if (fd_ < 0) return true;
  try {
    CloseChecked(fd_);
  } catch (const StepFailed& failed) {
    if (error) *error = Describe(path_, failed.error);
    return false;
  }
  return true;
}

bool RemoveFile(const std::string& hostPath) {
  std::error_code ec;
  // False also when nothing stood under the name, so false alone does not mean that a file is
  // still there.
  return fs::remove(hostPath, ec);
}

bool MakeDirectories(const std::string& hostPath) {
  std::error_code ec;
  fs::create_directories(hostPath, ec);
  // create_directories also returns false when the folder was already there, so the result is
  // judged by whether the folder exists now.
  return DirectoryExists(hostPath);
}

std::string WindowsDirectory(std::string* problem) {
  auto refuse = [&](const std::string& why) {
    if (problem) *problem = why;
    return std::string();
  };
  std::optional<fs::path> base = ConfigBase();
  if (!base) return refuse("There is no per-user folder: neither XDG_CONFIG_HOME nor HOME is set.");
  fs::path dir = *base / "kestrel";
  std::error_code ec;
  fs::create_directories(*base, ec);
  // The result is not checked, since the folder normally exists from an earlier run; the tests
  // below judge what actually stands there.
  mkdir(dir.c_str(), 0700);
  struct stat st {};
  // lstat looks at the entry itself, so a link to a folder fails the S_ISDIR test instead of being
  // followed.
  if (lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    return refuse("The per-user folder " + dir.string() + " cannot be made (or is not a folder).");
  if (st.st_uid != geteuid())
    return refuse("The per-user folder " + dir.string() + " belongs to another user; it was not used.");
  if ((st.st_mode & 07777) != 0700)
    return refuse("The per-user folder " + dir.string() + " is open to other users (mode " + OctalMode(st.st_mode) +
                  "); it must be private to you (mode 0700). It was not used.");
  return dir.string();
}

std::string OwnFileName(const std::string& folder, const std::string& stem, const std::string& extension) {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  // The array holds 62 characters and a closing zero, so its size is 63; the range includes both
  // ends, so 61 is the last valid index.
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  std::string unique;
  for (int k = 0; k < 6; ++k) unique += kLetters[pick(random)];
  std::string name = (fs::path(folder) / (stem + std::to_string(getpid()) + "-" + unique + extension)).string();
  std::lock_guard<std::mutex> hold(ownFilesLock);
  OwnFiles();  // made before the removal is registered, so it outlives it
  // A static initialiser runs once, so the removal is registered by the first call only, however
  // many names are handed out.
  static const bool registered = std::atexit(RemoveOwnFiles) == 0;
  (void)registered;
  OwnFiles().push_back(name);
  return name;
}

bool CreateNewFile(const std::string& hostPath) {
  // O_EXCL makes the test for an existing name and the creation one step, so no other program can
  // slip in between.
  int fd = open(hostPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  return close(fd) == 0;
}

FolderLock::FolderLock(const std::string& hostPath) {
  std::error_code ec;
  fs::path parent = fs::path(hostPath).parent_path();
  folder_ = fs::absolute(parent.empty() ? fs::path(".") : parent, ec).lexically_normal().string();
  std::lock_guard<std::mutex> hold(folderLocksLock);
  HeldFolder& held = FolderLocks()[folder_];
  // A second flock through a new descriptor would wait for the first one, even within this
  // process, so later holders of the same folder only raise the count.
  if (held.count++ > 0) return;
  held.fd = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (held.fd < 0) return;
  // A signal can interrupt the wait, which is then taken up again; another error ends the loop and
  // the folder is used without the lock.
  while (flock(held.fd, LOCK_EX) != 0 && errno == EINTR) {
  }
}

FolderLock::~FolderLock() {
  std::lock_guard<std::mutex> hold(folderLocksLock);
  auto it = FolderLocks().find(folder_);
  // Only the last holder goes on to close the descriptor; with a count of 2, the first destructor
  // leaves 1 and returns.
  if (it == FolderLocks().end() || --it->second.count > 0) return;
  if (it->second.fd >= 0) close(it->second.fd);  // closing releases the lock
  FolderLocks().erase(it);
}

void SetWriteFault(WriteFaultHook hook) { writeFault = std::move(hook); }

WriteFaultHook FailWrites(WriteFault fault) {
  // Copying a std::function copies what it captures, so the count sits behind a shared pointer and
  // copies of the hook go on counting together.
  auto reached = std::make_shared<int>(0);
  return [fault = std::move(fault), reached](const std::string& hostPath, WriteStep step) {
    // Other steps and paths return before the count, so nth counts only the matching ones.
    if (step != fault.step || (fault.matches && !fault.matches(hostPath))) return 0;
    ++*reached;
    // With nth 2 the first match runs, the second fails and the third runs again; with nth 0 each
    // match fails.
    return fault.nth == 0 || *reached == fault.nth ? fault.error : 0;
  };
}

}  // namespace platform
