// BiWheelTest.cpp: the bi-wheel of a derived chart with the Resident
// chart's points in a ring around it, and the derived chart's header.
//
// Expected geometry: the inner wheel's size unit is 3/4 of the window's
// (1024 x 768: S = 384, inner S = 288), its centre that of the single
// wheel; the ring runs from 0.93 of the inner S to 0.93 of the full S. A
// glyph's centre lies half a cell (hc) right and below its top-left corner.
// Pixel tolerance: 2, for the truncations of the corner and the centre.
#include <cmath>

#include "DisplayTestSupport.h"
#include "display/ChartWindow.h"
#include "display/Geometry.h"
#include "display/WheelPlanets.h"
#include "model/ProgramState.h"

namespace {

using namespace display_test;
using display::Wheel;

constexpr double kPixelTolerance = 2;

class BiWheelTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    for (int i = 1; i <= 16; ++i) chart::Resident.Longitude[i] = 20.0 * i + 13;
    model::Cast.ModeValues[derived::kProgressionMode] = 1;
    model::ProgressedToNatal = true;
  }

  // The single wheel's geometry for the same window, centre shifted.
  static display::ChartGeometry SingleWheel() {
    display::ComputeGeometry(1024, 768, false, false);
    display::ShiftWheelCentre(false, false);
    return Wheel;
  }

  static platform::RecordingCanvas Draw() {
    platform::RecordingCanvas canvas(1024, 768);
    display::DrawChartWindow(canvas);
    return canvas;
  }

  // The distance of a glyph's centre from the wheel's centre.
  static double CentreDistance(const Primitive& glyph) {
    return std::hypot((glyph.x1 + glyph.x2) / 2.0 - Wheel.CX, (glyph.y1 + glyph.y2) / 2.0 - Wheel.CY);
  }

  // The glyphs drawn in the zodiac glyph colour outside the inner wheel:
  // the natal points (the sign glyphs lie inside, at 0.82 S).
  static std::vector<Primitive> RingGlyphs(const platform::RecordingCanvas& canvas) {
    std::vector<Primitive> found;
    for (const Primitive& p : OfKind(canvas, Primitive::Kind::StrokePath))
      if (p.fill == display::ItemColour(display::kZodiacGlyphs) && CentreDistance(p) > 0.93 * Wheel.S) found.push_back(p);
    return found;
  }
};

TEST_F(BiWheelTest, TheWheelShrinksWithinTheSingleWheelsFootprint) {
  const display::ChartGeometry single = SingleWheel();
  platform::RecordingCanvas canvas = Draw();
  EXPECT_DOUBLE_EQ(Wheel.S, 0.75 * single.S);
  EXPECT_NEAR(Wheel.CX, single.CX, 1e-9);
  EXPECT_NEAR(Wheel.CY, single.CY, 1e-9);
  EXPECT_DOUBLE_EQ(Wheel.S480, 2 * Wheel.S / 480) << "the glyph unit follows";
  // The band: one wide circle line in WHEEL Fill; its edge in Outer Wheel
  // FLASH where a single wheel's flash band ends.
  int bands = 0, edges = 0;
  for (const Primitive& p : OfKind(canvas, Primitive::Kind::Ellipse)) {
    const double radius = (p.x2 - p.x1) / 2.0;
    if (p.pen.colour == display::ItemColour(display::kWheelFill) && p.pen.width > 50) {
      ++bands;
      EXPECT_NEAR(radius + p.pen.width / 2.0, 0.93 * single.S, kPixelTolerance) << "the band's outer edge";
      EXPECT_NEAR(radius - p.pen.width / 2.0, 0.93 * Wheel.S, kPixelTolerance) << "the band's inner edge";
      EXPECT_FALSE(p.filled);
    }
    if (p.pen.colour == display::ItemColour(display::kOuterWheelFlash) && !p.filled) {
      ++edges;
      EXPECT_NEAR(radius, 0.93 * single.S, kPixelTolerance) << "the ring's edge";
    }
  }
  EXPECT_EQ(bands, 1);
  EXPECT_EQ(edges, 1);
}

TEST_F(BiWheelTest, NatalGlyphsSitInTheRingKeptApartOutward) {
  chart::Resident.Longitude[chart::kSun] = 100;
  chart::Resident.Longitude[chart::kMoon] = 101;
  chart::Resident.Longitude[chart::kMercury] = 102;
  platform::RecordingCanvas canvas = Draw();
  const std::vector<Primitive> glyphs = RingGlyphs(canvas);
  ASSERT_EQ(glyphs.size(), 12u) << "points 1..11 and Fortuna";
  for (const Primitive& g : glyphs) {
    EXPECT_EQ(g.background, display::ItemColour(display::kWheelFill));
    EXPECT_LT(CentreDistance(g), 0.93 / 0.75 * Wheel.S) << "inside the ring's edge";
  }
  // In index order: the Sun, the Moon and Mercury share a slot, each a row
  // farther out.
  const double step = display::WheelGlyphRings().rowStep;
  EXPECT_NEAR(CentreDistance(glyphs[1]) - CentreDistance(glyphs[0]), step, kPixelTolerance);
  EXPECT_NEAR(CentreDistance(glyphs[2]) - CentreDistance(glyphs[1]), step, kPixelTolerance);
  EXPECT_GT(CentreDistance(glyphs[0]), 0.96 * Wheel.S) << "row 0 clear of the angle axes";
}

