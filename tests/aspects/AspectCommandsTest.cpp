// AspectCommandsTest.cpp: the ten aspect commands of the "&Aspects" menu
// through the dispatcher of the real program (offscreen): which window
// each opens, what it shows, and what reaches the Disk Capture File.
#include <gtest/gtest.h>

#include "../output/OutputFixture.h"
#include "AspectTables.h"
#include "aspects/AspectCommands.h"
#include "aspects/AspectListing.h"
#include "display/AspectGridPicture.h"
#include "display/Geometry.h"
#include "model/Colours.h"
#include "app/Dispatch.h"
#include "services/WindowTable.h"
#include "output/ReportFile.h"
#include "platform/Windows.h"
#include "model/Modes.h"

namespace {

using Lines = std::vector<std::string>;

// Three points give every listing in this class the same three pairs. At 10, 10.5 and 100 degrees
// the separations are 0.5, 90 and 89.5, so there is one conjunction and there are two squares, all
// within one degree. Changing a longitude here changes the expected texts of several tests.
class AspectCommandsTest : public output_test::OutputTest {
 protected:
  void SetUp() override {
    OutputTest::SetUp();
    aspects_test::InstallAspectTables();
    aspects_test::OnlyPoints({1, 2, 5});
    chart::Current.Longitude[1] = 10;
    chart::Current.Longitude[2] = 10.5;
    chart::Current.Longitude[5] = 100;
  }
  void TearDown() override {
    // A test may leave this global set, and the next one expects graphic windows unless it asks
    // for text.
    model::TextMode = false;
    OutputTest::TearDown();
  }
  // Looks at the bits above the low sixteen only: 0x00FFFFFF gives 255 and is paper, 0x004B4B4B
  // gives 75 and is ink. A pixel that is bright in that component but dark in the others does not
  // count.
  static bool HasInk(int n) {
    platform::Bitmap image = platform::WindowImage(n);
    for (std::uint32_t pixel : image.Pixels())
      if ((pixel >> 16) < 128) return true;
    return false;
  }
};

TEST_F(AspectCommandsTest, EachCommandOpensItsWindowKindAndTitle) {
  struct Row {
    int command;
    bool textMode;
    // In text mode a grid command's kind is its number times ten, 138 becoming 1380. Command 151
    // keeps its own number although text mode is on.
    int kind;
    const char* title;
    bool grid;
  } rows[] = {
      {137, false, 137, "GRID ASPECTS FULL ORB.. Test Chart", true},
      {138, false, 138, "GRID ASPECTS TO 1 DEG.. Test Chart", true},
      {139, false, 139, "GRID ASPECTS EXT.. Test Chart ", true},
      {140, false, 140, "GRID ASPECTS FULL ORB.. Test Chart  To  Partner", true},
      {138, true, 1380, "TEXT ASPECTS TO 1 DEG.. Test Chart", false},
      {141, true, 1410, "TEXT ASPECTS TO 1 DEG.. Test Chart  To  Partner", false},
      {147, false, 147, "GRAPHIC ASPECTS FULL ORB.. Test Chart", false},
      {151, true, 151, "GRAPHIC ASPECTS TO 1 DEG.. Test Chart  To  Partner", false},
  };
  // The rows share one running program, so windows accumulate and the newest must be looked up
  // after each command.
  for (const Row& row : rows) {
    model::TextMode = row.textMode;
    app::DispatchCommand(row.command);
    int n = services::NewestWindow;
    EXPECT_EQ(services::WindowKind[n], row.kind) << row.command;
    // Captions count one lower than the window index: window 2 reads "Win.1". The comparison is
    // exact, including the trailing blank of the row for 139.
    EXPECT_EQ(platform::WindowCaption(n), "Win." + std::to_string(n - 1) + " " + row.title) << row.command;
    EXPECT_EQ(aspects::GridMode, row.grid) << row.command;
    EXPECT_EQ(model::LastDisplayCommand, row.command) << row.command;
    EXPECT_TRUE(HasInk(n)) << row.command << ": the window shows something";
    EXPECT_FALSE(std::filesystem::exists(output::ReportPath())) << row.command;
  }
}

// With the installed prediction texts: the header, then the three major
// aspects of Sun 10, Moon 10.5 and Mars 100, each under its heading.
TEST_F(AspectCommandsTest, TheTextListingWindowShowsTheReport) {
  model::TextMode = true;
  app::DispatchCommand(138);
  const Lines& lines = services::TextLines[services::NewestWindow];
  // Stops the test here if the listing is too short, because the slice below would run past its
  // end.
  ASSERT_GT(lines.size(), 5u);
  EXPECT_EQ((Lines(lines.begin(), lines.begin() + 5)),
            (Lines{"  Test Chart", " -----------", " ", " ASPECTS TO 1 DEG..", " "}));
  // Only the heading lines are kept, as the prediction texts stand between them. The orb is the
  // distance from the exact angle in minutes: 100 - 10.5 is 89.5 degrees, 30 minutes short of a
  // square.
  Lines headings;
  for (const std::string& line : lines)
    if (line.find("Orb of Influence") != std::string::npos) headings.push_back(line);
  EXPECT_EQ(headings, (Lines{" SUN CONJUNCT MOON  Orb of Influence - 30  Min's",
                             " SUN SQUARE MARS  Orb of Influence -  0  Min's",
                             " MOON SQUARE MARS  Orb of Influence - 30  Min's"}));
}

TEST_F(AspectCommandsTest, AGridWithTheCaptureFileOpenListsThereToo) {
  // The capture has to be open before the command runs. Text mode stays off, so the window holds a
  // grid while the file receives text.
  OpenCapture();
  app::DispatchCommand(137);
  Lines lines = CapturedLines();
  // A pair is listed once, under its first point, which leaves the MARS row empty. Orbs show as
  // whole degrees here, so the half-degree ones read 0.
  Lines expected = {" Test Chart", "-----------", " ", "ASPECTS FULL ORB..", " ",
                    "SUN       :Con Moo 0: Squ Mar 0: ", "MOON      :Squ Mar+0: ", "MARS      :", "",
                    " PARALLELS..Sun P Moo 0 :: Sun P Mar 0 :: Moo P Mar 0 :: ", "",
                    " SUMMARY: Con.1  Opp.0  Tri.0  Sqr.2  Sex.0", std::string(74, '-')};
  EXPECT_EQ(lines, expected);
}

TEST_F(AspectCommandsTest, ATextListingReachesTheCaptureFileAfterItsClosingLine) {
  OpenCapture();
  model::TextMode = true;
  app::DispatchCommand(138);
  Lines lines = CapturedLines();
  ASSERT_GE(lines.size(), 6u);
  // The closing rule comes out ahead of the listing. The title lines carry one leading blank less
  // than the same lines in the window.
  EXPECT_EQ(lines[0], std::string(74, '-'));
  EXPECT_EQ((Lines(lines.begin() + 1, lines.begin() + 6)),
            (Lines{" Test Chart", "-----------", " ", "ASPECTS TO 1 DEG..", " "}));
}

// The GRID window shows the aspect grid, the GRAPHIC window the wheel of
// the graphic display; " &Overlay Cusps" is read when the graphic window is
// drawn again (every cusp of the fixture at 0 degrees: one grey line to the
// left of the centre).
TEST_F(AspectCommandsTest, GridAndGraphicWindowsDrawTheirPictures) {
  app::DispatchCommand(137);
  int n = services::NewestWindow;
  const display::GridFrame f = display::AspectGridFrame();
  EXPECT_EQ(platform::WindowImage(n).Pixel(f.x0, f.y0 + f.ch + f.ch / 2), display::ItemColour(display::kTextGeneral))
      << "the grid's left edge";

  app::DispatchCommand(147);
  n = services::NewestWindow;
  const double S = display::Wheel.S;
  display::PixelPoint band = display::PolarToScreen(display::WheelChart::kCurrent, 32, 0.60 * S);
  // This spot must be plain background first, or the grey found there after the redraw would prove
  // nothing about the cusps.
  display::PixelPoint hub = display::PolarToScreen(display::WheelChart::kCurrent, 0, 0.30 * S);
  EXPECT_EQ(platform::WindowImage(n).Pixel(band.x, band.y), display::ItemColour(display::kWheelFill));
  EXPECT_EQ(platform::WindowImage(n).Pixel(hub.x, hub.y), display::ItemColour(display::kMainScreen));
  app::DispatchCommand(145);
  ASSERT_TRUE(model::OverlayCusps);
  services::RedrawWindow(n, services::WindowKind[n]);
  EXPECT_EQ(platform::WindowImage(n).Pixel(hub.x, hub.y), (platform::Colour{75, 75, 75})) << "the overlaid cusp";
}

TEST_F(AspectCommandsTest, TheNewestAspectWindowIsSetUpAgainWhenRedrawn) {
  app::DispatchCommand(138);
  int n = services::NewestWindow;
  // Moves the shared aspect state away from what command 138 set. The redraw is given only the
  // window and its kind, so mode 3 and the one-degree orbs must be set up again from those.
  aspects::SetAspectMode(1);
  services::RedrawWindow(n, services::WindowKind[n]);
  EXPECT_EQ(aspects::AspectMode, 3);
  EXPECT_EQ(aspects::CurrentOrbs[1], 1);
  EXPECT_TRUE(HasInk(n));
}

}  // namespace
