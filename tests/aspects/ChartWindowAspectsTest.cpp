// ChartWindowAspectsTest.cpp: the hub aspect lines, the counts panel and
// the eclipse note in a whole chart window drawn on the recording canvas.
#include <gtest/gtest.h>

#include <cmath>

#include "AspectTables.h"
#include "display/AspectLines.h"
#include "display/AspectLink.h"
#include "display/ChartWindow.h"
#include "model/Colours.h"
#include "display/Geometry.h"
#include "platform/Canvas.h"
#include "model/Modes.h"
#include "model/ProgramState.h"

namespace {

using platform::Primitive;

// Draws a whole chart window on a recording canvas and checks the texts and shapes it leaves there
// for a Sun and Moon 3 degrees apart. SetUp fills the shared program tables and lets points 1, 2
// and 11 take part; a test then sets the longitude of point 11 before it draws. TearDown resets
// the program state, so that one test's longitudes do not reach the next.
class ChartWindowAspectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    aspects_test::InstallAspectTables();
    display::SetAspectReadings(std::nullopt);
    model::Program.display = display::DisplayTables{};
    display::PrintState = {};
    model::DisplayWheelOnly = false;
    aspects_test::OnlyPoints({1, 2, 11});
    // Set after InstallAspectTables, which puts the charts back to 0; a distance of 3 lies inside
    // its orb of 8.
    chart::Current.Longitude[1] = 100;
    chart::Current.Longitude[2] = 103;
  }
  void TearDown() override { model::ResetProgramState(); }

  static bool HasText(const platform::RecordingCanvas& canvas, const std::string& text) {
    for (const Primitive& p : canvas.Primitives())
      if (p.kind == Primitive::Kind::Text && p.text == text) return true;
    return false;
  }
};

TEST_F(ChartWindowAspectsTest, SunConjunctMoonShowsTheHubCircleAndTheCount) {
  chart::Current.Longitude[11] = 200;
  platform::RecordingCanvas canvas(800, 600);
  display::DrawChartWindow(canvas);
  EXPECT_TRUE(HasText(canvas, "Con..1"));
  // The Moon at 103 and point 11 at 200 are 97 degrees apart, 7 from a Square, and the panel is
  // still expected to count none.
  EXPECT_TRUE(HasText(canvas, "Squ..0"));
  // Worked out after the drawing, so that Wheel.S is the size drawn with.
  display::PixelPoint centre = display::PolarToScreen(display::WheelChart::kCurrent, 100, 0.28 * display::Wheel.S);
  int r = static_cast<int>(std::trunc(0.015 * display::Wheel.S));
  bool circle = false;
  for (const Primitive& p : canvas.Primitives())
    circle = circle || (p.kind == Primitive::Kind::Ellipse && p.x1 == centre.x - r && p.y1 == centre.y - r &&
                        p.x2 == centre.x + r && p.y2 == centre.y + r);
  EXPECT_TRUE(circle) << "the conjunction circle near the hub at the Sun's longitude";
  EXPECT_FALSE(HasText(canvas, "SOLAR ECLIPSE "));
}

// With the North Node 5 degrees from the Sun the Sun-Moon conjunction of
// the hub makes the eclipse note.
TEST_F(ChartWindowAspectsTest, ANewMoonNearTheNodeGivesTheEclipseNote) {
  chart::Current.Longitude[11] = 105;
  platform::RecordingCanvas canvas(800, 600);
  display::DrawChartWindow(canvas);
  EXPECT_EQ(display::HubSunMoonAspect, 1);
  EXPECT_TRUE(HasText(canvas, "SOLAR ECLIPSE "));
}

}  // namespace