TEST_F(BiWheelTest, TheInnerWheelsLabelsTakeTheirSlotsFirst) {
  // The Current Ascendant (cusp 1) is at 0 degrees and the Mid Heaven at
  // 270: a natal Sun at 270 starts two rows out, past the "Mc" label.
  chart::Resident.Longitude[chart::kSun] = 270;
  platform::RecordingCanvas canvas = Draw();
  const std::vector<Primitive> glyphs = RingGlyphs(canvas);
  ASSERT_FALSE(glyphs.empty());
  const double step = display::WheelGlyphRings().rowStep;
  const double row0 = CentreDistance(glyphs[1]);   // the Moon at 53, alone in its slot
  EXPECT_NEAR(CentreDistance(glyphs[0]) - row0, 2 * step, kPixelTolerance);
}

TEST_F(BiWheelTest, NatalAnglesAreLabelsInTheRing) {
  platform::RecordingCanvas canvas = Draw();
  int labels = 0;
  for (const Primitive& p : OfKind(canvas, Primitive::Kind::Text)) {
    if ((p.text == "As" || p.text == "Mc") && p.textColour == display::ItemColour(display::kZodiacGlyphs)) ++labels;
  }
  EXPECT_EQ(labels, 2);
}

TEST_F(BiWheelTest, ASingleWheelWithoutTheNatalDisplayOrADerivedChart) {
  for (bool derived : {true, false}) {
    model::Cast.ModeValues[derived::kProgressionMode] = derived ? 1 : 0;
    model::ProgressedToNatal = !derived;
    const display::ChartGeometry single = SingleWheel();
    platform::RecordingCanvas canvas = Draw();
    EXPECT_DOUBLE_EQ(Wheel.S, single.S) << derived;
    EXPECT_TRUE(RingGlyphs(canvas).empty()) << derived;
  }
}

// ---- The derived chart's header ---------------------------------------------------

class DerivedHeaderTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    chart::ChartLabels[chart::kCurrentName] = "JOHN SMITH SECONDARY 15/10/2020";
    derived::ProgressionState& p = model::Program.derived.Progression;
    p.ProgressionKind = 'P';
    p.KindTitle = "SECONDARY";
    p.SecondTitle = "John Smith Progressed 15/10/2020";
    p.AgeText = "AGE 30.00 Yrs";
    model::Cast.ModeValues[derived::kProgressionMode] = 1;
  }
  static platform::RecordingCanvas Draw() {
    platform::RecordingCanvas canvas(640, 480);
    display::DrawChartWindow(canvas);
    return canvas;
  }
};

TEST_F(DerivedHeaderTest, AProgressionShowsWhatItIsAndTheAge) {
  platform::RecordingCanvas canvas = Draw();
  const Primitive* kind = TextPrimitive(canvas, "PROGRESSED CHART");
  ASSERT_NE(kind, nullptr);
  EXPECT_EQ(kind->x1, 10) << "virtual (10, 20), in the header colours";
  EXPECT_EQ(kind->y1, 20);
  const Primitive* age = TextPrimitive(canvas, "AGE 30.00 Yrs");
  ASSERT_NE(age, nullptr);
  EXPECT_EQ(age->x1, 490);
  EXPECT_EQ(age->y1, 105);
  EXPECT_EQ(TextPrimitive(canvas, "John Smith Progressed 15/10/2020"), nullptr)
      << "the second title repeats the name and would run into the wheel";
  const Primitive* name = TextPrimitive(canvas, "JOHN SMITH SECONDARY 15/10/2020");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->y1, 1) << "a derived chart's name stands at the top";
  EXPECT_NE(TextPrimitive(canvas, "Kestrel Astrology"), nullptr);
}

TEST_F(DerivedHeaderTest, DegreeForYearAndOtherDerivedCharts) {
  derived::ProgressionState& p = model::Program.derived.Progression;
  p.ProgressionKind = 'V';
  EXPECT_NE(TextPrimitive(Draw(), "DEGREE-FOR-YEAR CHART"), nullptr);
  p.ProgressionKind = 'X';
  p.KindTitle = "COMPOSITE";
  p.SecondTitle = "Ada";
  platform::RecordingCanvas canvas = Draw();
  EXPECT_NE(TextPrimitive(canvas, "COMPOSITE CHART"), nullptr);
  EXPECT_NE(TextPrimitive(canvas, "Ada"), nullptr) << "a short second title beneath the times";
  EXPECT_EQ(TextPrimitive(canvas, "AGE 30.00 Yrs"), nullptr);
}

TEST_F(DerivedHeaderTest, AnOrdinaryChartHasNone) {
  model::Cast.ModeValues[derived::kProgressionMode] = 0;
  platform::RecordingCanvas canvas = Draw();
  EXPECT_EQ(TextPrimitive(canvas, "PROGRESSED CHART"), nullptr);
  EXPECT_EQ(TextPrimitive(canvas, "AGE 30.00 Yrs"), nullptr);
  const Primitive* name = TextPrimitive(canvas, "JOHN SMITH SECONDARY 15/10/2020");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->y1, 1) << "25 characters or more: at the top as well";
}

}  // namespace
