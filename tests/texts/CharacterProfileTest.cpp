// CharacterProfileTest.cpp: the character profile on small text files of
// our own (a temporary program folder), with the real aspect test and the
// names of the staged "\data\kes8.dat": the scopes, the exclusions, the
// section titles, the wrap with its "#" breaks, the aspect grid, Esc
// between planets, and the desktop command with its dialog.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "aspects/FindAspect.h"
#include "model/AspectSet.h"
#include "model/ChartRecord.h"
#include "model/Modes.h"
#include "model/OrbTables.h"
#include "model/ProgramData.h"
#include "model/ProgramState.h"
#include "output/ReportFile.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "platform/Windows.h"
#include "services/WindowTable.h"
#include "app/Dispatch.h"
#include "Harness.h"
#include "texts/CharacterProfile.h"
#include "texts/TextFiles.h"

namespace {

using Lines = std::vector<std::string>;
using texts::ProfileOptions;
using texts::ProfileScope;

// Adapts the real aspect search to the callback that WriteCharacterProfile takes, so these tests
// depend on the orbs set in the fixture.
texts::ProfileAspectHit RealAspectTest(double lon1, double lon2) {
  aspects::AspectResult r = aspects::FindAspect(lon1, lon2);
  return {r.aspect, r.orbDistance};
}

constexpr char kRule[] = "=====";

// Builds a program folder in which every text names its own file and section number. A line found
// in the report therefore tells which file was read and which section was picked. Derived fixtures
// move single points and leave the rest.
class ProfileFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    model::ResetProgramState();
    // The names and tables come from the staged folder, so they must be loaded before
    // ProgramDirectory moves to the temporary one, which holds text files only. PlanetNames is
    // needed further down to build the file names.
    platform::ProgramDirectory = KESTREL_STAGE_DIR;
    ASSERT_FALSE(model::LoadProgramData());
    char pattern[] = "/tmp/kestrel-profile-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    platform::ProgramDirectory = folder.string();
    model::ReportFilePath = (folder / "temx.txt").string();
    for (int a = 1; a <= 5; ++a) aspects::DefaultOrbs[a] = 1;  // one degree: only the aspects placed
    // Entries 0 to 10 are the section titles, 15 and 16 the words around the planet's name in a
    // lead-in line, and 17 the rule line. With these values the lead-in for Mars reads "Reading
    // your Mars by sign".
    for (int i = 0; i <= 10; ++i) model::ProfileHeaderLines[i] = "TITLE " + std::to_string(i);
    model::ProfileHeaderLines[15] = "Reading your";
    model::ProfileHeaderLines[16] = "by sign";
    model::ProfileHeaderLines[17] = kRule;
    chart::ChartLabels[chart::kCurrentName] = "Test Person";
    // Points 2.5 degrees apart, no aspect at one degree of orb; houses of 30
    // degrees from 0 Aries.
    for (int p = 1; p <= 14; ++p) chart::Current.Longitude[p] = 300 + 2.5 * p;
    // Cusps at 0, 30, 60 up to 330 make the house number equal the sign number for every
    // longitude.
    for (int h = 1; h <= 12; ++h) chart::Current.Cusp[h] = 30.0 * (h - 1);
    WriteAscendantFile(400);
    for (int p = 1; p <= 10; ++p) {
      WriteSections("text/signs/" + model::PlanetNames[p] + ".SGN", 12);
      WriteSections("text/houses/" + model::PlanetNames[p] + ".HS", 12);
    }
    // In these files the section number stands for the other point of the pair: section 5 of
    // Sun.Tri is the Sun's trine to Mars. The fixture writes conjunction and trine files and none
    // for other aspects.
    for (const char* stem : {"Sun", "Moon", "Mercury", "Venus", "Mars", "N.Node", "Ascendant", "M.C.", "Fortuna"}) {
      WriteSections(std::string("text/Conjunct/") + stem + ".Con", 14);
      WriteSections(std::string("text/Trine/") + stem + ".Tri", 14);
    }
  }
  void TearDown() override {
    // The report lies inside the temporary folder, so it is closed before the folder is removed.
    output::CloseReportFile();
    model::ReportFilePath.clear();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  // The body must be long enough for the profile to write its header too;
  // ShortBodyIsWrittenWithoutItsHeader covers the other case.
  static std::string Body(const std::string& file, int k) {
    return file + " body " + std::to_string(k) + " long enough";
  }
  static std::string Header(const std::string& file, int k) { return file + " head " + std::to_string(k); }

  void WriteRaw(const std::string& relative, const std::string& bytes) {
    std::filesystem::create_directories((folder / relative).parent_path());
    // Binary mode keeps the "\r\n" pairs and the byte count exactly as given. The temporary stream
    // closes at the end of the statement, so the file is complete when the profile reads it.
    std::ofstream(folder / relative, std::ios::binary) << bytes;
  }
  // Sections 1..count: "* <file> head k" and "<file> body k long enough".
  void WriteSections(const std::string& relative, int count) {
    // Headers and bodies carry the bare file name, as in "Sun.SGN head 1", without the folder.
    std::string name = std::filesystem::path(relative).filename().string();
    std::string bytes;
    for (int k = 1; k <= count; ++k) bytes += "* " + Header(name, k) + "\r\n" + Body(name, k) + "\r\n";
    WriteRaw(relative, bytes + "^\r\n");
  }
  // Twelve short sections ("* A<k>", "asc text <k> ok"), padded with a
  // comment before the first "*" to the size asked for.
  void WriteAscendantFile(std::size_t bytes) {
    std::string sections;
    // AscText gives the line as the report shows it, with five leading blanks; substr(5) takes
    // them off for the file. The twelve sections come to 258 bytes, so with the line end after the
    // filler the smallest possible size is 260. Asking for 300 gives 40 filler characters.
    for (int k = 1; k <= 12; ++k) sections += "* A" + std::to_string(k) + "\r\n" + AscText(k).substr(5) + "\r\n";
    ASSERT_LE(sections.size() + 2, bytes);
    WriteRaw("text/ascendan.t", std::string(bytes - sections.size() - 2, 'x') + "\r\n" + sections);
  }
  static std::string AscText(int k) { return "     asc text " + std::to_string(k) + " ok"; }

  // Runs the profile and reads the report back as lines without their "\r". Tests that call it
  // several times rely on each report replacing the one before.
  Lines Profile(const ProfileOptions& options) {
    texts::WriteCharacterProfile(options, RealAspectTest);
    std::ifstream in(model::ReportFilePath, std::ios::binary);
    Lines lines;
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }
  // Index 0 is the full profile, 1 to 11 are the single sections 0 to 10, and 12 expands all.
  // Section numbers are thus one lower than list indexes.
  static ProfileOptions Scope(int listIndex) {
    ProfileOptions options;
    texts::SetScopeFromIndex(options, listIndex);
    return options;
  }
  // Compares whole lines, so a text that was wrapped or indented differently does not count as
  // found.
  static bool Has(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  static long CountOf(const Lines& lines, const std::string& line) {
    return std::count(lines.begin(), lines.end(), line);
  }
  // The paragraph line of a section as the profile writes it at CPL 74.
  static std::string Text(const std::string& file, int k) { return "     " + Body(file, k); }

  std::filesystem::path folder;
};

// ---- Scopes ----------------------------------------------------------------

// Ascendant 12 at 330 (Pisces, 12): the Sun on it makes a conjunction,
// Mars 120 degrees away a trine; point 0 meets point 12 at zero orb.
TEST_F(ProfileFixture, AscendantSectionWritesItsSignTextAndAspectsOnly) {
  chart::Current.Longitude[1] = 330.5;
  chart::Current.Longitude[5] = 210;
  Lines lines = Profile(Scope(1));
  // The whole report is compared, so an extra section or a changed order fails as well. The name
  // is set as "Test Person" and comes out in capitals. A12 is the sign of 330 degrees: 330 / 30 +
  // 1 = 12.
  Lines expected = {" ", " ASTROLOGICAL PROFILE FOR TEST PERSON", kRule, "TITLE 0", kRule, " ",
                    "A12", AscText(12), "",
                    Header("Sun.Con", 11), Text("Sun.Con", 11), "",
                    Header("Mars.Tri", 11), Text("Mars.Tri", 11), "",
                    Header("N.Node.Con", 11), Text("N.Node.Con", 11), "",
                    "", kRule};
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(texts::ProfileAspectGrid[12][0], 1) << "the Ascendant and its copy";
  EXPECT_EQ(texts::ProfileAspectOrbs[12][0], 0);
}

// Sun 10 (Aries, house 1), Mars 130 (Leo, house 5): a trine.
class ScopeTest : public ProfileFixture {
 protected:
  void SetUp() override {
    // The base must run first, since it gives every point a longitude and would overwrite these
    // two. Point 4 stays at 310, which is 60 degrees from the Sun and 180 from Mars, but the
    // fixture has no files for those distances.
    ProfileFixture::SetUp();
    chart::Current.Longitude[1] = 10;
    chart::Current.Longitude[5] = 130;
  }
};

TEST_F(ScopeTest, FullProfileWritesEachPlanetsAspectFromItsOwnFile) {
  // The one trine shows up twice, each time from the side of the planet being described: section 5
  // of the Sun's file and section 1 of Mars's file.
  Lines lines = Profile(Scope(0));
  EXPECT_TRUE(Has(lines, Header("Sun.Tri", 5))) << "under the Sun, the Sun's file";
  EXPECT_TRUE(Has(lines, Header("Mars.Tri", 1))) << "under Mars, Mars's file";
  EXPECT_TRUE(Has(lines, "Reading your Mars by sign")) << "lead-in lines in the full profile";
  EXPECT_FALSE(Has(lines, "Reading your Sun by sign")) << "the Sun has none";
  EXPECT_TRUE(Has(lines, "TITLE 0"));
  EXPECT_FALSE(Has(lines, Header("Sun.Con", 11))) << "no Ascendant aspects in the full profile";
  EXPECT_TRUE(Has(lines, Header("Sun.SGN", 1)));
  EXPECT_TRUE(Has(lines, Header("Mars.HS", 5)));
  EXPECT_TRUE(Has(lines, "TITLE 10"));
}

TEST_F(ScopeTest, ExpandAllTakesTheLowerPointsFileWithoutLeadIns) {
  // From 330.5 to 90.5 is exactly 120 degrees across 0 Aries. The Ascendant at 330 is 120.5 from
  // Mars and 0.5 from the Sun, both inside the one degree of orb.
  chart::Current.Longitude[1] = 330.5;  // on the Ascendant
  chart::Current.Longitude[5] = 90.5;   // trine both
  Lines lines = Profile(Scope(12));
  EXPECT_EQ(CountOf(lines, Header("Sun.Tri", 5)), 2) << "under the Sun and under Mars";
  EXPECT_FALSE(Has(lines, Header("Mars.Tri", 1)));
  EXPECT_FALSE(Has(lines, "Reading your Mars by sign"));
  EXPECT_TRUE(Has(lines, Header("Sun.Con", 11))) << "the Ascendant's aspects";
  EXPECT_TRUE(Has(lines, Header("Mars.Tri", 11))) << "the Ascendant's trine from Mars's file";
  EXPECT_TRUE(Has(lines, "TITLE 10"));
}

TEST_F(ScopeTest, SingleSectionWritesOnePlanet) {
  // List index 6 is section 5, hence "TITLE 5". The trine is met from Mars's side, yet its text
  // comes from the Sun's file, as the lower point of the pair.
  Lines lines = Profile(Scope(6));  // "Mars - Action and Desire"
  EXPECT_TRUE(Has(lines, "TITLE 5"));
  EXPECT_FALSE(Has(lines, "TITLE 1"));
  EXPECT_FALSE(Has(lines, "TITLE 0"));
  EXPECT_TRUE(Has(lines, Header("Sun.Tri", 5))) << "swapped into the Sun's file";
  EXPECT_FALSE(Has(lines, "Reading your Mars by sign"));
}

// ---- Exclusions --------------------------------------------------------------

TEST_F(ScopeTest, ExclusionsDropTheirTexts) {
  // The added points are half a degree off, inside the orb. Fortuna at 130.5 is also 120.5 from
  // the Sun, which is why the angles row can expect section 14 of Sun.Tri to go.
  chart::Current.Longitude[2] = 10.5;  // Moon on the Sun
  chart::Current.Longitude[14] = 130.5;  // Fortuna on Mars
  struct Row {
    const char* id;
    void (*set)(ProfileOptions&);
    std::vector<std::string> gone;
    std::vector<std::string> kept;
  };
  // The lambdas capture nothing, so they convert to the plain function pointer in Row. X4 removes
  // the section headers inside the texts but keeps the bodies and the titles such as "TITLE 1".
  const Row rows[] = {
      {"X1 houses", [](ProfileOptions& o) { o.excludeHouses = true; },
       {Header("Sun.HS", 1), Text("Mars.HS", 5)}, {Header("Sun.SGN", 1)}},
      {"X2 angles", [](ProfileOptions& o) { o.excludeAngles = true; },
       {"TITLE 0", Header("Mars.Con", 14), Header("Sun.Tri", 14)}, {Header("Sun.Tri", 5)}},
      {"X3 moon", [](ProfileOptions& o) { o.excludeMoon = true; },
       {"TITLE 2", Header("Sun.Con", 2), Header("Moon.SGN", 1)}, {"TITLE 3"}},
      {"X4 headers", [](ProfileOptions& o) { o.excludeHeaderLines = true; },
       {Header("Sun.SGN", 1), Header("Sun.Tri", 5)}, {Text("Sun.SGN", 1), Text("Sun.Tri", 5), "TITLE 1"}},
  };
  // The full report is the control: a line that must be gone has to be present here first,
  // otherwise its absence would prove nothing.
  Lines full = Profile(Scope(0));
  for (const Row& row : rows) {
    // Fresh options for every row keep one exclusion from carrying over into the next.
    ProfileOptions options = Scope(0);
    row.set(options);
    Lines lines = Profile(options);
    for (const std::string& line : row.gone) {
      EXPECT_TRUE(Has(full, line)) << row.id << ": the full profile has " << line;
      EXPECT_FALSE(Has(lines, line)) << row.id << ": " << line;
    }
    for (const std::string& line : row.kept) EXPECT_TRUE(Has(lines, line)) << row.id << ": " << line;
  }
}

TEST_F(ScopeTest, MoonSectionWithoutTheMoonWritesMercury) {
  // Index 3 is section 2, the Moon. With the Moon excluded the profile moves on to section 3 and
  // does not write an empty report.
  ProfileOptions options = Scope(3);  // "Moon - Feelings and Response"
  options.excludeMoon = true;
  Lines lines = Profile(options);
  EXPECT_TRUE(Has(lines, "TITLE 3"));
  EXPECT_FALSE(Has(lines, "TITLE 2"));
}

TEST_F(ScopeTest, AscendantSectionWithoutAnglesWritesAllPlanets) {
  // Without the angles the Ascendant section has nothing to write, so all ten planets appear
  // instead. They still follow the single-section rules: the lower point's file is used from both
  // sides, and there are no lead-in lines.
  ProfileOptions options = Scope(1);
  options.excludeAngles = true;
  Lines lines = Profile(options);
  EXPECT_FALSE(Has(lines, "TITLE 0"));
  for (int p = 1; p <= 10; ++p) EXPECT_TRUE(Has(lines, "TITLE " + std::to_string(p))) << p;
  EXPECT_EQ(CountOf(lines, Header("Sun.Tri", 5)), 2) << "the swap of the single-section scopes";
  EXPECT_FALSE(Has(lines, "Reading your Mars by sign"));
}

// ---- Files and titles --------------------------------------------------------------

TEST_F(ProfileFixture, AscendantFileOfThreeHundredBytesCountsAsAbsent) {
  struct Row { const char* id; std::size_t bytes; bool written; };
  // The sections are the same in both rows and only the filler grows, from 40 to 41 characters, so
  // the size alone decides. The file counts from 301 bytes upward.
  const Row rows[] = {{"A1 300 bytes", 300, false}, {"A2 301 bytes", 301, true}};
  for (const Row& row : rows) {
    WriteAscendantFile(row.bytes);
    // Confirms the size through the program's own reader, so the row really tests the limit it
    // names.
    ASSERT_EQ(texts::ReadProgramTextFile(texts::AscendantTextPath())->size(), row.bytes) << row.id;
    Lines lines = Profile(Scope(0));
    EXPECT_EQ(Has(lines, "TITLE 0"), row.written) << row.id;
    EXPECT_EQ(Has(lines, "A12"), row.written) << row.id;
  }
}

TEST_F(ProfileFixture, ShortBodyIsWrittenWithoutItsHeader) {
  // Sections are found by position and not by the words in their header: the first one serves
  // Aries although it says Pisces. The body with its five blanks of indent is ten characters long.
  WriteRaw("text/signs/Sun.SGN", "* Sun in Pisces\r\nshort\r\n^\r\n");
  chart::Current.Longitude[1] = 10;   // Aries: section 1
  Lines lines = Profile(Scope(2));
  EXPECT_FALSE(Has(lines, "Sun in Pisces"));
  EXPECT_TRUE(Has(lines, "     short")) << "ten characters: no header, but the text";
}

TEST_F(ProfileFixture, MissingFilesWriteOnlyTheEmptyLine) {
  std::filesystem::remove(folder / "text/signs/Sun.SGN");
  std::filesystem::remove(folder / "text/houses/Sun.HS");
  // Index 2 is the Sun's section. At 302.5 the Sun has no conjunction or trine, so with both files
  // gone no text is left between the title block and the closing rule.
  Lines lines = Profile(Scope(2));
  Lines expected = {" ", " ASTROLOGICAL PROFILE FOR TEST PERSON", kRule, "TITLE 1", kRule, " ", "", "", "", kRule};
  EXPECT_EQ(lines, expected);
}

TEST_F(ProfileFixture, StarInRuleLineDropsTheRulesButEndsTheReport) {
  model::ProfileHeaderLines[17] = "==*==";
  Lines lines = Profile(Scope(2));
  // Stops the test before the fixed indexes below could reach past the end of a short report.
  // Index 2 normally holds the upper rule; here the title has moved up into its place.
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[2], "TITLE 1");
  EXPECT_EQ(lines[3], " ");
  EXPECT_EQ(CountOf(lines, "==*=="), 1);
  EXPECT_EQ(lines.back(), "==*==");
}

