// SetupDialogsTest.cpp: the "Planetary Setup Screen" (command 502) and the
// "Change Orb Settings" dialog (command 512) through the dispatcher, driven
// by the scripted user after the real start-up (offscreen).
//
// The installed orb file holds the flag 0 and the orbs 8 8 7 7 6 3 2 2 2 2
// 1 2 1 1 1 1 (aspects 1..16); the expected values below come from it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Harness.h"
#include "WriteFaults.h"
#include "model/AspectSet.h"
#include "model/OrbSettings.h"
#include "model/OrbTables.h"
#include "app/Dispatch.h"
#include "services/WindowTable.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/Menus.h"
#include "platform/System.h"

namespace {

using namespace kestrel_test;
using Step = std::function<void(int dialog)>;

// Plays scripted steps through the two dialogs and checks the switch sets, the orb tables and the
// bytes of the orb file. Each test builds a DialogSteps object and then dispatches 502 or 512; the
// object plays one step when the dialog opens and another whenever the event loop falls idle,
// until a step closes the dialog. The tables are shared program state that survives a dialog, so
// tests that loop over rows put them back before each row. Orb entries change the tables in memory
// at once, while the file changes only when Save is confirmed.
constexpr char kSetupCaption[] = "Planetary Setup Screen";
constexpr char kOrbCaption[] = "Change Orb Settings";
// The alerts are compared with these texts character for character, so the bars and blanks belong
// to them.
constexpr char kMinusText[] = "Minus Degrees of Orb are Silly and||are NOT allowed by the program|";
constexpr char kAboveText[] = "Orb Values Above 15 Degrees||are NOT allowed by the program|";
constexpr char kNoAspectText[] = "Choose an Aspect First||then enter its New Orb|";
constexpr char kSaveQuestion[] = "          Save Current Settings as Default ";

// Plays the steps of a dialog one at a time: the first when the dialog
// opens, each next one when its loop has handled everything the step before
// queued, so a step sees the dialog as the user would at that moment.
class DialogSteps {
 public:
  // Both handlers capture this, so the object must stay in place and alive while the dialog runs:
  // make it a local variable before dispatching the command. Its constructor also replaces the
  // idle handler that was there before.
  DialogSteps(ScriptedUser& user, const std::string& caption, std::vector<Step> steps) : steps_(std::move(steps)) {
    user.OnDialog(caption, [this](int dialog) {
      dialog_ = dialog;
      Next();
    });
    platform::SetIdleHandler([this] { Next(); });
  }
  // The old idle handler points at this object and must not outlive it. Its replacement throws, so
  // a program that goes on waiting for input after the dialog ends the test with a message instead
  // of hanging.
  ~DialogSteps() {
    platform::SetIdleHandler([] { throw std::runtime_error("the program waited after the dialog's steps"); });
  }

 private:
  void Next() {
    // Being idle with no step left means that nothing will close the dialog. With two steps,
    // opening plays the first, the first idle moment plays the second, and a further one ends
    // here.
    if (next_ == steps_.size()) throw std::runtime_error("the dialog is still open after its last step");
    // The index moves on before the step runs, so if a step itself leads to another idle moment,
    // the next step is played and not the same one again.
    steps_[next_++](dialog_);
  }
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  // Kept from the opening of the dialog, because the idle handler is called without a dialog
  // number.
  int dialog_ = 0;
};

// Posts a close request as an event, so the dialog takes its own path for a closed window instead
// of the path of one of its buttons.
void CloseByItsWindow(int dialog) {
  platform::Event event;
  event.kind = platform::EventKind::CloseRequest;
  event.dialog = dialog;
  platform::PostEvent(event);
}

// Reads in binary mode so that the CR LF pairs are compared as they stand in the file. A file that
// cannot be opened gives an empty string.
std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Returns the live set, not a copy. Letters other than 'A' and 'P' select the aspects; the rows
// use 'S' for them.
aspects::SwitchSet& SetNamed(char set) {
  return set == 'A' ? aspects::ActivePlanets : set == 'P' ? aspects::AspectedPlanets : aspects::ActiveAspects;
}

class SetupDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartProgram(folder));
    // Taken after start-up, so later comparisons show only what the dialog did to the file.
    orbFileBefore = FileBytes(OrbFile());
  }
  void TearDown() override {
    platform::SetWriteFault(nullptr);
    StopProgram();
  }
  std::filesystem::path OrbFile() const { return folder.File("data/kestrel.dat"); }

  ProgramFolder folder;
  ScriptedUser user;
  std::string orbFileBefore;
};

