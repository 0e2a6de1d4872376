// Profile.cpp: reading and writing INI profile strings (see Profile.h).
#include "platform/Profile.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/FileLines.h"
#include "platform/Files.h"

namespace platform {

namespace {

// Edits or looks up one entry of an INI file by working through its lines in order. Section and
// key names are compared after Trim and Upper on both sides. A write copies the lines it does not
// change into a new list, which then replaces the file with CR LF line ends; a file that cannot be
// read counts as empty. WriteProfileString is the same operation on WIN.INI.
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string Trim(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  std::size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  // Copied into strings of their own, since WritePrivateProfileString keeps the lines after the
  // bytes they came from are gone.
  for (std::string_view line : platform::SplitFileLines(bytes)) lines.emplace_back(line);
  return lines;
}

// The section name of a "[name]" line, or nothing.
std::optional<std::string> SectionOf(const std::string& line) {
  std::string t = Trim(line);
  if (t.size() < 2 || t.front() != '[') return std::nullopt;
  // Text after the bracket is ignored: "[Fonts] x" has the bracket at 6, so five characters are
  // taken, giving "FONTS".
  std::size_t close = t.find(']');
  if (close == std::string::npos) return std::nullopt;
  return Upper(Trim(t.substr(1, close - 1)));
}

// A line without "=" has no key, so it never matches and a write to its section keeps it.
std::optional<std::string> KeyOf(const std::string& line) {
  std::size_t eq = line.find('=');
  if (eq == std::string::npos) return std::nullopt;
  return Upper(Trim(line.substr(0, eq)));
}

}  // namespace

std::string WinIniPath() { return WindowsDirectory() + "/WIN.INI"; }

bool WritePrivateProfileString(const std::string& section, const std::optional<std::string>& key,
                               const std::optional<std::string>& value, const std::string& hostPath) {
  std::vector<std::string> lines;
  if (auto bytes = ReadFileBytes(hostPath)) lines = Lines(*bytes);
  const std::string wanted = Upper(Trim(section));
  std::vector<std::string> out;
  bool inSection = false, found = false, written = false;
  auto addEntry = [&]() {
    // A new entry goes before the blank lines that separate sections.
    if (key && value && !written) {
      // With out ending in "x=1" and an empty line when the next header is reached, y=2 goes
      // between them.
      auto at = out.end();
      while (at != out.begin() && (at - 1)->empty()) --at;
      out.insert(at, *key + "=" + *value);
    }
    written = true;
  };
  for (const std::string& line : lines) {
    if (auto name = SectionOf(line)) {
      // A key not met before the next header is added here; the check after the loop does the same
      // for a section that runs to the end of the file.
      if (inSection) addEntry();
      inSection = (*name == wanted);
      if (inSection) {
        found = true;
        if (!key) continue;
      }
      out.push_back(line);
      continue;
    }
    if (inSection) {
      if (!key) continue;
      auto k = KeyOf(line);
      // The first match gives way to the new entry, or to nothing when value is missing. Later
      // duplicates are dropped, because written is set by then.
      if (k && *k == Upper(Trim(*key))) {
        addEntry();
        continue;
      }
    }
    out.push_back(line);
  }
  if (inSection) {
    addEntry();
  }
  if (!found && key && value) {
    if (!out.empty() && !out.back().empty()) out.push_back("");
    out.push_back("[" + section + "]");
    out.push_back(*key + "=" + *value);
  }
  std::string bytes;
  for (const std::string& line : out) bytes += line + "\r\n";
  return WriteFileAtomic(hostPath, bytes);
}

bool WriteProfileString(const std::string& section, const std::optional<std::string>& key,
                        const std::optional<std::string>& value) {
  return WritePrivateProfileString(section, key, value, WinIniPath());
}

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& fallback, const std::string& hostPath) {
  auto bytes = ReadFileBytes(hostPath);
  if (!bytes) return fallback;
  const std::string wanted = Upper(Trim(section));
  const std::string wantedKey = Upper(Trim(key));
  bool inSection = false;
  for (const std::string& line : Lines(*bytes)) {
    if (auto name = SectionOf(line)) {
      inSection = (*name == wanted);
      continue;
    }
    if (!inSection) continue;
    auto k = KeyOf(line);
    // The first match wins, and the text after the first "=" comes back untrimmed: "Size = 12"
    // gives " 12".
    if (k && *k == wantedKey) return line.substr(line.find('=') + 1);
  }
  return fallback;
}

}  // namespace platform