TEST_F(ProfileFixture, RuleLineIsCutToTheLineWidth) {
  // The rule is twice as long as the line width, so the cut one and the whole one cannot be
  // confused.
  model::ProfileHeaderLines[17] = std::string(80, '=');
  model::CPL = 40;
  Lines lines = Profile(Scope(2));
  EXPECT_EQ(lines[2], std::string(40, '='));
  EXPECT_EQ(lines.back(), std::string(80, '=')) << "the closing line is written whole";
}

TEST_F(ProfileFixture, EndMarkHidesWhatFollows) {
  WriteRaw("text/signs/Sun.SGN", "* Sun in Aries\r\nfirst part of the text\r\n^\r\n* Sun in Taurus\r\nnever\r\n");
  chart::Current.Longitude[1] = 10;
  Lines lines = Profile(Scope(2));
  EXPECT_TRUE(Has(lines, "     first part of the text"));
  for (const std::string& line : lines) EXPECT_EQ(line.find('^'), std::string::npos) << line;
  // 40 degrees is the second sign, so the profile looks for section 2. That section exists in the
  // file, but only behind the "^" line.
  chart::Current.Longitude[1] = 40;  // Taurus: section 2, after the mark
  lines = Profile(Scope(2));
  EXPECT_FALSE(Has(lines, "Sun in Taurus"));
}