// ---- Planetary Setup Screen -------------------------------------------------

TEST_F(SetupDialogsTest, OkWithoutChangesSwitchesVertexAndEastPointOff) {
  // Control 147 is OK in this dialog but Exit in the orb dialog, so check which dialog a step
  // belongs to before copying it.
  DialogSteps steps(user, kSetupCaption, {[](int d) { platform::PressControl(d, 147); }});
  app::DispatchCommand(502);
  // Pressing OK with nothing changed still switches points 15 and 16 off in both planet sets. The
  // same indexes in the aspect set stay on, which the last two rows confirm.
  struct Row { const char* id; char set; int index; int expected; } rows[] = {
      {"active Sun", 'A', 1, 1},          {"active Fortuna", 'A', 14, 1},  {"active Vertex", 'A', 15, 0},
      {"active East Point", 'A', 16, 0},  {"aspected Sun", 'P', 1, 1},     {"aspected Fortuna", 'P', 14, 1},
      {"aspected Vertex", 'P', 15, 0},    {"aspected East Point", 'P', 16, 0},
      {"Conjunct", 'S', 1, 1},            {"Nonagon", 'S', 15, 1},         {"Vigintile", 'S', 16, 1}};
  for (const Row& row : rows)
    EXPECT_EQ(SetNamed(row.set)[row.index], row.expected) << "row " << row.id;
  EXPECT_FALSE(services::DialogActive);
}

// Each box shows its point or aspect and switches that one alone.
TEST_F(SetupDialogsTest, EachBoxSwitchesItsOwnPointOrAspect) {
  // Box numbers follow from the index: active points start at 100, aspected points at 115 and
  // aspects at 130. Saturn, point 7, is box 100 + 7 - 1 = 106, and aspect 9 is box 130 + 9 - 1 =
  // 138. The numbers between the runs, 114 and 129, are group captions.
  struct Row { const char* id; int box; const char* text; char set; int index; } rows[] = {
      {"B1", 100, "Sun", 'A', 1},           {"B2", 106, "Saturn", 'A', 7},      {"B3", 113, "Fortuna", 'A', 14},
      {"B4", 115, "Sun", 'P', 1},           {"B5", 125, "North Node", 'P', 11}, {"B6", 128, "Fortuna", 'P', 14},
      {"B7", 130, "Conjunct", 'S', 1},      {"B8", 138, "Sesqiquadrate", 'S', 9},
      {"B9", 145, "Vigintile", 'S', 16}};
  for (const Row& row : rows) {
    // Each row ends with OK, which leaves its own switch and points 15 and 16 off, so the sets are
    // filled again before the next row.
    aspects::SetAllSwitches();
    std::string shown;
    DialogSteps steps(user, kSetupCaption, {[&](int d) {
                        shown = platform::ControlText(d, row.box);
                        platform::PressControl(d, row.box);
                        platform::PressControl(d, 147);
                      }});
    app::DispatchCommand(502);
    EXPECT_EQ(shown, row.text) << "row " << row.id << " box " << row.box;
    EXPECT_EQ(SetNamed(row.set)[row.index], 0) << "row " << row.id << " box " << row.box;
    // The neighbour is the index below, or 2 for the first entry. In the planet sets the highest
    // index tested is 14, so the neighbour is never 15 or 16, which OK switches off anyway.
    int neighbour = row.index == 1 ? 2 : row.index - 1;
    EXPECT_EQ(SetNamed(row.set)[neighbour], 1) << "row " << row.id << " neighbour " << neighbour;
  }
}

