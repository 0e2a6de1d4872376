// EphemerisTest.cpp: the ephemeris (command 412) on the real program's
// tables (offscreen).
//
// Reference moments (UT, 2024, from the published almanac): the Sun enters
// Aquarius on January 20 at 14:07, so the midnight row of the 21st is the
// first in Aquarius; Uranus is retrograde until its station on January 27;
// January 7, 14, 21 and 28 are Sundays.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

#include "Harness.h"
#include "app/Dispatch.h"
#include "model/AspectSet.h"
#include "model/CastState.h"
#include "model/ProgramState.h"
#include "model/ChartRecord.h"
#include "model/Colours.h"
#include "model/Modes.h"
#include "output/ReportFile.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "search/Ephemeris.h"
#include "search/SearchEngine.h"
#include "services/WindowTable.h"

namespace {

using namespace kestrel_test;
using search::EphemerisDate;

constexpr int kColumnWidth = 10;
constexpr std::size_t kSunColumn = 13;       // "Dy | Sidereal" before the Sun's column
constexpr std::size_t kUranusColumn = 13 + 7 * kColumnWidth;

class EphemerisTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(StartProgram(folder)); }
  void TearDown() override { StopProgram(); }

  // The report's lines after a run (the file is removed).
  std::vector<std::string> Run(EphemerisDate from, EphemerisDate to, int step = 1, int options = 0,
                               const std::optional<search::EphemerisScreen>& screen = std::nullopt) {
    search::Search.StepDays = step;
    search::Search.SearchOptions = options;
    location = search::WriteEphemeris(from, to, screen);
    std::optional<std::string> bytes = platform::ReadFileBytes(output::ReportPath());
    platform::RemoveFile(output::ReportPath());
    std::vector<std::string> lines;
    std::stringstream in(bytes.value_or(""));
    for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.find('\r')));
    return lines;
  }

  // "dd | hh.mm.ss", columns of 10 characters, "| dd" (dd a day or "Su").
  static bool IsRow(const std::string& line) {
    const auto day = [](const std::string& d) {
      return d == "Su" || (std::isdigit(static_cast<unsigned char>(d[0])) && std::isdigit(static_cast<unsigned char>(d[1])));
    };
    if (line.size() < 27 || (line.size() - 17) % kColumnWidth != 0) return false;
    return day(line.substr(0, 2)) && line.substr(2, 3) == " | " && line[7] == '.' && line[10] == '.' &&
           line.substr(line.size() - 4, 2) == "| " && line.substr(line.size() - 2) == line.substr(0, 2);
  }

  static std::vector<std::string> Rows(const std::vector<std::string>& lines) {
    std::vector<std::string> rows;
    for (const std::string& line : lines)
      if (IsRow(line)) rows.push_back(line);
    return rows;
  }

  static bool IsSign(const std::string& marker) {
    return marker.size() == 3 && std::isupper(static_cast<unsigned char>(marker[0])) &&
           std::islower(static_cast<unsigned char>(marker[1])) && std::islower(static_cast<unsigned char>(marker[2]));
  }

  // The marker between degree and minute in the column starting at `at`.
  static std::string Marker(const std::string& row, std::size_t at) { return row.substr(at + 5, 3); }

  ProgramFolder folder;
  ScriptedUser user;
  std::string location;
};

TEST_F(EphemerisTest, AMonthOfMidnightRowsShowsSignsOnTheFirstRowAndAtIngresses) {
  const std::vector<std::string> lines = Run({1, 1, 2024}, {31, 1, 2024});
  const std::vector<std::string> rows = Rows(lines);
  ASSERT_EQ(rows.size(), 31u);
  EXPECT_EQ(lines[1], " January 2024   MIDNIGHT EPHEMERIS  GREENWICH, LONDON   Lat 51.32N :: Lon 0.0E");
  EXPECT_EQ(lines[0], std::string(static_cast<std::size_t>(model::CPL), '-'));
  EXPECT_EQ(lines[3].substr(0, 30), "Dy | Sidereal | SUN     | MOON");
  EXPECT_EQ(lines.back(), std::string(74, '-'));
  EXPECT_EQ(location, " GREENWICH, LONDON ");
  for (std::size_t at = kSunColumn; at + kColumnWidth <= rows[0].size() - 4; at += kColumnWidth)
    EXPECT_TRUE(IsSign(Marker(rows[0], at))) << "first row, column at " << at << ": " << rows[0];
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const std::string expected = r == 20 ? "Aqu" : " . ";
    EXPECT_EQ(Marker(rows[r], kSunColumn), expected) << "row of day " << r + 1;
  }
  EXPECT_EQ(Marker(rows[0], kSunColumn), "Cap");
}

