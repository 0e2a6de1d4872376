// PointReportsTest.cpp: the midpoint and Arabic point reports on charts
// placed by hand (the list and its sort, the inter-aspects at one degree in
// minutes, the comparison with the Resident chart), the desktop commands
// with their dialog and re-dispatch, and `orrery report midpoints|arabic`.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <unistd.h>
#include <sstream>
#include <string>
#include <vector>

#include "app/Dispatch.h"
#include "cli/ReportCommand.h"
#include "Harness.h"
#include "model/AspectSet.h"
#include "model/ChartRecord.h"
#include "model/Modes.h"
#include "model/OrbTables.h"
#include "model/ProgramData.h"
#include "model/ProgramState.h"
#include "output/ReportFile.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Windows.h"
#include "points/PointReports.h"
#include "points/PointTables.h"
#include "services/WindowTable.h"

namespace {

using Lines = std::vector<std::string>;
using points::PointKind;

// Checks the midpoint and Arabic point reports at three levels: called directly, opened by desktop
// commands, and printed by the command line verb. The direct tests place longitudes in the global
// Current and Resident charts, run a report into a temporary file and read that file back as
// lines. The desktop tests script the dialog's answer first, then dispatch a command and inspect
// the top window. The verb tests catch what is written to std::cout. Charts, orbs and point tables
// are program-wide state, so each direct test starts from a reset.
Lines ReadLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  Lines lines;
  for (std::string line; std::getline(in, line);) {
    // Dropping the carriage return lets ends_with and whole-line comparisons work on files with CR
    // LF endings. Blank lines are kept, so that line indexes stay true to the file.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool Has(const Lines& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// Runs reports without any window. The spaced longitudes from SetUp keep stray aspects out, so a
// test moves only the points it is about.
class PointReportFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    model::ResetProgramState();
    platform::ProgramDirectory = KESTREL_STAGE_DIR;
    ASSERT_FALSE(model::LoadProgramData());
    // The process id in the name keeps test processes that run at the same time from writing to
    // one file.
    model::ReportFilePath = (std::filesystem::temp_directory_path() /
                             ("kestrel-points-" + std::to_string(::getpid()) + ".txt")).string();
    // Eight degrees is well away from the one degree of the inter-aspects report, so a report that
    // left its own orbs behind would show in the later comparison.
    for (int a = 1; a <= 16; ++a) aspects::DefaultOrbs[a] = aspects::CurrentOrbs[a] = 8;
    chart::ChartLabels[chart::kCurrentName] = "Test Person";
    chart::ChartLabels[chart::kResidentName] = "Other Person";
    // Points 27 degrees apart from 1 Aries: no two of them, and no point
    // with any midpoint, closer than a degree to an aspect but where placed.
    for (int p = 1; p <= 14; ++p) chart::Current.Longitude[p] = 1 + 27.0 * (p - 1);
    // Both charts start equal; a test that must tell them apart has to change one of them.
    chart::Resident.Longitude = chart::Current.Longitude;
  }
  // The report file is closed before it is removed, and the path is cleared last because the
  // removal still needs it.
  void TearDown() override {
    output::CloseReportFile();
    std::filesystem::remove(model::ReportFilePath);
    model::ReportFilePath.clear();
  }
  // Reads the file as soon as the report returns, so the text must have reached the disk by then.
  // A second call in one test expects the file to be replaced, not appended to.
  Lines Report(PointKind kind, points::PointReport report, bool sortByLongitude = false) {
    points::MidpointReport(kind, report, sortByLongitude);
    return ReadLines(model::ReportFilePath);
  }
};

TEST_F(PointReportFixture, ListKeepsTheTableOrderOrSortsByLongitude) {
  chart::Current.Longitude[1] = 330;  // Sun: with the Moon at 28, Sun/Moo falls at 359, last in the zodiac
  const Lines table = Report(PointKind::Midpoints, points::kListReport);
  // Three heading lines, 78 midpoints and the closing rule make 82.
  ASSERT_GE(table.size(), 82u);
  EXPECT_EQ(table[0], " ");
  EXPECT_EQ(table[1], " Midpoint Calculation For Test Person");
  EXPECT_TRUE(table[3].starts_with("  Sun/Moo   ")) << table[3];
  EXPECT_EQ(table.back(), std::string(74, '-'));
  const Lines sorted = Report(PointKind::Midpoints, points::kListReport, true);
  ASSERT_EQ(sorted.size(), table.size());
  // The last entry stands just above the closing rule, hence size - 2. The midpoints that sort
  // first lie at 10 degrees, such as Mercury at 55 with M.C. at 325.
  EXPECT_TRUE(sorted[sorted.size() - 2].starts_with("  Sun/Moo   ")) << sorted[sorted.size() - 2];
  EXPECT_TRUE(sorted[3].find("Aries") != std::string::npos) << "Aries-near midpoints first: " << sorted[3];
}

