// HostileArchiveTest.cpp: an archive whose entries try to climb out of the
// program folder writes nothing outside it (issue 10, safe paths).
//
// Layout of the temporary root:
//   Kestrel/            the program folder
//     evil -> ../outside           a link to a folder outside
//     text/link.txt -> ../../outside/made-through-link.txt   (dangling)
//     blocker           a file where an entry wants a folder
//   outside/victim.txt  what must stay as it is
// Every hostile entry is followed by a good one, which must be made: a
// refused entry is skipped and the rest goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UserprepTestSupport.h"
#include "userprep/Unpack.h"

namespace {

using userprep_test::fs::exists;
using userprep_test::ReadFile;
using userprep_test::Snapshot;
using userprep_test::TempFolder;
using userprep_test::WriteFile;

struct HostileRow {
  const char* id;
  std::string storedPath;  // after "c:\"
  const char* reason;      // expected in the report; "" when the target "exists"
};

std::vector<HostileRow> HostileRows(const std::string& root) {
  return {
      {"H1 dot-dot from the top", "kestrel\\..\\outside\\h1.txt", "a name of dots climbs out"},
      {"H2 dot-dot from inside", "kestrel\\text\\..\\..\\outside\\h2.txt", "a name of dots climbs out"},
      {"H3 dot-dot with slashes", "kestrel\\text/../../outside/h3.txt", "a name of dots climbs out"},
      {"H4 dot-dot with a blank", "kestrel\\.. \\outside\\h4.txt", "a name of dots climbs out"},
      {"H5 absolute host path", "kestrel\\" + root + "/outside/h5.txt", "absolute path"},
      {"H6 absolute with backslashes", "kestrel\\\\" + root.substr(1) + "\\outside\\h6.txt", "absolute path"},
      {"H7 drive letter", "kestrel\\d:\\outside\\h7.txt", "drive letter or ':' in a name"},
      {"H8 link to a folder outside", "kestrel\\evil\\h8.txt", "symbolic link on the way"},
      {"H9 same link, other case", "kestrel\\EVIL\\h9.txt", "symbolic link on the way"},
      {"H10 dangling link as target", "kestrel\\text\\link.txt", ""},
      {"H11 folder blocked by a file", "kestrel\\blocker\\h11.txt", "folder cannot be made"},
      {"H12 NUL byte cut", std::string("kestrel\\h12\0/../../outside/x", 28), "control character in a name"},
  };
}

class HostileArchive : public ::testing::Test {
 protected:
  void SetUp() override {
    program = root / "Kestrel";
    userprep_test::fs::create_directories(program + "/text");
    WriteFile(root / "outside/victim.txt", "victim\n");
    userprep_test::fs::create_directory_symlink("../outside", program + "/evil");
    userprep_test::fs::create_symlink("../../outside/made-through-link.txt", program + "/text/link.txt");
    WriteFile(program + "/blocker", "a file");
  }

  TempFolder root;
  std::string program;
};

TEST_F(HostileArchive, WritesNothingOutsideTheProgramFolder) {
  std::vector<HostileRow> rows = HostileRows(root.Path().string());
  std::string archive;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    archive += "c:\\" + rows[i].storedPath + "\r\nhostile line\r\n";
    archive += "c:\\kestrel\\..\\outside\\inner.txt\r\n^\r\n";  // content, not an entry
    archive += "c:\\kestrel\\text\\good" + std::to_string(i + 1) + ".txt\r\ngood\r\n^\r\n";
  }
  WriteFile(program + "/txt_ful.wri", archive);
  userprep_test::TreeSnapshot outsideBefore = Snapshot(root / "outside");

  userprep::UnpackReport report = userprep::PrepareUserFiles(program);

  EXPECT_EQ(Snapshot(root / "outside"), outsideBefore);
  EXPECT_FALSE(exists(root / "outside/made-through-link.txt"));
  EXPECT_FALSE(exists(userprep_test::fs::path("/outside")));
  std::vector<std::string> rootNames;
  for (const auto& entry : userprep_test::fs::directory_iterator(root.Path())) {
    rootNames.push_back(entry.path().filename().string());
  }
  std::sort(rootNames.begin(), rootNames.end());
  EXPECT_EQ(rootNames, (std::vector<std::string>{"Kestrel", "outside"}));

  std::size_t refusedRow = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const HostileRow& row = rows[i];
    EXPECT_EQ(ReadFile(program + "/text/good" + std::to_string(i + 1) + ".txt"), "good\r\n^\r\n")
        << row.id << ": the entry after it was not made";
    if (*row.reason == '\0') continue;
    ASSERT_LT(refusedRow, report.refusedPaths.size()) << row.id;
    EXPECT_EQ(report.refusedPaths[refusedRow++], row.storedPath + ": " + row.reason) << row.id;
  }
  EXPECT_EQ(report.refusedPaths.size(), refusedRow);
  EXPECT_EQ(report.created, static_cast<int>(rows.size()));
  EXPECT_EQ(report.existing, 1);  // H10: a dangling link is an existing name
  EXPECT_TRUE(userprep_test::fs::is_symlink(program + "/text/link.txt"));
  EXPECT_EQ(ReadFile(program + "/blocker"), "a file");
  // H8, H9 and H11 could not be made: the archive stays for another run.
  EXPECT_EQ(report.notMade, 3);
  EXPECT_FALSE(report.Complete());
  EXPECT_TRUE(exists(program + "/txt_ful.wri")) << "the archive is kept while an entry could not be made";
}

TEST_F(HostileArchive, LinkedArchiveNamesAreDeletedAsLinksOnly) {
  userprep_test::fs::create_symlink(root / "outside/victim.txt", program + "/asp_big.wri");
  userprep_test::fs::create_symlink(root / "outside/victim.txt", program + "/userprep.exe");

  userprep::PrepareUserFiles(program);

  EXPECT_FALSE(userprep_test::fs::is_symlink(program + "/asp_big.wri"));
  EXPECT_FALSE(userprep_test::fs::is_symlink(program + "/userprep.exe"));
  EXPECT_EQ(ReadFile(root / "outside/victim.txt"), "victim\n");
}

}  // namespace
