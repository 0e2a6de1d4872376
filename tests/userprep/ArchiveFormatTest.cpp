// ArchiveFormatTest.cpp: the line rules of the archive format.
//
// Source of every expected value: the archive format (an entry line contains lower-case "c:\", the stored path is the text
// after it, the end line is "^" with blanks removed, the top directory is the
// part before the first backslash).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "userprep/ArchiveFormat.h"

namespace {

using userprep::BelowTopDirectory;
using userprep::EntryStoredPath;
using userprep::IsEndLine;

// The order counts as much as the names: the packing tests pair the first names with
// packtexts::kArchives by index, so the program has to stay behind the archives.
TEST(ArchiveFormat, FileListNamesTheThreeArchivesThenTheProgram) {
  EXPECT_EQ(userprep::FileListNames(),
            (std::vector<std::string>{"txt_ful.wri", "asp_big.wri", "syn_ful.wri", "userprep.exe"}));
}

struct EntryRow {
  const char* id;
  const char* line;
  // std::nullopt means the line is no entry line at all; an empty string means it is one with
  // nothing after the mark, as in E8.
  std::optional<std::string> stored;
};

TEST(ArchiveFormat, EntryLinesAndTheirStoredPaths) {
  const EntryRow rows[] = {
      {"E1 plain", "c:\\kestrel\\text\\ascendan.t", "kestrel\\text\\ascendan.t"},
      {"E2 CR LF and blanks", "  c:\\kestrel\\text\\a.txt \r", "kestrel\\text\\a.txt"},
      {"E3 text before the mark", "FILE c:\\kestrel\\x", "kestrel\\x"},
      {"E4 first mark counts", "c:\\a\\c:\\b", "a\\c:\\b"},
      {"E5 upper-case C is no mark", "C:\\kestrel\\text\\a.txt", std::nullopt},
      {"E6 no backslash", "c:kestrel", std::nullopt},
      {"E7 plain text", "You meet the world head first.", std::nullopt},
      {"E8 mark alone", "c:\\", ""},
      {"E9 empty line", "", std::nullopt},
  };
  for (const EntryRow& row : rows) {
    EXPECT_EQ(EntryStoredPath(row.line), row.stored) << row.id << " line \"" << row.line << "\"";
  }
}

struct EndRow {
  const char* id;
  const char* line;
  bool end;
};

TEST(ArchiveFormat, EndLines) {
  // The trimmed line has to be exactly "^": " \t^  " trims to "^" and ends an entry, while "^ x"
  // keeps its text and does not.
  const EndRow rows[] = {
      {"N1 caret", "^", true},       {"N2 CR", "^\r", true},
      {"N3 blanks", " \t^  ", true}, {"N4 two carets", "^^", false},
      {"N5 caret and text", "^ x", false}, {"N6 empty", "", false},
  };
  for (const EndRow& row : rows) EXPECT_EQ(IsEndLine(row.line), row.end) << row.id;
}

TEST(ArchiveFormat, BelowTopDirectoryDropsTheFirstName) {
  EXPECT_EQ(BelowTopDirectory("kestrel\\text\\a.txt"), "text\\a.txt");
  // A backslash with nothing behind it gives an empty rest, while a name without any backslash
  // gives no value. A leading backslash counts as an empty first name, so only the backslash goes.
  EXPECT_EQ(BelowTopDirectory("kestrel\\"), "");
  EXPECT_EQ(BelowTopDirectory("kestrel"), std::nullopt);
  EXPECT_EQ(BelowTopDirectory("\\text\\a.txt"), "text\\a.txt");
}

TEST(ArchiveFormat, TrimBlanksRemovesSpacesTabsAndLineEnds) {
  // Only the ends are trimmed; the blank between "a" and "b" stays.
  EXPECT_EQ(userprep::TrimBlanks(" \t a b \r\n"), "a b");
  EXPECT_EQ(userprep::TrimBlanks(" \r"), "");
}

TEST(ArchiveFormat, EntryHeaderLineReadsBackAsItsStoredPath) {
  std::string header = userprep::EntryHeaderLine("text\\signs\\SUN.SGN");
  EXPECT_EQ(header, "c:\\kestrel\\text\\signs\\SUN.SGN\r\n");
  // The two readers undo the header in turn: EntryStoredPath takes off "c:\" and the CR LF,
  // leaving "kestrel\text\signs\SUN.SGN", then BelowTopDirectory takes off "kestrel\".
  EXPECT_EQ(BelowTopDirectory(*EntryStoredPath(header)), "text\\signs\\SUN.SGN");
}

}  // namespace
