// DisplayCommandsTest.cpp: the colour commands, " &Planetary Data",
// " R&otate Chart" and the start-up colour steps, on the real program
// started offscreen with its User chart window.
//
// The pictures are read back from the windows' backing images: the pixel
// at (2, 2) of a chart window is the Main SCREEN colour in force when it
// was drawn.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>

#include "Harness.h"
#include "WriteFaults.h"
#include "model/ChartRecord.h"
#include "display/AspectLink.h"
#include "model/Colours.h"
#include "model/Glyphs.h"
#include "app/Dispatch.h"
#include "services/Toolbar.h"
#include "services/WindowTable.h"
#include "output/CaptureFile.h"
#include "platform/Files.h"
#include "platform/Prompts.h"
#include "platform/System.h"
#include "platform/Windows.h"
#include "model/Modes.h"
#include "model/ProgramState.h"

namespace {

using namespace kestrel_test;
namespace fs = std::filesystem;

// Drives the display commands through app::DispatchCommand on a program started anew for each
// fixture test, and judges them by the global colour table, the window images and the captions.
// Menus and file or colour choosers are answered from queues, so a test has to install its answers
// before it dispatches; the same hooks record what was asked in popupIds and requests. Expected
// schemes are read from the staged .col files with the program's own loader. The start-up tests at
// the end do without the fixture, because they must change the display or the folder before the
// program starts.
constexpr platform::Colour kDefaultScreen{0x13, 0x1a, 0x2b};
constexpr platform::Colour kWhite{255, 255, 255};

// Runs the real loader on the global table, copies the outcome and puts the old table back, so
// that calling it inside an expectation doesn't disturb the scheme under test. ColourTable is the
// one thing restored.
std::array<std::uint32_t, 21> SchemeOf(const fs::path& file) {
  std::array<std::uint32_t, 21> saved = display::ColourTable;
  display::LoadColourHostFile(file.string());
  std::array<std::uint32_t, 21> scheme = display::ColourTable;
  display::ColourTable = saved;
  return scheme;
}

platform::Colour Corner(int window) { return platform::WindowImage(window).Pixel(2, 2); }

// GoogleTest builds a new fixture object for each test, so popupIds and requests start out empty.
// A failed ASSERT in SetUp skips the test body, but TearDown still runs.
class DisplayCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartProgram(folder));
    ASSERT_EQ(services::InUse[2], 1) << "the User chart window";
  }
  void TearDown() override {
    // The hook set by ChoosePopups captures this, so it is taken out before the fixture object
    // goes away.
    platform::SetPopupMenuHook(nullptr);
    StopProgram();
    model::ResetProgramState();
  }

  // Pop-up menus are answered from a list, one choice each.
  void ChoosePopups(const std::string& title, std::vector<int> choices) {
    // The queue is shared by pointer: however often the hook is copied, each answer is used up
    // once for all the copies. It also lets the non-mutable lambda change the queue.
    auto queue = std::make_shared<std::vector<int>>(std::move(choices));
    platform::SetPopupMenuHook([this, title, queue](const std::string& t, const std::vector<int>& ids) {
      EXPECT_EQ(t, title);
      // Overwritten at each menu, so it holds the ids of the last one shown, whereas requests
      // grows with every chooser.
      popupIds = ids;
      // Running out of answers fails the test but still returns 0, the same answer with which the
      // cancel test below leaves the menu.
      if (queue->empty()) {
        ADD_FAILURE() << "one pop-up menu too many";
        return 0;
      }
      int choice = queue->front();
      queue->erase(queue->begin());
      return choice;
    });
  }
  // Choosers answered in order; each request is kept.
  void AnswerChoosers(std::vector<std::optional<std::string>> answers) {
    auto queue = std::make_shared<std::vector<std::optional<std::string>>>(std::move(answers));
    platform::SetChooserHook([this, queue](const platform::ChooserRequest& r) -> std::optional<std::string> {
      // Recorded before the queue is looked at, so even an unexpected chooser counts in
      // requests.size().
      requests.push_back(r);
      if (queue->empty()) {
        ADD_FAILURE() << "an unexpected chooser \"" << r.title << "\"";
        // No value is how a cancelled chooser is answered.
        return std::nullopt;
      }
      std::optional<std::string> answer = queue->front();
      queue->erase(queue->begin());
      return answer;
    });
  }

  ProgramFolder folder{false, true};
  ScriptedUser user;
  std::vector<int> popupIds;
  std::vector<platform::ChooserRequest> requests;
};

