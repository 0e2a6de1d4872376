// Unpack.h: the work of userprep: unpacking, then deleting.
//
// Exports PrepareUserFiles, which unpacks the three archives of the file list
// into the program folder and then deletes the archives and "userprep.exe",
// and UnpackArchiveText, the unpacking of one archive's text.
//
// Each entry's stored path goes through the safe-path rule (SafePath.h,
// TargetFile.h); a refused entry is skipped, its lines read and dropped, and
// the rest goes on. An existing target is never changed. A created file holds
// the entry's lines, each with its surrounding blanks removed and ending in
// CR LF, and then the line "^" (also when the archive ends before the
// entry's "^" line).
//
// Only an entry whose target already exists is skipped as done, and an
// entry whose stored path the safe-path rule refuses is skipped for good
// (the archive itself is at fault; another run would refuse it again).
// When a file cannot be made for any other reason (lack of room, permission
// denied, a folder that cannot be made, a link on the way) or an archive
// cannot be read, a part-made file is removed and nothing is deleted at the
// end, so that the next start of orrery runs userprep again and it fills in
// what is missing. Nothing is shown or logged; the report is for the tests.
// POSIX and std::filesystem; no Qt, no window.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace userprep {

struct UnpackReport {
  int created = 0;    // files made
  int existing = 0;   // entries whose target already existed
  int refused = 0;    // entries skipped by the safe-path rule or a failure
  int outOfRoom = 0;  // entries that ran out of room (see above)
  int notMade = 0;    // entries whose file could not be made otherwise
  bool archiveUnreadable = false;
  std::vector<std::string> refusedPaths;  // "stored path: reason", in order
  std::vector<std::string> deletedNames;  // names of the file list deleted

  // False when the archives were kept for another run.
  bool Complete() const { return outOfRoom == 0 && notMade == 0 && !archiveUnreadable; }
};

// Unpacks every entry of an archive's text below programDir (a host path to
// an existing folder), adding to report.
void UnpackArchiveText(const std::string& programDir, std::string_view archiveText,
                       UnpackReport& report);

// The whole run on the program folder programDir (host path):
// each archive of the file list that exists there (name matched ignoring
// case) is unpacked; then, when the run was complete, each of the four names
// that exists as a file is deleted. A missing archive is skipped silently.
UnpackReport PrepareUserFiles(const std::string& programDir);

}  // namespace userprep
