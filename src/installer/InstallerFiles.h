// InstallerFiles.h: the installer's files: paths on drives, the file error
// box, the log, the expanding copy and the text-file commands.
//
// Paths are the script's drive paths ("H:\KESTREL\DATA\KES8.DAT"); they are
// turned into host paths through the drive table (platform/Drives.h). A
// path with a ".." component is refused: script paths stay within the
// folders of the drives they name.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace installer {

// Thrown when the installer must end; main() reports the message and exits
// with the code.
struct InstallerEnd : std::runtime_error {
  int code;
  InstallerEnd(const std::string& message, int exitCode)
      : std::runtime_error(message), code(exitCode) {}
};

std::string Upper(std::string s);

// The system-modal warning box "File error": message + ", " + NAME.
void FileErrorBox(const std::string& message, const std::string& name);
// Shows the file error box and ends the installer.
[[noreturn]] void FileErrorEnd(const std::string& message, const std::string& name);

// The host path of a drive path; a path without a drive letter lies on
// drive. Nothing for an unknown drive or a path with a ".." component.
std::optional<std::string> HostPathOf(const std::string& drivePath, char drive);

// The script, the working copy, the log and the background picture.
std::string ScriptHostPath();
std::string WorkingCopyHostPath();
std::string LogHostPath();
std::string BitmapHostPath();

// The log (only when logging is on): created anew by the scan pass,
// appended to during the install pass.
void LogCreate();
bool LogOpenForAppend();
void Log(const std::string& text);
void LogClose();

// Copies source to target (drive paths), expanding a compressed source, in
// 1024-byte blocks with the abort flag tested between blocks. A source that
// cannot be read or is corrupt shows the file error box "Cannot open source
// file" and sets the abort flag; a target that cannot be written shows
// "Cannot create target file" and sets the abort flag. Expanded programs
// (ELF files and "#!" scripts) are made executable. Returns true when the
// whole file was written.
bool ExpandingCopy(const std::string& source, const std::string& target);
// The same between host files, shown and logged under the given names.
bool CopyExpanding(const std::string& sourceName, const std::optional<std::string>& sourceHost,
                   const std::string& targetName, const std::optional<std::string>& targetHost);

// ADD, DELETE and BACKUP of text files (names are drive paths).
void AddTextLine(const std::string& file, const std::string& line);
void DeleteTextLine(const std::string& file, const std::string& line);
void BackupTextFile(const std::string& backupName, const std::string& file);

}  // namespace installer
