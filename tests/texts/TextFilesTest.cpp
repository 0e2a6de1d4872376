// TextFilesTest.cpp: the naming, text-order and section-lookup rules of the
// interpretation text files, and the shape of the reachable set.
//
// Expected values are the file-naming and section rules of the text files
// worked by hand for each row; the names are those of "\data\kes8.dat".
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "FixedNames.h"
#include "texts/TextFiles.h"

namespace {

using texts_test::kAspectNames;
using texts_test::kPlanetNames;

// Points 1 to 10 and 14 keep their number, while 11, 12 and 13 turn into 13, 11 and 12. Anything
// outside 1..14 gives 0, which means no text section.
TEST(TextIndexTest, MapsChartOrderToTextOrder) {
  struct Row { const char* id; int chartIndex; int expected; };
  const Row rows[] = {
      {"T1 Sun", 1, 1},          {"T2 Pluto", 10, 10},
      {"T3 North Node", 11, 13}, {"T4 Ascendant", 12, 11},
      {"T5 Mid Heaven", 13, 12}, {"T6 Fortuna", 14, 14},
      {"T7 private point 0", 0, 0}, {"T8 Vertex", 15, 0},
      {"T9 negative", -1, 0},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(texts::TextIndex(row.chartIndex), row.expected)
        << row.id << ": chart index " << row.chartIndex;
  }
}

// A profile aspect name is used in two parts: "SSxSemi-sextile" gives the directory "Semi-sextile"
// and the extension "SSx". The point name goes in unchanged, so "M.C." keeps its own dot and P7
// has two in a row. Prediction files take the first three characters of the name, then _G for
// harmonious or _B for adverse. An aspect outside 1..16 gives an empty path.
TEST(TextPathTest, FormsFileNamesFromTheNameTables) {
  struct Row { const char* id; std::string actual; const char* expected; };
  const Row rows[] = {
      {"P1 ascendant", texts::AscendantTextPath(), "\\text\\ascendan.t"},
      {"P2 sign", texts::SignTextPath(kPlanetNames[1]), "\\text\\signs\\Sun.SGN"},
      {"P3 house", texts::HouseTextPath(kPlanetNames[5]), "\\text\\houses\\Mars.HS"},
      {"P4 conjunction", texts::ProfileAspectTextPath(kPlanetNames[1], 1, kAspectNames),
       "\\text\\Conjunct\\Sun.Con"},
      {"P5 opposition directory", texts::ProfileAspectTextPath(kPlanetNames[2], 2, kAspectNames),
       "\\text\\oppositi.on\\Moon.Opp"},
      {"P6 minor aspect", texts::ProfileAspectTextPath(kPlanetNames[4], 7, kAspectNames),
       "\\text\\Semi-sextile\\Venus.SSx"},
      {"P7 dotted point name", texts::ProfileAspectTextPath(kPlanetNames[13], 4, kAspectNames),
       "\\text\\Square\\M.C..Squ"},
      {"P8 aspect 0", texts::ProfileAspectTextPath(kPlanetNames[1], 0, kAspectNames), ""},
      {"P9 aspect 17", texts::ProfileAspectTextPath(kPlanetNames[1], 17, kAspectNames), ""},
      {"P10 harmonious", texts::PredictionTextPath(kPlanetNames[11], false), "\\aspects\\N.N_G."},
      {"P11 adverse", texts::PredictionTextPath(kPlanetNames[12], true), "\\aspects\\Asc_B."},
      {"P12 three-character cut", texts::PredictionTextPath(kPlanetNames[13], false),
       "\\aspects\\M.C_G."},
  };
  for (const Row& row : rows) EXPECT_EQ(row.actual, row.expected) << row.id;
}

// The expected pair is file point, then section. Point p = 0 stands for the Ascendant: its section
// is fixed at 11 and the file point is the text index of q, so q = 11 gives file point 13.
// Otherwise the section is the text index of q and the file is that of p, unless lowerPointFile is
// set and q is lower, as in S5, where 5 and 3 become file 3, section 5.
TEST(TextSourceTest, ProfileTakesFileAndSectionByScope) {
  struct Row { const char* id; int p; int q; bool lowerPointFile; texts::TextSource expected; };
  const Row rows[] = {
      {"S1 ascendant to Sun", 0, 1, true, {1, 11}},
      {"S2 ascendant to its own copy", 0, 12, true, {11, 11}},
      {"S3 ascendant to node", 0, 11, true, {13, 11}},
      {"S4 full profile keeps own file", 5, 3, false, {5, 3}},
      {"S5 single section swaps to lower", 5, 3, true, {3, 5}},
      {"S6 lower point already first", 3, 5, true, {3, 5}},
      {"S7 angle's text index above p", 4, 12, true, {4, 11}},
      {"S8 node's text index above p", 10, 11, true, {10, 13}},
      {"S9 full profile to Mid Heaven", 7, 13, false, {7, 12}},
  };
  for (const Row& row : rows) {
    texts::TextSource actual = texts::ProfileAspectSource(row.p, row.q, row.lowerPointFile);
    EXPECT_EQ(actual, row.expected)
        << row.id << ": p " << row.p << " q " << row.q << " gives file point "
        << actual.filePoint << " section " << actual.section;
  }
}

// The order of the two points does not matter. Lower is judged by chart index, before the change
// to text order: in L3 the node (11) is below the Ascendant (12), so the file is 11 and the
// section is the Ascendant's text index, also 11. Comparing text indexes, 13 and 11, would pick
// the other file.
TEST(TextSourceTest, ListingsReadTheLowerPointsFile) {
  struct Row { const char* id; int a; int b; texts::TextSource expected; };
  const Row rows[] = {
      {"L1 same point", 1, 1, {1, 1}},       {"L2 higher first", 7, 3, {3, 7}},
      {"L3 node and ascendant", 12, 11, {11, 11}},
      {"L4 Moon and Mid Heaven", 2, 13, {2, 12}},
      {"L5 Fortuna with itself", 14, 14, {14, 14}},
  };
  for (const Row& row : rows) {
    texts::TextSource actual = texts::PredictionSource(row.a, row.b);
    EXPECT_EQ(actual, row.expected) << row.id << ": gives file point "
                                    << actual.filePoint << " section " << actual.section;
  }
}

// A file with text before the first header, a header with spaces before
// its "*", an empty last section and LF-only lines mixed with CR LF.
constexpr char kProfileCorpus[] =
    "lead text, in no section\r\n"
    "* First \r\n"
    "  body one  \r\n"
    "body two\n"
    "   * Second\r\n"
    "second body\r\n"
    "*Third\r\n";

// Sections count from 1 in the order of their star lines. The paragraph starts as four spaces, and
// each body line is trimmed and added after one more space, which is why F2 begins with five
// spaces and the empty body of F4 is four.
TEST(FindTextSectionTest, CountsStarLinesAndCollectsTheBody) {
  struct Row { const char* id; int n; bool found; const char* header; const char* paragraph; };
  const Row rows[] = {
      {"F1 section 0", 0, false, "", ""},
      {"F2 first", 1, true, "First", "     body one body two"},
      {"F3 indented star", 2, true, "Second", "     second body"},
      {"F4 empty body", 3, true, "Third", "    "},
      {"F5 past the last", 4, false, "", ""},
  };
  for (const Row& row : rows) {
    auto section = texts::FindTextSection(kProfileCorpus, row.n);
    // The lookup returns an optional, so this check must come before the header and paragraph are
    // read.
    ASSERT_EQ(section.has_value(), row.found) << row.id;
    if (!section) continue;
    EXPECT_EQ(section->header, row.header) << row.id;
    EXPECT_EQ(section->paragraph, row.paragraph) << row.id;
  }
}

// Short lines are dropped, and a "*" after spaces is body text here.
constexpr char kAspectCorpus[] =
    "*A \r\n"
    "ab\r\n"
    "  long line  \r\n"
    "   *not a header\r\n"
    "abcd\n"
    "*B\r\n";

// Only a star in the first column opens a section here, whereas FindTextSection also accepts one
// after spaces. The indented star line therefore stays in the body of A with its star, and "ab" is
// dropped as too short. B is still section 2.
TEST(FindAspectTextSectionTest, KeepsOnlyLinesLongerThanThree) {
  struct Row { const char* id; int n; bool found; const char* header; const char* paragraph; };
  const Row rows[] = {
      {"A1 first", 1, true, "A", "     long line *not a header abcd"},
      {"A2 empty body", 2, true, "B", "    "},
      {"A3 past the last", 3, false, "", ""},
      {"A4 section -1", -1, false, "", ""},
  };
  for (const Row& row : rows) {
    auto section = texts::FindAspectTextSection(kAspectCorpus, row.n);
    ASSERT_EQ(section.has_value(), row.found) << row.id;
    if (!section) continue;
    EXPECT_EQ(section->header, row.header) << row.id;
    EXPECT_EQ(section->paragraph, row.paragraph) << row.id;
  }
}

// The request list is built once for the suite and shared by its tests, which only read it. A test
// that changed it would affect those that run after it.
class ReachableTextsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    requests_ = new std::vector<texts::TextRequest>(
        texts::ReachableTexts(kPlanetNames, kAspectNames));
  }
  static void TearDownTestSuite() { delete requests_; }

  // The sections asked of each file of one kind.
  static std::map<std::string, std::set<int>> SectionsByFile(texts::TextKind kind) {
    // The sets swallow repeated requests, so a duplicate cannot be seen through this helper;
    // EachPairOnceWithAReason checks for that on the raw list.
    std::map<std::string, std::set<int>> files;
    for (const auto& r : *requests_) {
      if (r.kind == kind) files[r.path].insert(r.section);
    }
    return files;
  }
  // The kind is not compared, because the directory in the path already tells the kinds apart.
  static bool Asks(const std::string& path, int section) {
    for (const auto& r : *requests_) {
      if (r.path == path && r.section == section) return true;
    }
    return false;
  }

  static std::vector<texts::TextRequest>* requests_;
};
// A static member that is not inline needs this definition outside the class.
std::vector<texts::TextRequest>* ReachableTextsTest::requests_ = nullptr;

