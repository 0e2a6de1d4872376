// CharacterSetTest.cpp: file bytes to the program's Latin-1 text.
//
// Expected values: the code page 437 chart (IBM PC character set) and the
// UTF-8 encoding of RFC 3629, written out by hand below.
#include <gtest/gtest.h>

#include "output/CharacterSet.h"

namespace {

using output::TextOrigin;

// Checks how raw file bytes turn into the program's Latin-1 text, and which bytes count as UTF-8.
// The first test feeds a table of byte strings to ProgramTextFromFile; the origin in a row settles
// how bytes that are not valid UTF-8 are read. The second test covers the decision by itself
// through IsUtf8Text. Both tables name their rows, so a failure points to its case.
struct Row {
  const char* id;
  // A std::string rather than a char pointer, so that the controls row can state its length of 7
  // with its control bytes counted.
  std::string bytes;
  TextOrigin origin;
  std::string expected;
  const char* source;
};

TEST(CharacterSet, FileBytesBecomeProgramText) {
  // Some literals are split, as in "\x81" "ber", because a hex escape takes in every hex digit
  // that follows: unsplit, the b and e would join the escape.
  const Row rows[] = {
      {"ascii", "Sun Trine Moon\r\n", TextOrigin::Outside, "Sun Trine Moon\r\n", "ASCII is unchanged"},
      {"oem-e-acute", "caf\x82", TextOrigin::Outside, "caf\xE9", "CP437 0x82 is e acute, Latin-1 0xE9"},
      {"oem-u-umlaut", "\x81" "ber", TextOrigin::Outside, "\xFC" "ber", "CP437 0x81 is u umlaut"},
      {"oem-degree", "15\xF8", TextOrigin::Outside, "15\xB0", "CP437 0xF8 is the degree sign"},
      {"oem-box", "\xDA\xC4\xBF\xB3\xB0", TextOrigin::Outside, "+-+|#", "box drawing and shading"},
      {"oem-greek", "\xE0\xE1", TextOrigin::Outside, "?\xDF", "alpha has no Latin-1 form; 0xE1 is sharp s"},
      {"utf8-e-acute", "caf\xC3\xA9", TextOrigin::Outside, "caf\xE9", "U+00E9 in UTF-8"},
      {"utf8-bom", "\xEF\xBB\xBFok", TextOrigin::Outside, "ok", "the byte-order mark is dropped"},
      {"utf8-quotes", "\xE2\x80\x9Cx\xE2\x80\x9D \xE2\x80\x93 \xE2\x80\xA6", TextOrigin::Outside,
       "\"x\" - ...", "typographic quotes, dash and ellipsis"},
      {"utf8-beyond", "\xE2\x98\x89", TextOrigin::Outside, "?", "U+2609 has no Latin-1 form"},
      {"report-latin1", "Jos\xE9", TextOrigin::Program, "Jos\xE9", "the program's own text stays"},
      {"report-utf8", "Jos\xC3\xA9", TextOrigin::Program, "Jos\xE9", "valid UTF-8 is decoded"},
      {"controls", std::string("a\x01" "b\x1A" "c\td", 7), TextOrigin::Outside, "a b c\td",
       "control bytes other than TAB become blanks"},
      {"c1-controls", "x\x85y", TextOrigin::Program, "x y", "Latin-1 0x80..0x9F are not characters"},
      {"overlong", "\xC0\xAF", TextOrigin::Outside, "+\xBB", "overlong UTF-8 is read as OEM"},
  };
  for (const Row& row : rows) {
    std::string actual = output::ProgramTextFromFile(row.bytes, row.origin);
    EXPECT_EQ(actual, row.expected) << row.id << " (" << row.source << ")";
  }
}

// Plain ASCII gives false although it is valid UTF-8. In the last row 0xE9 and 0xED look like
// three-byte leads, but a blank and an "a" follow instead of continuation bytes.
TEST(CharacterSet, OnlyTextWithMultiByteSequencesCountsAsUtf8) {
  struct Case {
    const char* id;
    std::string bytes;
    bool expected;
  } cases[] = {
      {"ascii", "plain", false},
      {"two-byte", "\xC3\xA9", true},
      {"four-byte", "\xF0\x9F\x98\x80", true},
      {"truncated", "\xC3", false},
      {"surrogate", "\xED\xA0\x80", false},
      {"beyond-range", "\xF4\x90\x80\x80", false},
      {"latin1-accent", "Jos\xE9 Mar\xED" "a", false},
  };
  for (const Case& c : cases) EXPECT_EQ(output::IsUtf8Text(c.bytes), c.expected) << c.id;
}

}  // namespace
