// Drives.h: drive letters as named folders, for the installer.
//
// The host has no drive letters; a small table stands in for them:
//   A:  the install disk's folder (the folder the installer runs from),
//       its volume label the folder's name, upper-cased;
//   C:  the file system root;
//   H:  the user's home folder.
// "X:\PATH\FILE" turns into the letter's folder followed by the path with
// slashes, resolved case-insensitively (ResolveHostPath). Free space comes
// from the file system. Plain C++; no Qt.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Drive {
  char letter = 0;         // upper case
  std::string folder;      // host folder, no trailing slash ("/" for the root)
  std::string label;       // volume label
};

// Sets the install disk's folder (drive A:).
void SetDiskFolder(const std::string& hostFolder);

// The drives in letter order.
std::vector<Drive> Drives();
std::optional<Drive> FindDrive(char letter);

// The drive letter and the backslash path ("\SUB\DIR", "\" for the folder
// itself) of a host path; the drive whose folder holds it most closely.
std::pair<char, std::string> DrivePathOf(const std::string& hostPath);

// The host path of "X:\path" (or of "\path" on drive fallback). Nothing for
// an unknown letter.
std::optional<std::string> DriveHostPath(const std::string& dosPath, char fallback = 'C');

// Whether the drive's folder can be reached.
bool DriveAccessible(char letter);

// Free bytes on the drive; 0 when unknown.
std::uint64_t DriveFreeBytes(char letter);

// The volume label, or nothing for an unknown letter.
std::optional<std::string> VolumeLabel(char letter);

}  // namespace platform