TEST_F(PointReportFixture, ArabicListNamesEachPoint) {
  const Lines lines = Report(PointKind::ArabicPoints, points::kListReport);
  EXPECT_EQ(lines[1], "Arabic Points Calculation For Test Person");
  EXPECT_TRUE(lines[3].starts_with("  Asc + Moon - Sun ")) << lines[3];
  EXPECT_TRUE(lines[3].ends_with(" = Point of FORTUNE AND HAPPINESS")) << lines[3];
  EXPECT_EQ(lines.size(), 3u + 26u + 1u);
}

TEST_F(PointReportFixture, InterAspectsAreMajorAtOneDegreeInWholeMinutes) {
  // Sun/Moo is at 14.5; Mars sits 0.75 degree past its trine, Jupiter 0.99
  // past its square, Saturn 1.5 from its opposition (beyond one degree),
  // Venus at an inconjunct (no major aspect).
  chart::Current.Longitude[5] = 14.5 + 120.75;
  chart::Current.Longitude[6] = 14.5 + 90.99;
  chart::Current.Longitude[7] = 14.5 + 181.5;
  // Venus is placed exactly on 150 degrees, so its absence below can come only from the kind of
  // aspect, not from the distance. Points 1 and 2 stay put, which keeps Sun/Moo at 14.5.
  chart::Current.Longitude[4] = 14.5 + 150;
  // A copy taken before the run, since the report works with narrower orbs in the same global
  // table.
  const aspects::OrbTable orbsBefore = aspects::CurrentOrbs;
  const Lines lines = Report(PointKind::Midpoints, points::kInterAspectsReport);
  EXPECT_EQ(lines[1], "  Aspects to Midpoints ");
  EXPECT_EQ(lines[2], " Aspects to One Degree of Orb - Displayed in Minutes of Orb");
  // Finds the first line for a point that also names Sun/Moo, because the same point may aspect
  // other midpoints. An empty string means there is no such line.
  auto line = [&](const std::string& start) {
    auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.starts_with(start) && l.find("Sun/Moo") != std::string::npos;
    });
    return it == lines.end() ? std::string() : *it;
  };
  EXPECT_TRUE(line("  Mars").find("Trine") != std::string::npos) << line("  Mars");
  // 0.75 degree is 45 minutes; Jupiter's 0.99 is 59.4 and prints as 59.
  EXPECT_TRUE(line("  Mars").ends_with(" 45")) << line("  Mars");
  EXPECT_TRUE(line("  Jupiter").ends_with(" 59")) << "whole minutes, truncated: " << line("  Jupiter");
  EXPECT_EQ(line("  Saturn"), "") << "beyond one degree";
  EXPECT_EQ(line("  Venus"), "") << "only the five major aspects";
  EXPECT_EQ(aspects::CurrentOrbs, orbsBefore) << "the user's orbs are back";
  // The count of aspects tested must be back at 16 too, or later aspect searches would stay
  // limited to the major ones.
  EXPECT_EQ(aspects::AspectTestCount, 16);
}

TEST_F(PointReportFixture, ComparisonUsesTheResidentChartsTable) {
  chart::Resident.Longitude[1] = 200;
  chart::Resident.Longitude[2] = 220;  // Resident Sun/Moo at 210
  // 0.2 degree from the Resident midpoint at 210. The Current chart's own Sun/Moo is at 14.5,
  // nowhere near a conjunction, so a report that used the wrong table would fail.
  chart::Current.Longitude[3] = 210.2;  // Current Mercury on it
  const Lines lines = Report(PointKind::Midpoints, points::kComparisonReport);
  EXPECT_EQ(lines[1], "  Aspects to Midpoints of Other Person");
  EXPECT_TRUE(Has(lines, "  Mercury    Conjunct     Sun/Moo")) << "Mercury on the Resident midpoint";
  EXPECT_NEAR(points::Midpoints[1].longitude, 210, 1e-9) << "the table is the Resident chart's";
  const Lines arabic = Report(PointKind::ArabicPoints, points::kComparisonReport);
  EXPECT_EQ(arabic[1], " Aspects to Arabic Points of Other Person");
  // The window title has its fixed words in capitals but leaves the chart's name as it is written.
  EXPECT_EQ(points::PointReportTitle(PointKind::ArabicPoints, points::kComparisonReport),
            " ASPECTS TO ARABIC POINTS OF Other Person");
}

// ---- The desktop commands ------------------------------------------------------

class PointCommandTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(kestrel_test::StartProgram(folder)); }
  void TearDown() override { kestrel_test::StopProgram(); }

  kestrel_test::ProgramFolder folder{false, true};
  kestrel_test::ScriptedUser user;
};

