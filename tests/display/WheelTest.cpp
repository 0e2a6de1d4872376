// WheelTest.cpp: the chart geometry, PolarToScreen, and the rings, scale,
// sign glyphs and spokes of the wheel, on the recording canvas.
//
// Expected values are worked out by hand from the geometry rules: S is the
// smaller half-size (CX when CY + 1 > CX), radii are fractions of S, every
// pixel value truncated toward zero.
#include <algorithm>
#include <cmath>
#include <string>

#include "DisplayTestSupport.h"
#include "display/Wheel.h"
#include "model/GlyphDrawing.h"

namespace {

using namespace display_test;
using display::Wheel;

TEST(GeometryTest, SizeUnitIsTheSmallerHalfFavouringCXOnANearTie) {
  struct Row { const char* id; int w, h; double S; } rows[] = {
      {"wide", 800, 600, 300},       {"square", 500, 500, 250},   {"tie within 1", 501, 500, 250.5},
      {"one wider", 502, 500, 250},  {"tall", 400, 800, 200},     {"tiny", 100, 100, 50},
  };
  for (const Row& r : rows) {
    display::ComputeGeometry(r.w, r.h, false, false);
    EXPECT_DOUBLE_EQ(Wheel.S, r.S) << r.id << " " << r.w << "x" << r.h;
    EXPECT_DOUBLE_EQ(Wheel.SX, r.w / 640.0) << r.id;
    EXPECT_DOUBLE_EQ(Wheel.SY, r.h / 480.0) << r.id;
    EXPECT_DOUBLE_EQ(Wheel.cellWidth, r.w / 75.0) << r.id;
    EXPECT_DOUBLE_EQ(Wheel.cellHeight, r.h / 27.0) << r.id;
  }
}

TEST(GeometryTest, TheCentreMovesLeftAndDownBeforeTheWheel) {
  struct Row { const char* id; bool wheelOnly, key; double cx, cy; } rows[] = {
      {"chart window", false, false, 400 - 0.08 * 300, 300 + 0.03 * 300},
      {"wheel only", true, false, 400, 309},
      {"glyph-key layout", false, true, 400 - 0.23 * 300, 309},
  };
  for (const Row& r : rows) {
    display::ComputeGeometry(800, 600, false, r.wheelOnly);
    display::ShiftWheelCentre(r.wheelOnly, r.key);
    EXPECT_NEAR(Wheel.CX, r.cx, 1e-9) << r.id;
    EXPECT_NEAR(Wheel.CY, r.cy, 1e-9) << r.id;
    EXPECT_DOUBLE_EQ(Wheel.S, 300) << r.id << ": S is taken before the shift";
  }
}

// Cusp 1 of the chart the wheel is turned to at the left, the tenth-house
// side up, longitudes counter-clockwise; any longitude is folded into
// 0..360 first. The other chart's cusp 1 plays no part.
TEST(GeometryTest, PolarToScreenPutsCuspOneAtTheLeft) {
  using display::WheelChart;
  struct Row { WheelChart turnedTo; double currentCusp1, residentCusp1, lambda; int x, y; } rows[] = {
      {WheelChart::kCurrent, 0, 0, 0, 300, 300},     {WheelChart::kCurrent, 0, 0, 90, 400, 400},
      {WheelChart::kCurrent, 0, 0, 180, 500, 300},   {WheelChart::kCurrent, 0, 0, 270, 400, 200},
      {WheelChart::kCurrent, 0, 0, -90, 400, 200},   {WheelChart::kCurrent, 0, 0, 450, 400, 400},
      {WheelChart::kCurrent, 40, 0, 40, 300, 300},   {WheelChart::kCurrent, 40, 0, 130, 400, 400},
      {WheelChart::kCurrent, 0, 0, 45, 329, 370},
      {WheelChart::kResident, 0, 40, 40, 300, 300},  {WheelChart::kResident, 0, 40, 130, 400, 400},
      {WheelChart::kCurrent, 0, 40, 40, 323, 364},   // 100 sin 310, 100 cos 310 from the centre
  };
  display::ComputeGeometry(800, 600, false, false);
  Wheel.CX = 400;
  Wheel.CY = 300;
  for (const Row& r : rows) {
    chart::Current.Cusp[1] = r.currentCusp1;
    chart::Resident.Cusp[1] = r.residentCusp1;
    display::PixelPoint p = display::PolarToScreen(r.turnedTo, r.lambda, 100);
    EXPECT_EQ(p, (display::PixelPoint{r.x, r.y}))
        << (r.turnedTo == WheelChart::kResident ? "Resident" : "Current") << " cusp 1 "
        << (r.turnedTo == WheelChart::kResident ? r.residentCusp1 : r.currentCusp1) << ", longitude " << r.lambda
        << ": got (" << p.x << ", " << p.y << ")";
  }
}

class WheelTest : public DisplayTest {};

// Canvas width 2000 and height 2 n give S = n exactly.
platform::RecordingCanvas WheelFor(int n, int width = 2000) {
  platform::RecordingCanvas canvas(width, 2 * n);
  display::ComputeGeometry(canvas.Width(), canvas.Height(), false, false);
  display::DrawWheel(canvas);
  return canvas;
}

// On screen a sign glyph is its master drawing in a square of side
// 2 o = 0.075 S, truncated to an odd number of pixels and never under 11,
// centred on its point at 0.82 S: it grows with the wheel, with no step
// where the bitmap columns change (130, 160, 251, 320), over WHEEL Fill
// with a pen of a tenth of its side.
TEST_F(WheelTest, OnScreenSignGlyphsAreTheirMastersGrowingWithTheWheel) {
  struct Row { int n; int side; const char* why; } rows[] = {
      {79, 11, "the smallest side"}, {130, 11, "9.75"},     {159, 11, "11.925"},  {160, 11, "12"},
      {250, 17, "18.75"},            {251, 17, "18.825"},   {320, 23, "24"},      {321, 23, "24.075"},
      {384, 27, "28.8: 1024 x 768"}, {540, 39, "40.5: 1920 x 1080"},
  };
  for (const Row& r : rows) {
    platform::RecordingCanvas canvas = WheelFor(r.n);
    EXPECT_TRUE(OfKind(canvas, Primitive::Kind::MonoBitmap).empty()) << "S " << r.n << ": no bitmap on screen";
    std::vector<Primitive> glyphs = OfKind(canvas, Primitive::Kind::StrokePath);
    ASSERT_EQ(glyphs.size(), 12u) << "S " << r.n;
    double side = r.side;
    for (int k = 1; k <= 12; ++k) {
      const Primitive& g = glyphs[k - 1];
      std::string id = "S " + std::to_string(r.n) + " (" + r.why + "), sign " + std::to_string(k);
      display::PixelPoint p = display::PolarToScreen(display::WheelChart::kCurrent, 30.0 * k - 15, 0.82 * r.n);
      EXPECT_EQ(g.path, &display::GlyphPath(display::GlyphKind::kSign, k)) << id;
      EXPECT_EQ(g.x2 - g.x1, r.side) << id;
      EXPECT_EQ(g.y2 - g.y1, r.side) << id;
      EXPECT_EQ(g.x1, display::ToPixel(p.x - side / 2)) << id;
      EXPECT_EQ(g.y1, display::ToPixel(p.y - side / 2)) << id;
      EXPECT_DOUBLE_EQ(g.penWidth, display::GlyphPenWidth(r.side)) << id;
      EXPECT_EQ(g.fill, display::ItemColour(display::kZodiacGlyphs)) << id;
      EXPECT_EQ(g.background, display::ItemColour(display::kWheelFill)) << id;
    }
  }
}

// Larger wheels never get smaller sign glyphs.
TEST_F(WheelTest, OnScreenSignGlyphsNeverShrinkAsTheWheelGrows) {
  int previous = 0;
  for (int n = 40; n <= 1200; n += 7) {
    platform::RecordingCanvas canvas = WheelFor(n, 2500);
    const Primitive aries = OfKind(canvas, Primitive::Kind::StrokePath).at(0);
    const int side = aries.x2 - aries.x1;
    EXPECT_GE(side, previous) << "S " << n;
    previous = side;
  }
  EXPECT_GE(previous, 89) << "0.075 x 1195";
}

// Printed, the signs are the glyph bitmaps: column 0 stretched to
// GlyphSize = S / 204 x 12, the top-left corner o = 0.0375 S up and left of
// the point.
TEST_F(WheelTest, PrintedSignGlyphsAreTheBitmapsAtGlyphSize) {
  struct Row { int pageWidth; double S; } rows[] = {{1000, 325}, {2400, 780}};
  for (const Row& r : rows) {
    display::PrintState.printing = true;
    display::PrintState.pageWidth = r.pageWidth;
    display::PrintState.pageHeight = 2 * r.pageWidth;
    platform::RecordingCanvas canvas(r.pageWidth, 2 * r.pageWidth);
    display::ComputeGeometry(0, 0, false, false);
    display::DrawWheel(canvas);
    EXPECT_TRUE(OfKind(canvas, Primitive::Kind::StrokePath).empty()) << "page " << r.pageWidth;
    std::vector<Primitive> glyphs = OfKind(canvas, Primitive::Kind::MonoBitmap);
    ASSERT_EQ(glyphs.size(), 12u) << "page " << r.pageWidth;
    display::PixelPoint aries = display::PolarToScreen(display::WheelChart::kCurrent, 15, 0.82 * r.S);
    EXPECT_EQ(glyphs[0].x1, display::ToPixel(aries.x - 0.0375 * r.S)) << "page " << r.pageWidth;
    EXPECT_EQ(glyphs[0].y1, display::ToPixel(aries.y - 0.0375 * r.S)) << "page " << r.pageWidth;
    for (const Primitive& g : glyphs) {
      EXPECT_EQ(g.x2 - g.x1, static_cast<int>(r.S / 204 * 12)) << "page " << r.pageWidth;
      EXPECT_EQ(g.y2 - g.y1, static_cast<int>(r.S / 204 * 12)) << "page " << r.pageWidth;
    }
  }
}

// 360 ticks from 801 pixels wide, when maximised or when printing; else 72.
TEST_F(WheelTest, DegreeScaleHas360TicksOnlyOnWideOrMaximisedWindows) {
  struct Row { int width; bool maximised; std::size_t ticks; } rows[] = {
      {800, false, 72}, {801, false, 360}, {800, true, 360}, {640, false, 72}};
  for (const Row& r : rows) {
    platform::RecordingCanvas canvas(r.width, 600);
    display::ComputeGeometry(canvas.Width(), canvas.Height(), r.maximised, false);
    display::DrawWheel(canvas);
    std::vector<Primitive> ticks = LinesIn(canvas, display::ItemColour(display::kScaleLines));
    EXPECT_EQ(ticks.size(), r.ticks) << r.width << " pixels wide, maximised " << r.maximised;
  }
}

// A 5-degree tick (72 ticks) runs to 0.75 S at multiples of 10 degrees, else
// to 0.725 S.
TEST_F(WheelTest, LongTicksMarkTenDegrees) {
  platform::RecordingCanvas canvas(800, 600);
  display::ComputeGeometry(800, 600, false, false);
  display::DrawWheel(canvas);
  std::vector<Primitive> ticks = LinesIn(canvas, display::ItemColour(display::kScaleLines));
  ASSERT_EQ(ticks.size(), 72u);
  for (int k : {0, 1, 2, 71}) {
    double lambda = 5.0 * k;
    double outer = (k % 2 == 0 ? 0.75 : 0.725) * Wheel.S;
    display::PixelPoint a = display::PolarToScreen(display::WheelChart::kCurrent, lambda, 0.70 * Wheel.S);
    display::PixelPoint b = display::PolarToScreen(display::WheelChart::kCurrent, lambda, outer);
    EXPECT_EQ(ticks[k].x1, a.x) << "tick at " << lambda;
    EXPECT_EQ(ticks[k].y1, a.y) << "tick at " << lambda;
    EXPECT_EQ(ticks[k].x2, b.x) << "tick at " << lambda;
    EXPECT_EQ(ticks[k].y2, b.y) << "tick at " << lambda;
  }
}

// The four bands are filled outside in; the 0.725 circle only when
// 2 S > 190.
TEST_F(WheelTest, BandsAreFilledOutsideInAndTheShortTickCircleNeedsRoom) {
  struct Row { int n; std::size_t scaleCircles; } rows[] = {{95, 2}, {96, 3}, {300, 3}};
  for (const Row& r : rows) {
    platform::RecordingCanvas canvas = WheelFor(r.n, 1000);
    std::vector<Primitive> ellipses = OfKind(canvas, Primitive::Kind::Ellipse);
    ASSERT_GE(ellipses.size(), 4u);
    const int items[] = {display::kOuterWheelFlash, display::kWheelFill, display::kScaleSegment,
                         display::kMainScreen};
    const double radii[] = {0.93, 0.90, 0.75, 0.70};
    for (int k = 0; k < 4; ++k) {
      EXPECT_TRUE(ellipses[k].filled) << "band " << k << " S " << r.n;
      EXPECT_EQ(ellipses[k].fill, display::ItemColour(items[k])) << "band " << k << " S " << r.n;
      EXPECT_EQ(ellipses[k].x2, display::ToPixel(Wheel.CX + radii[k] * r.n)) << "band " << k << " S " << r.n;
    }
    std::size_t scale = 0;
    for (const Primitive& e : ellipses)
      scale += !e.filled && e.pen.colour == display::ItemColour(display::kScaleLines);
    EXPECT_EQ(scale, r.scaleCircles) << "S " << r.n;
  }
}

// Printing with "Suppress Hard Fill" leaves the bands white and outlines the
// flash band instead; glyphs then lie over Main SCREEN.
TEST_F(WheelTest, SuppressedFillsOutlineTheFlashBand) {
  display::PrintState.printing = true;
  display::PrintState.suppressHardFill = true;
  display::PrintState.pageWidth = 1000;
  display::PrintState.pageHeight = 1400;
  platform::RecordingCanvas canvas(1000, 1400);
  display::ComputeGeometry(0, 0, false, false);
  display::DrawWheel(canvas);
  for (const Primitive& e : OfKind(canvas, Primitive::Kind::Ellipse)) EXPECT_FALSE(e.filled);
  EXPECT_EQ(OfKind(canvas, Primitive::Kind::Ellipse).size(), 5u);
  EXPECT_EQ(OfKind(canvas, Primitive::Kind::MonoBitmap).front().background,
            display::ItemColour(display::kMainScreen));
  EXPECT_EQ(LinesIn(canvas, display::ItemColour(display::kScaleLines)).size(), 360u);
}

// The four angles are drawn to 0.96 S with a pen of floor(SX + 2), capped
// at 5; the other cusps from the hub to 0.70 S one pixel wide.
TEST_F(WheelTest, AnglesAreThickAxesAndCuspsThinSpokes) {
  struct Row { int width; int axis; } rows[] = {{640, 3}, {1300, 4}, {1920, 5}, {3000, 5}};
  for (const Row& r : rows) {
    platform::RecordingCanvas canvas(r.width, 480);
    display::ComputeGeometry(r.width, 480, false, false);
    display::ShiftWheelCentre(false, false);
    display::DrawHouseSpokes(canvas, true);
    std::vector<Primitive> lines = OfKind(canvas, Primitive::Kind::Line);
    ASSERT_EQ(lines.size(), 12u);
    for (int house = 1; house <= 12; ++house) {
      const Primitive& l = lines[house - 1];
      bool angle = house % 3 == 1;
      EXPECT_EQ(l.pen.width, angle ? r.axis : 1) << "house " << house << ", " << r.width << " wide";
      display::PixelPoint end =
          display::PolarToScreen(display::WheelChart::kCurrent, 30.0 * (house - 1), (angle ? 0.99 * 0.97 : 0.70) * Wheel.S);
      EXPECT_EQ(l.x2, end.x) << "house " << house;
      EXPECT_EQ(l.y2, end.y) << "house " << house;
    }
    EXPECT_EQ(OfKind(canvas, Primitive::Kind::Ellipse).size(), 2u) << "the hub";
  }
}

TEST_F(WheelTest, EqualHouseCuspsBeyond360AreFolded) {
  chart::Current.Cusp[2] = 380;   // Equal House cusp 2 of an Ascendant at 350
  chart::Current.Cusp[1] = 350;
  platform::RecordingCanvas canvas(800, 600);
  display::ComputeGeometry(800, 600, false, false);
  display::DrawHouseSpokes(canvas, false);
  display::PixelPoint end = display::PolarToScreen(display::WheelChart::kCurrent, 20, 0.70 * Wheel.S);
  EXPECT_EQ(OfKind(canvas, Primitive::Kind::Line)[1].x2, end.x);
  EXPECT_EQ(OfKind(canvas, Primitive::Kind::Line)[1].y2, end.y);
}

}  // namespace
