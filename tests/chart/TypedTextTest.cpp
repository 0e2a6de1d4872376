// TypedTextTest.cpp: the typed-number reading, number texts, pieces of text
// and the little-endian singles shared by the place and daylight-saving
// lookups.
#include "model/TypedText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using chart::ReadTypedNumber;

// Expected values: the reading rule of the Data Entry fields (a signed
// decimal number up to the first character that cannot belong to it, 0 for
// a piece without one).
TEST(TypedText, ReadTypedNumberTakesTheLeadingNumber) {
  struct Row {
    const char* id;
    const char* input;
    double expected;
  };
  const Row rows[] = {
      {"N1", "5W", 5},          {"N2", "-05", -5},       {"N3", "12.5x", 12.5},
      {"N4", "", 0},            {"N5", "W", 0},          {"N6", ".", 0},
      {"N7", " 7", 7},          {"N8", "-.5", -0.5},     {"N9", "+3", 3},
      {"N10", "10E", 10},       {"N11", "1990 BC", 1990}, {"N12", "--5", 0},
      {"N13", "5.", 5},         {"N14", "00", 0},        {"N15", "0.333", 0.333},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(ReadTypedNumber(row.input), row.expected)
        << "row " << row.id << " input \"" << row.input << "\"";
  }
}

// Expected: the shortest decimal texts that read back as the value.
TEST(TypedText, NumberTextIsShortest) {
  struct Row {
    const char* id;
    double input;
    const char* expected;
  };
  const Row rows[] = {
      {"T1", 0.5, "0.5"}, {"T2", 2, "2"},     {"T3", -5, "-5"},
      {"T4", -0.0, "0"},  {"T5", 7.5 / 15, "0.5"}, {"T6", 1990, "1990"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(chart::NumberText(row.input), row.expected) << "row " << row.id;
  }
  EXPECT_EQ(chart::SingleText(0.1f), "0.1") << "row S1: a single keeps its own shortest text";
  EXPECT_EQ(chart::SingleText(1.0f / 3), "0.33333334") << "row S2";
}

TEST(TypedText, PiecesAreCountedFromOneAndCutAtTheEnds) {
  struct Row {
    const char* id;
    const char* text;
    std::size_t first, count;
    const char* expected;
  };
  const Row rows[] = {
      {"P1", "51 32N", 1, 2, "51"}, {"P2", "51 32N", 4, 2, "32"},
      {"P3", "5 30N", 4, 2, "0N"},  {"P4", "51", 4, 2, ""},
      {"P5", "abc", 0, 2, ""},      {"P6", "abc", 3, 5, "c"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(chart::TextPiece(row.text, row.first, row.count), row.expected)
        << "row " << row.id << " text \"" << row.text << "\"";
  }
  EXPECT_EQ(chart::TextTail("01/07/1990", 4), "1990");
  EXPECT_EQ(chart::TextTail("ab", 4), "ab");
  EXPECT_EQ(chart::TrimBlanks(" \t LONDON  "), "LONDON");
  EXPECT_EQ(chart::ToCapitals("Lon-don 1"), "LON-DON 1");
}

// Expected bytes: IEEE 754 single precision, 1.0 = 0x3F800000, -2.0 =
// 0xC0000000, stored least significant byte first.
TEST(TypedText, SinglesAreLittleEndianIeee) {
  std::string bytes;
  chart::AppendSingleLE(bytes, 1.0f);
  chart::AppendSingleLE(bytes, -2.0f);
  EXPECT_EQ(bytes, std::string("\x00\x00\x80\x3f\x00\x00\x00\xc0", 8));
  EXPECT_EQ(chart::ReadSingleLE(bytes, 0), 1.0f);
  EXPECT_EQ(chart::ReadSingleLE(bytes, 4), -2.0f);
}

}  // namespace
