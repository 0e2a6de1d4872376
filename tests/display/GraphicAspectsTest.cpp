// GraphicAspectsTest.cpp: the GRAPHIC picture on the recording canvas:
// which aspects get lines and which are only counted and listed, the
// house cusps overlaid from the chart the wheel is turned to, and the
// glyph rows of crowded points.
//
// Charts are set by hand, every orb 8 degrees (1 degree in the one-degree
// modes 2 and 3, which set their own), the aspect angles and names of the
// staged "\data\kes8.dat".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "DisplayTestSupport.h"
#include "aspects/AspectListing.h"
#include "display/GraphicAspects.h"

namespace {

using namespace display_test;
using display::Wheel;
using platform::Primitive;

constexpr platform::Colour kCuspGrey{75, 75, 75};

class GraphicAspectsTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    chart::Resident = {};
    model::OverlayCusps = false;
  }
  static void Switch(std::initializer_list<int> points) {
    aspects::ActivePlanets.fill(0);
    aspects::AspectedPlanets.fill(0);
    for (int p : points) aspects::ActivePlanets[p] = aspects::AspectedPlanets[p] = 1;
  }
  static platform::Colour Item(int item) { return display::ItemColour(item); }
  static double RadiusOf(double x, double y) { return std::hypot(x - Wheel.CX, y - Wheel.CY); }
  // The glyphs drawn in fg: master drawings on screen, bitmaps on paper.
  static std::vector<Primitive> BitmapsIn(const platform::RecordingCanvas& canvas, platform::Colour fg) {
    std::vector<Primitive> found;
    for (const Primitive& p : canvas.Primitives())
      if ((p.kind == Primitive::Kind::MonoBitmap || p.kind == Primitive::Kind::StrokePath) && p.fill == fg)
        found.push_back(p);
    return found;
  }
};

// Current Sun 0 and Moon 77 against Resident Sun 200 and Moon 150: the Sun
// is Inconjunct the Resident Moon, the Moon Trine (3 degrees) the Resident
// Sun. Mode 4 counts and lists the Inconjunct but draws lines for aspects
// 1..5 only; mode 2, at 1 degree, keeps the Inconjunct alone and draws it.
TEST_F(GraphicAspectsTest, ModeFourCountsTheInconjunctWithoutALine) {
  Switch({1, 2});
  chart::Current.Longitude[1] = 0;
  chart::Current.Longitude[2] = 77;
  chart::Resident.Longitude[1] = 200;
  chart::Resident.Longitude[2] = 150;
  struct Row {
    int mode;
    bool inconjunctLine;
    int trines;
    const char* summary;
    std::size_t listedAspects;
  } rows[] = {
      {4, false, 1, "Inconjunct: 1", 2},
      {2, true, 0, "Inc: 1", 1},
  };
  for (const Row& r : rows) {
    platform::RecordingCanvas canvas(1024, 768);
    display::DrawGraphicAspects(canvas, r.mode);
    EXPECT_EQ(!LinesIn(canvas, Item(display::kMinorAspects)).empty(), r.inconjunctLine) << r.mode;
    EXPECT_EQ(!LinesIn(canvas, Item(display::kHarmoniousLines)).empty(), r.trines > 0) << r.mode;
    EXPECT_EQ(aspects::AspectCounts[aspects::kInconjunct], 1) << r.mode;
    EXPECT_EQ(aspects::AspectCounts[aspects::kTrine], r.trines) << r.mode;
    EXPECT_TRUE(TextPrimitive(canvas, r.summary)) << r.mode;
    // The list's aspect glyphs are 0.9 of its glyph unit 14 S480 = 22.4.
    std::size_t listed = 0;
    for (const Primitive& p : BitmapsIn(canvas, Item(display::kTextGeneral))) listed += p.x2 - p.x1 == 20;
    EXPECT_EQ(listed, r.listedAspects) << r.mode;
  }
}

