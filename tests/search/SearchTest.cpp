// SearchTest.cpp: the event searches on the real program, offscreen: the
// shared loop through RunSearch and the menu commands through the
// dispatcher with the scripted user in the search dialog.
//
// The natal chart is London, 15 October 1990 14:30 with an hour of
// daylight saving, made resident. Hit lines are read by their columns:
// the moving point's name at 30..37 (0-based 29), the aspect's name at
// 39..48. Reference dates name their source at each test.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Harness.h"
#include "app/Dispatch.h"
#include "engine/AngleMath.h"
#include "engine/Calendar.h"
#include "model/AspectSet.h"
#include "model/CastCurrentChart.h"
#include "model/CastState.h"
#include "model/ChartRecord.h"
#include "model/ChartSlots.h"
#include "model/UniversalTime.h"
#include "output/ReportFile.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/FileLines.h"
#include "platform/Files.h"
#include "platform/Windows.h"
#include "search/SearchDialog.h"
#include "search/SearchEngine.h"
#include "search/SearchKinds.h"
#include "services/WindowTable.h"

namespace {

using namespace kestrel_test;
using chart::Current;
using chart::Resident;

constexpr int kTransit = 401, kProgressed = 402, kLunar = 404, kMidpoint = 407, kArabic = 408, kAspectarian = 410;
constexpr std::size_t kNameColumn = 29;
constexpr std::size_t kAspectColumn = 38;

std::string Field(const std::string& line, std::size_t at, std::size_t width) {
  if (line.size() <= at) return "";
  std::string f = line.substr(at, width);
  return f.substr(0, f.find_last_not_of(' ') + 1);
}

bool IsLabel(platform::ControlKind kind) {
  using platform::ControlKind;
  return kind == ControlKind::Static || kind == ControlKind::Radio || kind == ControlKind::Check;
}

// A hit line begins with a date "DD/MM/YYYY".
bool IsHitLine(const std::string& line) { return line.size() > 10 && line[2] == '/' && line[5] == '/'; }

class SearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartProgram(folder));
    SetNatalChart();
  }
  void TearDown() override { StopProgram(); }

  static void SetNatalChart() {
    Current.BirthFields = {0, 14, 30, 15, 10, 1990, 51, 32, 1, 0, 5, -1, 0, 1, 0};
    for (int i = 1; i <= 14; ++i) Current.UtFields[i] = static_cast<std::int16_t>(Current.BirthFields[i]);
    chart::ChartLabels[chart::kCurrentName] = "Test Natal";
    chart::ChartLabels[chart::kCurrentPlace] = "London";
    chart::LocalToUniversal();
    chart::CastChart();
    chart::MakeCurrentResident();
  }

  // Runs search `id` over the period and returns the report's lines.
  static std::vector<std::string> Run(int id, const std::string& from, const std::string& to, int options = 0) {
    search::Search.SearchOptions = options;
    const std::optional<search::SearchRequest> request = search::ReadPeriod(from, to);
    EXPECT_TRUE(request.has_value()) << from << " " << to;
    if (!request) return {};
    search::RunSearch(*search::FindSearchKind(id), *request);
    const std::string path = output::ReportPath();
    std::vector<std::string> lines;
    const std::optional<std::string> bytes = platform::ReadFileBytes(path);
    if (bytes)
      for (std::string_view line : platform::SplitFileLines(*bytes)) lines.emplace_back(line);
    platform::RemoveFile(path);
    return lines;
  }

  static std::vector<std::string> Hits(const std::vector<std::string>& lines) {
    std::vector<std::string> hits;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(hits), IsHitLine);
    return hits;
  }

  static std::vector<std::string> MovingNames(const std::vector<std::string>& lines) {
    std::vector<std::string> names;
    for (const std::string& hit : Hits(lines)) names.push_back(Field(hit, kNameColumn, 8));
    return names;
  }

  // The transiting longitude of point p at universal time d.
  static double TransitLongitude(int p, double dayNumber) {
    const engine::Moment m = engine::DayNumberToDate(dayNumber);
    chart::UtTable saved = Current.UtFields;
    Current.UtFields[chart::kHour] = m.hour;
    Current.UtFields[chart::kMinute] = m.minute;
    Current.UtFields[chart::kDay] = m.day;
    Current.UtFields[chart::kMonth] = m.month;
    Current.UtFields[chart::kYear] = m.year;
    chart::CastChart();
    const double lon = Current.Longitude[p];
    Current.UtFields = saved;
    chart::CastChart();
    return lon;
  }

  // The search dialog answered with the two dates and OK.
  void AnswerSearchDialog(const std::string& from, const std::string& to, bool thenEsc = false) {
    user.OnDialog("Test Natal", [from, to, thenEsc](int dialog) {
      std::vector<int> edits;
      for (const platform::ControlSpec& c : platform::DialogControls(dialog))
        if (c.kind == platform::ControlKind::Edit) edits.push_back(c.id);
      platform::SetControlText(dialog, edits.at(0), from);
      platform::SetControlText(dialog, edits.at(1), to);
      for (const platform::ControlSpec& c : platform::DialogControls(dialog))
        if (c.text == "&OK") platform::PressControl(dialog, c.id);
      if (thenEsc) {
        // Esc pressed in the search window once the search has begun.
        platform::Event esc;
        esc.kind = platform::EventKind::Key;
        esc.window = 2;
        esc.key = 27;
        platform::PostEvent(esc);
      }
    });
  }

  ProgramFolder folder;
  ScriptedUser user;
};