// ---- Esc between planets -------------------------------------------------------------

TEST_F(ScopeTest, EscAfterTheFirstPlanetEndsTheReport) {
  // The key is already waiting when the report starts. It takes effect after the Sun's sign and
  // house texts and before its aspects, so the first planet is left incomplete.
  platform::PressEscapeForTest();
  Lines lines = Profile(Scope(0));
  EXPECT_TRUE(Has(lines, Header("Sun.HS", 1)));
  EXPECT_FALSE(Has(lines, Header("Sun.Tri", 5))) << "the Sun's aspects are not written";
  EXPECT_FALSE(Has(lines, "TITLE 2"));
  EXPECT_EQ(lines.back(), kRule) << "the report is closed as usual";
}

// ---- The wrap ------------------------------------------------------------------------

// Rules worked by hand: cut at the last blank within CPL characters; a "#"
// in a cut line ends it (an empty line follows, four spaces start the
// rest); a "#" in the last piece stays; a word longer than the line is cut
// at CPL characters (our rule: the search for a blank finds none).
TEST(WrapParagraphTest, CutsAtBlanksAndBreaksAtMarksInCutLines) {
  struct Row { const char* id; std::string text; int cpl; const char* prefix; Lines expected; };
  // W2: "     alpha beta " is 16 characters, so its last blank just fits and stays on the line.
  // W3: four spaces plus the blank after the mark make the five before "beta". W6: the prefix is
  // not counted in CPL, and the final empty line goes without it. W8: a paragraph of exactly 30
  // characters is still cut, at the blank in column 27; only a shorter one stays whole.
  const Row rows[] = {
      {"W1 short paragraph", "     one two", 30, "", {"     one two", ""}},
      {"W2 cut at a blank", "     alpha beta gamma delta", 16, "", {"     alpha beta ", "gamma delta", ""}},
      {"W3 mark in a cut line", "     alpha # beta gamma delta epsilon", 30, "",
       {"     alpha ", "", "     beta gamma delta epsilon", ""}},
      {"W4 mark in the last piece", "     alpha beta gamma delta epsilon # z", 30, "",
       {"     alpha beta gamma delta ", "epsilon # z", ""}},
      {"W5 word longer than the line", "abcdefghijklmnopqrstuvwxyz0123456789 end", 30, "",
       {"abcdefghijklmnopqrstuvwxyz0123", "456789 end", ""}},
      {"W6 prefix on every line", "     alpha beta gamma delta", 16, "> ",
       {">      alpha beta ", "> gamma delta", ""}},
      {"W7 empty paragraph", "", 74, "", {""}},
      {"W8 exactly CPL long", "     abcdefghij abcdefghij xyz", 30, "",
       {"     abcdefghij abcdefghij ", "xyz", ""}},
  };
  for (const Row& row : rows)
    EXPECT_EQ(texts::WrappedParagraphLines(row.text, row.cpl, row.prefix), row.expected) << row.id;
}