TEST_F(EphemerisTest, SundaysAndRetrogradePlanetsAreMarked) {
  const std::vector<std::string> rows = Rows(Run({1, 1, 2024}, {31, 1, 2024}));
  ASSERT_EQ(rows.size(), 31u);
  for (int day = 1; day <= 31; ++day) {
    const std::string& row = rows[static_cast<std::size_t>(day - 1)];
    const bool sunday = day % 7 == 0;
    const std::string dayText = sunday ? "Su" : (day < 10 ? "0" : "") + std::to_string(day);
    EXPECT_EQ(row.substr(0, 2), dayText) << row;
    EXPECT_EQ(row.substr(row.size() - 2), dayText) << row;
  }
  EXPECT_EQ(Marker(rows[1], kUranusColumn), " R ") << rows[1];
  EXPECT_EQ(Marker(rows[25], kUranusColumn), " R ") << "the 26th, before the station";
  EXPECT_EQ(Marker(rows[30], kUranusColumn), " . ") << "the 31st, after it";
}

// Below 5 days a new month repeats rules, title and column header; from 5
// days on only the month line and the column header. Either way every
// column shows its sign again.
TEST_F(EphemerisTest, ANewMonthRepeatsTheHeaderByTheStep) {
  const std::vector<std::string> daily = Run({30, 1, 2024}, {2, 2, 2024});
  ASSERT_EQ(daily.size(), 4u + 2 + 4 + 2 + 1);
  EXPECT_EQ(daily[6], daily[0]);
  EXPECT_EQ(daily[7].substr(0, 15), " February 2024 ");
  EXPECT_EQ(daily[9], daily[3]);
  EXPECT_NE(daily[10].find("Aqu"), std::string::npos) << daily[10];

  const std::vector<std::string> weekly = Run({20, 1, 2024}, {10, 2, 2024}, 7);
  ASSERT_EQ(weekly.size(), 4u + 2 + 2 + 2 + 1);
  EXPECT_EQ(weekly[6], "FEBRUARY 2024");
  EXPECT_EQ(weekly[7], weekly[3]);
  EXPECT_EQ(weekly[8].substr(0, 2), "03");
  EXPECT_EQ(Marker(weekly[8], kSunColumn), "Aqu") << "the sign is shown again";
}

TEST_F(EphemerisTest, AnEndBeforeTheStartWritesOnlyTheClosingLine) {
  EXPECT_EQ(Run({10, 1, 2024}, {1, 1, 2024}), std::vector<std::string>{std::string(74, '-')});
}

TEST_F(EphemerisTest, ANegativeStepRunsBackwards) {
  const std::vector<std::string> rows = Rows(Run({10, 1, 2024}, {1, 1, 2024}, -3));
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].substr(0, 2), "10");
  EXPECT_EQ(rows[3].substr(0, 2), "01");
}

// With "User Settings" each row is for the place's local midnight; east of
// Greenwich that is the evening before in universal time.
TEST_F(EphemerisTest, UserSettingsTakeThePlacesStandardTime) {
  auto& b = chart::Current.BirthFields;
  b = {};
  b[chart::kHour] = 12, b[chart::kDay] = 1, b[chart::kMonth] = 1, b[chart::kYear] = 2024;
  b[chart::kLatDegrees] = 52, b[chart::kLatMinutes] = 31, b[chart::kLatHemisphere] = 1;
  b[chart::kLonDegrees] = 13, b[chart::kLonMinutes] = 24, b[chart::kLonSide] = 1, b[chart::kZoneHours] = 1;
  chart::ChartLabels[chart::kCurrentPlace] = " BERLIN ";
  const std::vector<std::string> lines = Run({2, 1, 2024}, {3, 1, 2024}, 1, search::kUserSettings);
  EXPECT_EQ(lines[1], " January 2024   MIDNIGHT EPHEMERIS  BERLIN   Lat 52.31N :: Lon 13.24E");
  const std::vector<std::string> rows = Rows(lines);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].substr(0, 2), "01") << "23h universal time of January 1";
  EXPECT_EQ(chart::Current.UtFields[chart::kHour], 23);
  EXPECT_EQ(chart::Current.BirthFields[chart::kDaylightSaving], 0);
}