TEST_F(SetupDialogsTest, MinorAspectsOffShowClearAndStayOffAfterOk) {
  // Command 131 switches the minor aspects off before the dialog opens. Aspects 1 to 5 stay on,
  // which are boxes 130 to 134.
  app::DispatchCommand(131);
  std::vector<int> ticked;
  DialogSteps steps(user, kSetupCaption, {[&](int d) {
                      for (int box = 130; box <= 145; ++box)
                        if (platform::Checked(d, box)) ticked.push_back(box);
                      platform::PressControl(d, 147);
                    }});
  app::DispatchCommand(502);
  EXPECT_EQ(ticked, (std::vector<int>{130, 131, 132, 133, 134}));
  for (int a = 1; a <= 16; ++a) EXPECT_EQ(aspects::ActiveAspects[a], a <= 5 ? 1 : 0) << "aspect " << a;
  EXPECT_TRUE(platform::MenuItemChecked(131));
}

TEST_F(SetupDialogsTest, ResetTicksEveryBoxAtOnceAndKeepsTheDialogOpen) {
  aspects::ActivePlanets[2] = 0;
  // Point 15 has no box of its own, as the aspected boxes end at 128 with point 14. Only the loop
  // at the end can show that the reset reached it.
  aspects::AspectedPlanets[15] = 0;
  aspects::ActiveAspects[9] = 0;
  bool clearBefore = false, tickedAfter = false;
  DialogSteps steps(user, kSetupCaption,
                    {[&](int d) {
                       clearBefore = !platform::Checked(d, 101) && !platform::Checked(d, 138);
                       platform::PressControl(d, 148);
                     },
                     [&](int d) {
                       // Read in a second step, because the press on the reset button has to be
                       // handled before the boxes can show its effect.
                       tickedAfter = platform::Checked(d, 101) && platform::Checked(d, 138);
                       // Leaving through the window matters here: OK would switch points 15 and 16
                       // off and the loop below would fail.
                       CloseByItsWindow(d);
                     }});
  app::DispatchCommand(502);
  EXPECT_TRUE(clearBefore);
  EXPECT_TRUE(tickedAfter);
  for (int k = 0; k <= 16; ++k) {
    EXPECT_EQ(aspects::ActivePlanets[k], 1) << "active point " << k;
    EXPECT_EQ(aspects::AspectedPlanets[k], 1) << "aspected point " << k;
    EXPECT_EQ(aspects::ActiveAspects[k], 1) << "aspect " << k;
  }
}

TEST_F(SetupDialogsTest, ClosingTheWindowKeepsTheSwitches) {
  aspects::ActivePlanets[5] = 0;
  // Presses the boxes of active points 1 and 5 and of aspect 1, and then closes the window. Point
  // 5 was off beforehand, so the test shows that neither switching on nor switching off is carried
  // over.
  DialogSteps steps(user, kSetupCaption, {[](int d) {
                      platform::PressControl(d, 100);
                      platform::PressControl(d, 104);
                      platform::PressControl(d, 130);
                      CloseByItsWindow(d);
                    }});
  app::DispatchCommand(502);
  for (int k = 1; k <= 16; ++k) {
    EXPECT_EQ(aspects::ActivePlanets[k], k == 5 ? 0 : 1) << "active point " << k;
    EXPECT_EQ(aspects::AspectedPlanets[k], 1) << "aspected point " << k;
    EXPECT_EQ(aspects::ActiveAspects[k], 1) << "aspect " << k;
  }
  EXPECT_FALSE(services::DialogActive);
}