// ---- The scope list and the dialog ---------------------------------------------------

TEST(ScopeListTest, ItemsCarryTheirIndexForTheSortedBox) {
  struct Row { const char* id; std::string field; int index; ProfileScope scope; int section; };
  // The box sorts its items, so their position says nothing about the scope and the index has to
  // travel in the text. S5 and S6 carry no number and fall back to the full profile. The section
  // is 0 for the scopes that do not use it.
  const Row rows[] = {
      {"S1 start text", texts::ScopeItem(0), 0, ProfileScope::FullProfile, 0},
      {"S2 Ascendant", texts::ScopeItem(1), 1, ProfileScope::SingleSection, 0},
      {"S3 Pluto", texts::ScopeItem(11), 11, ProfileScope::SingleSection, 10},
      {"S4 expand all", texts::ScopeItem(12), 12, ProfileScope::ExpandAll, 0},
      {"S5 empty field", "   ", 0, ProfileScope::FullProfile, 0},
      {"S6 typed text", "Sun - Personality", 0, ProfileScope::FullProfile, 0},
  };
  for (const Row& row : rows) {
    int index = texts::ScopeIndexFromField(row.field);
    EXPECT_EQ(index, row.index) << row.id;
    ProfileOptions options;
    texts::SetScopeFromIndex(options, index);
    EXPECT_EQ(options.scope, row.scope) << row.id;
    EXPECT_EQ(options.section, row.section) << row.id;
  }
  // Forty blanks push the number far to the right of the name.
  EXPECT_EQ(texts::ScopeItem(2), "Sun - Personality" + std::string(40, ' ') + "2");
}