// Rows cast on several cores give the file one core gives, and leave the
// same Current chart: periods across the years where the outer planets
// change method, at Greenwich and at a place of its own (Jupiter left out
// of the point mask, so its column keeps the value before the run), by
// day, by five days at noon, backwards, and in fast mode.
TEST_F(EphemerisTest, SeveralCoresWriteTheFileOneCoreWrites) {
  auto& b = chart::Current.BirthFields;
  b[chart::kLatDegrees] = 52, b[chart::kLatMinutes] = 31, b[chart::kLatHemisphere] = 1;
  b[chart::kLonDegrees] = 13, b[chart::kLonMinutes] = 24, b[chart::kLonSide] = 1, b[chart::kZoneHours] = 1;
  chart::ChartLabels[chart::kCurrentPlace] = " BERLIN ";
  model::Cast.PlanetMask[chart::kJupiter] = 0;
  struct Row { const char* id; EphemerisDate from, to; int step; int options; bool fast; } rows[] = {
      {"E1 daily at Greenwich", {1, 1, 2004}, {1, 1, 2016}, 1, 0, false},
      {"E2 daily at the place", {1, 1, 2006}, {1, 1, 2014}, 1, search::kUserSettings, false},
      {"E3 noon, five days", {1, 1, 1855}, {1, 1, 1880}, 5, search::kNoonEphemeris | search::kUserSettings, false},
      {"E4 backwards", {1, 1, 2013}, {1, 1, 2007}, -1, 0, false},
      {"E5 fast mode", {1, 1, 2006}, {1, 1, 2014}, 1, search::kUserSettings, true},
  };
  const model::ProgramState start = model::Program;
  for (const Row& r : rows) {
    std::vector<std::string> lines[2];
    chart::ChartRecord last[2];
    for (int run = 0; run < 2; ++run) {
      model::Program = start;
      model::Cast.FastMode = r.fast;
      model::Program.search.CastThreads = run == 0 ? 1 : 4;
      lines[run] = Run(r.from, r.to, r.step, r.options);
      last[run] = chart::Current;
    }
    EXPECT_GT(Rows(lines[0]).size(), 1500u) << r.id;
    EXPECT_EQ(lines[0], lines[1]) << r.id;
    EXPECT_TRUE(last[0] == last[1]) << r.id;
  }
}

TEST_F(EphemerisTest, NoonRowsAreHalfADayLater) {
  const std::vector<std::string> lines = Run({1, 1, 2024}, {1, 1, 2024}, 1, search::kNoonEphemeris);
  EXPECT_NE(lines[1].find("   N00N EPHEMERIS "), std::string::npos);
  const std::vector<std::string> rows = Rows(lines);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].substr(0, 13), "01 | 18.42.34") << "sidereal time 12 h 2 min after midnight's 06.40.37";
}

// The screen: cw = W div 80, lines ch = trunc(1.8 cw) apart, the header in
// dark red, the rows in the text ink; at line 30 the screen is cleared and
// drawing goes on at line 2.
TEST_F(EphemerisTest, TheScreenLineCounterWrapsAtThirty) {
  platform::RecordingCanvas canvas(800, 600);
  int clears = 0;
  Run({1, 1, 2024}, {31, 1, 2024}, 1, 0, search::EphemerisScreen{&canvas, nullptr, [&] { ++clears; }});
  std::vector<platform::Primitive> texts;
  for (const platform::Primitive& p : canvas.Primitives())
    if (p.kind == platform::Primitive::Kind::Text) texts.push_back(p);
  ASSERT_EQ(texts.size(), 35u);
  constexpr int ch = 18;   // trunc(1.8 x 800 div 80)
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const int expectedLine = i < 29 ? static_cast<int>(i) + 1 : static_cast<int>(i) - 27;
    EXPECT_EQ(texts[i].y1, ch * expectedLine) << "text " << i;
    EXPECT_EQ(texts[i].x1, 1);
  }
  EXPECT_EQ(clears, 2) << "once at the start, once at line 30";
  EXPECT_EQ(texts[0].textColour, display::kDarkRed);
  EXPECT_EQ(texts[3].text.size(), 100u) << "the column header cut to W div 8";
  EXPECT_EQ(texts[4].textColour, display::TextInk);
}

