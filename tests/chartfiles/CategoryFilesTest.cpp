// CategoryFilesTest.cpp: saving, listing, loading and deleting charts in
// category files, the places a save adds, and failed writes, on real files
// in a temporary program folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <functional>

#include "ChartFilesTestSupport.h"
#include "WriteFaults.h"
#include "model/ChartRecord.h"
#include "chart/Places.h"
#include "chartfiles/CategoryFiles.h"
#include "chartfiles/PlaceFiles.h"
#include "chartfiles/UserChart.h"
#include "services/Dialog.h"
#include "platform/Files.h"

namespace {

using namespace chartfiles_test;

// Works on real files through the shared program state: SaveChart takes just a path, so a test
// first puts a chart into the current chart with SetCurrentChart, then saves, and reads the file
// back as text. Loads go the other way and are checked in chart::Current and chart::ChartLabels.
class CategoryFilesTest : public StartedProgram {
 protected:
  void SaveInto(const std::string& path, const std::string& name, const std::string& place = "MUNICH BA DE") {
    SetCurrentChart(name, kMunich, place);
    // ASSERT_TRUE returns from this helper alone, so the calling test runs on after a failed save
    // and reports its own differences too.
    ASSERT_TRUE(chartfiles::SaveChart(path)) << name;
  }
  // Builds a list line as ChartListLines gives it: the name, fifty blanks, then the position
  // counted from 1. LoadChartLine and DeleteChart take the same text back, so Entry("Smith", 2)
  // stands for the second chart of the file.
  std::string Entry(const std::string& name, int position) {
    return name + std::string(50, ' ') + std::to_string(position);
  }
  std::string PlaceFile(char initial) { return folder.File(std::string("wldf/") + initial).string(); }
};

// A whole saved line: the name, the fourteen birth numbers (10:20 on 5 March 1985, 48 degrees 8
// minutes, 11 degrees 35 minutes, the zone last), the place and three blank fields. The blank
// after the place and those at the end belong to the format, so they must not be trimmed here.
const char kSmithLine[] = "Smith,10,20,5,3,1985,48,8,1,11,35,1,0,0,1,MUNICH BA DE ,  ,  ,  ";

TEST_F(CategoryFilesTest, AFileHoldingOnlyTheEndMarkListsNoCharts) {
  // The mark counts as no chart but the file exists, so the list still has its headline and the
  // no-charts line. A missing file gives an empty list instead, as the next test shows.
  WriteText(Family(), "^\r\n");
  EXPECT_EQ(chartfiles::ChartListLines(Family()),
            (std::vector<std::string>{"   *** Select File ***", "    Sorry no Charts Found "}));
}

TEST_F(CategoryFilesTest, AMissingFileListsNothing) {
  std::filesystem::remove(Family());
  EXPECT_TRUE(chartfiles::ChartListLines(Family()).empty());
}

// Smith into an empty Family file, then Brown: Brown comes first.
TEST_F(CategoryFilesTest, SavedChartsAreSortedByCharacterCodes) {
  // The file has to be absent, since the staged charts would otherwise be among the lines. A save
  // into a missing file creates it without an end mark, which is why two saves give exactly two
  // lines.
  std::filesystem::remove(Family());
  SaveInto(Family(), "Smith");
  // The blanks around the name are cut before the line is written; the saved line starts with
  // "Brown,".
  SaveInto(Family(), "  Brown ");
  std::vector<std::string> lines = CrLfLines(ReadText(Family()));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Brown,10,20,5,3,1985,48,8,1,11,35,1,0,0,1,MUNICH BA DE ,  ,  ,  ");
  EXPECT_EQ(lines[1], kSmithLine);
  // Positions follow the order in the file, not the order of saving: Smith was saved first but is
  // chart 2.
  EXPECT_EQ(chartfiles::ChartListLines(Family()),
            (std::vector<std::string>{"   *** Select File ***", Entry("Brown", 1), Entry("Smith", 2)}));
}

TEST_F(CategoryFilesTest, SavingTheSameChartTwiceGivesTwoLines) {
  std::filesystem::remove(Family());
  SaveInto(Family(), "Smith");
  SaveInto(Family(), "Smith");
  // A save adds a line and does not look for an equal one, so neither copy replaces the other.
  EXPECT_EQ(CrLfLines(ReadText(Family())), (std::vector<std::string>{kSmithLine, kSmithLine}));
}

// A name starting with a small letter sorts after "^"; it is kept before the
// end mark so that it stays listed and can be loaded.
TEST_F(CategoryFilesTest, ALowerCaseNameStaysBeforeTheEndMark) {
  // By character codes "^" is 0x5E, between the capitals (up to 0x5A) and the small letters (from
  // 0x61). A plain sort of all lines would put "adams" below the mark, where it would no longer be
  // listed.
  WriteText(Family(), std::string(kSmithLine) + "\r\n^\r\n");
  SaveInto(Family(), "adams");
  std::vector<std::string> lines = CrLfLines(ReadText(Family()));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], kSmithLine);
  EXPECT_TRUE(lines[1].starts_with("adams,")) << lines[1];
  EXPECT_EQ(lines[2], "^");
  EXPECT_EQ(chartfiles::ChartListLines(Family()).back(), Entry("adams", 2));
  // SaveInto left "adams" as the current name, so without clearing it the last check would pass
  // even if the load did nothing.
  chart::ChartLabels[chart::kCurrentName].clear();
  EXPECT_TRUE(chartfiles::LoadChartLine(Entry("adams", 2), Family()));
  EXPECT_EQ(chart::ChartLabels[chart::kCurrentName], "adams");
}