// Mode 1 leaves the North Node and the angles out of the lines; mode 5
// takes them in.
TEST_F(GraphicAspectsTest, OnlyTheExtendedModeDrawsTheAngles) {
  Switch({1, 12});
  chart::Current.Longitude[1] = 10;
  chart::Current.Longitude[12] = 100;
  for (int mode : {1, 5}) {
    platform::RecordingCanvas canvas(1024, 768);
    display::DrawGraphicAspects(canvas, mode);
    EXPECT_EQ(!LinesIn(canvas, Item(display::kStressfulLines)).empty(), mode == 5) << mode;
    EXPECT_EQ(aspects::AspectCounts[aspects::kSquare], mode == 5 ? 1 : 0) << mode;
  }
}

// With " &Overlay Cusps" on in mode 4 the cusps are the Resident chart's
// (cusp 1 at 40, the others 37 degrees and then 30 degrees on, unlike the
// Current chart's equal houses from 0) on a wheel turned to its cusp 1, so
// cusp 1 runs straight left of the centre. The Current Sun's glyph still
// sits outside the zodiac band, on row 0 of its own rings although the
// Resident Sun inside took row 0 of the same slot first: at 1024 x 768,
// S = 384 and S480 = 1.6, the dots at trunc(0.74 S) = 284, row 0 at
// 284 + 25 = 309, the glyph's corner 9 pixels up and left of its centre.
TEST_F(GraphicAspectsTest, OverlayCuspsInModeFourAreTheResidentCharts) {
  Switch({1});
  for (int k = 1; k <= 12; ++k) chart::Resident.Cusp[k] = 40 + 30.0 * (k - 1) + (k == 1 ? 0 : 7);
  chart::Current.Longitude[1] = 23;
  chart::Resident.Longitude[1] = 23;
  for (bool overlay : {false, true}) {
    model::OverlayCusps = overlay;
    platform::RecordingCanvas canvas(1024, 768);
    display::DrawGraphicAspects(canvas, 4);
    std::vector<Primitive> cusps = LinesIn(canvas, kCuspGrey);
    ASSERT_EQ(cusps.size(), overlay ? 12u : 0u) << overlay;
    if (!overlay) continue;
    for (int k = 1; k <= 12; ++k) {
      display::PixelPoint inner = display::PolarToScreen(display::WheelChart::kResident, chart::Resident.Cusp[k],
                                                         0.05 * Wheel.S);
      display::PixelPoint outer = display::PolarToScreen(display::WheelChart::kResident, chart::Resident.Cusp[k],
                                                         0.57 * Wheel.S);
      const Primitive& line = cusps[static_cast<std::size_t>(k - 1)];
      EXPECT_EQ((display::PixelPoint{line.x1, line.y1}), inner) << k;
      EXPECT_EQ((display::PixelPoint{line.x2, line.y2}), outer) << k;
    }
    EXPECT_EQ(cusps[0].y1, cusps[0].y2) << "cusp 1 lies level with the centre";
    EXPECT_LT(cusps[0].x2, cusps[0].x1) << "and to its left";
    std::vector<Primitive> current = BitmapsIn(canvas, Item(display::kPlanets));
    ASSERT_EQ(current.size(), 1u);
    EXPECT_GT(RadiusOf(current[0].x1, current[0].y1), 0.73 * Wheel.S) << "outside the band";
    EXPECT_NEAR(RadiusOf(current[0].x1 + 9, current[0].y1 + 9), 309, 1.5) << "on its row 0";
  }
}

