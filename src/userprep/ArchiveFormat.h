// ArchiveFormat.h: the packed text archives of the first-run set-up.
//
// Exports the file list of userprep (three archives and the program itself),
// the line rules of the archive format and the
// pieces packtexts writes:
//   - an entry starts at a line that contains "c:\" (lower-case c); the text
//     after the first "c:\" is the stored path: a top directory name, a
//     backslash, then the path below it;
//   - the following lines are the file's contents;
//   - a line that, with surrounding blanks removed, is exactly "^" ends the
//     entry; lines outside entries are ignored.
// Lines end in CR LF when written; a line read from an archive or a text file
// is whatever lies between two LF bytes (the CR goes with the blanks).
// Pure C++, no platform, no files.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace userprep {

// The program's one stored file list and its four names, in order.
inline constexpr std::string_view kFileList =
    "txt_ful.wri,asp_big.wri,syn_ful.wri,userprep.exe";
inline constexpr int kArchiveCount = 3;  // the first three names of the list

// The names of kFileList, split at the commas.
std::vector<std::string> FileListNames();

inline constexpr std::string_view kEntryMark = "c:\\";
inline constexpr std::string_view kEndLine = "^";
inline constexpr std::string_view kLineEnd = "\r\n";

// The top directory packtexts writes before a stored path; userprep replaces
// whatever stands there by the program directory.
inline constexpr std::string_view kStoredTopDirectory = "kestrel";

// The line without its surrounding blanks (space, tab, CR, LF, FF, VT).
std::string TrimBlanks(std::string_view line);

// For an archive line: the stored path (the text after the first "c:\" of
// the trimmed line) when the line starts an entry, otherwise nothing.
std::optional<std::string> EntryStoredPath(std::string_view line);

// True when the line, trimmed, is exactly "^".
bool IsEndLine(std::string_view line);

// The path below the stored top directory: the text after the first
// backslash of the stored path, or nothing when it has no backslash.
std::optional<std::string> BelowTopDirectory(std::string_view storedPath);

// The header line packtexts writes for a path below the program folder
// written with backslashes ("text\signs\SUN.SGN"), with its line end:
// "c:\kestrel\text\signs\SUN.SGN\r\n".
std::string EntryHeaderLine(std::string_view programPath);

}  // namespace userprep