TEST_F(CategoryFilesTest, LinesAfterTheEndMarkStayAfterIt) {
  WriteText(Family(), std::string(kSmithLine) + "\r\n^\r\nnotes kept here\r\n");
  SaveInto(Family(), "Brown");
  std::vector<std::string> lines = CrLfLines(ReadText(Family()));
  ASSERT_EQ(lines.size(), 4u);
  // The sorting covers the charts above the mark. Brown and Smith take the first two lines, and
  // the mark with everything below it moves down by one.
  EXPECT_EQ(lines[2], "^");
  EXPECT_EQ(lines[3], "notes kept here");
}

// A file whose last line has no line end gets the new line on a line of
// its own.
TEST_F(CategoryFilesTest, ALastLineWithoutLineEndIsNotJoined) {
  // Brown sorts before Smith, so the old last line stays last but now needs a line end of its own.
  WriteText(Family(), kSmithLine);
  SaveInto(Family(), "Brown");
  std::vector<std::string> lines = CrLfLines(ReadText(Family()));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], kSmithLine);
}

TEST_F(CategoryFilesTest, LoadingFillsTheCurrentChart) {
  WriteText(Family(), "Okafor Ngozi,23,45,31,12,1990,43,42,1,79,24,-1,0,0,-5,TORONTO ON CA ,  ,  ,  \r\n^\r\n");
  // Set beforehand so that the check after the load proves that a successful load clears it.
  services::Abandon = true;
  ASSERT_TRUE(chartfiles::LoadChartLine(Entry("Okafor Ngozi", 1), Family()));
  EXPECT_FALSE(services::Abandon);
  EXPECT_EQ(chart::ChartLabels[chart::kCurrentName], "Okafor Ngozi");
  EXPECT_EQ(chart::ChartLabels[chart::kCurrentPlace], "TORONTO ON CA ") << "one blank more than saved";
  // The birth fields count from 1; the 0 in front is a filler that keeps the indexes of the array
  // and the record equal.
  double birth[15] = {0, 23, 45, 31, 12, 1990, 43, 42, 1, 79, 24, -1, 0, 0, -5};
  for (int i = 1; i <= 14; ++i) EXPECT_EQ(chart::Current.BirthFields[i], birth[i]) << "field " << i;
  // 23:45 local, five hours west: 4:45 universal time on 1 January 1991.
  const int ut[6] = {0, 4, 45, 1, 1, 1991};
  // Chosen to carry through every part of the date: 23:45 plus 5 hours is 28:45, so the day passes
  // 31, the month passes 12 and the year goes up.
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(chart::Current.UtFields[i], ut[i]) << "UtFields " << i;
  // The west side of the longitude, birth field 11, reaches the universal time fields as well.
  EXPECT_EQ(chart::Current.UtFields[11], -1);
}

