// CompatibilityProfileTest.cpp: the compatibility profile: Personalise
// with its whole-word pronouns, the star rating, the synastry grid with the
// "Default" orbs and "Birth Time Correct", the report with "Strong Aspects
// Only" and orb information, a missing synastry file, the desktop command
// with its "Synastry" dialog, and `orrery report compatibility`.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/Dispatch.h"
#include "aspects/FindAspect.h"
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
#include "services/WindowTable.h"
#include "texts/CompatibilityProfile.h"

namespace {

using Lines = std::vector<std::string>;
using texts::Synastry;

// Adapts aspects::FindAspect to the callback type the profile code takes. Only the two longitudes
// are passed, so the orbs and the number of aspects tried reach the search through shared program
// state; that is why the grid code has to change those globals for a while and put them back.
texts::ProfileAspectHit RealAspectTest(double lon1, double lon2) {
  aspects::AspectResult r = aspects::FindAspect(lon1, lon2);
  return {r.aspect, r.orbDistance};
}

// Matches a part of a line, so an expected text may leave out what precedes or follows it, such as
// the orb and the stars of a heading.
bool Has(const Lines& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// ---- Personalise -----------------------------------------------------------------

TEST(PersonaliseTest, NamesAlwaysAndPronounsAsWholeWordsForAWoman) {
  // The last member is true when the first person is a woman. Only then are the masculine pronouns
  // of a line replaced; the names are put in either way.
  const texts::SynastryPeople woman{"Ann", "Bob", true};
  const texts::SynastryPeople man{"Carl", "Dora", false};
  // The people member is a reference. P9 and P10 bind it to a temporary, which lives as long as
  // the array because the rows are brace-initialised aggregates; giving Row a constructor would
  // end that.
  struct Row { const char* id; const char* line; const texts::SynastryPeople& people; const char* expected; };
  // P9 and P10 rule out replacing step by step. Putting MARY in for JOHN and then JOHN in for MARY
  // would turn P9 into "JOHN and JOHN", and changing pronouns after the names would turn the
  // person called "He" in P10 into "She".
  const Row rows[] = {
      {"P1 both names", "JOHN meets MARY.", man, "Carl meets Dora."},
      {"P2 man keeps his pronouns", "JOHN says he knows himself.", man, "Carl says he knows himself."},
      {"P3 He inside a line", "and then He goes", woman, "and then She goes"},
      {"P4 He at the start of a line", "He goes", woman, "She goes"},
      {"P5 not inside a word", "The theme of Hello", woman, "The theme of Hello"},
      {"P6 himself before him", "himself and him", woman, "herself and her"},
      {"P7 before punctuation", "to him, his: His. him.", woman, "to her, her: Her. her."},
      {"P8 possessives", "his own way; His pride", woman, "her own way; Her pride"},
      {"P9 a name holding the other placeholder", "JOHN and MARY", texts::SynastryPeople{"MARY", "JOHN", false},
       "MARY and JOHN"},
      {"P10 a name is not a pronoun", "JOHN said", texts::SynastryPeople{"He", "X", true}, "He said"},
  };
  for (const Row& row : rows) EXPECT_EQ(texts::Personalise(row.line, row.people), row.expected) << row.id;
}

// ---- The stars --------------------------------------------------------------------

TEST(SynastryStarsTest, OrbInWholeDegreesGivesTheRating) {
  // The column light is for an aspect with the Sun or Moon. The degrees are cut, not rounded: 2.99
  // counts as 2 and gives four stars, or five with a light. The extra star never goes past five,
  // and from 16 degrees on there is no rating even for a light.
  struct Row { double orbDeg; const char* plain; const char* light; };
  const Row rows[] = {
      {0, " *****", " *****"}, {1.99, " *****", " *****"}, {2, " ****", " *****"}, {2.99, " ****", " *****"},
      {3, " ***", " ****"},    {5.5, " ***", " ****"},     {6, " *", " **"},        {15.9, " *", " **"},
      {16, "", ""},            {20, "", ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(texts::SynastryStars(row.orbDeg, false), row.plain) << row.orbDeg;
    EXPECT_EQ(texts::SynastryStars(row.orbDeg, true), row.light) << row.orbDeg << " with the Sun or Moon";
  }
}

// ---- The grid and the report --------------------------------------------------------

class SynastryFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    model::ResetProgramState();
    platform::ProgramDirectory = KESTREL_STAGE_DIR;
    // A result that tests true counts as a failure to load. The assertion then ends SetUp, and
    // GoogleTest skips the test body but still runs TearDown.
    ASSERT_FALSE(model::LoadProgramData());
    // The process id keeps test processes that run at the same time from writing to the same
    // report.
    model::ReportFilePath = (std::filesystem::temp_directory_path() /
                             ("kestrel-synastry-" + std::to_string(::getpid()) + ".txt")).string();
    // Both tables get one degree for all sixteen aspects, so a test that needs wider user orbs
    // must set them itself after this.
    for (int a = 1; a <= 16; ++a) aspects::DefaultOrbs[a] = aspects::CurrentOrbs[a] = 1;
    Synastry.FirstName = "Ann";
    Synastry.SecondName = "Bob";
    // Every point of each chart 29 degrees from the next, the second chart
    // turned by 14.5 degrees: no aspect within a degree anywhere but where
    // a test puts one.
    for (int p = 1; p <= 14; ++p) {
      // A point of one chart and a point of the other differ by an odd multiple of 14.5 degrees:
      // 14.5, 43.5, 72.5 and so on. The values are not reduced to one turn; the last ones are 377
      // and 391.5.
      chart::Current.Longitude[p] = 29.0 * (p - 1);
      chart::Resident.Longitude[p] = 14.5 + 29.0 * (p - 1);
    }
  }
  void TearDown() override {
    // The report is closed before its file is removed, and the path is emptied last because the
    // removal still needs it.
    output::CloseReportFile();
    std::filesystem::remove(model::ReportFilePath);
    model::ReportFilePath.clear();
  }
  // The first index is the point of the first person (chart::Current), the second that of the
  // second person (chart::Resident). Grid(2, 1) is therefore the first Moon with the second Sun,
  // not the reverse.
  static int Grid(int p, int q) { return Synastry.Grid[static_cast<std::size_t>(p)][static_cast<std::size_t>(q)]; }
  // Writes the report and reads it back. By default a missing text file fails the test; FAIL
  // leaves only the lambda, so the report is still finished. Tests call this several times and
  // compare the results, which relies on each run replacing the previous report.
  Lines Report(const texts::MissingFileReport& missing = [](const std::string&) { FAIL() << "a missing file"; }) {
    texts::WriteCompatibilityProfile(RealAspectTest, missing);
    std::ifstream in(model::ReportFilePath, std::ios::binary);
    Lines lines;
    for (std::string line; std::getline(in, line);) {
      // Drops a carriage return before the line feed, so that whole-line comparisons and ends_with
      // see the bare text.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }
};

TEST_F(SynastryFixture, DefaultUsesItsOwnOrbsWhateverTheUsersOrbs) {
  // Sun 7 degrees from conjunct, Moon 4.5 from square, Mercury 2.5 from
  // sextile, Venus 150 (inconjunct) from the second chart's Mars.
  chart::Resident.Longitude[1] = chart::Current.Longitude[1] + 7;
  // 94.5 is 4.5 from a square, inside the Default orb of 5 but outside the user's 1. In the same
  // way the Sun's 7 lies inside 8 and Mercury's 2.5 inside 3, so each pair is found in D1 and lost
  // in D2.
  chart::Resident.Longitude[2] = chart::Current.Longitude[2] + 94.5;
  chart::Resident.Longitude[3] = chart::Current.Longitude[3] + 62.5;
  chart::Resident.Longitude[5] = chart::Current.Longitude[4] + 150;
  // The other aspects get a wide orb on purpose. Were they tried at all, the exact 150 degrees
  // between Venus and Mars would fill Grid(4, 5), so the zero expected there shows that they are
  // left out.
  for (int a = 6; a <= 16; ++a) aspects::CurrentOrbs[a] = 10;
  const aspects::OrbTable orbsBefore = aspects::CurrentOrbs;
  struct Row { const char* id; int display; int sunSun, moonMoon, mercuryMercury; };
  const Row rows[] = {
      {"D1 Default: 8, 8, 5, 5, 3", texts::kDisplayDefault, 1, 4, 5},
      {"D2 User: the user's one degree", texts::kDisplayUser, 0, 0, 0},
  };
  // D2 runs on the grid D1 has filled, so its zeros also show that old hits and their orbs are
  // cleared by a new computation.
  for (const Row& row : rows) {
    Synastry.Options[texts::kDisplayChoice] = static_cast<std::int16_t>(row.display);
    texts::ComputeSynastryGrid(RealAspectTest);
    EXPECT_EQ(Grid(1, 1), row.sunSun) << row.id;
    EXPECT_EQ(Grid(2, 2), row.moonMoon) << row.id;
    EXPECT_EQ(Grid(3, 3), row.mercuryMercury) << row.id;
    EXPECT_EQ(Grid(4, 5), 0) << row.id << ": only the five major aspects";
    EXPECT_EQ(aspects::CurrentOrbs, orbsBefore) << row.id << ": the user's orbs are back";
    // The count of aspects tried must be back at sixteen, or later searches would stay limited to
    // the major ones.
    EXPECT_EQ(aspects::AspectTestCount, 16) << row.id;
    EXPECT_NEAR(Synastry.Orbs[1][1], row.sunSun ? 7 : 0, 1e-9) << row.id << ": the orb kept beside the aspect";
  }
}

TEST_F(SynastryFixture, BirthTimeNotCorrectDropsMoonAscendantAndMidHeaven) {
  // Every point of the first chart conjunct the same point of the second,
  // and besides: the second person's Sun on the first person's Moon, the
  // second person's Ascendant on the first person's Venus.
  chart::Resident.Longitude = chart::Current.Longitude;
  // These two moves make pairs in which only one side depends on the birth time. They also break
  // Sun with Sun and Ascendant with Ascendant: the first Ascendant is at 319 degrees and the
  // second now at 87, which is no aspect.
  chart::Resident.Longitude[1] = chart::Current.Longitude[2];
  chart::Resident.Longitude[12] = chart::Current.Longitude[4];
  struct Row { const char* id; int firstCorrect, secondCorrect; int moonSun, venusAsc, moonMoon, ascAsc, mcMc; };
  // An unsure time drops the points of that person only. In B2 the first Moon is gone, so moonSun
  // is 0, while the first Venus still meets the second Ascendant; B3 is the mirror image. Moon
  // with Moon needs both times.
  const Row rows[] = {
      {"B1 both correct", 1, 1, 1, 1, 1, 0, 1},
      {"B2 first person's time unsure", 0, 1, 0, 1, 0, 0, 0},
      {"B3 second person's time unsure", 1, 0, 1, 0, 0, 0, 0},
  };
  for (const Row& row : rows) {
    Synastry.Options[texts::kFirstTimeCorrect] = static_cast<std::int16_t>(row.firstCorrect);
    Synastry.Options[texts::kSecondTimeCorrect] = static_cast<std::int16_t>(row.secondCorrect);
    texts::ComputeSynastryGrid(RealAspectTest);
    EXPECT_EQ(Grid(2, 1), row.moonSun) << row.id;
    EXPECT_EQ(Grid(4, 12), row.venusAsc) << row.id;
    EXPECT_EQ(Grid(2, 2), row.moonMoon) << row.id;
    EXPECT_EQ(Grid(12, 12), row.ascAsc) << row.id << ": the second Ascendant was moved";
    EXPECT_EQ(Grid(13, 13), row.mcMc) << row.id;
    EXPECT_EQ(Grid(3, 3), 1) << row.id << ": Mercury always takes part";
    // The points are left out by way of shared switches, which other chart work reads too, so they
    // must be on again after every computation.
    EXPECT_EQ(aspects::ActivePlanets[2], 1) << row.id << ": the switches are back";
    EXPECT_EQ(aspects::AspectedPlanets[13], 1) << row.id;
  }
}

TEST_F(SynastryFixture, ReportHeadsEachAspectWithBothNamesOrbAndStars) {
  chart::Resident.Longitude[2] = chart::Current.Longitude[1] + 0.4;  // Sun conjunct Moon, 0 degrees
  // 2.6 degrees shows two different roundings in one heading: the orb is printed to the nearest
  // degree, 3, while the stars go by the whole degrees, 2, which is four stars without a light.
  chart::Resident.Longitude[7] = chart::Current.Longitude[6] + 92.6;  // Jupiter square Saturn, 2.6
  // The user's orbs set in the next line count only with this choice; Default would use its own
  // table.
  Synastry.Options[texts::kDisplayChoice] = texts::kDisplayUser;
  for (int a = 1; a <= 5; ++a) aspects::CurrentOrbs[a] = 3;
  Synastry.Options[texts::kFirstMale] = 0;  // Ann is a woman
  const Lines lines = Report();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "Compatibility Profile Ann  and  Bob");
  EXPECT_TRUE(Has(lines, "Ann's Sun Conjunct Bob's Moon   (Orb 0 Deg's)  [*****]"));
  EXPECT_TRUE(Has(lines, "Ann's Jupiter Square Bob's Saturn   (Orb 3 Deg's)  [****]"));
  EXPECT_FALSE(Has(lines, "JOHN") || Has(lines, "MARY")) << "placeholders all replaced";
  for (const std::string& line : lines) {
    // Splitting at white space compares whole words, so "the" or "himself" does not trip the
    // check.
    std::istringstream words(line);
    for (std::string w; words >> w;) EXPECT_TRUE(w != "he" && w != "his" && w != "him" && w != "He") << line;
  }
  Synastry.IncludeOrbInformation = false;
  EXPECT_TRUE(Has(Report(), "Ann's Sun Conjunct Bob's Moon")) ;
  EXPECT_FALSE(Has(Report(), "(Orb ")) << "no orb information when not asked";
}

TEST_F(SynastryFixture, StrongAspectsOnlyWritesFiveStarAspectsAlone) {
  chart::Resident.Longitude[2] = chart::Current.Longitude[1] + 2.5;   // Sun-Moon, 2 degrees: five stars
  chart::Resident.Longitude[7] = chart::Current.Longitude[6] + 92.5;  // Jupiter-Saturn, 2 degrees: four
  for (int a = 1; a <= 5; ++a) aspects::CurrentOrbs[a] = 3;
  Synastry.Options[texts::kDisplayChoice] = texts::kDisplayUser;
  // Picks out the aspect headings by the orb and star part, so it depends on the orb information
  // being switched on.
  auto headers = [](const Lines& lines) {
    Lines found;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
                 [](const std::string& l) { return l.find(" Deg's)  [") != std::string::npos; });
    return found;
  };
  const Lines all = headers(Report());
  Synastry.Options[texts::kDisplayChoice] = texts::kDisplayStrongOnly;
  const Lines strong = headers(Report());
  Lines fiveStar;
  std::copy_if(all.begin(), all.end(), std::back_inserter(fiveStar),
               [](const std::string& l) { return l.ends_with("[*****]"); });
  // Comparing the lists also checks the order. The smaller size below makes sure that something
  // was really left out, as two equal lists would pass here.
  EXPECT_EQ(strong, fiveStar) << "the five-star aspects, all of them and nothing else";
  EXPECT_TRUE(Has(all, "Ann's Jupiter Square Bob's Saturn   (Orb 3 Deg's)  [****]"));
  EXPECT_TRUE(Has(strong, "Ann's Sun Conjunct Bob's Moon   (Orb 3 Deg's)  [*****]"));
  EXPECT_LT(strong.size(), all.size());
}

TEST_F(SynastryFixture, MissingFileIsReportedAndTheReportGoesOn) {
  // The folder object makes its copy the program directory, so the file removed next is missing
  // from the copy only, and the staged folder stays whole for other tests.
  kestrel_test::ProgramFolder folder;
  std::filesystem::remove(folder.File("synastry/Conjunct/Sun.txt"));
  chart::Resident.Longitude[1] = chart::Current.Longitude[1];  // Sun conjunct Sun: its file is gone
  chart::Resident.Longitude[2] = chart::Current.Longitude[2];  // Moon conjunct Moon
  // The user's orbs are still the one degree from SetUp, which keeps other aspects, and so other
  // requests for the missing file, out of the report.
  Synastry.Options[texts::kDisplayChoice] = texts::kDisplayUser;
  std::vector<std::string> missing;
  const Lines lines = Report([&](const std::string& name) { missing.push_back(name); });
  ASSERT_EQ(missing.size(), 1u);
  // The name is reported with backslashes and an upper-case extension, although the file on disk
  // is Sun.txt.
  EXPECT_TRUE(missing[0].ends_with("\\synastry\\Conjunct\\Sun.TXT")) << missing[0];
  EXPECT_FALSE(Has(lines, "Sun Conjunct Bob's Sun"));
  EXPECT_TRUE(Has(lines, "Ann's Moon Conjunct Bob's Moon")) << "the next aspect is written";
}

// ---- The desktop command --------------------------------------------------------------

class CompatibilityCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kestrel_test::StartProgram(folder));
    // Done after the start, which resets the program state. Each point is now exactly conjunct
    // itself, so the Sun and Moon conjunctions are certain whatever the User chart holds.
    chart::Resident.Longitude = chart::Current.Longitude;  // the User chart with itself
    chart::ChartLabels[chart::kResidentName] = "Second Person";
  }
  void TearDown() override { kestrel_test::StopProgram(); }

  kestrel_test::ProgramFolder folder{false, true};
  kestrel_test::ScriptedUser user;
};

