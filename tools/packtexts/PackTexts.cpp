// PackTexts.cpp: packing text folders into the archive format (PackTexts.h).
#include "PackTexts.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/FileLines.h"
#include "platform/Files.h"
#include "userprep/ArchiveFormat.h"
#include "userprep/SafePath.h"

namespace fs = std::filesystem;

namespace packtexts {

namespace {

// programPath is both the sort key and the name that goes into the archive, while hostPath serves
// only to read the bytes.
struct TextFile {
  std::string programPath;  // "text\signs\SUN.SGN"
  fs::path hostPath;
};

bool IsHidden(const fs::path& path) {
  std::string name = path.filename().string();
  return !name.empty() && name.front() == '.';
}

// Joins the parts of the path one by one, so the host's separator never gets into the result:
// "text" and signs/SUN.SGN give "text\signs\SUN.SGN".
std::string ProgramPathOf(const std::string& folderOnDisk, const fs::path& relative) {
  std::string path = folderOnDisk;
  for (const auto& part : relative) path += "\\" + part.string();
  return path;
}

// Every regular file below folder, sorted by program path.
std::vector<TextFile> ListTextFiles(const fs::path& folder) {
  std::vector<TextFile> files;
  std::error_code ec;
  // A folder that cannot be opened sets ec, so the loop body never runs and the list comes back
  // empty.
  fs::recursive_directory_iterator it(folder, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    if (IsHidden(it->path())) {
      // Without this call the walk would still go down into a hidden folder, since continue skips
      // only the folder's own entry.
      if (it->is_directory(ec)) it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file(ec)) continue;
    fs::path relative = it->path().lexically_relative(folder);
    // The folder must come without a trailing slash, or filename() is empty and the path loses its
    // first part.
    files.push_back({ProgramPathOf(folder.filename().string(), relative), it->path()});
  }
  // Directory iteration has no fixed order. Sorting gives the same archive bytes for the same
  // files, which the comparison in WriteIfChanged depends on.
  std::sort(files.begin(), files.end(),
            [](const TextFile& a, const TextFile& b) { return a.programPath < b.programPath; });
  return files;
}

// The trimmed lines of a file without a last "^" line.
std::vector<std::string> BodyLines(std::string_view bytes) {
  std::vector<std::string> lines;
  for (std::string_view line : platform::SplitFileLines(bytes)) {
    lines.push_back(userprep::TrimBlanks(line));
  }
  // Drops one end mark at most, as PackEntry adds its own. Lines "A", "^", "^" become "A", "^",
  // and PackEntry then refuses the file.
  if (!lines.empty() && lines.back() == userprep::kEndLine) lines.pop_back();
  return lines;
}

// Returns true for an unchanged file too, leaving it and its time stamp alone. A file that is
// missing or unreadable is simply written.
bool WriteIfChanged(const std::string& path, const std::string& bytes, std::string& error) {
  std::optional<std::string> old = platform::ReadFileBytes(path);
  if (old && *old == bytes) return true;
  return platform::WriteFileAtomic(path, bytes, &error);
}

}  // namespace

// On refusal only why is set and entry stays as it was; on success why is untouched.
bool PackEntry(std::string_view programPath, std::string_view bytes,
               std::string& entry, std::string& why) {
  // The check sees the path below the stored top directory, but the entry header gets programPath
  // without that prefix.
  std::string stored = std::string(userprep::kStoredTopDirectory) + "\\" + std::string(programPath);
  userprep::StoredPathCheck check = userprep::CheckStoredPath(stored);
  if (check.verdict != userprep::PathVerdict::kSafe) {
    why = std::string("userprep would refuse the path (") + userprep::VerdictText(check.verdict) + ")";
    return false;
  }
  std::vector<std::string> lines = BodyLines(bytes);
  if (std::find(lines.begin(), lines.end(), userprep::kEndLine) != lines.end()) {
    why = "a line \"^\" before the last line would end its entry early";
    return false;
  }
  entry = userprep::EntryHeaderLine(programPath);
  for (const std::string& line : lines) {
    entry += line;
    entry += userprep::kLineEnd;
  }
  entry += userprep::kEndLine;
  entry += userprep::kLineEnd;
  return true;
}

// A missing folder yields an empty archive and no problem, and PackTexts still writes it.
PackedArchive PackFolder(const std::string& programDir, std::string_view folder) {
  PackedArchive packed;
  fs::path host(platform::ResolveHostPath(programDir + "/" + std::string(folder)));
  if (!platform::DirectoryExists(host.string())) return packed;
  for (const TextFile& file : ListTextFiles(host)) {
    std::optional<std::string> bytes = platform::ReadFileBytes(file.hostPath.string());
    // The preset reason stands when the read fails, because PackEntry is then not called; a
    // refusal replaces it.
    std::string entry, why = "cannot be read";
    if (bytes && PackEntry(file.programPath, *bytes, entry, why)) {
      packed.text += entry;
      ++packed.files;
    } else {
      packed.problems.push_back(file.programPath + ": " + why);
    }
  }
  return packed;
}

// A failed output directory ends the run, but a failed archive only clears written and the next
// one is still tried.
PackSummary PackTexts(const std::string& programDir, const std::string& outDir) {
  PackSummary summary;
  if (!platform::MakeDirectories(outDir)) {
    summary.written = false;
    summary.messages.push_back("cannot make " + outDir);
    return summary;
  }
  for (const ArchiveContent& content : kArchives) {
    PackedArchive packed = PackFolder(programDir, content.folder);
    std::string name(content.archive), error;
    if (!WriteIfChanged((fs::path(outDir) / name).string(), packed.text, error)) {
      summary.written = false;
      summary.messages.push_back(name + ": " + error);
      continue;
    }
    summary.messages.push_back(name + ": " + std::to_string(packed.files) + " files from \\" +
                               std::string(content.folder));
    // Files left out do not clear written, so a caller has to look at problems as well.
    for (const std::string& problem : packed.problems) {
      summary.problems.push_back(name + ": " + problem);
    }
  }
  return summary;
}

}  // namespace packtexts