// Thirteen points within 5 degrees (all in slot 20) take glyph rows 0..12
// outward from the first ring, 10 S480 apart; Fortuna, far away, has row 0
// to itself. At 1280 x 960: S = 480, S480 = 2, the dots at trunc(0.74 S) =
// 355, row 0 at 355 + 32 = 387, glyphs stretched with their corner 12
// pixels up and left of their centre.
TEST_F(GraphicAspectsTest, ThirteenCrowdedPointsTakeRowsZeroToTwelve) {
  Switch({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
  for (int p = 1; p <= 13; ++p) chart::Current.Longitude[p] = 100 + 0.2 * (p - 1);
  chart::Current.Longitude[14] = 300;
  platform::RecordingCanvas canvas(1280, 960);
  display::DrawGraphicAspects(canvas, 5);
  std::vector<double> radii;
  for (const Primitive& p : BitmapsIn(canvas, Item(display::kPlanets))) radii.push_back(RadiusOf(p.x1 + 12, p.y1 + 12));
  ASSERT_EQ(radii.size(), 14u);
  std::sort(radii.begin(), radii.end());
  std::vector<double> expected = {387};   // Fortuna
  for (int row = 0; row <= 12; ++row) expected.push_back(387 + 20.0 * row);
  for (std::size_t k = 0; k < radii.size(); ++k)
    EXPECT_NEAR(radii[k], expected[k], 1.5) << "glyph " << k << " by distance from the centre";
}

// The outer outlines (r4 and r1) and the 5-degree ticks come with windows
// wider than 700 pixels: at 650 the band's two outlines and the twelve sign
// boundaries alone, at 800 four outlines and 72 ticks on either side.
TEST_F(GraphicAspectsTest, WideWindowsGetTheOuterOutlinesAndTicks) {
  Switch({1});
  struct Row { int width; std::size_t outlines, scaleLines; } rows[] = {{650, 2, 12}, {800, 4, 12 + 2 * 72}};
  for (const Row& r : rows) {
    platform::RecordingCanvas canvas(r.width, 480);
    display::DrawGraphicAspects(canvas, 1);
    std::size_t outlines = 0;
    for (const Primitive& p : OfKind(canvas, Primitive::Kind::Ellipse))
      outlines += !p.filled && p.pen.colour == Item(display::kZodiacCusps);
    EXPECT_EQ(outlines, r.outlines) << r.width;
    EXPECT_EQ(LinesIn(canvas, Item(display::kScaleLines)).size(), r.scaleLines) << r.width;
  }
}

// A conjunction across the compared charts is counted and listed but draws
// nothing on the wheel; in the single-chart modes it is a small circle.
TEST_F(GraphicAspectsTest, ACompareConjunctionIsCountedWithoutACircle) {
  Switch({1, 2});
  chart::Current.Longitude[1] = 10;
  chart::Current.Longitude[2] = 200;
  chart::Resident.Longitude[1] = 100;
  chart::Resident.Longitude[2] = 12;
  for (int mode : {4, 1}) {
    if (mode == 1) chart::Current.Longitude[2] = 12;
    platform::RecordingCanvas canvas(1024, 768);
    display::DrawGraphicAspects(canvas, mode);
    std::size_t circles = 0;
    for (const Primitive& p : OfKind(canvas, Primitive::Kind::Ellipse)) circles += !p.filled && p.x2 - p.x1 < 20;
    EXPECT_EQ(aspects::AspectCounts[aspects::kConjunct], 1) << mode;
    EXPECT_EQ(circles, mode == 1 ? 1u : 0u) << mode;
  }
}

// With Display Wheel Only the mode-4 wheel is centred and only the names
// and the lines are drawn around it.
TEST_F(GraphicAspectsTest, WheelOnlyCentresTheCompareWheelAndDropsTheColumns) {
  Switch({1, 2});
  chart::Current.Longitude[2] = 113;
  chart::Resident.Longitude[1] = 113;
  chart::ChartLabels[chart::kCurrentName] = "Ann";
  chart::ChartLabels[chart::kResidentName] = "Bea";
  for (bool wheelOnly : {false, true}) {
    model::DisplayWheelOnly = wheelOnly;
    platform::RecordingCanvas canvas(1024, 768);
    display::DrawGraphicAspects(canvas, 4);
    EXPECT_DOUBLE_EQ(Wheel.CX, wheelOnly ? 512 : 512 + 0.3 * 384) << wheelOnly;
    EXPECT_TRUE(TextPrimitive(canvas, "Ann")) << wheelOnly;
    EXPECT_TRUE(TextPrimitive(canvas, "Bea")) << wheelOnly;
    EXPECT_EQ(TextPrimitive(canvas, "Summary") != nullptr, !wheelOnly) << wheelOnly;
    EXPECT_EQ(TextPrimitive(canvas, "   OUTER") != nullptr, !wheelOnly) << wheelOnly;
    EXPECT_FALSE(LinesIn(canvas, Item(display::kHarmoniousLines)).empty()) << wheelOnly << ": the Trine";
    EXPECT_EQ(BitmapsIn(canvas, Item(display::kTextGeneral)).empty(), wheelOnly) << wheelOnly << ": the list";
  }
}

}  // namespace
