// AspectTextTest.cpp: the interpretation of one aspect in the report file,
// on small prediction files written by the test (TextFixture.h), and the
// wrapping of its paragraph.
#include <gtest/gtest.h>

#include "TextFixture.h"
#include "texts/AspectText.h"
#include "model/Modes.h"

namespace {

using Lines = std::vector<std::string>;

// Covers the wrapping of a paragraph on its own, then the whole path from two points and an aspect
// to the lines in the report file. The two points pick a prediction file and a section in it, the
// quality picks the harmonious or stressful file, and the section's text is indented, wrapped and
// written under a header. Each test must write its prediction files before calling the Text
// helper, which opens the report, runs the interpretation and reads the result back.
TEST(WrappedAspectLines, CutAtTheLastBlankBeforeTheLineLength) {
  // The blank at the cut stays at the end of the line, and a line with one space closes the
  // paragraph. With 20 characters the cut falls after "three ", at 19. A paragraph of exactly the
  // limit is still cut at its blank, and a word with no blank is cut at the limit itself.
  struct Row {
    const char* id;
    std::string paragraph;
    int cpl;
    Lines expected;
  } rows[] = {
      {"short", "     a few words", 74, {"     a few words", " "}},
      {"cut-at-blank", "     one two three four five six", 20, {"     one two three ", "four five six", " "}},
      {"exact-length", "aaaa bbbbb", 10, {"aaaa ", "bbbbb", " "}},
      {"blank-at-cpl", "aaaa bbbb cc", 10, {"aaaa bbbb ", "cc", " "}},
      {"long-word", "abcdefghijklmno", 10, {"abcdefghij", "klmno", " "}},
      {"hash-is-text", "     # not a mark", 74, {"     # not a mark", " "}},
  };
  for (const Row& row : rows)
    EXPECT_EQ(texts::WrappedAspectLines(row.paragraph, row.cpl), row.expected) << row.id;
}

class AspectTextTest : public aspects_test::TextFixture {
 protected:
  Lines Text(int a, int b, int aspect, int quality, int mode = 1, bool fromSearch = false) {
    // EXPECT and not ASSERT, because gtest's ASSERT macros need a function that returns void.
    EXPECT_TRUE(output::OpenReportFile());
    texts::AspectText(a, b, aspect, quality, "3", " Deg's", "", mode, fromSearch);
    return ReportLines();
  }
  // Five spaces of indent come before the text of section k.
  static std::string Paragraph(const std::string& name, int k) { return "     " + Body(name, k); }
};

TEST_F(AspectTextTest, AHarmoniousAspectWritesItsHeaderAndParagraph) {
  WriteTextFile("Sun_G.", 14);
  EXPECT_EQ(Text(1, 2, 3, 0), (Lines{"SUN TRINE MOON  Orb of Influence - 3  Deg's", Paragraph("Sun_G.", 2), " "}));
}

// The lower chart index names the file; the higher one, in text order
// (North Node 13, Ascendant 11, Mid Heaven 12, Fortuna 14), the section.
TEST_F(AspectTextTest, FileAndSectionComeFromTheTwoPoints) {
  // Quality 1 reads the "_B." file, quality 0 the "_G." one. Both files exist here, so choosing
  // the wrong point gives a wrong paragraph and not just an empty report.
  WriteTextFile("Sun_B.", 14);
  WriteTextFile("Mar_B.", 14);
  // The order of arguments does not matter: Mars with Sun still opens the Sun's file at section 5,
  // and 13 with 5 opens the Mars file at section 12.
  struct Row {
    const char* id;
    int a, b, section;
    const char* file;
  } rows[] = {
      {"mars-sun", 5, 1, 5, "Sun_B."},  {"sun-node", 1, 11, 13, "Sun_B."}, {"sun-asc", 1, 12, 11, "Sun_B."},
      {"sun-mc", 1, 13, 12, "Sun_B."},  {"sun-fortuna", 1, 14, 14, "Sun_B."}, {"mars-mc", 13, 5, 12, "Mar_B."},
  };
  for (const Row& row : rows) {
    Lines lines = Text(row.a, row.b, 4, 1);
    ASSERT_EQ(lines.size(), 3u) << row.id;
    EXPECT_EQ(lines[1], Paragraph(row.file, row.section)) << row.id;
  }
}

TEST_F(AspectTextTest, AMissingFileOrAShortBodyWritesNothing) {
  // Each "*" line starts a section. Section one holds only short lines; section two is long enough
  // and serves the last check.
  WriteRaw("Sun_G.", "*one\r\nabc\r\nshort\r\n*two\r\nA body long enough.\r\n");
  struct Row {
    const char* id;
    int a, b;
  } rows[] = {
      {"missing-file", 2, 3},       // "\aspects\Moo_G." is not there
      {"short-body", 1, 1},         // "     short": 10 characters; "abc" is too short to count
      {"missing-section", 1, 5},    // only two sections
  };
  for (const Row& row : rows) EXPECT_EQ(Text(row.a, row.b, 3, 0), Lines{}) << row.id;
  EXPECT_EQ(Text(1, 2, 3, 0).size(), 3u) << "section two is long enough";
}

TEST_F(AspectTextTest, AMixedConjunctionWritesBothTextsUnderOneHeader) {
  WriteTextFile("Sat_G.", 14);
  WriteTextFile("Sat_B.", 14);
  // The header appears once; the notice separates the harmonious text from the stressful one.
  Lines expected = {"SATURN CONJUNCT URANUS  Orb of Influence - 3  Deg's", Paragraph("Sat_G.", 8), " "};
  for (const std::string& line : texts::MixedConjunctionNotice) expected.push_back(line);
  expected.insert(expected.end(), {Paragraph("Sat_B.", 8), " "});
  EXPECT_EQ(Text(7, 8, 1, 2), expected);
}

TEST_F(AspectTextTest, AMixedConjunctionWithoutItsHarmoniousTextWritesNothing) {
  // Only the stressful file exists. The harmonious text comes first, and without it not even the
  // header is written.
  WriteTextFile("Sat_B.", 14);
  EXPECT_EQ(Text(7, 8, 1, 2), Lines{});
}

TEST_F(AspectTextTest, MinorAspectsGetNoTextInTheOneDegreeListingsButDoInSearches) {
  WriteTextFile("Sun_B.", 14);
  // Three lines are header, paragraph and closing blank. The search row has two because the header
  // is left out. The Square in mode 3 shows that the mode alone does not suppress the text.
  struct Row {
    const char* id;
    int mode;
    bool fromSearch;
    int aspect;
    std::size_t lines;
  } rows[] = {
      {"mode-3-semi-square", 3, false, 8, 0}, {"mode-2-inconjunct", 2, false, 6, 0},
      {"mode-3-square", 3, false, 4, 3},      {"mode-1-semi-square", 1, false, 8, 3},
      {"search-semi-square", 3, true, 8, 2},  // a search writes its own heading
  };
  for (const Row& row : rows)
    EXPECT_EQ(Text(1, 2, row.aspect, 1, row.mode, row.fromSearch).size(), row.lines) << row.id;
}

TEST_F(AspectTextTest, TheParagraphIsWrappedToCharactersPerLine) {
  WriteRaw("Sun_G.", "*1\r\n*2\r\nalpha beta gamma delta epsilon zeta eta theta\r\n");
  // "epsilon" would end at column 35, so the first line stops after "delta ", at 28 characters.
  model::CPL = 31;
  EXPECT_EQ(Text(1, 2, 3, 0), (Lines{"SUN TRINE MOON  Orb of Influence - 3  Deg's", "     alpha beta gamma delta ",
                                     "epsilon zeta eta theta", " "}));
}

}  // namespace
