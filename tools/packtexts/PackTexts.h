// PackTexts.h: packing the installed interpretation texts into the archives.
//
// Exports the three archives of the install disk and what each holds (Part
// 13.1; Overview, External interfaces):
//   "txt_ful.wri"  the profile texts     below "\text\"
//   "asp_big.wri"  the prediction texts  below "\aspects\"
//   "syn_ful.wri"  the synastry texts    below "\synastry\"
// and the packing of a folder tree into one archive's text in the format of
// ArchiveFormat.h. Every regular file below the folder becomes one entry
// "c:\kestrel\<folder>\<path below it>", in byte order of the stored paths so
// the archives are the same from run to run. Names that start with "." are
// left out (editor and temporary files), and links to folders are not
// followed. A missing or empty folder gives an empty archive.
//
// What unpacking gives back: the file's lines with their surrounding blanks
// removed, each ending in CR LF, then the line "^". A file whose last line is
// "^" is packed without it, so such a file comes back byte for byte. A file
// that cannot come back (a line "^" before its last line would end the entry
// early; a path the safe-path rule of SafePath.h refuses) is not packed and
// is named in the problems.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace packtexts {

struct ArchiveContent {
  std::string_view folder;   // below the program folder
  std::string_view archive;  // file name on the install disk
};
inline constexpr std::array<ArchiveContent, 3> kArchives = {{
    {"text", "txt_ful.wri"},
    {"aspects", "asp_big.wri"},
    {"synastry", "syn_ful.wri"},
}};

struct PackedArchive {
  std::string text;                   // the archive's bytes
  int files = 0;                      // entries packed
  std::vector<std::string> problems;  // "text\a.txt: why", files left out
};

// The entry for one file: programPath is its path below the program folder
// written with backslashes ("text\signs\SUN.SGN"), bytes its contents. On a
// problem returns false and describes it in why.
bool PackEntry(std::string_view programPath, std::string_view bytes,
               std::string& entry, std::string& why);

// Packs every file below programDir/folder (host path; the folder's name is
// matched ignoring case).
PackedArchive PackFolder(const std::string& programDir, std::string_view folder);

struct PackSummary {
  bool written = true;                // every archive is on disk
  std::vector<std::string> messages;  // one line per archive, and failures
  std::vector<std::string> problems;  // "txt_ful.wri: text\a.txt: why"
};

// Packs the three archives from programDir into outDir (made when missing).
// An archive whose bytes are unchanged is not rewritten, so its time stamp
// stays. Files with problems are left out; the rest is still written.
PackSummary PackTexts(const std::string& programDir, const std::string& outDir);

}  // namespace packtexts