TEST_F(DisplayCommandsTest, StartUpDrawsTheUserChartInTheDefaultScheme) {
  // The whole table is compared with the file, not just the screen colour, so a wrong entry for
  // any of the 21 items shows up.
  EXPECT_EQ(display::ColourTable, SchemeOf(folder.File("data/default.col")));
  EXPECT_EQ(Corner(2), kDefaultScreen);
  EXPECT_EQ(display::TextInk, kDefaultScreen) << "the ink of text windows is item 1";
  EXPECT_FALSE(display::PlanetGlyphs[1][0].Empty());
  EXPECT_FALSE(display::BackgroundBitmaps.captureIndicator.Empty());
}

// The printer screen switches to mono.col (black stressful lines: contrast
// styles) and redraws the newest chart; the default screen switches back.
TEST_F(DisplayCommandsTest, PrinterAndDefaultScreensRedrawTheChart) {
  app::DispatchCommand(505);
  EXPECT_EQ(display::PrinterSchemeFlag, 1);
  EXPECT_EQ(display::ColourTable, SchemeOf(folder.File("data/mono.col")));
  EXPECT_EQ(display::LineStylesInForce, display::LineStyleRow::kContrast);
  EXPECT_EQ(Corner(2), kWhite);
  // Switching schemes leaves no command number behind, unlike command 115, which the Planetary
  // Data test finds stored here.
  EXPECT_EQ(model::LastDisplayCommand, 0);
  app::DispatchCommand(506);
  EXPECT_EQ(display::PrinterSchemeFlag, 0);
  EXPECT_EQ(display::LineStylesInForce, display::LineStyleRow::kStandard);
  EXPECT_EQ(Corner(2), kDefaultScreen);
}

// A colour reference as the chooser's "rrggbb" (red first).
std::string Hex(std::uint32_t ref) {
  // Six digits and the closing zero fit in the eight bytes, since each part is masked to one byte.
  // Red sits in the low byte: the reference 0x2b1a13 gives "131a2b".
  char text[8];
  std::snprintf(text, sizeof text, "%02x%02x%02x", ref & 0xff, (ref >> 8) & 0xff, (ref >> 16) & 0xff);
  return text;
}

TEST_F(DisplayCommandsTest, EditColoursAppliesAConfirmedColourAtOnce) {
  // The command returns to its menu after each colour, so three choices serve one dispatch: two
  // items to edit and then the exit item.
  ChoosePopups(" Select Item ", {display::kPlanets, display::kMainScreen, display::kExitItem});
  // Read as red, green, blue: "0x204060" must end up as the colour {0x20, 0x40, 0x60}.
  AnswerChoosers({"0x00ff00", "0x204060"});
  app::DispatchCommand(508);
  ASSERT_EQ(popupIds.size(), 21u) << "the 21 item texts";
  EXPECT_EQ(display::ColourTable[display::kPlanets], display::ColourRef({0, 255, 0}));
  EXPECT_EQ(display::ItemColour(display::kPlanets), (platform::Colour{0, 255, 0}));
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].kind, platform::ChooserRequest::Kind::Colour);
  EXPECT_EQ(requests[0].pattern, "#" + Hex(SchemeOf(folder.File("data/default.col"))[display::kPlanets]))
      << "the dialog opens on the item's own colour, not black";
  // The file's value still holds for the second dialog, because the first one changed the planets'
  // entry alone.
  EXPECT_EQ(requests[1].pattern, "#" + Hex(SchemeOf(folder.File("data/default.col"))[display::kMainScreen]));
  // Window slots run one ahead of the number in the caption: slot 3 is titled "Win.2".
  int n = services::NewestWindow;
  EXPECT_EQ(platform::WindowCaption(n), "Win." + std::to_string(n - 1) + " Edit Colours");
  EXPECT_EQ(Corner(n), (platform::Colour{0x20, 0x40, 0x60})) << "drawn again in the new colour";
  // The snapshot is a picture kept apart from the window's image, so both must show the new
  // colour. The ASSERT guards the dereference on the next line.
  ASSERT_TRUE(services::Snapshot[n].has_value());
  EXPECT_EQ(services::Snapshot[n]->Pixel(2, 2), (platform::Colour{0x20, 0x40, 0x60}));
}

