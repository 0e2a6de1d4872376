// AspectLinesTest.cpp: aspect lines and the hub of the chart wheel on the
// recording canvas. Points are placed by hand; the expected pixel points
// come from the chart display's PolarToScreen for the same longitude and
// radius, so the tests check which primitives are drawn, where, how often
// and in which pen.
#include <gtest/gtest.h>

#include <cmath>

#include "AspectTables.h"
#include "display/AspectLines.h"
#include "model/Colours.h"
#include "model/ProgramState.h"
#include "display/Geometry.h"
#include "platform/Canvas.h"

namespace {

using platform::Primitive;
using platform::RecordingCanvas;

// All five differ from one another, so a line drawn with the wrong colour entry cannot pass by
// chance.
constexpr platform::Colour kHarmonious{0, 160, 0}, kStressful{200, 0, 0}, kNeutral{0, 0, 200},
    kMinor{120, 120, 0}, kScreen{250, 250, 250};

// Each test sets the global wheel measures with SetWidth, places points with Pair or passes
// longitudes directly, draws on a recording canvas and then filters the primitives with Of.
// Nothing is compared as an image. The default width of 800 gives SX = 1.25, which is why an
// ordinary screen line appears twice in tests that do not change the width.
class AspectLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    aspects_test::InstallAspectTables();
    model::Program.display = display::DisplayTables{};
    display::ColourTable[display::kHarmoniousLines] = display::ColourRef(kHarmonious);
    display::ColourTable[display::kStressfulLines] = display::ColourRef(kStressful);
    display::ColourTable[display::kNeutralAspects] = display::ColourRef(kNeutral);
    display::ColourTable[display::kMinorAspects] = display::ColourRef(kMinor);
    display::ColourTable[display::kMainScreen] = display::ColourRef(kScreen);
    // Comes after the table entries are written, so that the drawing code works with these
    // colours.
    display::ApplyColourTable();
    display::PrintState = {};
    SetWidth(800);
    aspects_test::OnlyPoints({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // Spreads the points 2.5 degrees apart, from 302.5 for point 1 to 335 for point 14. Tests that
    // need a particular aspect overwrite the two longitudes concerned.
    for (int p = 1; p <= 14; ++p) chart::Current.Longitude[static_cast<std::size_t>(p)] = 300 + 2.5 * p;
  }
  void TearDown() override {
    display::PrintState = {};
    model::ResetProgramState();
  }
  // A window of this width and 3/4 of it high, centred.
  static void SetWidth(int width) {
    // Clears the measures not set below, so nothing carries over from an earlier width. For 800
    // the result is height 600, centre (400, 300), S = 300 and SX = SY = 1.25. The height is cut
    // to a whole number, but CY is not: 1279 gives 959 and 479.625.
    display::Wheel = {};
    display::Wheel.width = width;
    display::Wheel.height = width * 3 / 4;
    display::Wheel.CX = width / 2.0;
    display::Wheel.CY = width * 3 / 8.0;
    display::Wheel.S = display::Wheel.CY;
    display::Wheel.SX = width / 640.0;
    display::Wheel.SY = display::Wheel.SX;
  }
  // Only points a and b take part, at these longitudes; the others far away
  // and switched off.
  static void Pair(int a, double lonA, int b, double lonB) {
    aspects_test::OnlyPoints({a, b});
    chart::Current.Longitude[static_cast<std::size_t>(a)] = lonA;
    chart::Current.Longitude[static_cast<std::size_t>(b)] = lonB;
  }
  // Keeps the drawing order, so index k in the result is the k-th copy of a repeated line.
  static std::vector<Primitive> Of(const RecordingCanvas& canvas, Primitive::Kind kind) {
    std::vector<Primitive> found;
    for (const Primitive& p : canvas.Primitives())
      if (p.kind == kind) found.push_back(p);
    return found;
  }
  // Worked out on every call because S and SX change with SetWidth, so call it after the width is
  // set. At 800 it is 75 - 2.5 = 72.5.
  static double HubLineRadius() { return 0.25 * display::Wheel.S - 2 * display::Wheel.SX; }
};

// Sun and Moon 3 degrees apart with a Conjunct orb of 8: a small circle at
// the Sun's longitude near the hub, no line, one Conjunct.
TEST_F(AspectLinesTest, SunConjunctMoonIsACircleNearTheHub) {
  Pair(1, 100, 2, 103);
  // The nature of the pair chooses the circle's colour: 0 gives the harmonious one here, and 2
  // gives the neutral one in a later test.
  model::ConjunctionNature[1][2] = 0;
  RecordingCanvas canvas(800, 600);
  display::DrawHubAspectLines(canvas);
  EXPECT_EQ(display::HubSunMoonAspect, 1);
  EXPECT_EQ(aspects::AspectCounts[1], 1);
  EXPECT_TRUE(Of(canvas, Primitive::Kind::Line).empty());
  std::vector<Primitive> circles = Of(canvas, Primitive::Kind::Ellipse);
  ASSERT_EQ(circles.size(), 1u);
  // The circle sits at the first point's longitude, 100, and not midway between the two. With S =
  // 300 its centre lies at radius 84, and its own radius is 4.5 cut to 4.
  display::PixelPoint centre = display::PolarToScreen(display::WheelChart::kCurrent, 100, 0.28 * display::Wheel.S);
  int r = static_cast<int>(std::trunc(0.015 * display::Wheel.S));
  EXPECT_EQ((std::array<int, 4>{circles[0].x1, circles[0].y1, circles[0].x2, circles[0].y2}),
            (std::array<int, 4>{centre.x - r, centre.y - r, centre.x + r, centre.y + r}));
  EXPECT_EQ(circles[0].pen.colour, kHarmonious);
  EXPECT_FALSE(circles[0].filled);
}

// On screen each line is drawn floor(SX) + 1 times, 0, 1, 2 ... pixels to
// the left: a 1300-pixel window (SX = 2.03) draws it three times.
TEST_F(AspectLinesTest, HubLinesThickenWithTheWindowWidth) {
  struct Row {
    int width;
    int copies;
  } rows[] = {{600, 1}, {640, 2}, {1279, 2}, {1300, 3}, {1920, 4}};
  // The widths lie around the steps of the rule: 600 gives 0.94 and one copy, 640 gives exactly 1
  // and two, 1279 gives 1.998 and still two, 1920 gives exactly 3 and four.
  for (const Row& row : rows) {
    SetWidth(row.width);
    // Has to follow nothing but the fixture's set-up, yet the exact square matters: it makes one
    // stressful line between 0 and 90 degrees, whose ends are easy to compute below.
    Pair(1, 0, 5, 90);
    RecordingCanvas canvas(row.width, row.width);
    display::DrawHubAspectLines(canvas);
    std::vector<Primitive> lines = Of(canvas, Primitive::Kind::Line);
    // Must stop the test on a mismatch, since the loop below indexes the lines by the expected
    // number.
    ASSERT_EQ(static_cast<int>(lines.size()), row.copies) << row.width;
    display::PixelPoint p1 = display::PolarToScreen(display::WheelChart::kCurrent, 0, HubLineRadius());
    display::PixelPoint p2 = display::PolarToScreen(display::WheelChart::kCurrent, 90, HubLineRadius());
    // Both ends move left together by k pixels while y stays the same, so the copies are parallel
    // and the stroke grows wider without a thicker pen.
    for (int k = 0; k < row.copies; ++k) {
      EXPECT_EQ((std::array<int, 4>{lines[k].x1, lines[k].y1, lines[k].x2, lines[k].y2}),
                (std::array<int, 4>{p1.x - k, p1.y, p2.x - k, p2.y}))
          << row.width << " copy " << k;
      EXPECT_EQ(lines[k].pen, (platform::Pen{kStressful, platform::PenStyle::Solid, 1})) << row.width;
    }
  }
}

// The hub tests aspects 1..6 only, planets only.
TEST_F(AspectLinesTest, TheHubDrawsAspectsOneToSixBetweenPlanets) {
  struct Row {
    const char* id;
    int a, b;
    double lonB;
    int aspect;     // expected in the counts, 0 for none
    // Two at this width for a drawn aspect, because SX = 1.25 gives floor(1.25) + 1 copies.
    std::size_t lines;
    platform::Colour colour;
  } rows[] = {
      {"inconjunct", 1, 5, 150, 6, 2, kMinor},
      {"sesqiquadrate-not-tested", 1, 5, 135, 0, 0, {}},
      {"quintile-not-tested", 1, 5, 72, 0, 0, {}},
      {"trine", 3, 9, 120, 3, 2, kHarmonious},
      {"ascendant-never", 1, 12, 90, 0, 0, {}},
      {"node-never", 11, 1, 0, 0, 0, {}},
  };
  // The last two rows use angles the hub does test, 90 and 0 degrees, so their empty result comes
  // from the point numbers 12 and 11. The rows at 135 and 72 degrees use planets and fail on the
  // angle instead.
  for (const Row& row : rows) {
    Pair(row.a, 0, row.b, row.lonB);
    RecordingCanvas canvas(800, 600);
    display::DrawHubAspectLines(canvas);
    std::vector<Primitive> lines = Of(canvas, Primitive::Kind::Line);
    EXPECT_EQ(lines.size(), row.lines) << row.id;
    EXPECT_TRUE(Of(canvas, Primitive::Kind::Ellipse).empty()) << row.id;
    // Adding up all sixteen counters shows that no other aspect was counted as well. It also
    // requires each drawing to start its count afresh, since earlier rows have already counted
    // aspects.
    int total = 0;
    for (int a = 1; a <= 16; ++a) total += aspects::AspectCounts[a];
    EXPECT_EQ(total, row.aspect == 0 ? 0 : 1) << row.id;
    if (row.aspect != 0) {
      EXPECT_EQ(aspects::AspectCounts[row.aspect], 1) << row.id;
    }
    if (!lines.empty()) {
      EXPECT_EQ(lines[0].pen.colour, row.colour) << row.id;
    }
    // Holds for rows that draw nothing too: the limit is set whether or not an aspect is found.
    EXPECT_EQ(aspects::AspectTestCount, 6) << row.id;
  }
}

TEST_F(AspectLinesTest, TheHubUsesTheConfiguredOrbs) {
  aspects_test::SetAllOrbs(1);
  // Set after the call above, so that 8 stands whatever that call wrote.
  aspects::DefaultOrbs[1] = 8;
  // Five degrees apart is outside an orb of 1 but inside one of 8. The conjunction is found only
  // if the drawing goes back to the default orbs.
  Pair(1, 100, 2, 105);
  RecordingCanvas canvas(800, 600);
  display::DrawHubAspectLines(canvas);
  EXPECT_EQ(display::HubSunMoonAspect, 1) << "the one-degree orbs of a listing do not stay for the wheel";
  EXPECT_EQ(aspects::CurrentOrbs[1], 8);
}

// Aspects 10..16 never produce a line or circle, in any mode.
TEST_F(AspectLinesTest, AspectsTenToSixteenAreNeverDrawn) {
  for (int a = 10; a <= 16; ++a)
    for (int mode = 0; mode <= 5; ++mode) {
      RecordingCanvas canvas(800, 600);
      // After the two point numbers come longitude and radius of the first point, then of the
      // second, then the mode. The aspect is passed in, not worked out from the longitudes, so one
      // pair of positions serves for all seven aspects.
      display::DrawAspectLine(canvas, display::WheelChart::kCurrent, a, 1, 2, 0, 100, 72, 100, mode);
      EXPECT_TRUE(canvas.Primitives().empty()) << "aspect " << a << " mode " << mode;
    }
}

TEST_F(AspectLinesTest, ConjunctionsDrawTheirCircleOnlyInTheSingleChartGraphicModes) {
  model::ConjunctionNature[7][8] = 2;
  for (int mode = 0; mode <= 5; ++mode) {
    RecordingCanvas canvas(800, 600);
    display::DrawAspectLine(canvas, display::WheelChart::kCurrent, 1, 7, 8, 40, 150, 42, 150, mode);
    // In the even modes a conjunction leaves neither circle nor line.
    bool single = mode == 1 || mode == 3 || mode == 5;
    std::vector<Primitive> circles = Of(canvas, Primitive::Kind::Ellipse);
    ASSERT_EQ(circles.size(), single ? 1u : 0u) << "mode " << mode;
    EXPECT_TRUE(Of(canvas, Primitive::Kind::Line).empty()) << "mode " << mode;
    if (!single) continue;
    display::PixelPoint c = display::PolarToScreen(display::WheelChart::kCurrent, 40, 150);
    // Unlike the hub circle, which scales with S, this one scales with SX: 4 * 1.25 = 5 pixels. It
    // is centred on the first point's own longitude and radius, 40 and 150.
    int r = static_cast<int>(std::trunc(4 * display::Wheel.SX));
    EXPECT_EQ(circles[0].x1, c.x - r) << "mode " << mode;
    EXPECT_EQ(circles[0].y2, c.y + r) << "mode " << mode;
    EXPECT_EQ(circles[0].pen, (platform::Pen{kNeutral, platform::PenStyle::Solid, 1})) << "mixed";
  }
}

// Only the styles change between the two sets, never the colours. Aspects 2, 4 and 6 turn from
// solid to dotted, 8 and 9 are dotted in both, and 3, 5 and 7 stay solid.
TEST_F(AspectLinesTest, ColoursAndStylesOfTheStandardAndContrastRows) {
  struct Row {
    int aspect;
    platform::Colour colour;
    platform::PenStyle standard, contrast;
  } rows[] = {
      {2, kStressful, platform::PenStyle::Solid, platform::PenStyle::Dot},
      {3, kHarmonious, platform::PenStyle::Solid, platform::PenStyle::Solid},
      {4, kStressful, platform::PenStyle::Solid, platform::PenStyle::Dot},
      {5, kHarmonious, platform::PenStyle::Solid, platform::PenStyle::Solid},
      {6, kMinor, platform::PenStyle::Solid, platform::PenStyle::Dot},
      {7, kMinor, platform::PenStyle::Solid, platform::PenStyle::Solid},
      {8, kMinor, platform::PenStyle::Dot, platform::PenStyle::Dot},
      {9, kMinor, platform::PenStyle::Dot, platform::PenStyle::Dot},
  };
  // Below 640 pixels SX is under 1, so each call draws a single line and the pen can be checked
  // without copies.
  SetWidth(600);
  for (bool contrast : {false, true}) {
    // The chosen styles stay in force for every later drawing, so one call ahead of the rows is
    // enough for the whole pass.
    if (contrast) display::InstallContrastLineStyles(); else display::InstallStandardLineStyles();
    for (const Row& row : rows) {
      RecordingCanvas canvas(600, 450);
      display::DrawAspectLine(canvas, display::WheelChart::kCurrent, row.aspect, 1, 2, 0, 100, 90, 100, 1);
      std::vector<Primitive> lines = Of(canvas, Primitive::Kind::Line);
      ASSERT_EQ(lines.size(), 1u) << row.aspect;
      EXPECT_EQ(lines[0].pen, (platform::Pen{row.colour, contrast ? row.contrast : row.standard, 1}))
          << "aspect " << row.aspect << (contrast ? " contrast" : " standard");
      EXPECT_EQ(lines[0].mode, platform::DrawMode::Copy);
    }
  }
}

// Printed, a dotted style becomes a doubled dash-dot line (tripled at
// "100%" on a page at least 1501 pixels wide); other lines are one solid
// line of the thin pen.
TEST_F(AspectLinesTest, PrintedLines) {
  // The opposition is dotted only in the contrast set; with the standard styles it would print as
  // one solid line.
  display::InstallContrastLineStyles();
  struct Row {
    const char* id;
    int aspect;
    // This flag and the page width must both be met for the stronger print. At 1600 with the flag
    // a dotted line gets a third copy and a solid one a pen of width 2, while 1500 with the flag
    // still gives two copies.
    bool fullResolution;
    int pageWidth;
    std::size_t lines;
    platform::Pen pen;
  } rows[] = {
      {"opposition-dotted", 2, false, 1200, 2, {kStressful, platform::PenStyle::DashDot, 1}},
      {"opposition-wide-page", 2, true, 1600, 3, {kStressful, platform::PenStyle::DashDot, 1}},
      {"opposition-100-narrow", 2, true, 1500, 2, {kStressful, platform::PenStyle::DashDot, 1}},
      {"trine-solid", 3, false, 1200, 1, {kHarmonious, platform::PenStyle::Solid, 1}},
      {"trine-wide-page", 3, true, 1600, 1, {kHarmonious, platform::PenStyle::Solid, 2}},
  };
  for (const Row& row : rows) {
    // On screen SX = 3.75 would give four copies, a number no row expects.
    SetWidth(2400);   // printing ignores the window's SX for the copies
    // Must be in place before the drawing call, which takes no printing argument and so depends on
    // this global.
    display::PrintState = {true, row.pageWidth, row.pageWidth, false, false, row.fullResolution};
    RecordingCanvas canvas(row.pageWidth, row.pageWidth);
    display::DrawAspectLine(canvas, display::WheelChart::kCurrent, row.aspect, 1, 2, 0, 300, 180, 300, 1);
    std::vector<Primitive> lines = Of(canvas, Primitive::Kind::Line);
    ASSERT_EQ(lines.size(), row.lines) << row.id;
    display::PixelPoint p1 = display::PolarToScreen(display::WheelChart::kCurrent, 0, 300);
    for (std::size_t k = 0; k < lines.size(); ++k) {
      EXPECT_EQ(lines[k].pen, row.pen) << row.id;
      // Printed copies step one pixel to the left each, as they do on screen.
      EXPECT_EQ(lines[k].x1, p1.x - static_cast<int>(k)) << row.id << " copy " << k;
    }
  }
}

}  // namespace
