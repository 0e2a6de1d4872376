// PackTextsTest.cpp: packing text trees (tools/packtexts) and unpacking them
// again with userprep.
//
// The round trip is the contract of PackTexts.h: a text file in the system's
// form (lines without surrounding blanks, CR LF, ending with the line "^")
// comes back byte for byte; any other file comes back in that form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PackTexts.h"
#include "UserprepTestSupport.h"
#include "platform/FileLines.h"
#include "userprep/ArchiveFormat.h"
#include "userprep/Unpack.h"

namespace {

using userprep_test::fs::exists;
using userprep_test::ReadFile;
using userprep_test::TempFolder;
using userprep_test::WriteFile;

// The bytes userprep makes of a file's bytes: lines trimmed, CR LF, one "^".
std::string SystemForm(const std::string& bytes) {
  std::string form;
  std::vector<std::string> lines;
  // Trimming also removes the CR, so files with LF and with CR LF line ends give the same form.
  for (std::string_view line : platform::SplitFileLines(bytes)) lines.push_back(userprep::TrimBlanks(line));
  // A closing "^" is taken off because the return adds one in every case; without this a file that
  // already ends in "^" would be expected back with two. "one\r\n^" becomes "one\r\n^\r\n", and an
  // empty file becomes "^\r\n".
  if (!lines.empty() && lines.back() == "^") lines.pop_back();
  for (const std::string& line : lines) form += line + "\r\n";
  return form + "^\r\n";
}

// Every regular file below root, by relative path, with its bytes.
std::map<std::string, std::string> Files(const userprep_test::fs::path& root) {
  std::map<std::string, std::string> files;
  // The directory iterator throws on a missing folder, so a missing root is answered with an empty
  // map first.
  if (!exists(root)) return files;
  for (const auto& entry : userprep_test::fs::recursive_directory_iterator(root)) {
    // Folders are passed over, so an empty folder makes no difference when two trees are compared.
    if (entry.is_regular_file()) files[entry.path().lexically_relative(root).string()] = ReadFile(entry.path());
  }
  return files;
}

// Packs source's texts into disk, lays the archives into an empty program
// folder beside userprep.exe and runs the unpacking there.
void PackAndUnpack(const TempFolder& source, const TempFolder& disk, const TempFolder& user) {
  // The ASSERT lines below leave only this helper when they fail; the calling test still goes on
  // to its own comparison.
  packtexts::PackSummary summary = packtexts::PackTexts(source.Path().string(), disk.Path().string());
  ASSERT_TRUE(summary.written);
  // The message calls front() only when the check fails, which is when the list holds at least one
  // problem.
  ASSERT_TRUE(summary.problems.empty()) << summary.problems.front();
  for (const auto& content : packtexts::kArchives) {
    std::string name(content.archive);
    // copy_file fails if the target name already exists, so the user folder must not hold the
    // archives beforehand.
    userprep_test::fs::copy_file(disk / name, user / name);
  }
  // This stands in the folder under the last name of userprep's file list. The round trip test
  // compares the whole folder with the source tree, so it passes only if the run has removed this
  // file and the archives.
  WriteFile(user / "userprep.exe", "program");
  userprep::UnpackReport report = userprep::PrepareUserFiles(user.Path().string());
  ASSERT_TRUE(report.Complete());
  ASSERT_EQ(report.refused, 0) << report.refusedPaths.front();
}

TEST(PackTexts, ArchivesAreTheFirstThreeNamesOfUserprepsFileList) {
  std::vector<std::string> names = userprep::FileListNames();
  // The count is asserted before the loop pairs the two lists by index; the program's name, last
  // in userprep's list, stays outside the loop.
  ASSERT_EQ(packtexts::kArchives.size(), static_cast<std::size_t>(userprep::kArchiveCount));
  for (std::size_t i = 0; i < packtexts::kArchives.size(); ++i) {
    EXPECT_EQ(packtexts::kArchives[i].archive, names[i]);
  }
}

TEST(PackTexts, PackThenUnpackReproducesTheTextTree) {
  TempFolder source, disk, user;
  // Each file is already in the system's form, so equality is byte for byte. The rows cover an
  // empty line, a file of nothing but the end line, bytes outside ASCII, and a content line
  // starting with "c:\", which must not open a new entry before the "^".
  const std::map<std::string, std::string> tree = {
      {"text/ascendan.t", "* Aries Rising\r\nYou meet the world head first.\r\n^\r\n"},
      {"text/signs/Sun.SGN", "* Sun in Aries\r\nBold.\r\n* Sun in Taurus\r\nSteady.\r\n^\r\n"},
      {"text/oppositi.on/Sun.opp", "* Moon\r\n\r\nTorn.\r\n^\r\n"},
      {"aspects/Sun_G.", "* Moon\r\nc:\\ a line with the mark\r\n^\r\n"},
      {"aspects/Sun_B.", "^\r\n"},
      {"synastry/conjunct/sun.TXT", "* Moon\r\n\x84\x94 OEM bytes\r\n^\r\n"},
  };
  for (const auto& [path, bytes] : tree) WriteFile(source / path, bytes);

  PackAndUnpack(source, disk, user);

  // Comparing whole maps also catches files that should not be there and names whose letter case
  // has changed.
  EXPECT_EQ(Files(user.Path()), tree);
}

TEST(PackTexts, OtherFilesComeBackInTheSystemForm) {
  TempFolder source, disk, user;
  // Each file misses the system's form in its own way. "  * A  \r\n\tindented\r\n" is to come back
  // as "* A\r\nindented\r\n^\r\n", and the empty file as "^\r\n".
  const std::map<std::string, std::string> tree = {
      {"text/lf-only.t", "* A\nline one\nline two\n"},
      {"text/blanks.t", "  * A  \r\n\tindented\r\n"},
      {"text/no-end.t", "* A\r\nlast line without end"},
      {"text/empty.t", ""},
  };
  for (const auto& [path, bytes] : tree) WriteFile(source / path, bytes);

  PackAndUnpack(source, disk, user);

  for (const auto& [path, bytes] : tree) EXPECT_EQ(ReadFile(user / path), SystemForm(bytes)) << path;
}

TEST(PackTexts, EachFolderGoesIntoItsArchiveInPathOrder) {
  TempFolder source, disk;
  // b.t is written before a/z.t, yet a\z.t must come first in the archive, so the order cannot
  // rest on when the files were made.
  WriteFile(source / "text/b.t", "b");
  WriteFile(source / "text/a/z.t", "z");
  WriteFile(source / "aspects/Sun_G.", "g");
  WriteFile(source / "synastry/trine/sun.TXT", "s");
  // Neither this file, outside the three text folders, nor the dot file below may show up in an
  // archive or in the counts of the messages.
  WriteFile(source / "data/kes8.dat", "not a text");
  WriteFile(source / "text/.b.t.swp", "editor file");

  packtexts::PackSummary summary = packtexts::PackTexts(source.Path().string(), disk.Path().string());

  ASSERT_TRUE(summary.written);
  EXPECT_EQ(ReadFile(disk / "txt_ful.wri"),
            "c:\\kestrel\\text\\a\\z.t\r\nz\r\n^\r\nc:\\kestrel\\text\\b.t\r\nb\r\n^\r\n");
  EXPECT_EQ(ReadFile(disk / "asp_big.wri"), "c:\\kestrel\\aspects\\Sun_G.\r\ng\r\n^\r\n");
  EXPECT_EQ(ReadFile(disk / "syn_ful.wri"), "c:\\kestrel\\synastry\\trine\\sun.TXT\r\ns\r\n^\r\n");
  EXPECT_EQ(summary.messages,
            (std::vector<std::string>{"txt_ful.wri: 2 files from \\text", "asp_big.wri: 1 files from \\aspects",
                                      "syn_ful.wri: 1 files from \\synastry"}));
}

TEST(PackTexts, NoTextsGiveThreeEmptyArchives) {
  TempFolder source, disk;
  // One text folder is there but empty and the other two are absent; both cases must give an
  // archive of zero bytes, with no problem reported.
  userprep_test::fs::create_directory(source / "text");
  // This folder is not made here, so PackTexts has to create it.
  std::string out = disk / "installdisk";

  packtexts::PackSummary summary = packtexts::PackTexts(source.Path().string(), out);

  ASSERT_TRUE(summary.written);
  EXPECT_TRUE(summary.problems.empty());
  for (const char* name : {"txt_ful.wri", "asp_big.wri", "syn_ful.wri"}) {
    ASSERT_TRUE(exists(out + "/" + name)) << name;
    EXPECT_EQ(ReadFile(out + "/" + name), "") << name;
  }
}

TEST(PackTexts, FolderNamesAreMatchedIgnoringCase) {
  TempFolder source, disk;
  WriteFile(source / "TEXT/Signs/Sun.SGN", "x");
  packtexts::PackTexts(source.Path().string(), disk.Path().string());
  // The folder is found whatever its letter case, but the header keeps the case found on disk:
  // "TEXT", not "text".
  EXPECT_EQ(ReadFile(disk / "txt_ful.wri"), "c:\\kestrel\\TEXT\\Signs\\Sun.SGN\r\nx\r\n^\r\n");
}

TEST(PackTexts, UnchangedArchiveIsNotRewritten) {
  TempFolder source, disk;
  WriteFile(source / "text/a.t", "x");
  packtexts::PackTexts(source.Path().string(), disk.Path().string());
  // Taken between the two runs, because the first creates the archive and only the second meets
  // one that is already up to date.
  std::string before = userprep_test::Describe(disk / "txt_ful.wri");
  packtexts::PackTexts(source.Path().string(), disk.Path().string());
  EXPECT_EQ(userprep_test::Describe(disk / "txt_ful.wri"), before);
}

struct ProblemRow {
  const char* id;
  const char* path;
  std::string bytes;
  const char* why;  // "" when the file packs
};

TEST(PackTexts, FilesThatCannotComeBackAreLeftOutAndNamed) {
  // Unpacking ends an entry at the first line that trims to "^", so in Q1 and Q2 the line "two"
  // would fall outside its entry. In Q3 the "^" is the last line and serves as the end line, even
  // without a line end. Q4 and Q5 expect userprep's own reason for refusing the path inside the
  // message.
  const ProblemRow rows[] = {
      {"Q1 caret inside", "text\\a.t", "one\r\n^\r\ntwo\r\n^\r\n",
       "a line \"^\" before the last line would end its entry early"},
      {"Q2 caret with blanks inside", "text\\a.t", "one\r\n ^ \r\ntwo\r\n",
       "a line \"^\" before the last line would end its entry early"},
      {"Q3 caret last", "text\\a.t", "one\r\n^", ""},
      {"Q4 colon in a name", "text\\a:b.t", "x", "userprep would refuse the path (drive letter or ':' in a name)"},
      {"Q5 control character", "text\\a\tb.t", "x", "userprep would refuse the path (control character in a name)"},
  };
  for (const ProblemRow& row : rows) {
    // Declared inside the loop, so that a reason left by one row cannot pass for the next row's.
    std::string entry, why;
    bool packed = packtexts::PackEntry(row.path, row.bytes, entry, why);
    EXPECT_EQ(packed, *row.why == '\0') << row.id;
    if (!packed) {
      EXPECT_EQ(why, row.why) << row.id;
    }
  }
  TempFolder source, disk;
  WriteFile(source / "text/bad.t", "one\r\n^\r\ntwo\r\n");
  WriteFile(source / "text/good.t", "fine");
  packtexts::PackSummary summary = packtexts::PackTexts(source.Path().string(), disk.Path().string());
  // PackTexts puts the archive name and the stored path before PackEntry's reason. bad.t comes
  // before good.t in path order, so the archive below also shows that packing goes on after a file
  // is left out.
  EXPECT_EQ(summary.problems, (std::vector<std::string>{
                                  "txt_ful.wri: text\\bad.t: a line \"^\" before the last line would end its "
                                  "entry early"}));
  EXPECT_EQ(ReadFile(disk / "txt_ful.wri"), "c:\\kestrel\\text\\good.t\r\nfine\r\n^\r\n");
}

// The texts of the staged program folder, whatever other hands have put
// there, pack without a file left out and come back in the system's form.
TEST(PackTexts, PackStagedTexts) {
  TempFolder disk, user;
  packtexts::PackSummary summary = packtexts::PackTexts(KESTREL_STAGE_DIR, disk.Path().string());
  ASSERT_TRUE(summary.written);
  // Every file left out is named and the test goes on, where PackAndUnpack would stop at the first
  // problem.
  for (const std::string& problem : summary.problems) ADD_FAILURE() << "left out " << problem;

  for (const auto& content : packtexts::kArchives) {
    std::string name(content.archive);
    userprep_test::fs::copy_file(disk / name, user / name);
  }
  // No userprep.exe is laid beside the archives here; the run has to be complete without it.
  ASSERT_TRUE(userprep::PrepareUserFiles(user.Path().string()).Complete());
  for (const auto& content : packtexts::kArchives) {
    userprep_test::fs::path staged = userprep_test::fs::path(KESTREL_STAGE_DIR) / content.folder;
    for (const auto& [path, bytes] : Files(staged)) {
      // Names starting with a dot are not packed, so they have no counterpart to compare. The
      // first test finds them in subfolders, the second at the top, where no slash comes before
      // the dot.
      if (path.find("/.") != std::string::npos || path.front() == '.') continue;
      EXPECT_EQ(ReadFile(user.Path() / content.folder / path), SystemForm(bytes)) << content.folder << "/" << path;
    }
  }
}

}  // namespace