TEST_F(DisplayCommandsTest, CancellingTheColourDialogKeepsTheItem) {
  std::uint32_t before = display::ColourTable[display::kPlanets];
  // After the cancelled dialog the menu must come up once more; the 0 then closes it without a
  // choice.
  ChoosePopups(" Select Item ", {display::kPlanets, 0});
  AnswerChoosers({std::nullopt});
  app::DispatchCommand(508);
  EXPECT_EQ(display::ColourTable[display::kPlanets], before);
}

TEST_F(DisplayCommandsTest, SaveDisplayWritesTheEightyFourBytes) {
  fs::path target = folder.File("data/mine.col");
  // A single choice is queued, so the command must end after saving; going back to the menu would
  // count as one pop-up too many.
  ChoosePopups(" Select Item ", {display::kSaveDisplayItem});
  AnswerChoosers({target.string()});
  app::DispatchCommand(508);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].kind, platform::ChooserRequest::Kind::SaveFile);
  EXPECT_EQ(requests[0].title, "Save Colour Scheme");
  EXPECT_EQ(requests[0].pattern, platform::ProgramDirectory + "\\data\\*.col");
  // Fatal on purpose: the size and the bytes below can't be read from a file that isn't there.
  ASSERT_TRUE(fs::exists(target));
  // 21 table entries of four bytes each: 21 x 4 = 84.
  EXPECT_EQ(fs::file_size(target), 84u);
  EXPECT_EQ(*platform::ReadFileBytes(target.string()), display::ColourSchemeBytes());
}

// At every failure point of the writer: the old scheme file whole and the
// failure told; a new one is not made at all.
TEST_F(DisplayCommandsTest, AFailedSaveIsReported) {
  const fs::path fresh = folder.File("data/mine.col");
  const fs::path old = folder.File("data/mono2.col");
  const std::string oldBytes = *platform::ReadFileBytes(old.string());
  // The first target doesn't exist yet and the second does, which covers both creating a file and
  // replacing one.
  for (const fs::path& target : {fresh, old}) {
    for (const kestrel_test::FailurePoint& point : kestrel_test::FailurePoints()) {
      // The answers and the fault are set anew on each pass, since one save uses up one menu
      // choice and one file name.
      ChoosePopups(" Select Item ", {display::kSaveDisplayItem});
      AnswerChoosers({target.string()});
      kestrel_test::FailSavesOf(target.string(), point);
      user.AnswerAlert("OK", "Colour Scheme Not Saved");
      app::DispatchCommand(508);
      EXPECT_TRUE(kestrel_test::NoTemporaryLeft(target.string())) << point.id;
    }
  }
  // The fault is global to the platform layer, so it is lifted before the test goes on.
  platform::SetWriteFault(nullptr);
  EXPECT_FALSE(fs::exists(fresh));
  // Checked once, after all the passes: every save was made to fail, so a scheme written over the
  // old file by any of them would still be there.
  EXPECT_EQ(*platform::ReadFileBytes(old.string()), oldBytes);
}