TEST_F(CategoryFilesTest, LoadingWhatCannotBeLoadedAbandons) {
  // Two charts stand above the mark, so position 3 is out of range, while position 2 exists but
  // has too few fields to be a chart.
  WriteText(Family(), std::string(kSmithLine) + "\r\nBroken,1,2\r\n^\r\n");
  // A null alert means that the row expects a silent refusal: an empty entry sets Abandon without
  // a message.
  struct Row { const char* id; std::string entry; const char* alert; } rows[] = {
      {"empty entry", "", nullptr},
      {"position beyond the list", Entry("Smith", 3), "Chart 3 of this file cannot be read."},
      {"damaged line", Entry("Broken", 2), "Chart 2 of this file cannot be read."},
  };
  for (const Row& row : rows) {
    // The answer is queued before the call, because the alert comes up while LoadChartLine is
    // still running.
    if (row.alert) user.AnswerAlert("&OK", row.alert);
    // Cleared for each row, or the flag left by the row before would satisfy the check.
    services::Abandon = false;
    EXPECT_FALSE(chartfiles::LoadChartLine(row.entry, Family())) << row.id;
    EXPECT_TRUE(services::Abandon) << row.id;
  }
  services::Abandon = false;
  EXPECT_FALSE(chartfiles::LoadChartLine(Entry("Smith", 1), folder.File("CHARTS/absent").string()));
  EXPECT_TRUE(services::Abandon) << "missing file";
}

// Position 2 of three goes; 1 and 3 keep their order, the end mark stays.
TEST_F(CategoryFilesTest, DeletingPositionTwoOfThreeKeepsTheOthersInOrder) {
  // These lines are no complete charts. Deleting goes by line position and does not need the
  // fields to be readable, so a damaged chart can be removed too.
  WriteText(Family(), "Avery,1\r\nBaker,2\r\nCole,3\r\n^\r\n");
  EXPECT_TRUE(chartfiles::DeleteChart(Entry("Baker", 2), Family()));
  EXPECT_EQ(ReadText(Family()), "Avery,1\r\nCole,3\r\n^\r\n");
}

TEST_F(CategoryFilesTest, DeletingOutsideTheListChangesNothing) {
  const std::string text = "Avery,1\r\nBaker,2\r\n^\r\nafter the mark\r\n";
  WriteText(Family(), text);
  // 0 lies before the first chart, 3 is the end mark itself and 4 the text below it. Deleting 3
  // would remove the mark and turn the text after it into list lines.
  for (int position : {0, 3, 4}) {
    EXPECT_FALSE(chartfiles::DeleteChart(Entry("X", position), Family())) << "position " << position;
    EXPECT_EQ(ReadText(Family()), text) << "position " << position;
  }
  // The no-charts line can be picked in the list but carries no position, so it must not be taken
  // for a chart.
  EXPECT_FALSE(chartfiles::DeleteChart(chartfiles::kNoChartsLine, Family()));
  EXPECT_EQ(ReadText(Family()), text);
}

// The key is the place trimmed, in capitals, cut before ".."; a record name
// that contains it anywhere keeps the place out.
TEST_F(CategoryFilesTest, APlaceIsAddedOnlyWhenNoRecordNameContainsIt) {
  // The initial names the place file whose size is compared. For the empty place and the leading
  // dot it is just a file to watch, as neither has a file of its own.
  struct Row { const char* id; const char* place; char initial; bool added; } rows[] = {
      {"PARIS TX US and others contain it", "Paris", 'P', false},
      {"found in the middle of a name", "tx us", 'T', false},
      {"cut before ..", " berlin..Germany ", 'B', false},
      {"no record contains it", "Zzyzx Springs", 'Z', true},
      {"empty place", "   ", 'Z', false},
      {"no place file for a leading dot", ".hidden", 'Z', false},
  };
  for (const Row& row : rows) {
    std::string before = ReadText(PlaceFile(row.initial));
    SetCurrentChart("Smith", kMunich, row.place);
    EXPECT_EQ(chartfiles::AddPlace(row.place), row.added) << row.id;
    // A place file grows by whole records, so the size alone tells whether one was added.
    std::size_t grown = row.added ? chart::kPlaceRecordBytes : 0;
    EXPECT_EQ(ReadText(PlaceFile(row.initial)).size(), before.size() + grown) << row.id;
  }
}

