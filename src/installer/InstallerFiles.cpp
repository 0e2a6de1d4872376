// InstallerFiles.cpp: drive paths, the file error box, the log, the
// expanding copy and the text-file commands of the installer.
#include "installer/InstallerFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "installer/InstallerState.h"
#include "platform/FileLines.h"
#include "platform/Dialogs.h"
#include "platform/Drives.h"
#include "platform/Files.h"
#include "platform/LzFile.h"

namespace installer {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kBlockSize = 1024;
constexpr int kWarningIcon = 1;

// The log is being written (through platform::AppendToFile).
bool logOpen = false;

// The loop runs one step past the last character so that the final component is tested too. Only a
// component that is exactly ".." counts: "DATA\..\X" is refused, while "A..B" passes. Both kinds
// of slash separate components.
bool HasParentStep(const std::string& path) {
  std::string part;
  for (std::size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '\\' || path[i] == '/') {
      if (part == "..") return true;
      part.clear();
    } else {
      part += path[i];
    }
  }
  return false;
}

// "X:\" + the path without its leading backslash, on the target drive
// unless the path names its drive.
std::string TargetFileName(const std::string& path) {
  // With target drive C, "\CONFIG.SYS" and "CONFIG.SYS" both become "C:\CONFIG.SYS", so the two
  // spellings reach one file and show one name in the log.
  if (path.size() >= 2 && path[1] == ':') return path;
  std::string rest = (!path.empty() && path[0] == '\\') ? path.substr(1) : path;
  return std::string(1, Installer.targetDrive) + ":\\" + rest;
}

std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  for (std::string_view line : platform::SplitFileLines(bytes)) lines.emplace_back(line);
  return lines;
}

// Ends each line with CR LF, the last one included, so a text file rewritten by AddTextLine or
// DeleteTextLine takes these line ends whatever it had before.
std::string JoinLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

bool LooksExecutable(const std::string& head) {
  return head.starts_with("\x7f" "ELF") || head.starts_with("#!");
}

// Calling an empty std::function throws, and the seam is empty when there is no window, hence the
// test.
void Pump() {
  if (Installer.pumpMessages) Installer.pumpMessages();
}

}  // namespace

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

void FileErrorBox(const std::string& message, const std::string& name) {
  platform::AlertBox(kWarningIcon, "File error|" + message + ", " + Upper(name), 1, "&OK");
}

void FileErrorEnd(const std::string& message, const std::string& name) {
  FileErrorBox(message, name);
  throw InstallerEnd(message + ", " + Upper(name), 1);
}

std::optional<std::string> HostPathOf(const std::string& drivePath, char drive) {
  if (HasParentStep(drivePath)) return std::nullopt;
  return platform::DriveHostPath(drivePath, drive);
}

std::string ScriptHostPath() {
  return platform::ResolveHostPath(Installer.installerFolder + "/" + Installer.baseName + ".INI");
}
std::string WorkingCopyHostPath() { return Installer.windowsFolder + "/" + Installer.baseName + ".INI"; }
std::string LogHostPath() { return Installer.windowsFolder + "/" + Installer.baseName + ".LOG"; }
std::string BitmapHostPath() {
  return platform::ResolveHostPath(Installer.installerFolder + "/" + Installer.baseName + ".BMP");
}

void LogCreate() {
  if (!Installer.logging) return;
  logOpen = platform::WriteFileAtomic(LogHostPath(), "");
}

// Without logging there is nothing to open, and true keeps ReadScript from ending the installer.
// Otherwise an existing log is kept or an empty one made, and appending an empty text tries out
// whether it can be written.
bool LogOpenForAppend() {
  if (!Installer.logging) return true;
  const std::string path = LogHostPath();
  logOpen = (platform::FileExists(path) || platform::WriteFileAtomic(path, "")) && platform::AppendToFile(path, "");
  return logOpen;
}

// A line that cannot be written ends the log, as a full disk would.
void Log(const std::string& text) {
  if (Installer.logging && logOpen) logOpen = platform::AppendToFile(LogHostPath(), text);
}

void LogClose() { logOpen = false; }

