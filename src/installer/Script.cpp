// Script.cpp: the line handling, the two passes, the handlers by state and
// key, the message-box keys and the macros of the installation script.
//
// Sections, in order: names from the installer's path; line handling;
// message-box keys; control and component keys; directory and file lines;
// text and run commands; the passes.
#include "installer/Script.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include "installer/Groups.h"
#include "installer/InstallerFiles.h"
#include "platform/Dialogs.h"
#include "platform/Drives.h"
#include "platform/Files.h"
#include "platform/Profile.h"
#include "platform/System.h"

namespace installer {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxLine = 255;
constexpr int kInfoIcon = 4;
constexpr int kQuestionIcon = 2;
constexpr int kWarningIcon = 1;

// Strips blanks only, not tabs. A text of nothing but blanks has to return early, since substr
// would throw on the npos start.
std::string Trim(const std::string& s) {
  std::size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// The script is opened in binary mode, so getline leaves the CR of each CR LF on the line; it is
// removed here along with blanks and tabs.
std::string TrimRight(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
  return s;
}

// Splits at the first count - 1 commas; the last part keeps the rest.
std::vector<std::string> SplitCommas(const std::string& value, int count) {
  // With count 2, "Title,One, two" gives "Title" and "One, two"; with count 3, "Title" gives
  // "Title" and two empty parts. The result has exactly count parts, so callers index them without
  // checking the size.
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (int i = 0; i + 1 < count; ++i) {
    std::size_t comma = value.find(',', start);
    if (comma == std::string::npos) break;
    parts.push_back(value.substr(start, comma - start));
    start = comma + 1;
  }
  parts.push_back(value.substr(start));
  while (static_cast<int>(parts.size()) < count) parts.push_back({});
  return parts;
}

bool KeyChar(char c) { return (c >= 'A' && c <= 'z') || (c >= '0' && c <= '9'); }

void LogCommand(const std::string& key, const std::string& value) { Log(key + "=" + value + "\r\n"); }

bool HasDrive(const std::string& path) { return path.size() >= 2 && path[1] == ':'; }

// --- Message-box keys -------------------------------------------------------

void OkBox(const std::string& value) {
  auto parts = SplitCommas(value, 2);
  platform::AlertBox(kInfoIcon, parts[0] + "|" + parts[1], 1, "&OK");
}

// A result other than 1, the first button, skips the rest of the section: HandleScriptLine ignores
// key lines in the Skip state until a section line sets another one.
void YesNoBox(const std::string& value) {
  auto parts = SplitCommas(value, 2);
  if (platform::AlertBox(kQuestionIcon, parts[0] + "|" + parts[1], 1, "&Yes|&No") != 1)
    Installer.state = ScriptState::Skip;
}

std::string LabelWithoutDot(std::string label) {
  std::erase(label, '.');
  return label;
}

void DiskBox(const std::string& value) {
  auto parts = SplitCommas(value, 3);
  // Dots and letter case are taken out of both the wanted and the found label, so "Disk.1" equals
  // "DISK1".
  const std::string wanted = Upper(LabelWithoutDot(Trim(parts[0])));
  const std::string text = parts[1] + "|" + parts[2];
  platform::AlertBox(kInfoIcon, text, 1, "&OK");
  // The first box is shown even if the right disk is already in. After that the label is read anew
  // on each round, and a drive that gives no label compares as an empty one.
  while (Upper(LabelWithoutDot(platform::VolumeLabel(Installer.sourceDrive).value_or(""))) != wanted) {
    if (platform::AlertBox(kWarningIcon, text, 1, "&Retry|&Cancel") != 1) {
      // RunLines tests this flag before it reads another line, so giving up on the disk ends the
      // pass.
      Installer.abort = true;
      return;
    }
  }
}

// Shows nothing now: it only replaces the caption and text kept in the installer's state.
void AbortBox(const std::string& value) {
  auto parts = SplitCommas(value, 2);
  Installer.abortCaption = parts[0];
  Installer.abortText = parts[1];
}

// Runs a message-box key when the state accepts it; false otherwise.
bool MessageBoxKey(const std::string& key, const std::string& value) {
  using S = ScriptState;
  // The state is read once, before a handler can change it. Question and message boxes work in
  // each active section, DISKBOX not in groups, text or run sections, and ABORTBOX only in control
  // and file sections.
  const S s = Installer.state;
  bool ok = s != S::Skip && s != S::Stop;
  bool disk = s == S::Control || s == S::Components || s == S::Directories || s == S::Files;
  bool abort = s == S::Control || s == S::Files;
  if (key == "OKBOX" && ok) {
    LogCommand(key, value);
    OkBox(value);
  } else if (key == "YESNOBOX" && ok) {
    LogCommand(key, value);
    YesNoBox(value);
  } else if (key == "DISKBOX" && disk) {
    LogCommand(key, value);
    DiskBox(value);
  } else if (key == "ABORTBOX" && abort) {
    LogCommand(key, value);
    AbortBox(value);
  } else {
    // False hands the line on to the handler of the current state. So an ABORTBOX line in a text
    // section reaches TextKey, which ignores it.
    return false;
  }
  return true;
}

// --- Control and component keys ---------------------------------------------

void ControlKey(const std::string& key, const std::string& value) {
  if (key == "INSTALLCAPTION") Installer.installCaption = value;
  else if (key == "OPTIONSCAPTION") Installer.optionsCaption = value;
  else if (key == "COPYINGCAPTION") Installer.copyingCaption = value;
  else if (key == "MAINCAPTION") Installer.mainCaption = value;
  else if (key == "PATHCAPTION") Installer.pathCaption = value;
  else if (key == "PATH") {
    // The path is stored in normal form, with a backslash at both ends, because ExpandMacros puts
    // it directly in front of the name that follows "+D".
    Installer.targetPath = NormalTargetPath(value);
    Installer.pathDialog = true;
  } else if (key == "SCREEN") {
    // The flags are searched for as parts of the text, so their order and separators don't matter.
    // They can only switch things off; a SCREEN line never turns one back on.
    std::string flags = Upper(value);
    if (flags.find("NODITHER") != std::string::npos) Installer.dither = false;
    if (flags.find("NOBITMAP") != std::string::npos) Installer.bitmap = false;
    if (flags.find("NODIALOG") != std::string::npos) Installer.dialogs = false;
    if (flags.find("NOBACKGROUND") != std::string::npos) Installer.background = false;
  }
}

std::optional<int> WholeNumber(const std::string& text) {
  std::string t = Trim(text);
  if (t.empty()) return std::nullopt;
  std::size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
  if (i == t.size()) return std::nullopt;
  // The limit of seven digits keeps std::stoi within the range of int, so it cannot throw. One
  // sign may lead; "12a" or a lone "-" gives nothing.
  for (std::size_t k = i; k < t.size(); ++k)
    if (!std::isdigit(static_cast<unsigned char>(t[k])) || k - i > 6) return std::nullopt;
  return std::stoi(t);
}

// Reads "$1F4" as hexadecimal: 1, then 1 * 16 + 15 = 31, then 31 * 16 + 4 = 500. Without the "$"
// only decimal digits count. The first other character ends the number, and an empty text is 0.
std::uint32_t SizeOf(const std::string& run) {
  std::uint64_t size = 0;
  bool hex = !run.empty() && run[0] == '$';
  for (std::size_t i = hex ? 1 : 0; i < run.size(); ++i) {
    char c = run[i];
    int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                : hex && std::isxdigit(static_cast<unsigned char>(c))
                    ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                    : -1;
    if (digit < 0) break;
    size = size * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
    // Larger sizes stay at the 32-bit maximum instead of wrapping. Testing after each digit also
    // keeps the 64-bit sum from overflowing, however long the number is.
    if (size > 0xFFFFFFFFu) return 0xFFFFFFFFu;
  }
  return static_cast<std::uint32_t>(size);
}

void ComponentKey(const std::string& key, const std::string& value) {
  auto number = WholeNumber(key);
  if (!number || *number < 1 || *number > kMaxComponents || value.empty()) return;
  // Records start at index 1 and the array has one more than kMaxComponents, so this test keeps
  // the increment below inside it. Further components are dropped.
  if (Installer.componentCount >= kMaxComponents) return;
  static const std::string kSizeChars = "$+-0123456789ABCDEFabcdef";
  // Cuts the value into a size run and a name: "350000,Program files" gives "350000" and, with the
  // comma turned into a blank and trimmed, "Program files". The run also takes the letters A to F,
  // so a blank or comma has to stand between size and name.
  std::size_t b = value.find_first_of(kSizeChars);
  std::size_t e = b == std::string::npos ? value.size() : value.find_first_not_of(kSizeChars, b);
  if (e == std::string::npos) e = value.size();
  std::string run = b == std::string::npos ? std::string() : value.substr(b, e - b);
  std::string name = value.substr(e);
  for (char& c : name)
    if (c == ',') c = ' ';
  // Records are filled in script order, not at the index the key gives: a first line "7=..." lands
  // in record 1 with number 7. SectionLine finds components by name in this same order.
  Component& record = Installer.components[++Installer.componentCount];
  record.number = *number;
  record.size = SizeOf(run);
  record.name = Trim(name);
  record.selected = true;
  Installer.totalSelected += record.size;
  std::string size = std::to_string(record.size);
  // Pads to eight places so that the log's columns line up. The test also keeps 8 - size.size()
  // from wrapping around for longer numbers.
  if (size.size() < 8) size.insert(0, 8 - size.size(), ' ');
  Log("Size = " + size + " Name = " + record.name + "\r\n");
}

// --- Directory and file lines -------------------------------------------------

void MakeDirectory(const std::string& value) {
  // With target path "\KVX\" and target drive C, "+DDATA\" becomes "\KVX\DATA" and then
  // "C:\KVX\DATA". A path from "+W" already carries its drive. A failure shows the box but does
  // not abort.
  std::string path = ExpandMacros(value, 1);
  if (!path.empty() && path.back() == '\\') path.pop_back();
  std::string name = HasDrive(path) ? path : std::string(1, Installer.targetDrive) + ":" + path;
  Log("MkDir = " + path + "\r\n");
  auto host = HostPathOf(name, Installer.targetDrive);
  if (!host || !platform::MakeDirectories(*host)) FileErrorBox("Could not create directory", name);
}

// DOS wildcard match, letter case ignored.
bool Matches(const std::string& pattern, const std::string& name) {
  // star remembers the last "*" and back the place in the name where its match ends. On a mismatch
  // the "*" takes one character more and matching restarts after it: for "*.DAT" and "A.B.DAT" the
  // first dot fails at "B", and the second one succeeds.
  std::size_t p = 0, n = 0, star = std::string::npos, back = 0;
  auto same = [](char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
  };
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || same(pattern[p], name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      back = n;
    } else if (star != std::string::npos) {
      p = star + 1;
      n = ++back;
    } else {
      return false;
    }
  }
  // The name is used up, so what is left of the pattern must match nothing. Stars and one final
  // dot do, which lets "README." match "README".
  while (p < pattern.size() && (pattern[p] == '*' || (pattern[p] == '.' && p + 1 == pattern.size())))
    ++p;
  // "*.*" also matches names without a dot.
  if (p + 2 == pattern.size() && pattern.substr(p) == ".*") p = pattern.size();
  return p == pattern.size();
}

void CopyPattern(const std::string& source, const std::string& targetDir) {
  // Splits at the last backslash: "\DATA\*.DAT" gives the folder "\DATA" and the pattern "*.DAT".
  // For a file in the root the folder comes out empty, and "\" is used to list it.
  std::size_t slash = source.rfind('\\');
  std::string folder = source.substr(0, slash == std::string::npos ? 0 : slash);
  std::string pattern = source.substr(slash == std::string::npos ? 0 : slash + 1);
  std::string sourceName = std::string(1, Installer.sourceDrive) + ":" + source;
  auto host = HostPathOf(std::string(1, Installer.sourceDrive) + ":" + (folder.empty() ? "\\" : folder),
                         Installer.sourceDrive);
  std::vector<std::string> names;
  std::error_code ec;
  if (host) {
    // With an error code the iterator does not throw on a folder that cannot be opened; it yields
    // no entries, and the empty list is reported below like a pattern without a match.
    for (const auto& entry : fs::directory_iterator(*host, ec)) {
      std::string file = entry.path().filename().string();
      if (entry.is_regular_file(ec) && Matches(pattern, file)) names.push_back(file);
    }
  }
  // A directory is listed in no fixed order; sorting makes the copying order and the log the same
  // on each run.
  std::sort(names.begin(), names.end());
  if (names.empty()) {
    FileErrorBox("Cannot open source file", sourceName);
    Installer.abort = true;
    return;
  }
  for (const std::string& file : names) {
    if (Installer.abort) return;
    // The target keeps the letter case found in the folder, while the source name is passed
    // upper-cased like the rest of the source path.
    ExpandingCopy(folder + "\\" + Upper(file), targetDir + file);
  }
}

// The left side is the target, with macros; the right side is the source, without them. Nothing is
// put between the source path and the value, so the value brings its own leading backslash. A
// target ending in a backslash is a folder, and only then may the source be a pattern.
void FileLine(const std::string& key, const std::string& value) {
  std::string target = ExpandMacros(key, 1);
  std::string base = Installer.sourcePath;
  if (!base.empty() && base.back() == '\\') base.pop_back();
  std::string source = Upper(base + value);
  if (!target.empty() && target.back() == '\\') {
    CopyPattern(source, target);
  } else {
    ExpandingCopy(source, target);
  }
}

// --- Text and run commands ----------------------------------------------------

std::optional<std::string> KeyOrNothing(const std::string& s) {
  if (s.empty()) return std::nullopt;
  return s;
}

void WriteWinIni(const std::string& value) {
  auto p = SplitCommas(value, 3);
  // Empty parts are passed as nothing rather than as empty strings, and an empty key drops the
  // value as well.
  if (!platform::WriteProfileString(p[0], KeyOrNothing(p[1]), p[1].empty() ? std::nullopt : KeyOrNothing(p[2])))
    FileErrorBox("Could not write profile file", "WIN.INI");
}

void WriteMyIni(const std::string& value) {
  std::vector<std::string> p = SplitCommas(value, 3);
  // The file is after the last comma; the value may hold commas itself.
  std::size_t last = p[2].rfind(',');
  // For "KVX,Path,A,B,KVX.INI" the third part is "A,B,KVX.INI": the file is "KVX.INI" and the
  // entry "A,B". Without a further comma there is no file name, and the error box is shown.
  std::string file = last == std::string::npos ? std::string() : p[2].substr(last + 1);
  std::string entry = last == std::string::npos ? p[2] : p[2].substr(0, last);
  std::string rest = (!file.empty() && file[0] == '\\') ? file.substr(1) : file;
  std::string name = HasDrive(file) ? file : std::string(1, Installer.targetDrive) + ":\\" + rest;
  auto host = HostPathOf(name, Installer.targetDrive);
  // The tests before the call guard *host, which may only be read when the path was accepted.
  if (file.empty() || !host ||
      !platform::WritePrivateProfileString(p[0], KeyOrNothing(p[1]),
                                           p[1].empty() ? std::nullopt : KeyOrNothing(entry), *host))
    FileErrorBox("Could not write profile file", name);
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

void WinExec(const std::string& value) {
  // The last comma separates the mode, so the command may hold commas itself. A line without a
  // mode of 0, 1 or 2 is dropped without a message; the mode is checked but not handed to the
  // program.
  std::size_t comma = value.rfind(',');
  std::string mode = comma == std::string::npos ? std::string() : Trim(value.substr(comma + 1));
  std::vector<std::string> words = Words(comma == std::string::npos ? value : value.substr(0, comma));
  if ((mode != "0" && mode != "1" && mode != "2") || words.empty()) return;
  std::string program = words[0];
  // Only a program name with a drive or a backslash is turned into a host path. A bare name goes
  // to StartProgram as it is, and so do the arguments, even those that look like drive paths.
  if (HasDrive(program) || program.find('\\') != std::string::npos) {
    auto host = HostPathOf(program, Installer.targetDrive);
    if (!host) return;
    program = *host;
  }
  // An argument list, never a shell: the script's words reach the program as
  // they are.
  platform::StartProgram(program, std::vector<std::string>(words.begin() + 1, words.end()));
}

void TextKey(const std::string& key, const std::string& value) {
  // BACKUP is handled before the macros are expanded, so its file names are used and logged as
  // written.
  if (key == "BACKUP") {
    LogCommand(key, value);
    auto p = SplitCommas(value, 2);
    BackupTextFile(p[0], p[1]);
    return;
  }
  // Two rounds replace up to two "+D" and two "+W", enough for a line that names a file and also
  // holds a path in its text.
  std::string v = ExpandMacros(value, 2);
  if (key == "ADD" || key == "DELETE") {
    LogCommand(key, v);
    auto p = SplitCommas(v, 2);
    if (key == "ADD") AddTextLine(p[0], p[1]);
    else DeleteTextLine(p[0], p[1]);
  } else if (key == "WRITEWININI") {
    LogCommand(key, v);
    WriteWinIni(v);
  } else if (key == "WRITEMYINI") {
    LogCommand(key, v);
    WriteMyIni(v);
  }
}

// --- Line handling ------------------------------------------------------------

void SectionLine(Pass pass, const std::string& line) {
  const std::string upper = Upper(line);
  auto enter = [](ScriptState state, const std::string& message) {
    Installer.state = state;
    Log("\r\n" + message + "\r\n\r\n");
  };
  auto has = [&](const char* name) { return upper.find(name) != std::string::npos; };
  // The scan pass needs only these two sections, and the first other one stops it. Both therefore
  // have to stand before the rest of the script.
  if (pass == Pass::Scan) {
    if (has("[CONTROL]")) enter(ScriptState::Control, "Processing control data...");
    else if (has("[COMPONENTS]")) enter(ScriptState::Components, "Processing component data...");
    else Installer.state = ScriptState::Stop;
    return;
  }
  if (has("[GROUPS]")) return enter(ScriptState::Groups, "Processing Program Manager groups...");
  if (has("[DIRECTORIES]")) return enter(ScriptState::Directories, "Processing directories...");
  if (has("[TEXT]")) return enter(ScriptState::Text, "Processing text files...");
  if (has("[RUN]")) return enter(ScriptState::Run, "Processing run commands...");
  // Skip is set first and holds unless a selected component matches below. In the install pass
  // this also passes over the control and component sections, which the scan has already read.
  Installer.state = ScriptState::Skip;
  for (int i = 1; i <= Installer.componentCount; ++i) {
    const Component& c = Installer.components[i];
    // The name is compared with its letter case and must fill the whole line, unlike the fixed
    // section names above. The first record with that name decides, even when it is not selected.
    if (c.number == 0 || line != "[" + c.name + "]") continue;
    if (!c.selected) return;
    Installer.state = ScriptState::Files;
    Installer.currentComponent = i;
    Log("\r\nCopying " + line + " file section...\r\n\r\n");
    if (Installer.dialog) platform::SetControlText(Installer.dialog, Installer.componentField, c.name);
    return;
  }
}

// key is upper-cased for matching; a file line takes its target name as
// written (rawKey), since host file names keep their letter case.
void KeyLine(const std::string& key, const std::string& rawKey, const std::string& value) {
  // Message-box keys come first, so in a file section a line whose key is OKBOX shows a box and is
  // not taken as a file to copy.
  if (MessageBoxKey(key, value)) return;
  switch (Installer.state) {
    case ScriptState::Control: ControlKey(key, value); break;
    case ScriptState::Components: ComponentKey(key, value); break;
    case ScriptState::Directories:
      if (key == "MKDIR") MakeDirectory(value);
      break;
    case ScriptState::Files: FileLine(rawKey, value); break;
    case ScriptState::Groups: GroupKey(key, value); break;
    case ScriptState::Text: TextKey(key, value); break;
    case ScriptState::Run:
      if (key == "WINEXEC") {
        std::string v = ExpandMacros(value, 2);
        LogCommand(key, v);
        WinExec(v);
      }
      break;
    case ScriptState::Skip:
    case ScriptState::Stop: break;
  }
}

// Runs the lines of an open script until its end, the abort flag or Stop.
void RunLines(Pass pass, std::istream& in) {
  std::string line;
  // getline stands last, so no further line is read once a handler has stopped the pass or set the
  // abort flag.
  while (Installer.state != ScriptState::Stop && !Installer.abort && std::getline(in, line)) {
    // The cut comes before the comment is removed, so a long comment counts towards the limit too.
    if (line.size() > kMaxLine) line.resize(kMaxLine);
    HandleScriptLine(pass, line);
    if (pass == Pass::Install && Installer.pumpMessages) Installer.pumpMessages();
  }
}

void DriveMustBeReachable(char letter) {
  if (!platform::DriveAccessible(letter)) {
    std::string name(1, letter);
    platform::AlertBox(kWarningIcon, "Drive " + name + ": cannot be reached.", 1, "&OK");
    // The box tells the user; the exception then leaves ReadScript, and main() turns it into the
    // exit code.
    throw InstallerEnd("Drive " + name + ": cannot be reached.", 1);
  }
}

}  // namespace

// --- Names from the installer's path ----------------------------------------------

void SetInstallerPath(const std::string& installerHostPath) {
  // Has to run before ReadScript, which finds the script through installerFolder. The target drive
  // starts out as the drive of the Windows folder.
  fs::path exe = fs::absolute(installerHostPath);
  Installer.installerFolder = exe.parent_path().string();
  platform::SetDiskFolder(Installer.installerFolder);
  auto [sourceDrive, sourcePath] = platform::DrivePathOf(Installer.installerFolder);
  Installer.sourceDrive = sourceDrive;
  Installer.sourcePath = Upper(sourcePath);
  Installer.windowsFolder = platform::WindowsDirectory();
  auto [winDrive, winPath] = platform::DrivePathOf(Installer.windowsFolder);
  Installer.targetDrive = winDrive;
  // The directory ends in exactly one backslash: the path "\" stays as it is, while "\WINDOWS"
  // gets one added. Names after "+W" rely on it.
  Installer.windowsDirectory = std::string(1, winDrive) + ":" + winPath + (winPath == "\\" ? "" : "\\");
}

std::string NormalTargetPath(std::string path) {
  path = Trim(path);
  // A drive in the path is dropped: "D:KVX" becomes "\KVX\". The backslash put in front also makes
  // sure that back() below never meets an empty string.
  if (HasDrive(path)) path = path.substr(2);
  if (path.empty() || path[0] != '\\') path.insert(0, 1, '\\');
  if (path.back() != '\\') path.push_back('\\');
  // The root is kept as two backslashes; ExpandMacros turns them back into one.
  if (path == "\\") path = "\\\\";
  return path;
}

std::string ExpandMacros(std::string value, int times) {
  // Each round replaces the first "+D" and then the first "+W", and the next round searches the
  // result again. With target path "\KVX\", one round turns "+DDATA" into "\KVX\DATA".
  for (int i = 0; i < times; ++i) {
    if (std::size_t at = value.find("+D"); at != std::string::npos) {
      std::string target = Installer.targetPath == "\\\\" ? "\\" : Installer.targetPath;
      value = value.substr(0, at) + target + value.substr(at + 2);
    }
    if (std::size_t at = value.find("+W"); at != std::string::npos)
      value = value.substr(0, at) + Installer.windowsDirectory + value.substr(at + 2);
  }
  return value;
}

void HandleScriptLine(Pass pass, std::string line) {
  // A semicolon starts a comment wherever it stands, and a "[" anywhere before it makes the line a
  // section line, so values can hold neither.
  if (std::size_t semi = line.find(';'); semi != std::string::npos) line.resize(semi);
  line = TrimRight(line);
  if (line.find('[') != std::string::npos) {
    SectionLine(pass, line);
    return;
  }
  std::size_t eq = line.find('=');
  if (eq == std::string::npos || Installer.state == ScriptState::Skip) return;
  // Blanks before the "=" are cut from the key. In ASCII the range of KeyChar from "A" to "z"
  // includes the backslash, so a target such as "+DDATA\" keeps its end, by which FileLine knows a
  // folder.
  std::string key = line.substr(0, eq);
  while (!key.empty() && !KeyChar(key.back())) key.pop_back();
  KeyLine(Upper(key), key, line.substr(eq + 1));
}

void ReadScript(Pass pass, int dialog, int componentField, int readingField, int writingField) {
  if (pass == Pass::Scan) {
    std::ifstream in(ScriptHostPath(), std::ios::binary);
    if (!in) FileErrorEnd("Bad or missing configuration input file", Installer.baseName + ".INI");
    LogCreate();
    // The records and totals are emptied so that a second scan does not add to the first. Lines
    // before the first section are passed over, as the state starts with Skip.
    for (Component& c : Installer.components) c = Component{};
    Installer.componentCount = 0;
    Installer.totalSelected = 0;
    Installer.state = ScriptState::Skip;
    RunLines(pass, in);
    LogClose();
    return;
  }
  Installer.dialog = dialog;
  Installer.componentField = componentField;
  Installer.readingField = readingField;
  Installer.writingField = writingField;
  Installer.abort = false;
  DriveMustBeReachable(Installer.sourceDrive);
  DriveMustBeReachable(Installer.targetDrive);
  const std::string scriptName = Installer.baseName + ".INI";
  if (!platform::FileExists(ScriptHostPath())) FileErrorEnd("Bad or missing configuration input file", scriptName);
  platform::MakeDirectories(Installer.windowsFolder);
  // The working copy is made before the dialog's Cancel counts.
  auto pump = std::exchange(Installer.pumpMessages, nullptr);
  // The pass reads a copy in the Windows folder instead of the script itself, so it does not
  // depend on the source disk staying in while a DISKBOX asks for another.
  CopyExpanding(std::string(1, Installer.sourceDrive) + ":" + Installer.sourcePath + scriptName, ScriptHostPath(),
                Installer.windowsDirectory + scriptName, WorkingCopyHostPath());
  Installer.pumpMessages = pump;
  // A failed copy has set the abort flag. It is cleared here, and the open below decides whether
  // the pass can go on.
  Installer.abort = false;
  std::ifstream in(WorkingCopyHostPath(), std::ios::binary);
  if (!in) FileErrorEnd("Bad or missing configuration working file", Installer.windowsDirectory + scriptName);
  if (!LogOpenForAppend()) FileErrorEnd("Could not open logging file", Installer.windowsDirectory + Installer.baseName + ".LOG");
  Installer.state = ScriptState::Skip;
  // The working copy's own bytes were counted too; without this the progress value would not start
  // at 0.
  Installer.bytesCopied = 0;
  if (dialog && Installer.refreshProgress) Installer.refreshProgress();
  RunLines(pass, in);
  in.close();
  // Reached after an abort as well, so the working copy goes in both cases. The stream is closed
  // first.
  platform::RemoveFile(WorkingCopyHostPath());
  Log(Installer.abort ? "Installation aborted...\r\n\r\n" : "Installation complete...\r\n\r\n");
  LogClose();
  // CopyExpanding writes into the dialog's fields while this is not 0, so it is cleared when the
  // pass is over.
  Installer.dialog = 0;
}

}  // namespace installer
