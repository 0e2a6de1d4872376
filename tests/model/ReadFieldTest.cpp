// ReadFieldTest.cpp: the field rule, the line rule and numeric fields.
//
// Expected values come from the field rule of the text data files: commas
// and line feeds end fields, a CR before the LF is dropped, blanks are kept,
// a leading double quote makes a quoted field, 255 characters at most.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/ReadField.h"

namespace {

using model::FieldInput;

// Reads to the end of the text through one FieldInput, which carries the position from call to
// call. The loop tests the optional, not the string in it, so an empty field is collected like the
// others and only nullopt ends the list.
std::vector<std::string> AllFields(const std::string& text) {
  FieldInput in{text, 0};
  std::vector<std::string> fields;
  while (std::optional<std::string> field = model::ReadField(in)) {
    fields.push_back(*field);
  }
  return fields;
}

// The same loop for whole lines: an empty line comes back as an engaged optional holding "", so
// "\r\n\r\n" gives two entries and not none.
std::vector<std::string> AllLines(const std::string& text) {
  FieldInput in{text, 0};
  std::vector<std::string> lines;
  while (std::optional<std::string> line = model::ReadLine(in)) {
    lines.push_back(*line);
  }
  return lines;
}

// One case for both the field test and the line test. The id is printed when the case fails, and
// expected holds the pieces in reading order; an empty list means the very first read gives
// nullopt.
struct SplitRow {
  const char* id;
  std::string input;
  std::vector<std::string> expected;
};

TEST(ReadField, SplitsFieldsByTheFieldRule) {
  // Longer than the 255 character limit by 45. The "y" after it in F18 and F19 shows that those 45
  // are skipped up to the comma and do not come back as a field of their own.
  const std::string longField(300, 'x');
  // Close pairs mark the edges of the rule. In F12 the blank before the quote makes the field
  // unquoted, so its comma splits it into two. In F3 a blank line still counts as a field, while
  // in F16 nothing follows the last comma and no field is made. In F10 the line feed ends the
  // field although the quote was never closed.
  const SplitRow rows[] = {
      {"F1 commas and CR LF", "a,b\r\nc\r\n", {"a", "b", "c"}},
      {"F2 LF alone ends a field", "a\nb", {"a", "b"}},
      {"F3 blank line is an empty field", "a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"F4 empty fields between commas", "a,,b", {"a", "", "b"}},
      {"F5 blanks kept", " Sun ,  Moon\r\n", {" Sun ", "  Moon"}},
      {"F6 CR not before LF is kept", "a\rb\r\n", {"a\rb"}},
      {"F7 CR before a comma is kept", "a\r,b", {"a\r", "b"}},
      {"F8 quoted comma", "\"Smith, John\",x\r\n", {"Smith, John", "x"}},
      {"F9 quoted field closed at line end", "\"a,b\"\r\nc", {"a,b", "c"}},
      {"F10 LF ends an open quote", "\"a,b\r\nc", {"a,b", "c"}},
      {"F11 quote inside kept", "\"a\"b\",c", {"a\"b", "c"}},
      {"F12 quote not first: unquoted", " \"a,b\"", {" \"a", "b\""}},
      {"F13 empty quoted field", "\"\",x", {"", "x"}},
      {"F14 quoted at end of file", "\"a,b\"", {"a,b"}},
      {"F15 last field without line end", "a,b", {"a", "b"}},
      {"F16 comma at end: no further field", "a,", {"a"}},
      {"F17 empty input: no field", "", {}},
      {"F18 cut to 255, rest skipped", longField + ",y",
       {std::string(255, 'x'), "y"}},
      {"F19 quoted cut to 255", "\"" + longField + "\",y",
       {std::string(255, 'x'), "y"}},
  };
  for (const SplitRow& row : rows) {
    EXPECT_EQ(AllFields(row.input), row.expected) << row.id;
  }
}

// A data file may put its values on one line or one on each line; a loader that reads field by
// field must get the same list from both layouts.
TEST(ReadField, OneLineAndOnePerLineGiveTheSameFields) {
  const std::vector<std::string> fields{"0", "1.5", " Sun", "\"a,b\"", "Leo"};
  std::string onePerLine, oneLine;
  for (std::size_t k = 0; k < fields.size(); ++k) {
    onePerLine += fields[k] + "\r\n";
    // Commas go between the fields and the line end after the last one, so the text has no
    // trailing comma.
    oneLine += fields[k] + (k + 1 < fields.size() ? "," : "\r\n");
  }
  // Differs from the input in the fourth entry alone: its quotes are gone, and its comma has not
  // split it in either layout.
  const std::vector<std::string> expected{"0", "1.5", " Sun", "a,b", "Leo"};
  EXPECT_EQ(AllFields(onePerLine), expected);
  EXPECT_EQ(AllFields(oneLine), expected);
}

// Reading by line applies no comma or quote rule; L1 would be three fields for ReadField but is
// one line here, quotes included.
TEST(ReadLine, ReadsWholeLines) {
  const SplitRow rows[] = {
      {"L1 commas and quotes kept", "a, \"b\",c\r\nd\r\n", {"a, \"b\",c", "d"}},
      {"L2 last line without LF", "a\r\nb", {"a", "b"}},
      {"L3 empty lines", "\r\n\r\n", {"", ""}},
      {"L4 LF alone", "a\nb\n", {"a", "b"}},
      {"L5 empty input", "", {}},
  };
  for (const SplitRow& row : rows) {
    EXPECT_EQ(AllLines(row.input), row.expected) << row.id;
  }
}

// An expected nullopt means the field is refused, which is a different result from the number 0.
struct NumberRow {
  const char* id;
  const char* field;
  std::optional<double> expected;
};

TEST(ParseNumberField, ReadsDecimalNumbersOnly) {
  // The whole field has to be a number: blanks around it are accepted, but a blank inside it or a
  // letter after it refuses the field instead of giving the leading part. A point needs a digit on
  // at least one side.
  const NumberRow rows[] = {
      {"N1 integer", "12", 12},
      {"N2 negative", "-3", -3},
      {"N3 fraction", "7.9", 7.9},
      {"N4 blanks around", " 8 ", 8},
      {"N5 trailing point", "5.", 5},
      {"N6 leading point", ".5", 0.5},
      {"N7 negative leading point", "-.25", -0.25},
      {"N8 full precision", "51.42857142857143", 360.0 / 7.0},
      {"N9 empty", "", std::nullopt},
      {"N10 letters", "abc", std::nullopt},
      {"N11 trailing letters", "12a", std::nullopt},
      {"N12 exponent", "1e5", std::nullopt},
      {"N13 plus sign", "+4", std::nullopt},
      {"N14 minus alone", "-", std::nullopt},
      {"N15 point alone", ".", std::nullopt},
      {"N16 inner blank", "1 2", std::nullopt},
  };
  for (const NumberRow& row : rows) {
    // Compares the optionals exactly, with no tolerance, so N8 must give the very double that
    // 360.0 / 7.0 gives.
    EXPECT_EQ(model::ParseNumberField(row.field), row.expected)
        << row.id << ": field \"" << row.field << "\"";
  }
}

struct Int16Row {
  const char* id;
  const char* field;
  std::optional<std::int16_t> expected;
};

// The fraction is dropped before the range counts: 32767.9 becomes 32767 and fits, while 32768 is
// refused and not wrapped round or clamped. Dropping it goes toward zero, so -1.5 gives -1 and not
// -2.
TEST(ParseInt16Field, TruncatesTowardZeroWithinSixteenBits) {
  const Int16Row rows[] = {
      {"I1 whole", "15", 15},
      {"I2 truncated down", "7.9", 7},
      {"I3 truncated toward zero", "-1.5", -1},
      {"I4 small fraction", "0.5", 0},
      {"I5 lowest", "-32768", -32768},
      {"I6 highest", "32767.9", 32767},
      {"I7 too high", "32768", std::nullopt},
      {"I8 too low", "-32769", std::nullopt},
      {"I9 not a number", "x", std::nullopt},
  };
  for (const Int16Row& row : rows) {
    EXPECT_EQ(model::ParseInt16Field(row.field), row.expected)
        << row.id << ": field \"" << row.field << "\"";
  }
}

}  // namespace