// The insertion reports false when the same path and section come up again, whatever their
// reasons. Sections start at 1 because the lookups count headers from 1 and TextIndex uses 0 for
// no text. The reason must be filled in since the installed-texts checks print it in their
// failures.
TEST_F(ReachableTextsTest, EachPairOnceWithAReason) {
  std::set<std::pair<std::string, int>> seen;
  for (const auto& r : *requests_) {
    EXPECT_TRUE(seen.emplace(r.path, r.section).second)
        << r.path << " section " << r.section << " listed twice";
    EXPECT_FALSE(r.reason.empty()) << r.path << " section " << r.section;
    EXPECT_GE(r.section, 1) << r.path << ": " << r.reason;
  }
}

TEST_F(ReachableTextsTest, ProfileAsksEverySignAndHouse) {
  struct Row { const char* id; texts::TextKind kind; std::size_t files; };
  const Row rows[] = {
      {"K1 ascendant", texts::TextKind::Ascendant, 1},
      {"K2 signs", texts::TextKind::Sign, 10},
      {"K3 houses", texts::TextKind::House, 10},
  };
  // Compared as a whole set, so a thirteenth section fails just as a missing one does.
  const std::set<int> twelve = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  for (const Row& row : rows) {
    auto files = SectionsByFile(row.kind);
    EXPECT_EQ(files.size(), row.files) << row.id;
    for (const auto& [path, sections] : files) {
      EXPECT_EQ(sections, twelve) << row.id << ": " << path;
    }
  }
  // The counts above would not notice a wrong file name, so two paths are spelled out in full.
  EXPECT_TRUE(Asks("\\text\\signs\\Pluto.SGN", 12));
  EXPECT_TRUE(Asks("\\text\\houses\\Moon.HS", 1));
}