TEST_F(EphemerisTest, EscEndsTheRunAfterTheCurrentRow) {
  platform::RecordingCanvas canvas(800, 600);
  int shown = 0;
  const std::vector<std::string> lines =
      Run({1, 1, 2024}, {31, 1, 2024}, 1, 0, search::EphemerisScreen{&canvas, [&] {
                                                                       if (++shown == 6) platform::PressEscapeForTest();
                                                                     },
                                                                     nullptr});
  EXPECT_EQ(Rows(lines).size(), 2u) << "the header's four lines and two rows were shown";
  EXPECT_EQ(lines.back(), std::string(74, '-'));
}

TEST_F(EphemerisTest, DefaultSettingsLeaveTheUsersSwitchesAsTheyWere) {
  aspects::ActivePlanets[3] = 0;
  const std::vector<std::string> lines = Run({1, 1, 2024}, {1, 1, 2024});
  EXPECT_NE(lines[3].find("MERCURY"), std::string::npos) << "every point with Default Settings";
  EXPECT_EQ(aspects::ActivePlanets[3], 0);
  EXPECT_EQ(chart::ChartLabels[chart::kCurrentPlace], " LONDON ");
  search::Search.SearchOptions = search::kUserSettings;
  const std::vector<std::string> user = Run({1, 1, 2024}, {1, 1, 2024}, 1, search::kUserSettings);
  EXPECT_EQ(user[3].find("MERCURY"), std::string::npos) << "the user's own switches";
}

// ---- The command and its dialog --------------------------------------------

class EphemerisCommandTest : public EphemerisTest {
 protected:
  // The search dialog's controls (search/SearchDialog.cpp).
  enum Control { kStartField = 102, kEndField = 104, kUserRadio = 110, kMidnightBox = 114, kStepField = 116,
                 kCancel = 118, kOk = 119 };
};

TEST_F(EphemerisCommandTest, OkShowsTheTableInATextWindow) {
  chart::ChartLabels[chart::kCurrentPlace] = " EDINBURGH ";
  user.OnDialog("Location..  EDINBURGH ", [](int dialog) {
    EXPECT_TRUE(platform::Checked(dialog, kMidnightBox));
    platform::SetControlText(dialog, kStartField, "01 02 2024");
    platform::SetControlText(dialog, kEndField, "29 02 2024");
    platform::SetControlText(dialog, kStepField, "7");
    platform::PressControl(dialog, kMidnightBox);
    platform::PressControl(dialog, kOk);
  });
  app::DispatchCommand(412);
  const int n = services::NewestWindow;
  ASSERT_EQ(services::WindowKind[n], 412);
  const auto& lines = services::TextLines[n];
  ASSERT_GE(lines.size(), 9u);
  EXPECT_EQ(lines[1], "  February 2024   N00N EPHEMERIS  GREENWICH, LONDON   Lat 51.32N :: Lon 0.0E");
  EXPECT_NE(platform::WindowCaption(n).find(" Ephemeris 01 02 2024 To 29 02 2024"), std::string::npos)
      << platform::WindowCaption(n);
  EXPECT_EQ(search::Search.StepDays, 7);
  EXPECT_EQ(search::Search.SearchOptions, search::kNoonEphemeris);
  EXPECT_EQ(search::Search.StartDateText, "01 02 2024");
  EXPECT_FALSE(platform::FileExists(output::ReportPath())) << "the report file is deleted once shown";
}

// The typed texts are read when "&OK" is handled; a refused one keeps the
// dialog open until "&Cancel".
TEST_F(EphemerisCommandTest, AStepOfZeroOrABadDateKeepsTheDialogOpen) {
  struct Row {
    const char* id;
    const char* endDate;
    const char* step;
    const char* message;
  };
  const Row rows[] = {
      {"a step of 0", "02 02 2024", "0", "Step-Days Error?|Enter a whole number of days other than 0."},
      {"a month 13", "31 13 2024", "1", "Date Error?"},
  };
  const int newestBefore = services::NewestWindow;
  for (const Row& row : rows) {
    user.AnswerAlert("&OK", row.message);
    user.OnDialog("Location.. ", [row](int dialog) {
      platform::SetControlText(dialog, kStartField, "01 02 2024");
      platform::SetControlText(dialog, kEndField, row.endDate);
      platform::SetControlText(dialog, kStepField, row.step);
      platform::PressControl(dialog, kOk);
      platform::PressControl(dialog, kCancel);
    });
    app::DispatchCommand(412);
    EXPECT_EQ(services::NewestWindow, newestBefore) << row.id << ": Cancel shows no report";
    EXPECT_EQ(search::Search.StepDays, 1) << row.id << ": nothing stored";
  }
  EXPECT_EQ(user.Alerts().size(), 2u);
}

}  // namespace