// Texts whose blanks are part of them.
TEST_F(SetupDialogsTest, ButtonsAndGroupsCarryTheirTexts) {
  struct Row { const char* caption; int id; const char* text; } rows[] = {
      {kSetupCaption, 114, "Active Planets"}, {kSetupCaption, 129, "Aspected Planets"},
      {kSetupCaption, 146, "Active Aspects"}, {kSetupCaption, 147, "OK"},
      {kSetupCaption, 148, "  Reset To Default  "},
      {kOrbCaption, 146, "Select Aspect"},    {kOrbCaption, 119, "Present Setting   New Orb"},
      {kOrbCaption, 150, "&OK"},              {kOrbCaption, 148, "Save"},
      {kOrbCaption, 147, "  Exit  "},         {kOrbCaption, 137, "Semi-square"},
      {kOrbCaption, 138, "Sesqiquadrate"}};
  for (const Row& row : rows) {
    std::string shown;
    bool setup = std::string(row.caption) == kSetupCaption;
    DialogSteps steps(user, row.caption, {[&](int d) {
                        shown = platform::ControlText(d, row.id);
                        // The setup dialog is closed by its window because OK would change the
                        // switches; in the orb dialog 147 is Exit, which leaves the file alone.
                        if (setup) CloseByItsWindow(d);
                        else platform::PressControl(d, 147);
                      }});
    app::DispatchCommand(setup ? 502 : 512);
    EXPECT_EQ(shown, row.text) << row.caption << " control " << row.id;
  }
}

// ---- Change Orb Settings: entries --------------------------------------------

struct EntryRow {
  const char* id;
  int aspect;                // 1..16
  std::string input;         // typed into field 122
  bool byEnterKey;           // the Enter key in the field instead of "&OK"
  const char* refusal;       // the box's text, nullptr when none
  int orbAfter;              // CurrentOrbs and DefaultOrbs of the aspect
  const char* present;       // field 121 afterwards
  const char* entryAfter;    // field 122 afterwards
};

// The expected orbs are whole degrees with the fraction dropped, from 1 to 15. So 15.99 is stored
// as 15, while 0.5 becomes 0 and is refused, as is text without a number. An empty field is
// neither stored nor refused: the orb stays and no alert appears. An accepted entry clears the
// field; a refused one stays there to be corrected.
const EntryRow kEntryRows[] = {
    {"E1", 4, "15", false, nullptr, 15, "15 Degrees", ""},
    {"E2", 4, "16", false, kAboveText, 7, "7 Degrees", "16"},
    {"E3", 4, "0", false, kMinusText, 7, "7 Degrees", "0"},
    {"E4", 4, "-3", false, kMinusText, 7, "7 Degrees", "-3"},
    {"E5", 1, "7.9", false, nullptr, 7, "7 Degrees", ""},
    {"E6", 1, "0.5", false, kMinusText, 8, "8 Degrees", "0.5"},
    {"E7", 16, "1.99", true, nullptr, 1, "1 Degrees", ""},
    {"E8", 9, "  12  ", true, nullptr, 12, "12 Degrees", ""},
    {"E9", 9, "", false, nullptr, 2, "2 Degrees", ""},
    {"E10", 9, "abc", false, kMinusText, 2, "2 Degrees", "abc"},
    {"E11", 5, "15.99", false, nullptr, 15, "15 Degrees", ""},
    {"E12", 5, "99999999999999999999", false, kAboveText, 6, "6 Degrees", "99999999999999999999"},
    // Only the first 50 characters are read: the 9 after them is not.
    {"E13", 5, "3" + std::string(49, ' ') + "9", false, nullptr, 3, "3 Degrees", ""},
};

