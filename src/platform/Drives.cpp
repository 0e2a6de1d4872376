// Drives.cpp: the drive table of the installer (see Drives.h).
#include "platform/Drives.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/Files.h"

namespace platform {

namespace {

// Maps drive letters to host folders and back. Drives() builds the table anew on each call from
// diskFolder, the root and HOME, so a change made by SetDiskFolder shows at the next lookup.
// DriveHostPath goes from a drive path to a host path through FindDrive and ResolveHostPath;
// DrivePathOf goes the other way by comparing folder prefixes. Until SetDiskFolder has run,
// diskFolder is empty and the table has no A: entry.
std::string diskFolder;

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  return (home && *home) ? std::string(home) : std::string("/");
}

std::string Normal(const std::string& path) {
  std::error_code ec;
  // Links in the existing part of the path are resolved here, which lets DrivePathOf compare
  // folders as plain text.
  std::filesystem::path p = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
  std::string s = p.lexically_normal().string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

}  // namespace

void SetDiskFolder(const std::string& hostFolder) { diskFolder = Normal(hostFolder); }

std::vector<Drive> Drives() {
  std::vector<Drive> drives;
  if (!diskFolder.empty()) {
    std::string name = std::filesystem::path(diskFolder).filename().string();
    drives.push_back({'A', diskFolder, Upper(name)});
  }
  drives.push_back({'C', "/", ""});
  drives.push_back({'H', Normal(HomeFolder()), ""});
  return drives;
}

std::optional<Drive> FindDrive(char letter) {
  letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  for (const Drive& d : Drives())
    if (d.letter == letter) return d;
  return std::nullopt;
}

std::pair<char, std::string> DrivePathOf(const std::string& hostPath) {
  std::string path = Normal(hostPath);
  char best = 'C';
  std::size_t bestLength = 0;
  std::string rest = path;
  for (const Drive& d : Drives()) {
    // The root becomes an empty prefix of length 0, so it holds every absolute path but loses to a
    // longer folder.
    std::string folder = d.folder == "/" ? "" : d.folder;
    // The slash test after the prefix keeps /home/user2 out of a drive at /home/user.
    bool inside = path == d.folder || (path.size() > folder.size() &&
                                       path.compare(0, folder.size(), folder) == 0 &&
                                       path[folder.size()] == '/');
    // The longest folder wins, and on a tie the later entry: with H: at /home/u, the path
    // /home/u/docs/a gives H and a rest of /docs/a, not C.
    if (inside && (folder.size() >= bestLength)) {
      best = d.letter;
      bestLength = folder.size();
      rest = path == d.folder ? "" : path.substr(folder.size());
    }
  }
  std::string dos(1, '\\');
  for (char c : rest) {
    if (c == '/') {
      // The result already starts with a backslash, so the leading slash of rest adds none:
      // /docs/a becomes \docs\a.
      if (dos.size() > 1) dos.push_back('\\');
    } else {
      dos.push_back(c);
    }
  }
  return {best, dos};
}

std::optional<std::string> DriveHostPath(const std::string& dosPath, char fallback) {
  char letter = fallback;
  std::string rest = dosPath;
  if (rest.size() >= 2 && rest[1] == ':') {
    letter = rest[0];
    rest = rest.substr(2);
  }
  auto drive = FindDrive(letter);
  if (!drive) return std::nullopt;
  std::string folder = drive->folder == "/" ? "" : drive->folder;
  // A path without a leading separator is taken from the top of the drive's folder.
  if (rest.empty() || (rest[0] != '\\' && rest[0] != '/')) rest = "\\" + rest;
  return ResolveHostPath(folder + rest);
}

bool DriveAccessible(char letter) {
  auto drive = FindDrive(letter);
  return drive && DirectoryExists(drive->folder);
}

std::uint64_t DriveFreeBytes(char letter) {
  auto drive = FindDrive(letter);
  if (!drive) return 0;
  std::error_code ec;
  auto info = std::filesystem::space(drive->folder, ec);
  return ec ? 0 : info.available;
}

std::optional<std::string> VolumeLabel(char letter) {
  auto drive = FindDrive(letter);
  if (!drive) return std::nullopt;
  return drive->label;
}

}  // namespace platform
