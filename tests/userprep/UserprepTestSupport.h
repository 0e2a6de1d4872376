// UserprepTestSupport.h: temporary program folders and file helpers for the
// tests of subsystem 13.
//
// Exports TempFolder (a fresh folder below $TMPDIR or /tmp, removed with all
// it holds when the object goes), WriteFile and ReadFile (bytes as they are),
// and Snapshot, which lists a folder tree without following links: every
// entry's relative path, kind, bytes (files), link target (links) and
// modification time, so a test can say "nothing changed" in one comparison.
#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

namespace userprep_test {

namespace fs = std::filesystem;

class TempFolder {
 public:
  TempFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/kestrel-userprep-XXXXXX";
    char* made = mkdtemp(pattern.data());
    if (!made) ADD_FAILURE() << "cannot make a temporary folder from " << pattern;
    path_ = made ? fs::path(made) : fs::path();
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const fs::path& Path() const { return path_; }
  std::string operator/(const std::string& relative) const { return (path_ / relative).string(); }

 private:
  fs::path path_;
};

inline void WriteFile(const fs::path& path, const std::string& bytes) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  ASSERT_TRUE(out.good()) << "cannot write " << path;
}

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// One entry of a snapshot: "file <mtime ns> <bytes>", "dir <mtime ns>" or
// "link -> <target>".
inline std::string Describe(const fs::path& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return "gone";
  long long mtimeNs = info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec;
  if (S_ISLNK(info.st_mode)) return "link -> " + fs::read_symlink(path).string();
  if (S_ISDIR(info.st_mode)) return "dir " + std::to_string(mtimeNs);
  return "file " + std::to_string(mtimeNs) + " " + ReadFile(path);
}

using TreeSnapshot = std::map<std::string, std::string>;

// Every entry below root (links listed, never followed).
inline TreeSnapshot Snapshot(const fs::path& root) {
  TreeSnapshot tree;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    tree[it->path().lexically_relative(root).string()] = Describe(it->path());
  }
  return tree;
}

}  // namespace userprep_test