TEST_F(SetupDialogsTest, OrbEntriesAreStoredOrRefused) {
  for (const EntryRow& row : kEntryRows) {
    // Reads the file's orbs again, since the previous row may have changed them in memory. E1
    // leaves aspect 4 at 15, for example, and E2 expects it to be 7 after a refusal. An empty
    // result means the load reported no error.
    ASSERT_FALSE(aspects::LoadOrbs().has_value());
    std::string present, entry;
    if (row.refusal) user.AnswerAlert("&OK", row.refusal);
    // Alerts and beeps add up over the whole test, so each row compares against the counts from
    // before its dialog.
    std::size_t alertsBefore = user.Alerts().size();
    int beepsBefore = platform::BeepCount();
    DialogSteps steps(user, kOrbCaption,
                      {[&](int d) {
                         // The aspect buttons start at 130, so aspect 4 is control 133.
                         platform::PressControl(d, 129 + row.aspect);
                         platform::SetControlText(d, 122, row.input);
                         if (row.byEnterKey) platform::PressControl(d, 122, platform::ControlNotice::EnterPressed);
                         else platform::PressControl(d, 150);
                       },
                       [&](int d) {
                         // The fields are read one step later, after the entry has been handled;
                         // in the first step they would still show the state before it.
                         present = platform::ControlText(d, 121);
                         entry = platform::ControlText(d, 122);
                         platform::PressControl(d, 147);
                       }});
    app::DispatchCommand(512);
    std::string where = std::string("row ") + row.id + " input \"" + row.input + "\"";
    EXPECT_EQ(aspects::CurrentOrbs[row.aspect], row.orbAfter) << where;
    EXPECT_EQ(aspects::DefaultOrbs[row.aspect], row.orbAfter) << where;
    // Element 0 is the saved date-format flag and not an orb, so no entry may change it.
    EXPECT_EQ(aspects::DefaultOrbs[0], 0) << where;
    EXPECT_EQ(present, row.present) << where;
    EXPECT_EQ(entry, row.entryAfter) << where;
    std::size_t alerts = user.Alerts().size() - alertsBefore;
    EXPECT_EQ(alerts, row.refusal ? 1u : 0u) << where;
    if (row.refusal && alerts == 1) {
      EXPECT_EQ(user.Alerts().back().text, row.refusal) << where;
      EXPECT_EQ(user.Alerts().back().buttons, std::vector<std::string>{"&OK"}) << where;
    }
    EXPECT_EQ(platform::BeepCount() - beepsBefore, row.refusal ? 1 : 0) << where;
  }
  EXPECT_EQ(FileBytes(OrbFile()), orbFileBefore) << "entries reach the file only through Save";
}

TEST_F(SetupDialogsTest, OpeningPutsTheSavedOrbsBackInForce) {
  // Makes the orbs in force differ from the saved ones, so that the "8 Degrees" read below can
  // only come from the defaults being put back when the dialog opens.
  aspects::SetOneDegreeOrbs();
  std::string present;
  DialogSteps steps(user, kOrbCaption, {[](int d) { platform::PressControl(d, 130); },
                                        [&](int d) {
                                          present = platform::ControlText(d, 121);
                                          platform::PressControl(d, 147);
                                        }});
  app::DispatchCommand(512);
  EXPECT_EQ(present, "8 Degrees");
  for (int a = 1; a <= 16; ++a) EXPECT_EQ(aspects::CurrentOrbs[a], aspects::DefaultOrbs[a]) << "aspect " << a;
}

