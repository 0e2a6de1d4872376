// Unpack.cpp: unpacking the archives and deleting them.
#include "userprep/Unpack.h"

#include <optional>

#include "platform/FileLines.h"
#include "platform/Files.h"
#include "userprep/ArchiveFormat.h"
#include "userprep/SafePath.h"
#include "userprep/TargetFile.h"

namespace userprep {

namespace {

// Turns archive text into files and tallies the fate of each entry in one report. PrepareUserFiles
// reads an archive and passes its text to UnpackArchiveText, which cuts it into stored paths and
// bodies; UnpackEntry then checks the path and has the file created. One report runs through the
// whole run, so a file that fails in the first archive still prevents the deletion after the last.
const char* OutcomeText(TargetOutcome outcome) {
  switch (outcome) {
    case TargetOutcome::kCreated: return "created";
    case TargetOutcome::kExists: return "exists";
    case TargetOutcome::kLinkOnTheWay: return "symbolic link on the way";
    case TargetOutcome::kFolderNotMade: return "folder cannot be made";
    case TargetOutcome::kCannotCreate: return "file cannot be created";
    case TargetOutcome::kOutOfRoom: return "out of room";
  }
  return "unknown";
}

// Serves both paths the rule rejects and files that could not be made, so refused counts both; it
// is notMade, raised by the caller, that keeps the archives.
void Refuse(UnpackReport& report, const std::string& storedPath, const char* why) {
  ++report.refused;
  report.refusedPaths.push_back(storedPath + ": " + why);
}

// Unpacks one entry whose lines (ending in "^") are in body.
void UnpackEntry(const std::string& programDir, const std::string& storedPath,
                 const std::string& body, UnpackReport& report) {
  StoredPathCheck check = CheckStoredPath(storedPath);
  if (check.verdict != PathVerdict::kSafe) {
    Refuse(report, storedPath, VerdictText(check.verdict));
    return;
  }
  TargetOutcome outcome = CreateTargetFile(programDir, check.names, body);
  switch (outcome) {
    case TargetOutcome::kCreated: ++report.created; break;
    case TargetOutcome::kExists: ++report.existing; break;
    case TargetOutcome::kOutOfRoom: ++report.outOfRoom; break;
    default:
      // Not made, but another run may make it: the archives stay.
      ++report.notMade;
      Refuse(report, storedPath, OutcomeText(outcome));
      break;
  }
}

}  // namespace

void UnpackArchiveText(const std::string& programDir, std::string_view archiveText,
                       UnpackReport& report) {
  std::vector<std::string_view> lines = platform::SplitFileLines(archiveText);
  for (std::size_t i = 0; i < lines.size();) {
    std::optional<std::string> storedPath = EntryStoredPath(lines[i++]);
    if (!storedPath) continue;
    std::string body;
    for (; i < lines.size() && !IsEndLine(lines[i]); ++i) {
      // Lines "  one " and "two" give the body "one", "two" and "^", each ending in CR LF.
      body += TrimBlanks(lines[i]);
      body += kLineEnd;
    }
    // When the text ran out first, i already equals lines.size() and must not move; the closing
    // line is added below either way.
    if (i < lines.size()) ++i;  // the entry's "^" line
    body += kEndLine;
    body += kLineEnd;
    UnpackEntry(programDir, *storedPath, body, report);
  }
}

UnpackReport PrepareUserFiles(const std::string& programDir) {
  UnpackReport report;
  std::vector<std::string> names = FileListNames();
  // The archives are the first kArchiveCount names; the deletion loop below goes through the whole
  // list.
  for (int a = 0; a < kArchiveCount; ++a) {
    std::string archive = platform::ResolveHostPath(programDir + "/" + names[a]);
    if (!platform::FileExists(archive)) continue;
    std::optional<std::string> text = platform::ReadFileBytes(archive);
    if (!text) {
      // The other archives are still unpacked, but the flag makes Complete() false.
      report.archiveUnreadable = true;
      continue;
    }
    UnpackArchiveText(programDir, *text, report);
  }
  // Entries rejected by the path check alone do not stop the deletion.
  if (!report.Complete()) return report;
  for (const std::string& name : names) {
    std::string file = platform::ResolveHostPath(programDir + "/" + name);
    if (platform::FileExists(file) && platform::RemoveFile(file)) {
      report.deletedNames.push_back(name);
    }
  }
  return report;
}

}  // namespace userprep