// A point that becomes exact half a day into the first step is reported
// at the interpolated moment, not at the step's 00:00. The natal Sun is
// put where transiting Mars stands at 12:00 universal time on 10 July
// 2027 (direct and steady then; zone 0: the local clock
// time is universal time).
TEST_F(SearchTest, AHitWithinTheFirstStepIsReportedAtTheInterpolatedTime) {
  const double noon = engine::DateToDayNumber({12, 0, 0, 10, 7, 2027}) - 0.5;
  Resident.Longitude[chart::kSun] = TransitLongitude(chart::kMars, noon);
  const std::vector<std::string> lines = Run(kTransit, "10 07 2027", "11 07 2027");
  std::vector<std::string> marsOnSun;
  for (const std::string& hit : Hits(lines))
    if (Field(hit, kNameColumn, 8) == "Mars" && hit.find("Conjunct   Sun") != std::string::npos) marsOnSun.push_back(hit);
  ASSERT_EQ(marsOnSun.size(), 1u) << ::testing::PrintToString(lines);
  // Mars's speed changes little in half a day: within 3 minutes of 12:00.
  const std::string time = marsOnSun[0].substr(11, 5);
  EXPECT_TRUE(time >= "11:57" && time <= "12:03") << marsOnSun[0];
  EXPECT_EQ(marsOnSun[0].substr(0, 10), "10/07/2027");
}

// The transit search never moves the Moon; the lunar search moves nothing
// else. Every point and aspect on ("User Settings").
TEST_F(SearchTest, TheMoonMovesInTheLunarSearchAlone) {
  const std::vector<std::string> transit = MovingNames(Run(kTransit, "01 01 2027", "01 03 2027", search::kUserSettings));
  const std::vector<std::string> lunar = MovingNames(Run(kLunar, "01 01 2027", "15 01 2027", search::kUserSettings));
  ASSERT_FALSE(transit.empty());
  ASSERT_FALSE(lunar.empty());
  EXPECT_EQ(std::count(transit.begin(), transit.end(), "Moon"), 0);
  EXPECT_EQ(std::count(lunar.begin(), lunar.end(), "Moon"), static_cast<long>(lunar.size()));
}

// "Default Settings" drop the Sun, Mercury and Venus as moving points and
// the minor aspects; "User Settings" keep them (so the check can fail),
// and the user's switches are back afterwards.
TEST_F(SearchTest, DefaultSettingsDropTheFastPointsAndTheMinorAspects) {
  const char* majors[] = {"Conjunct", "Opposition", "Trine", "Square", "Sextile"};
  auto fastOrMinor = [&](const std::vector<std::string>& lines) {
    int count = 0;
    for (const std::string& hit : Hits(lines)) {
      const std::string name = Field(hit, kNameColumn, 8), aspect = Field(hit, kAspectColumn, 10);
      const bool major = std::find(std::begin(majors), std::end(majors), aspect) != std::end(majors);
      if (name == "Sun" || name == "Mercury" || name == "Venus" || !major) ++count;
    }
    return count;
  };
  struct Row { const char* id; int options; bool expectFastOrMinor; } rows[] = {
      {"default settings", 0, false},
      {"user settings", search::kUserSettings, true},
  };
  for (const Row& row : rows) {
    const std::vector<std::string> lines = Run(kTransit, "01 01 2027", "01 07 2027", row.options);
    EXPECT_EQ(fastOrMinor(lines) > 0, row.expectFastOrMinor) << row.id;
    EXPECT_EQ(aspects::ActivePlanets[chart::kSun], 1) << row.id;
    EXPECT_EQ(aspects::ActiveAspects[aspects::kSemiSquare], 1) << row.id;
  }
}