// Every listing and search reads the file of the lower chart index, with the
// text index of the higher one as section; the progressed searches reach
// the angles and Fortuna as moving points, so their files are read too.
TEST_F(ReachableTextsTest, PredictionFilesCarryTheSectionsOfHigherPoints) {
  // The sections are text indexes, which explains the gaps. The Ascendant, chart index 12, meets
  // itself, the Mid Heaven and Fortuna, giving 11, 12 and 14. Section 13 is missing there because
  // the node has the lower chart index, so that pair is read from the node's file.
  struct Row { const char* id; const char* file; std::set<int> sections; };
  const Row rows[] = {
      {"R1 Sun", "Sun", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
      {"R2 Jupiter", "Jup", {6, 7, 8, 9, 10, 11, 12, 13, 14}},
      {"R3 Pluto", "Plu", {10, 11, 12, 13, 14}},
      {"R4 North Node", "N.N", {11, 12, 13, 14}},
      {"R5 Ascendant", "Asc", {11, 12, 14}},
      {"R6 Mid Heaven", "M.C", {12, 14}},
      {"R7 Fortuna", "For", {14}},
  };
  auto files = SectionsByFile(texts::TextKind::Prediction);
  // Fourteen points with two files each, _G and _B. The count is taken before the loop because
  // indexing the map with an unknown path would add an entry.
  EXPECT_EQ(files.size(), 28u);
  for (const Row& row : rows) {
    for (const char* suffix : {"_G.", "_B."}) {
      std::string path = std::string("\\aspects\\") + row.file + suffix;
      // A file that was not asked for yields an empty set here, so it shows up as a mismatch for
      // its row.
      EXPECT_EQ(files[path], row.sections) << row.id << ": " << path;
    }
  }
}

// Mercury stays within 28 degrees and Venus within 48 of the Sun, and the
// widest orb is 15, so the profile of one chart never meets some aspects.
TEST_F(ReachableTextsTest, ProfileSkipsAspectsOneChartCannotHold) {
  // An aspect can occur if its angle less the orb of 15 is within reach. A square needs at least
  // 75 degrees, too far for Sun and Mercury (28) or Sun and Venus (48), but Mercury and Venus can
  // be 28 + 48 = 76 apart. A sextile needs 45, which Venus reaches. In G8 the Ascendant's copy has
  // file point 11, and entry 11 of the name table is N.Node, hence the file name.
  struct Row { const char* id; const char* path; int section; bool asked; };
  const Row rows[] = {
      {"G1 Sun conjunct Mercury", "\\text\\Conjunct\\Sun.Con", 3, true},
      {"G2 Sun square Mercury", "\\text\\Square\\Sun.Squ", 3, false},
      {"G3 Mercury trine Sun", "\\text\\Trine\\Mercury.Tri", 1, false},
      {"G4 Sun sextile Venus", "\\text\\Sextile\\Sun.Sex", 4, true},
      {"G5 Sun square Venus", "\\text\\Square\\Sun.Squ", 4, false},
      {"G6 Mercury square Venus", "\\text\\Square\\Mercury.Squ", 4, true},
      {"G7 Moon trine Sun", "\\text\\Trine\\Moon.Tri", 1, true},
      {"G8 Ascendant on its copy", "\\text\\Conjunct\\N.Node.Con", 11, true},
      {"G9 Ascendant opposite its copy", "\\text\\oppositi.on\\N.Node.Opp", 11, false},
      {"G10 Saturn opposite Mid Heaven", "\\text\\oppositi.on\\Saturn.Opp", 12, true},
      {"G11 minor aspects get no profile text", "\\text\\Quintile\\Sun.Qui", 2, false},
  };
  for (const Row& row : rows) {
    // Equality checks both directions: a request for an impossible aspect fails as surely as a
    // missing one.
    EXPECT_EQ(Asks(row.path, row.section), row.asked)
        << row.id << ": " << row.path << " section " << row.section;
  }
}

}  // namespace
