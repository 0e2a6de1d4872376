// SafePathTest.cpp: the lexical half of the safe-path rule (SafePath.h).
//
// Each row is a stored path (the text after "c:\") and the verdict; safe rows
// also give the names below the program folder. Source: the rule written in
// SafePath.h, which issue 10 asks for (no "..", absolute path or drive
// letter may lead out of the program folder).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "userprep/SafePath.h"

namespace {

using userprep::PathVerdict;

// Runs CheckStoredPath over a table of stored paths and compares both the verdict and the list of
// names it returns. One loop serves safe and unsafe rows alike, and a mismatch is reported under
// the row's id. The test makes no folder or file, and the rows share no state, so a row can be
// added or moved without touching the others.
struct PathRow {
  const char* id;
  // A std::string rather than a char pointer, because row B19 holds a NUL byte: it is built with
  // an explicit length of 18, and a C string would stop after "kestrel\a" and lose the climb
  // behind it.
  std::string stored;
  PathVerdict verdict;
  // The first name of the stored path is left out, so "kestrel\text/a.t" gives "text" and "a.t".
  // Unsafe rows expect an empty list.
  std::vector<std::string> names;
};

TEST(SafePath, StoredPathsAndVerdicts) {
  // The place of a fault decides the verdict: an empty name directly after the top directory is
  // kAbsolute (B8), while one further down is kEmptyName (B13). The top directory itself may even
  // be ".." (P3), since it is dropped.
  const PathRow rows[] = {
      {"P1 file in a folder", "kestrel\\text\\signs\\SUN.SGN", PathVerdict::kSafe, {"text", "signs", "SUN.SGN"}},
      {"P2 file in the program folder", "kestrel\\kestrel.txt", PathVerdict::kSafe, {"kestrel.txt"}},
      {"P3 any top directory", "..\\text\\a.t", PathVerdict::kSafe, {"text", "a.t"}},
      {"P4 slash separates too", "kestrel\\text/a.t", PathVerdict::kSafe, {"text", "a.t"}},
      {"P5 dotted names are names", "kestrel\\text\\oppositi.on\\a..b", PathVerdict::kSafe, {"text", "oppositi.on", "a..b"}},
      {"P6 blank inside a name", "kestrel\\my texts\\a b.txt", PathVerdict::kSafe, {"my texts", "a b.txt"}},
      {"P7 high bytes (OEM names)", "kestrel\\text\\\x84\x94.txt", PathVerdict::kSafe, {"text", "\x84\x94.txt"}},
      {"B1 climb from the top", "kestrel\\..\\outside.txt", PathVerdict::kDotName, {}},
      {"B2 climb from inside", "kestrel\\text\\..\\..\\x", PathVerdict::kDotName, {}},
      {"B3 climb with slashes", "kestrel\\text/../../x", PathVerdict::kDotName, {}},
      {"B4 dot", "kestrel\\.\\x", PathVerdict::kDotName, {}},
      {"B5 three dots", "kestrel\\...\\x", PathVerdict::kDotName, {}},
      {"B6 dots and blank", "kestrel\\.. \\x", PathVerdict::kDotName, {}},
      {"B7 climb as the file name", "kestrel\\text\\..", PathVerdict::kDotName, {}},
      {"B8 absolute, backslash", "kestrel\\\\etc\\passwd", PathVerdict::kAbsolute, {}},
      {"B9 absolute, slash", "kestrel\\/etc/passwd", PathVerdict::kAbsolute, {}},
      {"B10 drive letter", "kestrel\\d:\\x.txt", PathVerdict::kDriveOrStream, {}},
      {"B11 drive-relative", "kestrel\\d:x.txt", PathVerdict::kDriveOrStream, {}},
      {"B12 stream", "kestrel\\text\\a.txt:hidden", PathVerdict::kDriveOrStream, {}},
      {"B13 doubled separator", "kestrel\\text\\\\a.txt", PathVerdict::kEmptyName, {}},
      {"B14 trailing separator", "kestrel\\text\\", PathVerdict::kEmptyName, {}},
      {"B15 no top directory", "ascendan.t", PathVerdict::kNoTopDirectory, {}},
      {"B16 nothing below the top", "kestrel\\", PathVerdict::kNoTopDirectory, {}},
      {"B17 empty", "", PathVerdict::kNoTopDirectory, {}},
      {"B18 control character", "kestrel\\text\\a\x01.txt", PathVerdict::kControlCharacter, {}},
      {"B19 NUL byte", std::string("kestrel\\a\0/../../x", 18), PathVerdict::kControlCharacter, {}},
      {"B20 DEL byte", "kestrel\\a\x7f", PathVerdict::kControlCharacter, {}},
  };
  for (const PathRow& row : rows) {
    userprep::StoredPathCheck check = userprep::CheckStoredPath(row.stored);
    // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it.
    EXPECT_EQ(check.verdict, row.verdict)
        << row.id << " stored \"" << row.stored << "\": expected " << userprep::VerdictText(row.verdict)
        << ", got " << userprep::VerdictText(check.verdict);
    // Also compared for unsafe rows, so a rejected path must not hand back a partial list of
    // names.
    EXPECT_EQ(check.names, row.names) << row.id;
  }
}

}  // namespace