TEST_F(DisplayCommandsTest, LoadColourSchemeLoadsTheChosenFile) {
  AnswerChoosers({folder.File("data/mono2.col").string()});
  app::DispatchCommand(510);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].title, "Load Colour Scheme");
  EXPECT_EQ(requests[0].pattern, platform::ProgramDirectory + "\\DATA\\*.col");
  EXPECT_EQ(display::ColourTable, SchemeOf(folder.File("data/mono2.col")));
  EXPECT_EQ(Corner(2), (platform::Colour{0, 0, 0}));
  // The second run starts from mono2.col, not from the default scheme, so falling back to the
  // default on a cancel would be noticed.
  AnswerChoosers({std::nullopt});
  app::DispatchCommand(510);
  EXPECT_EQ(display::ColourTable, SchemeOf(folder.File("data/mono2.col"))) << "cancelled: nothing changes";
}

// With a text window newest the colours change but no chart is drawn.
TEST_F(DisplayCommandsTest, LoadingWithATextWindowNewestDrawsNoChart) {
  // Text in the newest window's slot is what makes the command treat it as a text window; no
  // report is really opened.
  services::TextSource[services::NewestWindow] = "a report";
  AnswerChoosers({folder.File("data/mono.col").string()});
  app::DispatchCommand(510);
  EXPECT_EQ(display::ColourTable, SchemeOf(folder.File("data/mono.col")));
  // The image still has the old screen colour although the table has changed, which proves that
  // nothing was redrawn.
  EXPECT_EQ(Corner(2), kDefaultScreen);
  services::TextSource[services::NewestWindow].clear();
}

TEST_F(DisplayCommandsTest, PlanetaryDataOpensItsWindow) {
  app::DispatchCommand(115);
  int n = services::NewestWindow;
  // A window's kind is the number of the command that filled it; RedrawWindow is given the same
  // number in the next test.
  EXPECT_EQ(services::WindowKind[n], 115);
  EXPECT_EQ(platform::WindowCaption(n),
            "Win." + std::to_string(n - 1) + " Planetary Data " + chart::ChartLabels[chart::kCurrentName]);
  EXPECT_EQ(model::LastDisplayCommand, 115);
  ASSERT_TRUE(services::Snapshot[n].has_value());
}

// The listing goes to an open Disk Capture File once, with a blank line
// after it; repainting the window does not capture it again.
TEST_F(DisplayCommandsTest, PlanetaryDataIsCapturedOncePerCommand) {
  fs::path capture = folder.File("ascii/CAPTURE.TXT");
  // The answer to the question must be waiting before OpenCaptureFile asks it, as must the file
  // name.
  user.AnswerAlert(" Yes  ", "Open Disk Capture File");
  AnswerChoosers({capture.string()});
  ASSERT_TRUE(output::OpenCaptureFile());
  app::DispatchCommand(115);
  // Paints the same listing a second time; if this were captured too, the line count below would
  // come out far above 25.
  services::RedrawWindow(services::NewestWindow, 115);
  // The file is released before it is read back, so the text is compared as it was finally
  // written.
  output::ReleaseCaptureFile();
  std::string text = platform::ReadFileBytes(capture.string()).value_or("");
  std::size_t lines = 0;
  // Counts line ends, stepping over both characters of each pair. The closing blank line is one of
  // the 25.
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++lines;
  EXPECT_EQ(lines, 25u) << text;
  EXPECT_NE(text.find(" Planet   Position  Sign"), std::string::npos);
  // Seven characters: two of the rule, its line end, a single space and the last line end. The
  // blank line therefore holds a space.
  EXPECT_EQ(text.substr(text.size() - 7), "==\r\n \r\n") << "the closing rule, then one blank";
}

