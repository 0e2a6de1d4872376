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

// Resolves program paths to host files, reads and replaces whole files, and looks after the
// per-user folder, temporary names and folder locks. ProgramPath puts ProgramDirectory in front of
// a path and hands it to ResolveHostPath. Temporary names and held folders sit in two tables, each
// under its own mutex; the names are removed at exit, and a held folder is unlocked when its last
// FolderLock goes. ReadFileBytes and WriteFileAtomic take no lock themselves, so a caller that
// reads, changes and rewrites a file must hold a FolderLock around both.
std::string ProgramDirectory;

namespace {

std::function<bool(const std::string&)> writeFault;

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// The entry of dir whose name equals name ignoring case; name itself when
// it exists as written or nothing matches.
std::string MatchEntry(const fs::path& dir, const std::string& name) {
  std::error_code ec;
  // An exact match wins over one in another letter case, and the folder is listed only when there
  // is none.
  if (fs::exists(dir / name, ec)) return name;
  // A folder that cannot be opened gives an empty loop, so the name comes back as written.
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    std::string candidate = entry.path().filename().string();
    if (SameIgnoringCase(candidate, name)) return candidate;
  }
  return name;
}

// The umask of the process, read without changing it where Linux tells it.
mode_t CurrentUmask() {
  // The umask() call can only tell the mask by setting it, which for a moment changes it for every
  // thread, so that pair of calls is kept as the fallback.
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // The value follows the six characters of the label in octal: 0022 is read as 18, that is 022.
    if (line.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::strtol(line.c_str() + 6, nullptr, 8));
  }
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
  for (const std::string& path : OwnFiles()) std::remove(path.c_str());
  OwnFiles().clear();
}

// The folder the per-user folder lies in.
std::optional<fs::path> ConfigBase() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && *xdg) return fs::path(xdg);
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".config";
  if (const passwd* account = getpwuid(geteuid()); account && account->pw_dir && *account->pw_dir)
    return fs::path(account->pw_dir) / ".config";
  return std::nullopt;
}

// The folders this program holds locked: the descriptor and how often.
struct HeldFolder {
  int fd = -1;
  int count = 0;
};
std::mutex folderLocksLock;
std::map<std::string, HeldFolder>& FolderLocks() {
  static std::map<std::string, HeldFolder> held;
  return held;
}

std::string OctalMode(mode_t mode) {
  char text[8];
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
  return text;
}

}  // namespace

std::string ResolveHostPath(const std::string& path) {
  std::string slashed = path;
  std::replace(slashed.begin(), slashed.end(), '\\', '/');
  fs::path result = slashed.starts_with('/') ? fs::path("/") : fs::path();
  std::stringstream parts(slashed);
  std::string part;
  while (std::getline(parts, part, '/')) {
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // The step up is made on the text of the path: /a/b/../c gives /a/c even if b is a link.
      result = result.parent_path();
      continue;
    }
    // A relative path starts out empty, and its first component is looked up in the current
    // folder.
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
  if (in.bad()) return std::nullopt;
  return bytes.str();
}

bool WriteFileAtomic(const std::string& hostPath, const std::string& bytes,
                     std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (writeFault && writeFault(hostPath)) return fail("the disk is full");
  fs::path target(hostPath);
  // The temporary file lies in the target's own folder, hence on the same file system, where
  // rename replaces the target in one step. For /d/a.dat the template is /d/.a.dat.XXXXXX.
  std::string tmpl = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
  int fd = mkstemp(tmpl.data());
  if (fd < 0) return fail("cannot create a file in " + target.parent_path().string());
  bool ok = true;
  for (std::size_t done = 0; ok && done < bytes.size();) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    // One write may take fewer bytes than asked, so the loop goes on from the count reached.
    if (n <= 0) ok = false; else done += static_cast<std::size_t>(n);
  }
  struct stat old {};
  // mkstemp creates the file with mode 0600, so the final mode must be set explicitly: the old
  // file's, or for a new one 0666 less the umask, such as 0644 under 022.
  mode_t mode = stat(hostPath.c_str(), &old) == 0 ? (old.st_mode & 07777) : (0666 & ~CurrentUmask());
  // The data is forced to disk before the rename, so the target's name does not come to stand for
  // contents not yet written.
  ok = ok && fchmod(fd, mode) == 0 && fsync(fd) == 0;
  // close comes first in the expression so that the descriptor is released even after an earlier
  // failure.
  ok = (close(fd) == 0) && ok;
  if (!ok || std::rename(tmpl.c_str(), hostPath.c_str()) != 0) {
    std::remove(tmpl.c_str());
    return fail("cannot write " + hostPath);
  }
  return true;
}