// Any minor aspect switched on halves the step of a search.
TEST_F(SearchTest, MinorAspectsHalveTheStep) {
  struct Row { int id; bool minorOn; double step; } rows[] = {
      {kTransit, false, 1},    {kTransit, true, 0.5},      {kLunar, false, 0.1},
      {kLunar, true, 0.05},    {kProgressed, false, 0.1},  {kAspectarian, true, 0.05},
  };
  for (const Row& row : rows) {
    for (int a = 6; a <= 16; ++a) aspects::ActiveAspects[a] = 0;
    aspects::ActiveAspects[aspects::kQuintile] = row.minorOn ? 1 : 0;
    EXPECT_DOUBLE_EQ(search::StepOf(*search::FindSearchKind(row.id)), row.step) << row.id << " " << row.minorOn;
  }
}

// An end before the start: the header and the closing rule only.
TEST_F(SearchTest, AnEmptyRangeWritesOnlyTheHeaderAndTheClosingLine) {
  const std::vector<std::string> lines = Run(kTransit, "01 06 2027", "01 01 2027");
  ASSERT_EQ(lines.size(), 3u) << ::testing::PrintToString(lines);
  EXPECT_EQ(lines[0], " ");
  EXPECT_EQ(lines[1], " TRANSIT SEARCH... Test Natal:  From 01/06/2027 To 01/01/2027 (standard time)");
  EXPECT_EQ(lines[2], std::string(74, '-'));
}

// The midpoint and Arabic parts searches take the Resident chart's table as
// their reference points: a Sun/Moon midpoint, and a Part of Fortune
// (Asc + Moon - Sun), set to transiting Mars's longitude at noon on 10 July
// 2027 are met there by Mars on that day.
TEST_F(SearchTest, MidpointAndArabicSearchesMeetTheResidentTables) {
  const double noon = engine::DateToDayNumber({12, 0, 0, 10, 7, 2027}) - 0.5;
  const double mars = TransitLongitude(chart::kMars, noon);
  struct Row { int id; const char* reference; void (*place)(double); } rows[] = {
      {kMidpoint, "Sun/Moo",
       [](double at) {
         Resident.Longitude[chart::kSun] = at - 10;
         Resident.Longitude[chart::kMoon] = at + 10;
       }},
      {kArabic, "Point of FORTUNE AND HAPPINESS",
       [](double at) {
         Resident.Longitude[chart::kSun] = 100;
         Resident.Longitude[chart::kMoon] = 130;
         Resident.Longitude[chart::kAscendant] = engine::NormalizeDegrees(at - 30);
       }},
  };
  ASSERT_GT(mars, 20.0);
  ASSERT_LT(mars, 340.0);
  for (const Row& row : rows) {
    SetNatalChart();
    row.place(mars);
    std::vector<std::string> found;
    for (const std::string& hit : Hits(Run(row.id, "08 07 2027", "13 07 2027")))
      if (Field(hit, kNameColumn, 8) == "Mars" && hit.find(std::string("Conjunct   ") + row.reference) != std::string::npos)
        found.push_back(hit);
    ASSERT_EQ(found.size(), 1u) << row.reference;
    EXPECT_EQ(found[0].substr(0, 10), "10/07/2027") << found[0];
  }
}

// Saturn entered Aquarius (0 degrees, longitude 300) on 2020 March 22 at
// about 04:00 and again on 2020 December 17 at about 05:00 universal time
// (the published geocentric ingress times of the astronomical almanacs);
// with the natal Sun put at 300 degrees the transit search finds the
// conjunction on those days.
TEST_F(SearchTest, SaturnReachesAKnownLongitudeOnTheAlmanacsDays) {
  Resident.Longitude[chart::kSun] = 300;
  std::vector<std::string> days;
  for (const std::string& hit : Hits(Run(kTransit, "01 01 2020", "01 01 2021")))
    if (Field(hit, kNameColumn, 8) == "Saturn" && hit.find("Conjunct   Sun") != std::string::npos)
      days.push_back(hit.substr(0, 10));
  ASSERT_GE(days.size(), 2u);
  EXPECT_EQ(days.front(), "22/03/2020");
  EXPECT_EQ(days.back(), "17/12/2020");
}