TEST_F(CompatibilityCommandTest, DialogOpensWithTheStoredOptionsAndOkShowsTheReport) {
  std::filesystem::remove(folder.File("synastry/Conjunct/Sun.txt"));
  const std::string first = chart::ChartLabels[chart::kCurrentName];
  bool groupsApart = false;
  // The actions are only stored here and run inside DispatchCommand below, so the locals they
  // capture by reference must still exist then.
  user.OnDialog("Synastry", [&](int d) {
    for (const platform::ControlSpec& c : platform::DialogControls(d))
      if (c.kind == platform::ControlKind::Radio || c.kind == platform::ControlKind::Check) {
        EXPECT_TRUE(platform::ControlTextFits(d, c.id)) << c.text << " is clipped";
      }
    EXPECT_EQ(platform::ControlText(d, 102), first);
    EXPECT_EQ(platform::ControlText(d, 112), "Second Person");
    EXPECT_TRUE(platform::Checked(d, 103) && platform::Checked(d, 113)) << "birth times correct";
    EXPECT_TRUE(platform::Checked(d, 104) && platform::Checked(d, 114)) << "both male";
    EXPECT_TRUE(platform::Checked(d, 121)) << "Default";
    EXPECT_TRUE(platform::Checked(d, 124)) << "Include Orb Information";
    platform::SetControlText(d, 112, "Robin");
    platform::PressControl(d, 105);  // the first person is a woman
    platform::PressControl(d, 123);  // Strong Aspects Only
    // Pressing 105 and 123 must leave the second person's 114 checked. The state is read before
    // 140, since that button ends the dialog.
    groupsApart = platform::Checked(d, 105) && platform::Checked(d, 114) && platform::Checked(d, 123);
    platform::PressControl(d, 140);
  });
  // Queued before the command because the box opens while the report is being written; an
  // unexpected box would fail the test.
  user.AnswerAlert("&OK", "Does Not Exist!");
  app::DispatchCommand(125);
  EXPECT_TRUE(groupsApart) << "the three sets of radio buttons are independent";
  ASSERT_EQ(user.Alerts().size(), 1u);
  EXPECT_NE(user.Alerts()[0].text.find("File "), std::string::npos);
  EXPECT_NE(user.Alerts()[0].text.find("Sun.TXT||Does Not Exist!"), std::string::npos) << user.Alerts()[0].text;
  const int n = platform::TopWindow();
  ASSERT_NE(n, 0);
  EXPECT_NE(platform::WindowCaption(n).find("Compatibility Profile " + first + "  and  Robin"), std::string::npos)
      << platform::WindowCaption(n);
  EXPECT_EQ(services::WindowKind[static_cast<std::size_t>(n)], 125);
  const Lines& shown = services::TextLines[static_cast<std::size_t>(n)];
  // The Moon's conjunction has an orb of 0 and so five stars, which is why it appears even with
  // Strong Aspects Only.
  EXPECT_TRUE(Has(shown, first + "'s Moon Conjunct Robin's Moon")) << "the report went on";
  EXPECT_EQ(Synastry.Options[texts::kFirstMale], 0);
  EXPECT_EQ(Synastry.Options[texts::kDisplayChoice], texts::kDisplayStrongOnly);
  // The next opening shows what was chosen.
  bool kept = false;
  // The flag kept starts as false, so the test also fails if the second dialog never opens.
  user.OnDialog("Synastry", [&](int d) {
    kept = platform::Checked(d, 105) && platform::Checked(d, 123);
    platform::PressControl(d, 141);
  });
  app::DispatchCommand(125);
  EXPECT_TRUE(kept);
  EXPECT_EQ(platform::TopWindow(), n) << "Cancel writes nothing";
}

