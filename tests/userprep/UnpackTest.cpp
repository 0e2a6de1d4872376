// UnpackTest.cpp: userprep's unpacking and deleting on real files.
//
// Every test works in a fresh temporary program folder. Expected bytes come
// from the unpacking rule (lines with surrounding blanks removed,
// each written with a line end; a final line "^") and the text-file
// convention (lines end in CR LF); the first three tests are the cases a
// user relies on most.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "UserprepTestSupport.h"
#include "userprep/TargetFile.h"
#include "userprep/Unpack.h"

namespace {

using userprep_test::ReadFile;
using userprep_test::Snapshot;
using userprep_test::TempFolder;
using userprep_test::WriteFile;

// Three small archives in the folder, one entry each, plus userprep.exe.
void LayOutInstall(const TempFolder& dir) {
  // The first line names the target and "^" closes the entry. The blanks around "Bold and quick."
  // are there to show trimming.
  WriteFile(dir / "txt_ful.wri",
            "c:\\kestrel\\text\\signs\\SUN.SGN\r\n* Sun in Aries\r\n  Bold and quick.  \r\n^\r\n");
  WriteFile(dir / "asp_big.wri", "c:\\kestrel\\aspects\\Sun_G.\r\n* Moon\r\nWarm.\r\n^\r\n");
  WriteFile(dir / "syn_ful.wri",
            "c:\\kestrel\\synastry\\conjunct\\sun.TXT\r\n* Moon\r\nClose.\r\n^\r\n");
  // The content does not matter: the file is here to be deleted by its name, which brings a full
  // run to four deleted names.
  WriteFile(dir / "userprep.exe", "program");
}

// Of the three entries one finds its target present and two do not, hence the counts 1 and 2 at
// the end.
TEST(Unpack, ExistingTargetIsLeftByteForByteUnchanged) {
  TempFolder dir;
  LayOutInstall(dir);
  // Breaks each part of the unpacking rule on purpose (trailing blanks, LF alone, no caret line),
  // so any rewriting of the user's text would alter the bytes.
  const std::string own = "my own words  \nno caret, LF only\t";
  WriteFile(dir / "text/signs/SUN.SGN", own);
  // Taken before the run because it includes the modification time: writing the same bytes back
  // would pass the content check but not this one.
  auto before = userprep_test::Describe(dir / "text/signs/SUN.SGN");

  userprep::UnpackReport report = userprep::PrepareUserFiles(dir.Path().string());

  EXPECT_EQ(ReadFile(dir / "text/signs/SUN.SGN"), own);
  EXPECT_EQ(userprep_test::Describe(dir / "text/signs/SUN.SGN"), before) << "time stamp changed";
  EXPECT_EQ(report.existing, 1);
  EXPECT_EQ(report.created, 2);
}

// Folder names, file name and archive name all differ in letter case from what is asked for, so
// each step of the lookup has to ignore case.
TEST(Unpack, ExistingTargetUnderAnotherLetterCaseIsLeftUnchanged) {
  TempFolder dir;
  WriteFile(dir / "Text/Signs/sun.sgn", "mine");
  WriteFile(dir / "TXT_FUL.WRI", "c:\\kestrel\\text\\signs\\SUN.SGN\r\nnew\r\n^\r\n");

  userprep::UnpackReport report = userprep::PrepareUserFiles(dir.Path().string());

  EXPECT_EQ(report.existing, 1);
  EXPECT_EQ(ReadFile(dir / "Text/Signs/sun.sgn"), "mine");
  // Meaningful on a case-sensitive file system, where "text" and "Text" are two folders.
  EXPECT_FALSE(userprep_test::fs::exists(dir / "text")) << "a second folder was made";
  // An entry whose target already exists counts as dealt with, so its archive is still deleted.
  EXPECT_FALSE(userprep_test::fs::exists(dir / "TXT_FUL.WRI"));
}

TEST(Unpack, CreatedFileEndsWithTheCaretLine) {
  TempFolder dir;
  LayOutInstall(dir);

  userprep::UnpackReport report = userprep::PrepareUserFiles(dir.Path().string());

  EXPECT_EQ(report.created, 3);
  // The stored line "  Bold and quick.  " comes out without its outer blanks, while the blanks
  // between words stay.
  EXPECT_EQ(ReadFile(dir / "text/signs/SUN.SGN"), "* Sun in Aries\r\nBold and quick.\r\n^\r\n");
  EXPECT_EQ(ReadFile(dir / "aspects/Sun_G."), "* Moon\r\nWarm.\r\n^\r\n");
  EXPECT_EQ(ReadFile(dir / "synastry/conjunct/sun.TXT"), "* Moon\r\nClose.\r\n^\r\n");
}

TEST(Unpack, SecondRunChangesAndDeletesNothingMore) {
  TempFolder dir;
  LayOutInstall(dir);
  // This file and the notes below stand for things userprep does not own; the snapshots cover them
  // too.
  WriteFile(dir / "data/kes8.dat", "program data");
  WriteFile(dir / "notes.txt", "the user's notes");
  userprep::UnpackReport first = userprep::PrepareUserFiles(dir.Path().string());
  // An ASSERT, because the comparison below proves little unless the first run really deleted the
  // three archives and userprep.exe.
  ASSERT_EQ(first.deletedNames.size(), 4u);
  userprep_test::TreeSnapshot afterFirst = Snapshot(dir.Path());

  userprep::UnpackReport second = userprep::PrepareUserFiles(dir.Path().string());

  // The snapshot holds the time stamps of subfolders as well, so even a file made and removed
  // again inside one of them would show.
  EXPECT_EQ(Snapshot(dir.Path()), afterFirst);
  EXPECT_TRUE(second.deletedNames.empty());
  EXPECT_EQ(second.created + second.existing + second.refused, 0);
  EXPECT_TRUE(second.Complete());
}

TEST(Unpack, SecondRunWithArchivesStillThereWritesNothingNew) {
  TempFolder dir;
  LayOutInstall(dir);
  ASSERT_EQ(userprep::PrepareUserFiles(dir.Path().string()).created, 3);
  // Taken before the archives return, so it records the files exactly as the first run left them.
  userprep_test::TreeSnapshot unpacked = Snapshot(dir.Path());
  LayOutInstall(dir);  // the archives come back, as from a second install

  userprep::UnpackReport again = userprep::PrepareUserFiles(dir.Path().string());

  EXPECT_EQ(again.created, 0);
  EXPECT_EQ(again.existing, 3);
  // Only the unpacked files are compared, not the whole tree, because the archives were laid out
  // again and deleted again in between.
  for (const char* file : {"text/signs/SUN.SGN", "aspects/Sun_G.", "synastry/conjunct/sun.TXT"}) {
    EXPECT_EQ(userprep_test::Describe(dir / file), unpacked.at(file)) << file;
  }
}

TEST(Unpack, DeletesTheThreeArchivesAndItselfAndNothingElse) {
  TempFolder dir;
  // An archive without any entry leaves nothing undone, so it is deleted like the others.
  WriteFile(dir / "TXT_FUL.WRI", "");
  WriteFile(dir / "Userprep.EXE", "program");
  // This name and the next share a beginning with a listed name; deletion must match the whole
  // name.
  WriteFile(dir / "userprep.ini", "keep me");
  WriteFile(dir / "txt_ful.wri.bak", "keep me");
  userprep_test::fs::create_directory(dir / "asp_big.wri");  // a folder: not a file of the list

  userprep::UnpackReport report = userprep::PrepareUserFiles(dir.Path().string());

  // The report gives the lower-case names of the list, not the spelling on disk, with userprep.exe
  // after the archive. The vector comparison checks that order too.
  EXPECT_EQ(report.deletedNames, (std::vector<std::string>{"txt_ful.wri", "userprep.exe"}));
  EXPECT_FALSE(userprep_test::fs::exists(dir / "TXT_FUL.WRI"));
  EXPECT_FALSE(userprep_test::fs::exists(dir / "Userprep.EXE"));
  EXPECT_EQ(ReadFile(dir / "userprep.ini"), "keep me");
  EXPECT_EQ(ReadFile(dir / "txt_ful.wri.bak"), "keep me");
  EXPECT_TRUE(userprep_test::fs::is_directory(dir / "asp_big.wri"));
}

// An empty program folder is a complete run: a missing archive is no failure, and no folder is
// made in advance.
TEST(Unpack, MissingArchivesAreSkippedSilently) {
  TempFolder dir;
  userprep::UnpackReport report = userprep::PrepareUserFiles(dir.Path().string());
  EXPECT_TRUE(report.Complete());
  EXPECT_TRUE(report.deletedNames.empty());
  EXPECT_TRUE(Snapshot(dir.Path()).empty());
}

// One archive text and one file to look at afterwards. An empty expected string can mean "must not
// exist" because even an entry without lines produces "^" and a line end (T2), so no created file
// is empty.
struct TextRow {
  const char* id;
  std::string archive;
  const char* file;      // below the program folder
  std::string expected;  // its bytes; "" = must not exist
};

TEST(Unpack, ArchiveTextsAndTheFilesTheyMake) {
  // In T4 the line of two blanks becomes an empty line, the tabs around "x" go, and the last "^"
  // closes the entry without a line end. In T5 " ^ " closes it too, since lines are trimmed before
  // the comparison, so "out" is ignored.
  const TextRow rows[] = {
      {"T1 LF-only archive", "c:\\kestrel\\a\\b.txt\na\nb\n^\n", "a/b.txt", "a\r\nb\r\n^\r\n"},
      {"T2 no lines", "c:\\kestrel\\a.txt\r\n^\r\n", "a.txt", "^\r\n"},
      {"T3 archive ends before ^", "c:\\kestrel\\a.txt\r\nlast", "a.txt", "last\r\n^\r\n"},
      {"T4 blank lines kept, blanks dropped", "c:\\kestrel\\a.txt\r\n  \r\n\tx\t\r\n\r\n^", "a.txt",
       "\r\nx\r\n\r\n^\r\n"},
      {"T5 lines outside entries ignored", "header\r\n^\r\nc:\\kestrel\\a.txt\r\nin\r\n ^ \r\nout\r\n",
       "a.txt", "in\r\n^\r\n"},
      {"T6 a mark inside an entry is content", "c:\\kestrel\\a.txt\r\nsee c:\\kestrel\\b.txt\r\n^\r\n",
       "a.txt", "see c:\\kestrel\\b.txt\r\n^\r\n"},
      {"T7 ... so it makes no file", "c:\\kestrel\\a.txt\r\nc:\\kestrel\\b.txt\r\n^\r\n", "b.txt", ""},
      {"T8 the first of two entries wins", "c:\\kestrel\\a.txt\r\n1\r\n^\r\nc:\\kestrel\\A.TXT\r\n2\r\n^\r\n",
       "a.txt", "1\r\n^\r\n"},
      {"T9 any top directory", "c:\\KESTREL45\\text\\a.t\r\nx\r\n^\r\n", "text/a.t", "x\r\n^\r\n"},
      {"T10 OEM bytes pass", "c:\\kestrel\\a.txt\r\n\x84\x94\x81\r\n^\r\n", "a.txt", "\x84\x94\x81\r\n^\r\n"},
  };
  for (const TextRow& row : rows) {
    // A new folder for each row: most rows write a.txt, and an existing target is left alone, so a
    // shared folder would keep the text of an earlier row.
    TempFolder dir;
    userprep::UnpackReport report;
    userprep::UnpackArchiveText(dir.Path().string(), row.archive, report);
    if (row.expected.empty()) {
      EXPECT_FALSE(userprep_test::fs::exists(dir / row.file)) << row.id;
    } else {
      EXPECT_EQ(ReadFile(dir / row.file), row.expected) << row.id;
    }
  }
}

// A write() that fails with a full disk after the first few bytes.
ssize_t FullDiskWrite(int fd, const void* buffer, size_t count) {
  // A short write: the caller gets a count of at most 4 and has to come back for the rest.
  if (count > 4) count = 4;
  // Kept across files: odd calls write, even calls fail. A longer text thus stores 4 bytes and
  // then fails, and the next file starts on an odd call again.
  static int calls = 0;
  if (++calls % 2 == 0) {
    errno = ENOSPC;
    return -1;
  }
  // Really writes, so there is a part file on disk for the code under test to remove.
  return ::write(fd, buffer, count);
}

TEST(Unpack, FullDiskRemovesThePartFileKeepsTheArchivesAndTheNextRunFinishes) {
  TempFolder dir;
  LayOutInstall(dir);
  userprep::FileCalls full = userprep::DefaultFileCalls();
  // Only write is replaced; opening, making folders and the rest stay real.
  full.write = FullDiskWrite;
  userprep::SetFileCalls(full);
  userprep::UnpackReport report = userprep::PrepareUserFiles(dir.Path().string());
  // The replaced calls stay in force until set again, so they are put back before the second run
  // below and before other tests.
  userprep::SetFileCalls(userprep::DefaultFileCalls());

  EXPECT_FALSE(report.Complete());
  // All three entries are tried: running out of room on one does not end the run.
  EXPECT_EQ(report.outOfRoom, 3);
  EXPECT_FALSE(userprep_test::fs::exists(dir / "text/signs/SUN.SGN")) << "part file left";
  // Unfinished work holds back every deletion, userprep.exe included, so the user can simply run
  // it again.
  EXPECT_TRUE(report.deletedNames.empty());
  EXPECT_TRUE(userprep_test::fs::exists(dir / "txt_ful.wri"));
  EXPECT_TRUE(userprep_test::fs::exists(dir / "userprep.exe"));

  userprep::UnpackReport next = userprep::PrepareUserFiles(dir.Path().string());
  EXPECT_TRUE(next.Complete());
  // Also shows that no part file stayed behind, since one would have been counted as existing and
  // left cut short.
  EXPECT_EQ(next.created, 3);
  EXPECT_EQ(next.deletedNames.size(), 4u);
}

// Sets errno as the real call would, because the reason for the failure decides how the entry is
// counted.
int DeniedOpenat(int, const char*, int, mode_t) {
  errno = EACCES;
  return -1;
}

int FailingMkdirat(int, const char*, mode_t) {
  errno = EACCES;
  return -1;
}

TEST(Unpack, FolderThatCannotBeMadeKeepsTheArchiveAndTheRestGoesOn) {
  TempFolder dir;
  // Makes the aspects folder beforehand, so the second entry needs no mkdirat and can succeed
  // while the first fails.
  WriteFile(dir / "aspects/keep.txt", "");
  WriteFile(dir / "txt_ful.wri",
            "c:\\kestrel\\newfolder\\a.txt\r\nx\r\n^\r\nc:\\kestrel\\aspects\\b.txt\r\ny\r\n^\r\n");
  userprep::FileCalls refusing = userprep::DefaultFileCalls();
  refusing.mkdirat = FailingMkdirat;
  userprep::SetFileCalls(refusing);
  userprep::UnpackReport report = userprep::PrepareUserFiles(dir.Path().string());
  userprep::SetFileCalls(userprep::DefaultFileCalls());

  EXPECT_EQ(report.refused, 1);
  ASSERT_EQ(report.refusedPaths.size(), 1u);
  // The path is reported as stored, without "c:\" but with its top directory, followed by the
  // reason.
  EXPECT_EQ(report.refusedPaths[0], "kestrel\\newfolder\\a.txt: folder cannot be made");
  EXPECT_EQ(ReadFile(dir / "aspects/b.txt"), "y\r\n^\r\n");
  // The file was not made: the archive stays, so another run can make it.
  EXPECT_FALSE(report.Complete());
  EXPECT_TRUE(userprep_test::fs::exists(dir / "txt_ful.wri"));
}

// Permission denied is no "already there": the archives and userprep stay
// and the run is not complete (userprep exits non-zero); once the folder can
// be written, the next run makes the files and deletes the archives.
TEST(Unpack, PermissionDeniedKeepsTheArchivesForTheNextRun) {
  TempFolder dir;
  // With the folder already present, no folder has to be made and the failure comes from openat
  // alone.
  WriteFile(dir / "aspects/keep.txt", "");
  WriteFile(dir / "userprep.exe", "program");
  WriteFile(dir / "txt_ful.wri", "c:\\kestrel\\aspects\\a.txt\r\nx\r\n^\r\nc:\\kestrel\\aspects\\b.txt\r\ny\r\n^\r\n");
  userprep::FileCalls refusing = userprep::DefaultFileCalls();
  refusing.openat = DeniedOpenat;  // a folder this user may not write in
  userprep::SetFileCalls(refusing);
  userprep::UnpackReport report = userprep::PrepareUserFiles(dir.Path().string());
  userprep::SetFileCalls(userprep::DefaultFileCalls());

  EXPECT_EQ(report.existing, 0);
  EXPECT_EQ(report.created, 0);
  // Counted apart from refused and outOfRoom; both entries are tried although the first one fails.
  EXPECT_EQ(report.notMade, 2);
  EXPECT_FALSE(report.Complete());
  EXPECT_TRUE(report.deletedNames.empty());
  EXPECT_TRUE(userprep_test::fs::exists(dir / "txt_ful.wri"));
  EXPECT_TRUE(userprep_test::fs::exists(dir / "userprep.exe"));

  // Runs with the real calls again, as if the folder had become writable.
  userprep::UnpackReport next = userprep::PrepareUserFiles(dir.Path().string());
  EXPECT_EQ(next.created, 2);
  EXPECT_TRUE(next.Complete());
  EXPECT_EQ(ReadFile(dir / "aspects/a.txt"), "x\r\n^\r\n");
  EXPECT_FALSE(userprep_test::fs::exists(dir / "txt_ful.wri"));
}

TEST(Unpack, ProgramFolderReachedThroughALinkIsFine) {
  // Holds both the real folder and the link to it, so both go when the test ends.
  TempFolder root;
  userprep_test::fs::create_directory(root / "real");
  userprep_test::fs::create_directory_symlink(root / "real", root / "linked");
  WriteFile(root / "real/txt_ful.wri", "c:\\kestrel\\text\\a.t\r\nx\r\n^\r\n");

  userprep::UnpackReport report = userprep::PrepareUserFiles(root / "linked");

  EXPECT_EQ(report.created, 1);
  // Read through the real folder, which proves that the file landed behind the link.
  EXPECT_EQ(ReadFile(root / "real/text/a.t"), "x\r\n^\r\n");
}

}  // namespace