// 51 degrees 32 minutes south, 0 degrees 7 minutes west: -51.32 and -0.07.
TEST_F(CategoryFilesTest, TheAddedRecordComesAfterTheLastWithItsPosition) {
  // Minutes are stored as hundredths behind the degrees, not as a fraction of a degree: 8 degrees
  // 5 minutes is 8.05, not 8.083. South and west make the whole number negative, which also covers
  // 0 degrees 7 minutes west, where the degrees alone could not carry the sign.
  struct Row { const char* id; Birth birth; double latitude, longitude; } rows[] = {
      {"south and west", {12, 0, 1, 1, 2000, 51, 32, -1, 0, 7, -1, 0, 0, 0}, -51.32, -0.07},
      {"north and east", {12, 0, 1, 1, 2000, 8, 5, 1, 151, 12, 1, 0, 0, 10}, 8.05, 151.12},
  };
  // Near 151.12 neighbouring singles lie about 0.000015 apart, so the tolerance passes rounding
  // but not an error of one minute, which is 0.01.
  const double kToleranceHundredths = 1e-4;   // single precision of the record
  for (const Row& row : rows) {
    std::string path = PlaceFile('Q');
    std::filesystem::remove(path);
    // One filler record makes the new one land in the second slot, so a write at the start of the
    // file would show.
    WriteText(path, std::string(chart::kPlaceRecordBytes, 'x'));
    SetCurrentChart("Smith", row.birth, " Qwerty Town ");
    // The array of the row counts from 0, so element 10 is the side of the longitude, -1 for west
    // and 1 for east. It is set in the universal time fields besides the birth fields.
    chart::Current.UtFields[chart::kLonSide] = static_cast<std::int16_t>(row.birth[10]);
    ASSERT_TRUE(chartfiles::AddPlace(" Qwerty Town ")) << row.id;
    std::string bytes = ReadText(path);
    ASSERT_EQ(bytes.size(), 2 * chart::kPlaceRecordBytes) << row.id;
    chart::PlaceRecord record = chart::DecodePlaceRecord(std::string_view(bytes).substr(37));
    // The name is trimmed, put in capitals and filled with blanks to the 25 characters of a record
    // name.
    EXPECT_EQ(record.name, "QWERTY TOWN              ") << row.id;
    EXPECT_NEAR(chart::PlaceLatitude(record), row.latitude, kToleranceHundredths) << row.id;
    EXPECT_NEAR(chart::PlaceLongitude(record), row.longitude, kToleranceHundredths) << row.id;
    EXPECT_GE(record.c, 0) << row.id;
    EXPECT_EQ(record.c, std::trunc(record.c)) << row.id;
  }
}

// A place longer than a record name is found again by its first 25
// characters, so saving it twice adds it once.
TEST_F(CategoryFilesTest, ALongPlaceIsAddedOnce) {
  // 31 characters, of which a record keeps "ZANZIBAR STONE TOWN OLD H". A search for the full text
  // could not match any record, and each save would add the place again.
  const std::string place = "Zanzibar Stone Town Old Harbour";
  std::string before = ReadText(PlaceFile('Z'));
  SetCurrentChart("Smith", kMunich, place);
  EXPECT_TRUE(chartfiles::AddPlace(place));
  EXPECT_FALSE(chartfiles::AddPlace(place));
  EXPECT_EQ(ReadText(PlaceFile('Z')).size(), before.size() + chart::kPlaceRecordBytes);
}

TEST_F(CategoryFilesTest, AMissingPlaceFileIsCreated) {
  std::filesystem::remove(PlaceFile('Q'));
  SetCurrentChart("Smith", kMunich, "Quito Norte");
  EXPECT_TRUE(chartfiles::AddPlace("Quito Norte"));
  // Exactly one record: a new place file has no header before it.
  EXPECT_EQ(ReadText(PlaceFile('Q')).size(), chart::kPlaceRecordBytes);
}

TEST_F(CategoryFilesTest, SavingAddsThePlaceOfTheChart) {
  std::string before = ReadText(PlaceFile('Z'));
  // Nothing here calls AddPlace; SaveChart does it as part of the save.
  SaveInto(Family(), "Smith", "Zyxland Point");
  EXPECT_EQ(ReadText(PlaceFile('Z')).size(), before.size() + chart::kPlaceRecordBytes);
}

