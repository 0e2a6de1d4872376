// ChartLineTest.cpp: the chart record line, the list entry, the number form
// and the rule for texts the record format cannot carry.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "chartfiles/CategoryFiles.h"
#include "model/ChartLine.h"

namespace {

using chartfiles::StoredChart;

// Checks the text rules of stored charts without starting the program: numbers and texts become a
// record line, the line is parsed back, and a list entry gives up its position and name again. The
// cases are mainly rows of tables, each reported by its id. Chart supplies the record that the
// writing tests begin with: name and place exactly as given, and birth data for 14:35 on 3 April
// 1982 in elements 1 to 14. The leading 0 in its table only makes the indexes match.
StoredChart Chart(const std::string& name, const std::string& place) {
  StoredChart stored;
  stored.name = name;
  stored.place = place;
  double birth[15] = {0, 14, 35, 3, 4, 1982, 55, 57, 1, 3, 12, -1, 0, 1, 0};
  for (int i = 1; i <= 14; ++i) stored.birth[i] = birth[i];
  return stored;
}

// Shortest decimal form, at most 15 significant digits, never an exponent
// (the field rule reads no exponent).
TEST(RecordNumber, ShortestFormWithoutExponent) {
  // The sum 0.1 + 0.2 is stored as 0.30000000000000004; rounding to 15 significant digits gives
  // 0.3 back. 1e16 needs 17 digits in plain form but has only one significant digit, so nothing is
  // lost. Values with no decimal form become "0", which the parser can still read.
  struct Row { const char* id; double value; const char* expected; } rows[] = {
      {"zero", 0.0, "0"},
      {"negative zero", -0.0, "0"},
      {"whole", 1982, "1982"},
      {"negative whole", -5, "-5"},
      {"half-hour zone", 5.5, "5.5"},
      {"negative fraction", -9.75, "-9.75"},
      {"15 significant digits round off binary noise", 0.1 + 0.2, "0.3"},
      {"small value in plain digits", 0.0000001, "0.0000001"},
      {"large value in plain digits", 1e16, "10000000000000000"},
      {"not a number", std::numeric_limits<double>::quiet_NaN(), "0"},
      {"infinity", std::numeric_limits<double>::infinity(), "0"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(chartfiles::RecordNumber(row.value), row.expected) << row.id << ": " << row.value;
}

TEST(StoredText, ReplacesWhatTheFieldRuleWouldSplitOrStrip) {
  // A comma would start a new field, so it becomes a semicolon. A double quote matters only as the
  // first character, so the inner ones stay. CR and LF each become one blank, which is why
  // "a\r\nb" has two blanks in the middle.
  struct Row { const char* id; const char* text; const char* expected; } rows[] = {
      {"ordinary name kept", "Brown Eleanor", "Brown Eleanor"},
      {"comma", "Smith, John", "Smith; John"},
      {"leading double quote", "\"Kid\" Jones", "'Kid\" Jones"},
      {"inner double quote kept", "Jo \"Kid\" Jones", "Jo \"Kid\" Jones"},
      {"line breaks", "a\r\nb", "a  b"},
      {"apostrophe kept", "O'Neil", "O'Neil"},
      {"empty", "", ""},
  };
  for (const Row& row : rows)
    EXPECT_EQ(chartfiles::StoredText(row.text), row.expected) << row.id << ": \"" << row.text << "\"";
}

TEST(ChartRecordLine, HasTheFieldsInOrderAndTheTrailer) {
  // The blanks around the name are there to be trimmed, and the zone of -5.5 shows that a negative
  // fraction gets into the line unchanged.
  StoredChart stored = Chart("  Alex Morgan ", "EDINBURGH SCT GB");
  stored.birth[14] = -5.5;
  EXPECT_EQ(chartfiles::ChartRecordLine(stored),
            "Alex Morgan,14,35,3,4,1982,55,57,1,3,12,-1,0,1,-5.5,EDINBURGH SCT GB ,  ,  ,  ");
}

// The line read back gives the stored texts; the place carries the blank
// written before the trailing commas.
TEST(ChartRecordLine, ReadsBackThroughTheFieldRule) {
  // In the row with the quoted place, "X", here becomes 'X"; here with one blank behind it: the
  // first quote and the comma are replaced, the second quote stays. An empty place comes back as a
  // single blank for the same reason.
  struct Row { const char* id; const char* name; const char* place; const char* name2; const char* place2; } rows[] = {
      {"ordinary", "Brown Eleanor", "LONDON ENG GB", "Brown Eleanor", "LONDON ENG GB "},
      {"name trimmed", "  Brown  ", "LONDON", "Brown", "LONDON "},
      {"comma in the name", "Smith, John", "PARIS", "Smith; John", "PARIS "},
      {"comma in the place", "Smith", "PARIS, TX", "Smith", "PARIS; TX "},
      {"quote at the start of the name", "\"Kid\"", "PARIS", "'Kid\"", "PARIS "},
      {"quote at the start of the place", "Smith", "\"X\", here", "Smith", "'X\"; here "},
      {"empty place", "Smith", "", "Smith", " "},
  };
  for (const Row& row : rows) {
    StoredChart stored = Chart(row.name, row.place);
    std::optional<StoredChart> back = chartfiles::ParseChartRecordLine(chartfiles::ChartRecordLine(stored));
    // The optional is dereferenced below, so an unread line has to stop the test here.
    ASSERT_TRUE(back) << row.id;
    EXPECT_EQ(back->name, row.name2) << row.id;
    EXPECT_EQ(back->place, row.place2) << row.id;
    for (int i = 1; i <= 14; ++i) EXPECT_EQ(back->birth[i], stored.birth[i]) << row.id << " field " << i;
  }
}

TEST(ChartRecordLine, DamagedLinesAreNotRead) {
  // Apart from the short, the blank and the year 32767 rows, each line is one good record with a
  // single field changed, so only that field can cause the refusal. Year 32767 fits 16 bits by
  // itself, but at 23:20 on 31 December a shift to universal time can step into the next year,
  // which does not fit.
  struct Row { const char* id; const char* line; } rows[] = {
      {"too few fields", "Smith,10,20,5"},
      {"a letter among the numbers", "Smith,10,x,5,3,1985,48,8,1,11,35,1,0,0,1,MUNICH ,  ,  ,  "},
      {"empty number", "Smith,10,,5,3,1985,48,8,1,11,35,1,0,0,1,MUNICH ,  ,  ,  "},
      {"year beyond the 16-bit working copy", "Smith,10,20,5,3,99999,48,8,1,11,35,1,0,0,1,MUNICH ,  ,  ,  "},
      {"blank line", ""},
      // Out of range: the date arithmetic would index past the month table
      // or roll the 16-bit year over.
      {"month 30000", "Smith,10,20,5,30000,1985,48,8,1,11,35,1,0,0,1,MUNICH ,  ,  ,  "},
      {"month 99", "Smith,10,20,5,99,1985,48,8,1,11,35,1,0,0,1,MUNICH ,  ,  ,  "},
      {"month 0", "Smith,10,20,5,0,1985,48,8,1,11,35,1,0,0,1,MUNICH ,  ,  ,  "},
      {"day 32", "Smith,10,20,32,3,1985,48,8,1,11,35,1,0,0,1,MUNICH ,  ,  ,  "},
      {"day 0", "Smith,10,20,0,3,1985,48,8,1,11,35,1,0,0,1,MUNICH ,  ,  ,  "},
      {"hour 30000", "Smith,30000,20,5,3,1985,48,8,1,11,35,1,0,0,1,MUNICH ,  ,  ,  "},
      {"hour -1", "Smith,-1,20,5,3,1985,48,8,1,11,35,1,0,0,1,MUNICH ,  ,  ,  "},
      {"minute 60", "Smith,10,60,5,3,1985,48,8,1,11,35,1,0,0,1,MUNICH ,  ,  ,  "},
      {"year 32767 rolls over", "Smith,23,20,31,12,32767,48,8,1,11,35,1,0,0,1,MUNICH ,  ,  ,  "},
      {"daylight saving 30000", "Smith,10,20,5,3,1985,48,8,1,11,35,1,0,30000,1,MUNICH ,  ,  ,  "},
      {"daylight saving -25", "Smith,10,20,5,3,1985,48,8,1,11,35,1,0,-25,1,MUNICH ,  ,  ,  "},
      {"zone 30000", "Smith,10,20,5,3,1985,48,8,1,11,35,1,0,0,30000,MUNICH ,  ,  ,  "},
  };
  for (const Row& row : rows) EXPECT_FALSE(chartfiles::ParseChartRecordLine(row.line)) << row.id;
}

// The edges of each range are still read.
TEST(ChartRecordLine, TheEdgesOfTheRangesAreRead) {
  // Together with the refused lines this pins the limits: hour 0 to 23, minute 0 to 59, day 1 to
  // 31, month 1 to 12, year up to 32766 either way, saving and zone up to 24 either way. One step
  // further, such as minute 60 or saving -25, is refused above.
  struct Row { const char* id; const char* line; } rows[] = {
      {"23:59 on 31 December", "Smith,23,59,31,12,1985,48,8,1,11,35,1,0,0,1,MUNICH ,  ,  ,  "},
      {"00:00 on 1 January", "Smith,0,0,1,1,1985,48,8,1,11,35,1,0,0,1,MUNICH ,  ,  ,  "},
      {"year 32766, saving 24, zone -24", "Smith,0,0,1,1,32766,48,8,1,11,35,-1,0,24,-24,X ,  ,  ,  "},
      {"year -32766, saving -24, zone 24", "Smith,0,0,1,1,-32766,48,8,1,11,35,1,0,-24,24,X ,  ,  ,  "},
  };
  for (const Row& row : rows) EXPECT_TRUE(chartfiles::ParseChartRecordLine(row.line)) << row.id;
}

TEST(ChartRecordLine, ALineWithoutPlaceReadsAnEmptyPlace) {
  // The name and fourteen numbers are the least a line must have. The place may be missing, and
  // the zone is then the last field with no comma behind it.
  std::optional<StoredChart> back =
      chartfiles::ParseChartRecordLine("Smith,10,20,5,3,1985,48,8,1,11,35,1,0,0,1");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->place, "");
  EXPECT_EQ(back->birth[14], 1);
}

TEST(ListEntry, NameFiftyBlanksAndPosition) {
  // The name ends at the first comma and loses its outer blanks; a line with no comma is taken
  // whole as the name.
  EXPECT_EQ(chartfiles::ListEntry(" Brown,7,15,LONDON ,  ", 1), "Brown" + std::string(50, ' ') + "1");
  EXPECT_EQ(chartfiles::ListEntry("no comma", 12), "no comma" + std::string(50, ' ') + "12");
}

// The position is the number the entry ends with; the chart file lines
// carry no number there.
TEST(ListEntry, PositionAndNameReadBack) {
  std::string gap(50, ' ');
  // The position has no fixed width, so five digits must read as well as one. Digits inside the
  // name, as in Agent 007, must not be mixed up with it.
  struct Row { const char* id; std::string entry; int position; std::string name; } rows[] = {
      {"first", "Brown" + gap + "1", 1, "Brown"},
      {"four digits", "Brown" + gap + "9999", 9999, "Brown"},
      {"beyond four digits", "Brown" + gap + "12345", 12345, "Brown"},
      {"name with digits", "Agent 007" + gap + "3", 3, "Agent 007"},
      {"select line", chartfiles::kSelectFileLine, 0, ""},
      {"no charts line", chartfiles::kNoChartsLine, 0, ""},
      {"empty", "", 0, ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(chartfiles::EntryPosition(row.entry), row.position) << row.id << ": \"" << row.entry << "\"";
    // Position 0 marks a line that stands for no chart, so there is no name to compare.
    if (row.position > 0) {
      EXPECT_EQ(chartfiles::EntryName(row.entry), row.name) << row.id;
    }
  }
}

TEST(UserChartText, SixteenLinesEndingInCrLf) {
  // One line for the name, fourteen for the numbers and one for the place. Commas are replaced as
  // in a record line, but the leading blank of the name stays and the place gets no blank added.
  EXPECT_EQ(chartfiles::UserChartText(Chart(" Alex, M", "EDINBURGH SCT GB")),
            " Alex; M\r\n14\r\n35\r\n3\r\n4\r\n1982\r\n55\r\n57\r\n1\r\n3\r\n12\r\n-1\r\n0\r\n1\r\n0\r\n"
            "EDINBURGH SCT GB\r\n");
}

TEST(CategoryByText, NumberOrFileName) {
  // The text must be a number from 1 to 12 or match one of the category file names, whatever its
  // case and with a leading backslash allowed. It is not taken as a path, so "../family" gives no
  // category although its last part is a known name.
  struct Row { const char* id; const char* text; std::optional<int> category; } rows[] = {
      {"first number", "1", 1},
      {"last number", "12", 12},
      {"file name", "family", 1},
      {"file name in capitals", "FAMILY", 1},
      {"file name with its dot", "colleag.ues", 3},
      {"file name with backslash", "\\specific", 12},
      {"number out of range", "13", std::nullopt},
      {"zero", "0", std::nullopt},
      {"a path", "../family", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const Row& row : rows) EXPECT_EQ(chartfiles::CategoryByText(row.text), row.category) << row.id;
}

TEST(CategoryNames, SplitFromTheBuiltInListWithBlanksKept) {
  // Fills the CategoryNames table, so it has to run before the names are compared.
  chartfiles::ReadCategoryNames();
  // The blanks belong to the names and show in the dialog's questions: " Friends" gives "To:
  // Friends File" with one blank more than Family. Element 0 only fills the place before category
  // 1 and is not compared.
  const char* expected[] = {"",          "Family",  " Friends",   "Colleagues",     "Stage - Screen",
                            "Art - Literature ", "Political", "Scientific", "Sports", "Religious",
                            "Special Dates ", "Other Files", "User Specific "};
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(chartfiles::CategoryNames[k], expected[k]) << "category " << k;
}

}  // namespace