// The window kind does not follow the radio numbers: 101 gives 701 or 711, but 103 gives 702 and
// 102 gives 713.
TEST_F(PointCommandTest, EachChoiceOfTheDialogOpensItsReport) {
  const std::string current = chart::ChartLabels[chart::kCurrentName];
  struct Row { const char* id; int command; int radio; bool sort; int kind; std::string title; const char* line; };
  const Row rows[] = {
      {"C1 midpoints", 155, 101, false, 701, " MIDPOINTS : " + current, " Midpoint Calculation For"},
      {"C2 midpoint inter-aspects", 155, 103, false, 702, " MIDPOINT INTER-ASPECTS " + current, "  Aspects to Midpoints "},
      {"C3 Arabic comparison", 157, 102, false, 713, " ASPECTS TO ARABIC POINTS OF ", " Aspects to Arabic Points of "},
      {"C4 Arabic points sorted", 157, 101, true, 711, " ARABIC POINTS : " + current, "Arabic Points Calculation For"},
  };
  for (const Row& row : rows) {
    std::string caption;
    // The answer must be registered before the command is dispatched, because the dialog is
    // answered while DispatchCommand runs. The lambda refers to this row, so it is good for this
    // pass of the loop only.
    user.OnDialog(row.command == 155 ? "Midpoint Calculations" : "Arabic Points Calculation", [&](int d) {
      caption = platform::DialogCaption(d);
      for (const platform::ControlSpec& c : platform::DialogControls(d))
        if (c.kind == platform::ControlKind::Radio || c.kind == platform::ControlKind::Check) {
        EXPECT_TRUE(platform::ControlTextFits(d, c.id)) << c.text << " is clipped";
      }
      platform::PressControl(d, row.radio);
      // A press flips the box rather than setting it. The one sorted row comes last, so no
      // unsorted row follows it.
      if (row.sort) platform::PressControl(d, 104);
      platform::PressControl(d, 108);
    });
    app::DispatchCommand(row.command);
    const int n = platform::TopWindow();
    // Zero means no window; stopping here keeps it from being used as an index below.
    ASSERT_NE(n, 0) << row.id;
    EXPECT_EQ(services::WindowKind[static_cast<std::size_t>(n)], row.kind) << row.id;
    EXPECT_NE(platform::WindowCaption(n).find(row.title), std::string::npos) << row.id << ": " << platform::WindowCaption(n);
    EXPECT_TRUE(Has(services::TextLines[static_cast<std::size_t>(n)], row.line)) << row.id;
    EXPECT_EQ(model::Program.points.SortByLongitude, row.sort) << row.id;
  }
  EXPECT_TRUE(user.Alerts().empty());
}

TEST_F(PointCommandTest, CancelOpensNothing) {
  user.OnDialog("Midpoint Calculations", [](int d) { platform::PressControl(d, 107); });
  const int before = platform::TopWindow();
  app::DispatchCommand(155);
  EXPECT_EQ(platform::TopWindow(), before);
  EXPECT_TRUE(user.Alerts().empty()) << "700 does nothing, not even say it is not built";
}

// 700 and 710 lie just below the first report of each family, 701 and 711; all four must pass
// without a window or an alert.
TEST_F(PointCommandTest, IdentifiersBetweenTheReportsDoNothing) {
  const int before = platform::TopWindow();
  for (int id : {700, 704, 709, 710}) app::DispatchCommand(id);
  EXPECT_EQ(platform::TopWindow(), before);
  EXPECT_TRUE(user.Alerts().empty());
}

// ---- orrery report midpoints|arabic ----------------------------------------------

struct VerbResult {
  int status = 0;
  std::string out;
};

// Swaps the buffer of std::cout for a string while the verb runs. The old buffer goes back before
// captured is destroyed, since std::cout would otherwise point at a dead object.
VerbResult RunReport(std::vector<std::string> args, const kestrel_test::ProgramFolder& folder) {
  args.push_back("--program-dir");
  args.push_back(folder.Path().string());
  std::ostringstream captured;
  std::streambuf* saved = std::cout.rdbuf(captured.rdbuf());
  const int status = cli::RunReportCommand(args);
  std::cout.rdbuf(saved);
  return {status, captured.str()};
}

TEST(PointVerbTest, JsonListsTheTableInOrder) {
  kestrel_test::ProgramFolder folder{false, true};
  struct Row { const char* report; std::size_t count; const char* first; const char* last; };
  const Row rows[] = {
      {"midpoints", 78, "[[\"Sun/Moo\", ", "[\"Asc/M.C\", "},
      {"arabic", 26, "[[\"Point of FORTUNE AND HAPPINESS\", ", "[\"Point of IMPRISONMENT AND SORROW\", "},
  };
  for (const Row& row : rows) {
    VerbResult r = RunReport({row.report, "--user", "--json"}, folder);
    ASSERT_EQ(r.status, 0) << row.report;
    EXPECT_TRUE(r.out.starts_with(row.first)) << r.out.substr(0, 60);
    // One entry stands on each line, and the last line ends with a newline too, so the newlines
    // count the entries.
    EXPECT_EQ(static_cast<std::size_t>(std::count(r.out.begin(), r.out.end(), '\n')), row.count) << row.report;
    EXPECT_NE(r.out.find(row.last), std::string::npos) << row.report;
  }
  // Without --json: the list report's lines.
  VerbResult list = RunReport({"midpoints", "--user"}, folder);
  EXPECT_EQ(list.status, 0);
  EXPECT_NE(list.out.find(" Midpoint Calculation For Alex Morgan"), std::string::npos);
  // The singular "midpoint" is refused with status 2 rather than taken as a short form.
  EXPECT_EQ(RunReport({"midpoint", "--user"}, folder).status, 2) << "an unknown report";
}

}  // namespace
