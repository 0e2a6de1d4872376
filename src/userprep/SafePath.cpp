// SafePath.cpp: the lexical rule for archive entry paths (see SafePath.h).
#include "userprep/SafePath.h"

#include "userprep/ArchiveFormat.h"

namespace userprep {

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

std::vector<std::string> SplitAtSeparators(std::string_view path) {
  // Starting with one empty name keeps back() valid. Each separator opens another, so "a\\b" gives
  // "a", "", "b", and CheckName refuses the empty one.
  std::vector<std::string> names(1);
  for (char c : path) {
    if (IsSeparator(c)) names.emplace_back();
    else names.back() += c;
  }
  return names;
}

// The verdict on one name of the path.
PathVerdict CheckName(const std::string& name) {
  if (name.empty()) return PathVerdict::kEmptyName;
  // The empty test has to come first, because an empty name would match here too. "a..b" passes,
  // having other characters.
  if (name.find_first_not_of(". \t") == std::string::npos) return PathVerdict::kDotName;
  for (char c : name) {
    // Where char is signed, bytes 128..255 are negative and would count as below 32 without the
    // cast.
    auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) return PathVerdict::kControlCharacter;
    if (c == ':') return PathVerdict::kDriveOrStream;
  }
  return PathVerdict::kSafe;
}

}  // namespace

StoredPathCheck CheckStoredPath(std::string_view storedPath) {
  StoredPathCheck check;
  std::optional<std::string> below = BelowTopDirectory(storedPath);
  // The empty test also protects front() below, which is undefined on an empty string.
  if (!below || below->empty()) {
    check.verdict = PathVerdict::kNoTopDirectory;
    return check;
  }
  if (IsSeparator(below->front())) {
    check.verdict = PathVerdict::kAbsolute;
    return check;
  }
  std::vector<std::string> names = SplitAtSeparators(*below);
  for (const std::string& name : names) {
    PathVerdict verdict = CheckName(name);
    if (verdict != PathVerdict::kSafe) {
      check.verdict = verdict;
      return check;
    }
  }
  // Names are handed over only after each has passed, so a refused path leaves the list empty.
  check.names = std::move(names);
  return check;
}

const char* VerdictText(PathVerdict verdict) {
  switch (verdict) {
    case PathVerdict::kSafe: return "safe";
    case PathVerdict::kNoTopDirectory: return "no path below the top directory";
    case PathVerdict::kAbsolute: return "absolute path";
    case PathVerdict::kEmptyName: return "empty name in the path";
    case PathVerdict::kDotName: return "a name of dots climbs out";
    case PathVerdict::kDriveOrStream: return "drive letter or ':' in a name";
    case PathVerdict::kControlCharacter: return "control character in a name";
  }
  return "unknown";
}

}  // namespace userprep