// Each false return leaves the abort flag set, which stops CopyPattern and RunLines before their
// next file or line. A caller that wants to go on after a failure has to clear the flag itself, as
// ReadScript does after its working copy.
bool CopyExpanding(const std::string& sourceName, const std::optional<std::string>& sourceHost,
                   const std::string& targetName, const std::optional<std::string>& targetHost) {
  if (Installer.dialog) {
    platform::SetControlText(Installer.dialog, Installer.readingField, sourceName);
    platform::SetControlText(Installer.dialog, Installer.writingField, targetName);
  }
  platform::LzReader reader;
  if (!sourceHost || !reader.Open(*sourceHost)) {
    FileErrorBox("Cannot open source file", sourceName);
    Installer.abort = true;
    return false;
  }
  // The number in brackets is the total before this file, since the loop below has not yet counted
  // its blocks.
  Log("Copy " + sourceName + " to " + targetName + " Size = " + std::to_string(reader.Size()) + " [" +
      std::to_string(Installer.bytesCopied) + "]\r\n");
  // The expanded data are written whole by the atomic writer once read, so
  // an aborted or failed copy leaves the old target (or none) in place.
  std::string expanded;
  char block[kBlockSize];
  bool whole = true;
  while (std::size_t count = reader.Read(block, kBlockSize)) {
    expanded.append(block, count);
    Installer.bytesCopied += count;
    // Messages handled here may set the abort flag in the middle of a large file; the test right
    // after it then gives up the data read so far.
    Pump();
    if (Installer.abort) {
      whole = false;
      break;
    }
  }
  reader.Close();
  // After an abort, whole is false and the short circuit skips both the write and the error box. A
  // target name without a host path counts as a failed write.
  if (whole && !(targetHost && platform::WriteFileAtomic(*targetHost, expanded))) {
    FileErrorBox("Cannot create target file", targetName);
    Installer.abort = true;
    whole = false;
  }
  if (!whole) {
    if (Installer.refreshProgress) Installer.refreshProgress();
    return false;
  }
  std::error_code ec;
  if (LooksExecutable(expanded.substr(0, 4))) {
    // targetHost surely holds a path here, because the write above succeeded. An error from the
    // permission change lands in ec and is not looked at, so the copy still counts as done.
    fs::permissions(*targetHost, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                    fs::perm_options::add, ec);
  }
  if (Installer.refreshProgress) Installer.refreshProgress();
  return true;
}

bool ExpandingCopy(const std::string& source, const std::string& target) {
  std::string sourceName = (source.size() >= 2 && source[1] == ':')
                               ? source
                               : std::string(1, Installer.sourceDrive) + ":" + source;
  std::string targetName = (target.size() >= 2 && target[1] == ':')
                               ? target
                               : std::string(1, Installer.targetDrive) + ":" + target;
  return CopyExpanding(sourceName, HostPathOf(sourceName, Installer.sourceDrive), targetName,
                       HostPathOf(targetName, Installer.targetDrive));
}

void AddTextLine(const std::string& file, const std::string& line) {
  std::string name = TargetFileName(file);
  auto host = HostPathOf(name, Installer.targetDrive);
  // A refused path, like a failed write further down, only shows the box. The abort flag stays as
  // it was, so the script goes on with its next line.
  if (!host) {
    FileErrorBox("Could not open text file", name);
    return;
  }
  auto bytes = platform::ReadFileBytes(*host);
  if (!bytes) {
    Log("Creating " + name + "\r\n");
    if (!platform::WriteFileAtomic(*host, line + "\r\n")) FileErrorBox("Could not write text file", name);
    return;
  }
  std::vector<std::string> lines = SplitLines(*bytes);
  // The whole line is compared exactly, letter case and blanks included. Running the same script
  // twice therefore adds the line once, but "path" is added beside "PATH".
  for (const std::string& present : lines) {
    if (present == line) {
      Log(line + " command already in " + name + "\r\n");
      return;
    }
  }
  lines.push_back(line);
  Log("Adding " + line + " command to " + name + "\r\n");
  if (!platform::WriteFileAtomic(*host, JoinLines(lines))) FileErrorBox("Could not write text file", name);
}

void DeleteTextLine(const std::string& file, const std::string& line) {
  std::string name = TargetFileName(file);
  auto host = HostPathOf(name, Installer.targetDrive);
  auto bytes = host ? platform::ReadFileBytes(*host) : std::nullopt;
  if (!bytes) {
    FileErrorBox("Could not open text file", name);
    return;
  }
  std::vector<std::string> kept;
  // Each equal line goes, duplicates included. The file is written again and the deletion logged
  // even when no line was equal.
  for (const std::string& present : SplitLines(*bytes))
    if (present != line) kept.push_back(present);
  Log("Deleting " + line + " command from " + name + "\r\n");
  if (!platform::WriteFileAtomic(*host, JoinLines(kept))) FileErrorBox("Could not write text file", name);
}

void BackupTextFile(const std::string& backupName, const std::string& file) {
  std::string from = TargetFileName(file);
  std::string to = TargetFileName(backupName);
  auto host = HostPathOf(from, Installer.targetDrive);
  // A file that is not there needs no backup, so this is neither an error nor a reason to abort.
  if (!host || !platform::FileExists(*host)) return;
  char savedSource = Installer.sourceDrive;
  // The copy reads from the target drive here.
  Installer.sourceDrive = Installer.targetDrive;
  // Backup bytes are not part of the selected components' total, so the count is put back after
  // the copy; otherwise the progress value would run ahead. The abort flag is not restored: a
  // failed backup stops the script.
  std::uint64_t copied = Installer.bytesCopied;
  ExpandingCopy(from, to);
  Installer.bytesCopied = copied;
  Installer.sourceDrive = savedSource;
}

}  // namespace installer
