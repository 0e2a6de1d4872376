// SafePath.h: the rule that keeps an archive entry inside the program folder.
//
// Exports CheckStoredPath, the lexical half of the rule: it takes an entry's
// stored path (the text after "c:\"), drops the stored top directory (the
// program folder takes its place) and splits the rest into the names of the folders and the
// file below the program folder, or refuses the entry. The other half, no
// symbolic link on the way and no folder that cannot be made, is checked
// while the target is created (TargetFile.h).
//
// The rule, applied to the path below the top directory, split at "\" and
// also at "/" (the host's separator):
//   - there must be a top directory and a path below it ("kestrel\x");
//   - the path must not start with a separator (an absolute path);
//   - no name may be empty (a doubled or trailing separator);
//   - no name may consist of dots and blanks alone ("..", ".", "...", ". .");
//   - no name may contain ":" (a drive letter "d:", or a stream "a:b");
//   - no name may contain a control character (bytes 0..31 and 127).
// Pure C++, no files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace userprep {

enum class PathVerdict {
  kSafe,
  kNoTopDirectory,    // no backslash after the top directory, or nothing below
  kAbsolute,          // the path below the top directory starts with a separator
  kEmptyName,         // "a\\b" or "a\b\"
  kDotName,           // "..", "." and the like
  kDriveOrStream,     // a ":" in a name
  kControlCharacter,  // a byte below 32 or 127
};

struct StoredPathCheck {
  PathVerdict verdict = PathVerdict::kSafe;
  std::vector<std::string> names;  // folders then the file; empty unless safe
};

// Applies the rule above to a stored path. Never fails; any input is valid.
StoredPathCheck CheckStoredPath(std::string_view storedPath);

// A short English description of a verdict, for reports and test output.
const char* VerdictText(PathVerdict verdict);

}  // namespace userprep