bool RemoveFile(const std::string& hostPath) {
  std::error_code ec;
  return fs::remove(hostPath, ec);
}

bool MakeDirectories(const std::string& hostPath) {
  std::error_code ec;
  fs::create_directories(hostPath, ec);
  // create_directories returns false for a folder that already exists, so success is judged by
  // whether the folder is there afterwards.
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
  // The result is ignored because the folder usually exists already; the checks below decide
  // whether it can be used.
  mkdir(dir.c_str(), 0700);
  struct stat st {};
  // lstat does not follow links, so a link to a folder fails the folder test.
  if (lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    return refuse("The per-user folder " + dir.string() + " cannot be made (or is not a folder).");
  if (st.st_uid != geteuid())
    return refuse("The per-user folder " + dir.string() + " belongs to another user; it was not used.");
  // The mask takes in the set-id and sticky bits too, so a mode of 01700 is refused as well.
  if ((st.st_mode & 07777) != 0700)
    return refuse("The per-user folder " + dir.string() + " is open to other users (mode " + OctalMode(st.st_mode) +
                  "); it must be private to you (mode 0700). It was not used.");
  return dir.string();
}

std::string OwnFileName(const std::string& folder, const std::string& stem, const std::string& extension) {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  // sizeof counts the closing null: 62 letters give 63, and 63 - 2 = 61 is the last valid index.
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  std::string unique;
  for (int k = 0; k < 6; ++k) unique += kLetters[pick(random)];
  std::string name = (fs::path(folder) / (stem + std::to_string(getpid()) + "-" + unique + extension)).string();
  std::lock_guard<std::mutex> hold(ownFilesLock);
  OwnFiles();  // made before the removal is registered, so it outlives it
  // The static initializer runs once, so the removal is registered a single time however many
  // names are made.
  static const bool registered = std::atexit(RemoveOwnFiles) == 0;
  (void)registered;
  OwnFiles().push_back(name);
  return name;
}

bool CreateNewFile(const std::string& hostPath) {
  int fd = open(hostPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  return close(fd) == 0;
}

FolderLock::FolderLock(const std::string& hostPath) {
  std::error_code ec;
  fs::path parent = fs::path(hostPath).parent_path();
  // The absolute, normalized path is the table key, so differently written paths such as /a/./f
  // and /a/f share one entry.
  folder_ = fs::absolute(parent.empty() ? fs::path(".") : parent, ec).lexically_normal().string();
  std::lock_guard<std::mutex> hold(folderLocksLock);
  HeldFolder& held = FolderLocks()[folder_];
  // A flock belongs to the open descriptor, so opening and locking the folder a second time would
  // wait on this program's own lock. Later holders only raise the count.
  if (held.count++ > 0) return;
  held.fd = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The entry stays with fd -1 and its count, so the destructor still balances it and has nothing
  // to close.
  if (held.fd < 0) return;
  // A signal can interrupt the wait; only then is the lock tried again.
  while (flock(held.fd, LOCK_EX) != 0 && errno == EINTR) {
  }
}

FolderLock::~FolderLock() {
  std::lock_guard<std::mutex> hold(folderLocksLock);
  auto it = FolderLocks().find(folder_);
  if (it == FolderLocks().end() || --it->second.count > 0) return;
  if (it->second.fd >= 0) close(it->second.fd);  // closing releases the lock
  FolderLocks().erase(it);
}

void SetWriteFault(std::function<bool(const std::string&)> fault) {
  writeFault = std::move(fault);
}

}  // namespace platform