class ProfileCommandTest : public ::testing::Test {
 protected:
  // The folder and the scripted user are members, built before SetUp runs, so the hooks are in
  // place while the program starts.
  void SetUp() override { ASSERT_TRUE(kestrel_test::StartProgram(folder)); }
  void TearDown() override { kestrel_test::StopProgram(); }

  // Declared before user, so it is destroyed after it. The sample chart is kept to give the
  // profile a current chart; userprep.exe is left out.
  kestrel_test::ProgramFolder folder{false, true};
  kestrel_test::ScriptedUser user;
};

TEST_F(ProfileCommandTest, OkShowsTheReportInATextWindow) {
  const std::string name = chart::ChartLabels[chart::kCurrentName];
  std::vector<std::string> items;
  // The script runs inside DispatchCommand, while the locals it captures by reference are still
  // alive. Results are stored in items and checked after the dialog has closed.
  user.OnDialog("Character Profile", [&](int d) {
    items = platform::ListItems(d, 114);
    EXPECT_EQ(platform::ControlText(d, 111), "74");
    EXPECT_EQ(platform::ControlText(d, 100), name);
    // Picks the scope by writing the full item text, index included, because the field's text is
    // what gets read back.
    platform::SetControlText(d, 114, texts::ScopeItem(2));
    platform::PressControl(d, 113);
  });
  app::DispatchCommand(123);
  // One item for each index from 0 to 12.
  EXPECT_EQ(items.size(), 13u);
  EXPECT_TRUE(std::is_sorted(items.begin(), items.end())) << "the box keeps its items sorted";
  int n = platform::TopWindow();
  // TextLines is indexed by window number, so the test stops here if no window came up.
  ASSERT_NE(n, 0);
  EXPECT_TRUE(platform::WindowCaption(n).ends_with(" PROFILE " + name)) << platform::WindowCaption(n);
  const Lines& shown = services::TextLines[static_cast<std::size_t>(n)];
  ASSERT_GE(shown.size(), 4u);
  EXPECT_NE(std::find_if(shown.begin(), shown.end(),
                         [](const std::string& l) { return l.find("ASTROLOGICAL PROFILE FOR") != std::string::npos; }),
            shown.end());
  EXPECT_NE(std::find_if(shown.begin(), shown.end(),
                         [](const std::string& l) { return l.find("THE SUN:") != std::string::npos; }),
            shown.end());
  EXPECT_EQ(std::find_if(shown.begin(), shown.end(),
                         [](const std::string& l) { return l.find("THE MOON:") != std::string::npos; }),
            shown.end()) << "the Sun's section only";
  EXPECT_FALSE(std::filesystem::exists(output::ReportPath())) << "the report file is deleted";
}