// The chosen point becomes cusp 1; "0 Deg. Aries" puts 0 Aries there.
TEST_F(DisplayCommandsTest, RotateChartPutsThePointOnCuspOne) {
  struct Row { int choice; const char* label; } rows[] = {{chart::kSun, "Sun"}, {chart::kAscendant, "0 Deg. Aries"}};
  for (const Row& r : rows) {
    // Taken before the command runs. The menu's Ascendant entry is the one labelled "0 Deg.
    // Aries", so its target is 0 and not the Ascendant's longitude.
    double target = r.choice == chart::kAscendant ? 0 : chart::Current.Longitude[r.choice];
    ChoosePopups(" Rotate Chart To: ", {r.choice});
    // The second pass works on the chart already turned to the Sun, so a rotation must not build
    // on the one before.
    app::DispatchCommand(127);
    ASSERT_EQ(popupIds.size(), 14u);
    EXPECT_NEAR(chart::Current.Cusp[1], target, 1e-9) << r.label;
    int n = services::NewestWindow;
    EXPECT_EQ(platform::WindowCaption(n), "Win." + std::to_string(n - 1) + "  " +
                                              chart::ChartLabels[chart::kCurrentName] + "  " + r.label + " Cusps");
  }
}

TEST_F(DisplayCommandsTest, RotateChartWithoutAWindowSaysSo) {
  // Slot 0 means that no window is active. No menu answer is prepared, because the command has to
  // stop at the alert.
  services::CurrentWindow = 0;
  user.AnswerAlert("OK", "Error - No Active Window");
  app::DispatchCommand(127);
}

TEST_F(DisplayCommandsTest, CaptureIndicatorShowsOnThePanel) {
  // The flag is raised for this one repaint and lowered before the image is examined.
  services::CaptureIndicator = true;
  services::UpdateChartPanel();
  services::CaptureIndicator = false;
  platform::Bitmap strip = platform::WindowImage(platform::kToolbarWindow);
  // Positions on the panel are given for a width of 640 and scaled to the real one: on a strip
  // 1280 wide the unit is 2 and columns 802 to 851 are searched.
  double unit = strip.Width() / 640.0;
  bool red = false;
  for (int y = 0; y < strip.Height(); ++y)
    for (int x = static_cast<int>(401 * unit); x < static_cast<int>(426 * unit); ++x)
      red = red || strip.Pixel(x, y) == platform::Colour{220, 30, 36};
  EXPECT_TRUE(red) << "the red light of the indicator";
}

// On a 2-colour display the printer scheme and then mono2.col are loaded,
// with the contrast line styles; the text windows' ink and paper follow.
TEST(DisplayStartUpTest, TwoColourDisplayLoadsMonoThenMono2) {
  ProgramFolder folder;
  ScriptedUser user;
  // Must come before StartProgram, since the scheme is chosen from the colour count during
  // start-up.
  platform::SetColourCountOverride(2);
  ASSERT_TRUE(StartProgram(folder));
  // Both files are loaded in turn, so the table ends up equal to the second.
  EXPECT_EQ(display::ColourTable, SchemeOf(folder.File("data/mono2.col")));
  EXPECT_EQ(display::LineStylesInForce, display::LineStyleRow::kContrast);
  EXPECT_EQ(display::TextInk, (platform::Colour{0, 0, 0}));
  EXPECT_EQ(display::TextPaper, kWhite);
  EXPECT_EQ(display::BackgroundBitmaps.captureBanner.Width(), 270) << "fim";
  StopProgram();
  model::ResetProgramState();
}

TEST(DisplayStartUpTest, MissingSchemeLeavesTheTableBlackAndStartUpGoesOn) {
  ProgramFolder folder;
  ScriptedUser user;
  fs::remove(folder.File("data/default.col"));
  // Clears any colours an earlier test left in the global table; otherwise the zeros expected
  // below would say nothing about this start.
  model::ResetProgramState();
  ASSERT_TRUE(StartProgram(folder));
  for (std::uint32_t entry : display::ColourTable) EXPECT_EQ(entry, 0u);
  StopProgram();
}

}  // namespace