// Days to exactness use the size of the motion: a retrograde point is
// within the step only when it is as close as a direct one would be.
TEST_F(SearchTest, TheExactnessEstimateUsesTheSizeOfTheMotion) {
  struct Row { const char* id; double orbDeg, degPerDay, step; bool within; } rows[] = {
      {"direct, a day away", 0.5, 0.5, 1, true},
      {"retrograde, a day away", 0.5, -0.5, 1, true},
      {"retrograde, ten days away", 0.5, -0.05, 1, false},
      {"direct, ten days away", 0.5, 0.05, 1, false},
      {"no motion counts as 1", 0.5, 0, 1, true},
      {"hundredths of the step", 0.1049, 1, 0.1, true},
      {"beyond the hundredth", 0.1101, 1, 0.1, false},
  };
  for (const Row& row : rows)
    EXPECT_EQ(search::WithinStep(search::DaysToExact(row.orbDeg, row.degPerDay), row.step), row.within) << row.id;
}

// The Moon's motion of the lunar search comes from its step since the
// previous step, in degrees a day: the Moon is reported, and its Motion
// entry is left at a real lunar speed (11.7 to 15.4 degrees a day).
TEST_F(SearchTest, TheLunarSearchDerivesTheMoonsMotion) {
  const std::vector<std::string> names = MovingNames(Run(kLunar, "01 01 2027", "01 02 2027"));
  EXPECT_GE(names.size(), 20u);
  const double degPerDay = Current.Motion[1][chart::kMoon] * 1440 / 3.141592653589793;
  EXPECT_GT(degPerDay, 11.7);
  EXPECT_LT(degPerDay, 15.4);
}

// Two moving points close on each other at their relative speed, and the
// aspectarian names each pair once: the great conjunction of Jupiter and
// Saturn fell on 2020 December 21 (about 18:20 universal time in
// longitude, the published figure of the almanacs).
TEST_F(SearchTest, TheAspectarianFindsTheGreatConjunctionOnce) {
  std::vector<std::string> found;
  for (const std::string& hit : Hits(Run(kAspectarian, "01 12 2020", "01 01 2021")))
    if (hit.find("Conjunct") != std::string::npos && hit.find("Jupiter") != std::string::npos &&
        hit.find("Saturn") != std::string::npos)
      found.push_back(hit);
  ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
  EXPECT_EQ(found[0].substr(0, 10), "21/12/2020");
}

// "Include Houses": with the natal cusps at 0 Aquarius, 0 Pisces, ...
// (kept unwrapped, as the house systems leave them), Saturn enters house 1
// on 2020 March 22, re-enters house 12 retrograde at the start of July
// and enters house 1 again on December 17 (the almanacs' ingress dates);
// no ingress falls outside the year.
TEST_F(SearchTest, HouseIngressesFollowTheMovingPointAcrossTheNatalCusps) {
  for (int k = 1; k <= 12; ++k) Resident.Cusp[k] = 300 + 30 * (k - 1);
  std::vector<std::string> saturn;
  for (const std::string& line : Run(kTransit, "01 01 2020", "01 01 2021", search::kIncludeHouses)) {
    if (line.find("ENTERS") == std::string::npos) continue;
    EXPECT_EQ(line.substr(6, 4), "2020") << line;
    if (line.find("Saturn") != std::string::npos) saturn.push_back(line);
  }
  ASSERT_EQ(saturn.size(), 3u) << ::testing::PrintToString(saturn);
  EXPECT_EQ(saturn[0], "22/03/2020 " + saturn[0].substr(11, 5) + " Saturn ENTERS     House 1");
  EXPECT_EQ(saturn[1].substr(3, 7), "07/2020");
  EXPECT_EQ(saturn[1].substr(16), " Saturn RE-ENTERS  House12");
  EXPECT_EQ(saturn[2].substr(0, 10), "17/12/2020");
}

// The steps cast on several cores give the report one core gives, for
// the searches that mask points out (transit, lunar) and the one that
// compares the moving chart with itself, and in fast mode across the years
// where the outer planets change method (their motion carried from the
// step before).
TEST_F(SearchTest, SeveralCoresWriteTheReportOneCoreWrites) {
  struct Row { int id; const char* from; const char* to; bool fast; } rows[] = {
      {kTransit, "01 01 1990", "01 01 2030", false}, {kLunar, "01 01 2027", "01 01 2029", false},
      {kAspectarian, "01 01 2027", "01 07 2028", false}, {kTransit, "01 01 1990", "01 01 2030", true},
  };
  for (const Row& row : rows) {
    model::Cast.FastMode = row.fast;
    search::Search.CastThreads = 1;
    const std::vector<std::string> one = Run(row.id, row.from, row.to, search::kUserSettings);
    search::Search.CastThreads = 4;
    const std::vector<std::string> four = Run(row.id, row.from, row.to, search::kUserSettings);
    EXPECT_GT(one.size(), 100u) << row.id;
    EXPECT_EQ(one, four) << row.id;
  }
}

