// TextEditTest.cpp: the TextEdit menu: the codes, the file names, the
// editor rule and the commands on the real program with a stand-in editor
// that records the file it was given.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "FixedNames.h"
#include "Harness.h"
#include "app/Dispatch.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "texts/TextEdit.h"

namespace {

namespace fs = std::filesystem;
using texts_test::kAspectNames;
using texts_test::kPlanetNames;

// Codes match regardless of case, and a space may stand for the dot, so "N N" and "n.n" both give
// 11. "NOR" is a further spelling of the node, whose table name begins "N.N". "Ver" is refused
// although Vertex is entry 15 of the table, and two letters such as "Me" are too few.
TEST(TextEditCodes, PlanetCodesAreTheNamesFirstThreeLetters) {
  struct Row {
    const char* code;
    int point;  // -1: no point
  } rows[] = {
      {"Mer", 3}, {"mer", 3}, {"MERCURY", 3}, {"Sun", 1}, {"Asc", 12}, {"NOR", 11}, {"N N", 11}, {"n.n", 11},
      {"M C", 13}, {"m.c", 13}, {"For", 14}, {"Xyz", -1}, {"Me", -1}, {"", -1}, {"Ver", -1},
  };
  for (const Row& row : rows) {
    // value_or folds an empty result into the -1 that the table uses for no point.
    const std::optional<int> point = texts::FindPointCode(row.code, kPlanetNames);
    EXPECT_EQ(point.value_or(-1), row.point) << '"' << row.code << '"';
  }
}

// The three codes stand at fixed places, three characters each with a space between. "N N Tri M C"
// therefore reads as 11, 3, 13, although splitting it at its spaces would give five pieces.
// "MerConMar" lacks the separators and is refused.
TEST(TextEditCodes, AspectCodesArePlanetAspectPlanet) {
  struct Row {
    const char* code;
    int first, aspect, second;  // aspect 0: refused
  } rows[] = {
      {"Mer Con Mar", 3, 1, 5}, {"mer con mar", 3, 1, 5}, {"Sun Opp Moo", 1, 2, 2}, {"N N Tri M C", 11, 3, 13},
      {"Ven Ses Jup", 4, 9, 6}, {"Mer Xyz Mar", 0, 0, 0},   {"Mer Con", 0, 0, 0},    {"MerConMar", 0, 0, 0},
  };
  for (const Row& row : rows) {
    const std::optional<texts::AspectCode> code = texts::FindAspectCode(row.code, kPlanetNames, kAspectNames);
    // ASSERT ends the whole test on a mismatch, so the fields below are read only from a code that
    // was expected. Rows that are rightly refused leave at the continue.
    ASSERT_EQ(code.has_value(), row.aspect != 0) << row.code;
    if (!code) continue;
    EXPECT_EQ(code->first, row.first) << row.code;
    EXPECT_EQ(code->aspect, row.aspect) << row.code;
    EXPECT_EQ(code->second, row.second) << row.code;
  }
}

// The directory is the aspect name without its three-letter code, except that the opposition uses
// "oppositi.on". Points 11, 12 and 13 have file names of their own, node, asc and MC, in place of
// their table names.
TEST(TextEditFiles, SynastryFilesByAspectDirectoryAndPoint) {
  struct Row {
    int point, aspect;
    const char* path;
  } rows[] = {
      {1, 2, "\\synastry\\oppositi.on\\Sun.TXT"}, {3, 1, "\\synastry\\Conjunct\\Mercury.TXT"},
      {11, 3, "\\synastry\\Trine\\node.TXT"},      {12, 4, "\\synastry\\Square\\asc.TXT"},
      {13, 5, "\\synastry\\Sextile\\MC.TXT"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(texts::SynastryTextPath(row.point, row.aspect, kPlanetNames, kAspectNames), row.path) << row.point;
}

// The editor rule on a finder that knows a given set of programs.
TEST(TextEditEditor, TheSettingThenVisualThenTheDesktopsOpener) {
  // The installed list is all that the finder knows, so a setting or VISUAL missing from it must
  // fall through to the next choice.
  struct Row {
    const char* id;
    bool wordProcessor;
    std::string textSetting, wordSetting, visual;
    std::vector<std::string> installed;
    std::string expected;  // empty: no editor
  } rows[] = {
      {"the setting first", false, "gedit", "", "vim", {"gedit", "vim", "xdg-open"}, "/bin/gedit"},
      {"a setting not installed: VISUAL", false, "gedit", "", "vim", {"vim", "xdg-open"}, "/bin/vim"},
      {"no setting, no VISUAL: the opener", false, "", "", "", {"xdg-open"}, "/bin/xdg-open"},
      {"nothing at all", false, "", "", "", {}, ""},
      {"Write: the word processor", true, "", "", "", {"lowriter", "xdg-open"}, "/bin/lowriter"},
      {"Write: its setting first", true, "", "abiword", "", {"abiword", "lowriter"}, "/bin/abiword"},
      {"Write without one: the text editor", true, "gedit", "", "", {"gedit"}, "/bin/gedit"},
  };
  // The space in the path matters: an argument split at spaces would arrive as two pieces and fail
  // the check on the arguments below.
  const std::string file = "/home/a b/Kestrel/text/houses/Mercury.HS";
  for (const Row& row : rows) {
    // The finder holds row by reference, so env must not outlive this pass of the loop. The return
    // type is spelled out because one branch returns a string and the other nullopt.
    texts::EditorEnvironment env{row.textSetting, row.wordSetting, row.visual,
                                 [&](const std::string& name) -> std::optional<std::string> {
                                   for (const std::string& p : row.installed)
                                     if (p == name) return "/bin/" + name;
                                   return std::nullopt;
                                 }};
    const std::optional<texts::EditorLaunch> launch = texts::EditorFor(row.wordProcessor, file, env);
    EXPECT_EQ(launch ? launch->program : "", row.expected) << row.id;
    if (launch) {
      EXPECT_EQ(launch->arguments, std::vector<std::string>{file}) << row.id << ": one argument, no shell";
    }
  }
}

// The commands on the real program; the editor is a script that writes the
// argument it was given into a file.
class TextEditCommandsTest : public ::testing::Test {
 protected:
  // StartProgram comes first because the script and the settings file are written into folders
  // used by the running program. If it fails, the ASSERT keeps the test body from running.
  void SetUp() override {
    ASSERT_TRUE(kestrel_test::StartProgram(folder));
    const fs::path editor = folder.Path() / "editor.sh";
    // The script appends, so two launches leave two lines in launch order. The unnamed stream
    // closes at the end of the statement, which leaves the script complete before it can be
    // started.
    std::ofstream(editor) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"" << (folder.Path() / "edited.txt").string()
                          << "\"\n";
    // Without the execute permission the script could not be started as a program.
    fs::permissions(editor, fs::perms::owner_all);
    std::ofstream(platform::WindowsDirectory() + "/kestrel.ini") << "[Editor]\r\nTextEditor=" << editor.string()
                                                                  << "\r\n";
  }
  // Runs while folder and user still exist, since members are destroyed only after TearDown.
  void TearDown() override { kestrel_test::StopProgram(); }

  // Answers the next text question with each answer in turn (the dialog
  // asks again after "Input Error!").
  void Answer(const std::string& caption, std::vector<std::string> answers) {
    for (const std::string& a : answers) {
      // Each handler copies its answer because it runs later, when the loop variable is gone.
      // Control 101 takes the text and 103 accepts the dialog.
      user.OnDialog(caption, [a](int d) {
        platform::SetControlText(d, 101, a);
        platform::PressControl(d, 103);
      });
    }
  }

  // The files the editor was started on, waiting up to two seconds for it.
  std::vector<std::string> Edited(std::size_t count) {
    const fs::path out = folder.Path() / "edited.txt";
    std::vector<std::string> lines;
    // Forty waits of 50 ms make the two seconds. The file is read afresh each time, so lines is
    // cleared first to avoid counting a line twice; a file not yet written simply gives no lines.
    for (int wait = 0; wait < 40 && lines.size() < count; ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      lines.clear();
      std::ifstream in(out);
      for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    return lines;
  }

  kestrel_test::ProgramFolder folder;
  kestrel_test::ScriptedUser user;
};

// "Xyz" is refused and brings up the alert, whose "&TRY AGAIN" leads to the second answer. All
// replies are queued before the command is dispatched.
TEST_F(TextEditCommandsTest, HousesAsksUntilTheCodeReadsAndOpensThePlanetsFile) {
  Answer("Profile - Planets in Houses", {"Xyz", "mer"});
  user.AnswerAlert("&TRY AGAIN", "Input Error!");
  app::DispatchCommand(604);
  EXPECT_EQ(Edited(1), std::vector<std::string>{platform::ProgramPath("\\text\\houses\\Mercury.HS")});
}

TEST_F(TextEditCommandsTest, SignsOfTheAscendantOpenItsOwnFile) {
  Answer("Profile - Planets in Signs", {"Asc"});
  app::DispatchCommand(605);
  EXPECT_EQ(Edited(1), std::vector<std::string>{platform::ProgramPath("\\text\\ascendan.t")});
}

// The mirror file belongs to the second point of the code, Moon, under the same aspect. The
// expected order shows that Sun's file is opened first.
TEST_F(TextEditCommandsTest, SynastryOffersTheMirrorFile) {
  Answer("Synastry Aspects", {"Sun Opp Moo"});
  user.AnswerAlert("&Yes", "Mirror File");
  app::DispatchCommand(611);
  EXPECT_EQ(Edited(2), (std::vector<std::string>{platform::ProgramPath("\\synastry\\oppositi.on\\Sun.TXT"),
                                                 platform::ProgramPath("\\synastry\\oppositi.on\\Moon.TXT")}));
}

// Asking for one line makes Edited wait its full two seconds, giving a wrongly started editor time
// to show up. Edited(0) would return at once and prove nothing.
TEST_F(TextEditCommandsTest, CancelStartsNothing) {
  user.OnDialog("Prediction - Adverse Aspects", [](int d) { platform::PressControl(d, 102); });
  app::DispatchCommand(608);
  EXPECT_TRUE(Edited(1).empty());
}

}  // namespace