TEST_F(ProfileCommandTest, CplOutsideItsRangeKeepsTheDialogOpen) {
  int dialog = 0;
  user.OnDialog("Character Profile", [&](int d) {
    dialog = d;
    // 29 is one below the lowest CPL allowed. Pressing 113 brings the box, which the scripted
    // answer closes; 112 then cancels the dialog that stayed open.
    platform::SetControlText(d, 111, "29");
    platform::PressControl(d, 113);
    platform::PressControl(d, 112);
  });
  user.AnswerAlert("&OK", " 30 to 250 CPL");
  // Both values are taken before the command, so windows and beeps from start-up do not affect the
  // comparison.
  int before = platform::TopWindow();
  int beeps = platform::BeepCount();
  app::DispatchCommand(123);
  EXPECT_EQ(user.Alerts().size(), 1u);
  EXPECT_EQ(platform::BeepCount() - beeps, 1);
  EXPECT_EQ(platform::TopWindow(), before) << "Cancel shows nothing";
  EXPECT_EQ(model::CPL, 74);
}

}  // namespace

// ---- orrery report profile -----------------------------------------------------------

#include "cli/ReportCommand.h"

namespace {

struct VerbResult {
  int status = 0;
  std::string out;
};

// Runs the command in this process with the folder of the test. args is taken by value, so adding
// the verb and the folder leaves the caller's row unchanged.
VerbResult RunReport(std::vector<std::string> args, const kestrel_test::ProgramFolder& folder) {
  args.insert(args.begin(), "profile");
  args.push_back("--program-dir");
  args.push_back(folder.Path().string());
  std::ostringstream captured;
  // std::cout writes into a local stream during the call. Its own buffer must be put back before
  // captured is destroyed, or later output would go to a buffer that no longer exists.
  std::streambuf* saved = std::cout.rdbuf(captured.rdbuf());
  int status = cli::RunReportCommand(args);
  std::cout.rdbuf(saved);
  return {status, captured.str()};
}

TEST(ReportVerbTest, WritesTheProfileOfTheScopeAsked) {
  kestrel_test::ProgramFolder folder{false, true};
  struct Row { const char* id; std::vector<std::string> args; int status; std::vector<const char*> has, hasNot; };
  // Wrong arguments give status 2, and the output must not contain any part of a profile. R4 is
  // one below the CPL range and R6 one above the last scope index, 12.
  const Row rows[] = {
      {"R1 full profile", {"--user"}, 0, {"ASTROLOGICAL PROFILE FOR ALEX MORGAN", "THE ASCENDANT:", "PLUTO: POWER", "Reading your Moon"},
       {}},
      {"R2 the Sun alone", {"--user", "--scope", "2"}, 0, {"THE SUN:"}, {"THE MOON:", "THE ASCENDANT:"}},
      {"R3 no Moon, no headers", {"--user", "--exclude", "moon,headers"}, 0, {"THE SUN:"}, {"THE MOON:", "Sun in Aries"}},
      {"R4 CPL too small", {"--user", "--cpl", "29"}, 2, {}, {"PROFILE"}},
      {"R5 unknown exclusion", {"--user", "--exclude", "stars"}, 2, {}, {"PROFILE"}},
      {"R6 scope out of range", {"--user", "--scope", "13"}, 2, {}, {"PROFILE"}},
  };
  for (const Row& row : rows) {
    VerbResult r = RunReport(row.args, folder);
    EXPECT_EQ(r.status, row.status) << row.id;
    // Searches the whole output for a part of a line, unlike Has in the fixture, so titles can be
    // given by their beginning.
    for (const char* text : row.has) EXPECT_NE(r.out.find(text), std::string::npos) << row.id << ": " << text;
    for (const char* text : row.hasNot) EXPECT_EQ(r.out.find(text), std::string::npos) << row.id << ": " << text;
  }
}

TEST(ReportVerbTest, WrapsToTheCplAsked) {
  kestrel_test::ProgramFolder folder{false, true};
  VerbResult r = RunReport({"--user", "--cpl", "40"}, folder);
  ASSERT_EQ(r.status, 0);
  std::istringstream in(r.out);
  Lines lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  // More than two lines must exist, so that some remain to be measured once the last is taken off.
  ASSERT_GT(lines.size(), 2u);
  lines.pop_back();  // the closing rule line is written whole
  std::size_t widest = 0;
  for (const std::string& line : lines) {
    // Section titles and lead-in lines are written whole.
    bool title = line.find(": ") != std::string::npos && line.find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos;
    // A line counts as a title if it has a colon followed by a blank and no small letter, as in
    // "PLUTO: POWER". Ordinary text contains small letters and is therefore measured.
    if (title || line.starts_with(" Reading your ")) continue;
    widest = std::max(widest, line.size());
  }
  // Checks the upper limit only: lines may be shorter, since they are cut at blanks.
  EXPECT_LE(widest, 40u);
}

}  // namespace