// ---- orrery report compatibility ----------------------------------------------------------

struct VerbResult {
  int status = 0;
  std::string out, err;
};

// Runs the report command in this process with the verb first and the program folder last. The
// stream buffers are swapped to collect the output and must be put back before out and err go out
// of scope, or std::cout and std::cerr would point to destroyed buffers.
VerbResult RunReport(std::vector<std::string> args, const kestrel_test::ProgramFolder& folder) {
  args.insert(args.begin(), "compatibility");
  args.push_back("--program-dir");
  args.push_back(folder.Path().string());
  std::ostringstream out, err;
  std::streambuf* savedOut = std::cout.rdbuf(out.rdbuf());
  std::streambuf* savedErr = std::cerr.rdbuf(err.rdbuf());
  const int status = cli::RunReportCommand(args);
  std::cout.rdbuf(savedOut);
  std::cerr.rdbuf(savedErr);
  return {status, out.str(), err.str()};
}

TEST(CompatibilityVerbTest, ComparesTheChartWithTheResidentChartGiven) {
  // The sample User chart is asked for because the option --user reads it.
  kestrel_test::ProgramFolder folder{false, true};
  const std::vector<std::string> family{"--user", "--resident-file", "family", "--resident-entry", "1"};
  VerbResult r = RunReport(family, folder);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.out.starts_with("Compatibility Profile Alex Morgan  and  Brown Eleanor")) << r.out.substr(0, 80);
  EXPECT_NE(r.out.find("Alex Morgan's "), std::string::npos);
  EXPECT_EQ(r.out.find("JOHN"), std::string::npos);
  std::vector<std::string> strong = family;
  strong.push_back("--strong-only");
  VerbResult s = RunReport(strong, folder);
  EXPECT_EQ(s.status, 0);
  EXPECT_LT(s.out.size(), r.out.size());
  // The closing bracket makes this match four stars exactly; "[*****]" does not contain it.
  EXPECT_EQ(s.out.find("[****]"), std::string::npos);
  VerbResult alone = RunReport({"--user"}, folder);
  EXPECT_EQ(alone.status, 2) << "the second chart is missing";
  EXPECT_NE(alone.err.find("--resident-"), std::string::npos);
}

}  // namespace