// An entry needs an aspect chosen in the dialog now open; without one it
// must not land in element 0, the saved date-format flag.
TEST_F(SetupDialogsTest, AnEntryBeforeAnyAspectIsChosenChangesNothing) {
  // These inputs all lie within the accepted range of 1 to 15, so the missing aspect is the only
  // ground for refusing them.
  struct Row { const char* id; const char* input; } rows[] = {{"N1", "1"}, {"N2", "5"}, {"N3", "15"}};
  for (const Row& row : rows) {
    ASSERT_FALSE(aspects::LoadOrbs().has_value());
    aspects::OrbTable defaultsBefore = aspects::DefaultOrbs, currentBefore = aspects::CurrentOrbs;
    user.AnswerAlert("&OK", kNoAspectText);
    std::string entry;
    DialogSteps steps(user, kOrbCaption, {[&](int d) {
                                            platform::SetControlText(d, 122, row.input);
                                            platform::PressControl(d, 150);
                                          },
                                          [&](int d) {
                                            entry = platform::ControlText(d, 122);
                                            platform::PressControl(d, 147);
                                          }});
    app::DispatchCommand(512);
    EXPECT_EQ(aspects::DefaultOrbs, defaultsBefore) << "row " << row.id << " input " << row.input;
    EXPECT_EQ(aspects::CurrentOrbs, currentBefore) << "row " << row.id << " input " << row.input;
    EXPECT_EQ(entry, row.input) << "row " << row.id << ": the text waits for an aspect";
  }
}

TEST_F(SetupDialogsTest, TheWaitingEntryGoesToTheAspectChosenNext) {
  user.AnswerAlert("&OK", kNoAspectText);
  DialogSteps steps(user, kOrbCaption, {[](int d) {
                                          platform::SetControlText(d, 122, "1");
                                          platform::PressControl(d, 150);
                                        },
                                        [](int d) {
                                          // Chooses aspect 6 (130 + 6 - 1 = 135) and presses "&OK"
                                          // again without typing: the 1 refused before is still in
                                          // the field. The orb of aspect 6 goes from 3 to 1.
                                          platform::PressControl(d, 135);
                                          platform::PressControl(d, 150);
                                        },
                                        [](int d) { platform::PressControl(d, 147); }});
  app::DispatchCommand(512);
  EXPECT_EQ(aspects::DefaultOrbs[0], 0);
  EXPECT_EQ(aspects::DefaultOrbs[6], 1);
  EXPECT_EQ(aspects::CurrentOrbs[6], 1);
}

// The chosen aspect belongs to one opening of the dialog.
TEST_F(SetupDialogsTest, ANewDialogStartsWithNoAspectChosen) {
  DialogSteps first(user, kOrbCaption, {[](int d) {
                                          platform::PressControl(d, 133);
                                          platform::SetControlText(d, 122, "9");
                                          platform::PressControl(d, 150);
                                          platform::PressControl(d, 147);
                                        }});
  app::DispatchCommand(512);
  ASSERT_EQ(aspects::DefaultOrbs[4], 9);
  user.AnswerAlert("&OK", kNoAspectText);
  // Made while the first object still exists; its constructor takes over the idle handler, so the
  // first one plays no further steps.
  DialogSteps second(user, kOrbCaption, {[](int d) {
                                           platform::SetControlText(d, 122, "3");
                                           platform::PressControl(d, 150);
                                           platform::PressControl(d, 147);
                                         }});
  app::DispatchCommand(512);
  // If the choice of aspect 4 had outlived the first dialog, the 3 would have been stored here in
  // place of the 9.
  EXPECT_EQ(aspects::DefaultOrbs[4], 9);
  EXPECT_EQ(aspects::DefaultOrbs[0], 0);
}

// ---- Change Orb Settings: saving and leaving ---------------------------------

// Types 12 for the Opposition, then ends the dialog with the given step.
void EnterTwelveThen(ScriptedUser& user, const Step& last) {
  DialogSteps steps(user, kOrbCaption, {[](int d) {
                                          // Control 131 is aspect 2, whose orb in the installed
                                          // file is 8. The caller's step runs only after the 12
                                          // has been handled.
                                          platform::PressControl(d, 131);
                                          platform::SetControlText(d, 122, "12");
                                          platform::PressControl(d, 150);
                                        },
                                        last});
  app::DispatchCommand(512);
}

// Splits at CR LF, and a pair at the very end adds no empty line: "0\r\n8\r\n" gives "0" and "8",
// after which start is 6, the size, and the loop ends. A last line without the pair is still
// returned.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < bytes.size();) {
    std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

