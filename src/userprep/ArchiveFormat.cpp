// ArchiveFormat.cpp: the line rules of the packed text archives.
#include "userprep/ArchiveFormat.h"

namespace userprep {

namespace {

constexpr std::string_view kBlanks = " \t\r\n\f\v";

}  // namespace

std::vector<std::string> FileListNames() {
  std::vector<std::string> names;
  std::string_view rest = kFileList;
  for (;;) {
    std::size_t comma = rest.find(',');
    // On the last name comma is npos, and substr(0, npos) takes all that is left, so that name is
    // stored before the loop ends.
    names.emplace_back(rest.substr(0, comma));
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return names;
}

std::string TrimBlanks(std::string_view line) {
  std::size_t first = line.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  std::size_t last = line.find_last_not_of(kBlanks);
  return std::string(line.substr(first, last - first + 1));
}

std::optional<std::string> EntryStoredPath(std::string_view line) {
  std::string trimmed = TrimBlanks(line);
  std::size_t mark = trimmed.find(kEntryMark);
  // A line holding only "c:\" gives an empty path rather than nothing, so it still starts an
  // entry.
  if (mark == std::string::npos) return std::nullopt;
  return trimmed.substr(mark + kEntryMark.size());
}

bool IsEndLine(std::string_view line) { return TrimBlanks(line) == kEndLine; }

std::optional<std::string> BelowTopDirectory(std::string_view storedPath) {
  // Only a backslash ends the top directory here: "kestrel/a\b" gives "b". "kestrel\" gives an
  // empty string, not nothing, so a caller has to test for both.
  std::size_t slash = storedPath.find('\\');
  if (slash == std::string_view::npos) return std::nullopt;
  return std::string(storedPath.substr(slash + 1));
}

std::string EntryHeaderLine(std::string_view programPath) {
  std::string line(kEntryMark);
  line += kStoredTopDirectory;
  line += '\\';
  line += programPath;
  line += kLineEnd;
  return line;
}

}  // namespace userprep