// Each write that fails, at every failure point of the writer, tells the
// user why and leaves the old file whole with nothing beside it.
TEST_F(CategoryFilesTest, AFailedWriteLeavesTheOldFile) {
  // Each row pairs the file whose writing is made to fail with the call that writes it. The calls
  // are kept as functions because each runs once for every failure point.
  struct Row { const char* id; std::string file; std::function<bool()> write; } rows[] = {
      {"save into a category file", Family(), [] { return chartfiles::SaveChart(chartfiles::CategoryFile(1)); }},
      {"delete from a category file", Family(),
       [this] { return chartfiles::DeleteChart(Entry("Morgan Daniel", 2), Family()); }},
      {"save the User chart", folder.File("CHARTS/user").string(), [] { return chartfiles::SaveUserChart(); }},
      {"add a place", PlaceFile('Z'), [] { return chartfiles::AddPlace("Zyxland Point"); }},
  };
  WriteText(folder.File("CHARTS/user").string(), "Old User\r\n");
  // The place must be missing from the Z file when the last row runs: AddPlace writes nothing for
  // a place it finds, and no write would mean no failure.
  SetCurrentChart("Zed", kMunich, "Zyxland Point");
  for (const Row& row : rows) {
    for (const kestrel_test::FailurePoint& point : kestrel_test::FailurePoints()) {
      std::string before = ReadText(row.file);
      // An empty file would make the comparison with the old contents worthless, which is why the
      // User chart file is filled above.
      ASSERT_FALSE(before.empty()) << row.id;
      kestrel_test::FailSavesOf(row.file, point);
      // The reason is part of the expected alert for a full disk; for the other points the shorter
      // text is enough here, as the reason is looked for below in each case.
      user.AnswerAlert("&OK", std::string("could not be written:|") + (point.error == ENOSPC ? point.reason : ""));
      EXPECT_FALSE(row.write()) << row.id << ", " << point.id;
      EXPECT_NE(user.Alerts().back().text.find(point.reason), std::string::npos) << row.id << ", " << point.id;
      EXPECT_NE(user.Alerts().back().text.find("The old file is unchanged."), std::string::npos) << row.id;
      EXPECT_EQ(ReadText(row.file), before) << row.id << ", " << point.id;
      EXPECT_TRUE(kestrel_test::NoTemporaryLeft(row.file)) << row.id << ", " << point.id;
    }
    // The fault belongs to the whole program and would otherwise outlast the loop over the failure
    // points.
    platform::SetWriteFault(nullptr);
  }
}

}  // namespace

namespace {

using namespace chartfiles_test;

// Two programs saving to one category file at the same time: every chart
// of both is kept (without the lock some were lost, both told success).
class SideBySideSaves : public StartedProgram {};

TEST_F(SideBySideSaves, EveryChartOfBothProgramsIsKept) {
  constexpr int kChartsEach = 60;
  const std::string path = Family();
  std::filesystem::remove(path);
  auto saveCharts = [&](const char* who) {
    bool all = true;
    for (int k = 0; k < kChartsEach; ++k) {
      // Counting from 1000 gives every name four digits and makes it unique, from "First 1000" to
      // "First 1059".
      SetCurrentChart(std::string(who) + " " + std::to_string(1000 + k), kMunich, "MUNICH BAY GER");
      // The save stands before "&& all", so it runs even after an earlier one failed; the other
      // way round the first failure would skip the rest.
      all = chartfiles::SaveChart(path) && all;
    }
    return all;
  };
  // Output still in the buffers would be copied by fork and could be printed twice.
  std::fflush(nullptr);
  // From here on each process has its own copy of the current chart, and the two share just the
  // file.
  const pid_t other = fork();
  ASSERT_GE(other, 0);
  // _exit ends the child without running the fixture's cleanup or exit handlers, which belong to
  // the parent.
  if (other == 0) _exit(saveCharts("Second") ? 0 : 1);
  EXPECT_TRUE(saveCharts("First"));
  int status = 0;
  // The file is read after the child has ended, or its last charts might still be missing.
  ASSERT_EQ(waitpid(other, &status, 0), other);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other program's saves failed";
  std::vector<std::string> lines = CrLfLines(ReadText(path));
  std::size_t first = 0, second = 0;
  for (const std::string& line : lines) {
    // The comparison adds 1 or 0.
    first += line.starts_with("First ");
    second += line.starts_with("Second ");
  }
  EXPECT_EQ(first, std::size_t{kChartsEach});
  EXPECT_EQ(second, std::size_t{kChartsEach});
}

}  // namespace