TEST_F(SetupDialogsTest, SaveWritesSeventeenLinesWithTheFlagUnchanged) {
  user.AnswerAlert("   &Yes", kSaveQuestion);
  EnterTwelveThen(user, [](int d) { platform::PressControl(d, 148); });
  ASSERT_FALSE(user.Alerts().empty());
  EXPECT_EQ(user.Alerts().back().text, kSaveQuestion);
  EXPECT_EQ(user.Alerts().back().buttons, (std::vector<std::string>{"   &Yes", "   &Exit"}));
  EXPECT_FALSE(services::DialogActive) << "Save closes the dialog";
  std::string bytes = FileBytes(OrbFile());
  // The flag comes first and the 16 orbs follow in order, which makes 17 lines. Only the third
  // line, aspect 2, differs from the installed file: 12 instead of 8.
  EXPECT_EQ(bytes, "0\r\n8\r\n12\r\n7\r\n7\r\n6\r\n3\r\n2\r\n2\r\n2\r\n2\r\n1\r\n2\r\n1\r\n1\r\n1\r\n1\r\n");
  EXPECT_EQ(Lines(bytes).size(), 17u);
  EXPECT_EQ(Lines(bytes).front(), Lines(orbFileBefore).front());
}

// Every way out but "&Yes" leaves the file as it was; the entry stays in
// force for the run.
TEST_F(SetupDialogsTest, LeavingWithoutYesKeepsTheFile) {
  // A null saveAnswer marks the ways out that ask no question, so no answer is queued for them.
  struct Row { const char* id; const char* saveAnswer; Step last; } rows[] = {
      {"L1 Exit", nullptr, [](int d) { platform::PressControl(d, 147); }},
      {"L2 Save then Exit", "   &Exit", [](int d) { platform::PressControl(d, 148); }},
      {"L3 window closed", nullptr, CloseByItsWindow}};
  for (const Row& row : rows) {
    // The 12 from the row before is still in memory; loading the file again makes sure that the 12
    // checked below was entered in this row.
    ASSERT_FALSE(aspects::LoadOrbs().has_value());
    if (row.saveAnswer) user.AnswerAlert(row.saveAnswer, kSaveQuestion);
    EnterTwelveThen(user, row.last);
    EXPECT_EQ(FileBytes(OrbFile()), orbFileBefore) << "row " << row.id;
    EXPECT_EQ(aspects::CurrentOrbs[2], 12) << "row " << row.id;
    EXPECT_EQ(aspects::DefaultOrbs[2], 12) << "row " << row.id;
    EXPECT_FALSE(services::DialogActive) << "row " << row.id;
  }
}

// At every failure point of the writer: the old file whole and the reason told.
TEST_F(SetupDialogsTest, AFailedSaveKeepsTheOldFileAndSaysSo) {
  for (const kestrel_test::FailurePoint& point : kestrel_test::FailurePoints()) {
    // The fault is set anew for each point and aimed at the orb file; TearDown clears the last
    // one.
    kestrel_test::FailSavesOf(OrbFile(), point);
    user.AnswerAlert("   &Yes", kSaveQuestion);
    // Two alerts follow one another: the question whether to save, answered with yes, and then the
    // report of the failure, which is the last alert examined below.
    user.AnswerAlert("&OK", "The Orb Settings Were Not Saved.");
    EnterTwelveThen(user, [](int d) { platform::PressControl(d, 148); });
    EXPECT_NE(user.Alerts().back().text.find(point.reason), std::string::npos) << point.id;
    EXPECT_EQ(FileBytes(OrbFile()), orbFileBefore) << point.id;
    EXPECT_TRUE(kestrel_test::NoTemporaryLeft(OrbFile())) << point.id;
    EXPECT_EQ(aspects::DefaultOrbs[2], 12) << "the entry stays in force for the run";
  }
}

}  // namespace