// The menu command: the dialog, the window of the command's kind with its
// title, the report shown in it.
TEST_F(SearchTest, TheTransitCommandShowsItsReportInItsWindow) {
  AnswerSearchDialog("01 01 2027", "01 04 2027");
  app::DispatchCommand(kTransit);
  ASSERT_EQ(services::InUse[2], 1);
  EXPECT_EQ(services::WindowKind[2], kTransit);
  EXPECT_EQ(platform::WindowCaption(2), "Win.1 Transit Search Test Natal");
  const std::vector<std::string>& shown = services::TextLines[2];
  ASSERT_GE(shown.size(), 4u);
  EXPECT_NE(shown[1].find("TRANSIT SEARCH... Test Natal:  From 01/01/2027 To 01/04/2027"), std::string::npos);
  EXPECT_EQ(shown.back(), " " + std::string(74, '-'));
}

// Esc in the search window ends the search after the step in hand: the
// report holds that step's hits and the closing rule, and the Current
// chart is left at the first step.
TEST_F(SearchTest, EscEndsTheSearchAfterTheCurrentStep) {
  AnswerSearchDialog("01 01 2027", "01 01 2028", true);
  app::DispatchCommand(kLunar);
  EXPECT_TRUE(search::Search.Abort);
  ASSERT_EQ(services::InUse[2], 1);
  const std::vector<std::string>& shown = services::TextLines[2];
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown.back(), " " + std::string(74, '-'));
  for (std::size_t i = 2; i + 1 < shown.size(); ++i) EXPECT_EQ(shown[i].substr(1, 10), "01/01/2027") << shown[i];
  EXPECT_EQ(Current.BirthFields[chart::kDay], 1);
  EXPECT_EQ(Current.BirthFields[chart::kMonth], 1);
  EXPECT_EQ(Current.BirthFields[chart::kHour], 0);
}

// Every kind's form shows its labels whole, and its two choices of radio
// buttons are independent: ticking "User Settings" and "Progressed to
// Progressed" keeps both, and OK stores both options.
TEST_F(SearchTest, TheDialogsFormsShowWholeLabelsAndIndependentChoices) {
  for (int id : {kTransit, kProgressed, 403, kLunar, 405, kAspectarian}) {
    const std::string caption = id == kAspectarian ? "Location.. London" : "Test Natal";
    std::vector<std::string> cut;
    user.OnDialog(caption, [&cut](int d) {
      for (const platform::ControlSpec& c : platform::DialogControls(d))
        if (IsLabel(c.kind) && !platform::ControlTextFits(d, c.id)) cut.push_back(c.text);
      for (const platform::ControlSpec& c : platform::DialogControls(d))
        if (c.text == "&Cancel") platform::PressControl(d, c.id);
    });
    app::DispatchCommand(id);
    EXPECT_TRUE(cut.empty()) << id << ": " << ::testing::PrintToString(cut);
  }
  search::Search.SearchOptions = 0;
  user.OnDialog("Test Natal", [](int d) {
    auto press = [d](const std::string& label) {
      for (const platform::ControlSpec& c : platform::DialogControls(d))
        if (c.text == label) platform::PressControl(d, c.id);
    };
    press("User Settings");
    press("Progressed to Progressed");
    press("&OK");
  });
  app::DispatchCommand(kProgressed);
  EXPECT_EQ(search::Search.SearchOptions & search::kUserSettings, search::kUserSettings);
  EXPECT_EQ(search::Search.SearchOptions & search::kProgressedToProgressed, search::kProgressedToProgressed);
}

// An unreadable date says "Date Error?" and keeps the dialog open; Cancel
// then ends the command with no window.
TEST_F(SearchTest, AnUnreadableDateKeepsTheDialogOpen) {
  user.OnDialog("Test Natal", [](int dialog) {
    std::vector<int> edits;
    for (const platform::ControlSpec& c : platform::DialogControls(dialog))
      if (c.kind == platform::ControlKind::Edit) edits.push_back(c.id);
    platform::SetControlText(dialog, edits.at(0), "45 13 2027");
    for (const platform::ControlSpec& c : platform::DialogControls(dialog))
      if (c.text == "&OK") platform::PressControl(dialog, c.id);
    for (const platform::ControlSpec& c : platform::DialogControls(dialog))
      if (c.text == "&Cancel") platform::PressControl(dialog, c.id);
  });
  user.AnswerAlert("&OK", "Date Error?");
  app::DispatchCommand(kTransit);
  EXPECT_EQ(services::InUse[2], 0);
  EXPECT_EQ(user.Alerts().size(), 1u);
}

}  // namespace
