// WheelPlanetsTest.cpp: the points on the wheel: slots and rings, the size
// classes, the angle labels and dots, the Vertex and East Point letters,
// the eclipse colours.
//
// Expected values follow the ring rules: dot ring r_d = trunc(0.685 S),
// first glyph ring R0 = r_d - trunc((10 + c / 2) S480), half cell
// hc = c / 2 S480, S480 = 2 S / 480; worked out by hand per row.
#include <cmath>
#include <string>

#include "DisplayTestSupport.h"
#include "display/WheelPlanets.h"
#include "model/GlyphDrawing.h"

namespace {

using namespace display_test;
using display::Wheel;

// ---- The slot rule ----------------------------------------------------------

TEST(GlyphSlotsTest, PointsTakeTheFirstFreeRowOfTheirSlot) {
  struct Place { int slot, row; };
  struct Row { const char* id; std::vector<double> longitudes; std::vector<Place> expected; } rows[] = {
      {"three in one slot", {100, 101, 102}, {{20, 0}, {20, 1}, {20, 2}}},
      {"ten degrees apart share row 0", {100, 110}, {{20, 0}, {22, 0}}},
      {"five degrees apart do not", {100, 105}, {{20, 0}, {21, 1}}},
      {"358 and 1 do not wrap", {358, 1}, {{72, 0}, {1, 0}}},
      {"slot 0 counts as 1", {0.5, 7}, {{1, 0}, {1, 1}}},
      {"a half rounds away from zero", {102.5, 97.5}, {{21, 0}, {20, 1}}},
  };
  for (const Row& r : rows) {
    for (auto& row : display::GlyphSlots) row.fill(false);
    for (std::size_t k = 0; k < r.longitudes.size(); ++k) {
      display::GlyphPlace place = display::GlyphRowFor(r.longitudes[k]);
      EXPECT_EQ(place.slot, r.expected[k].slot) << r.id << ": point at " << r.longitudes[k];
      EXPECT_EQ(place.row, r.expected[k].row) << r.id << ": point at " << r.longitudes[k];
    }
  }
}

TEST(GlyphSlotsTest, ThirteenthPointOfASlotGoesToRowTwelve) {
  for (auto& row : display::GlyphSlots) row.fill(false);
  for (int k = 0; k < 12; ++k) EXPECT_EQ(display::GlyphRowFor(200).row, k);
  EXPECT_EQ(display::GlyphRowFor(200).row, 12);
  EXPECT_EQ(display::GlyphRowFor(200).row, 12) << "row 12 is never claimed";
}

// ---- Drawing the points -----------------------------------------------------------

class WheelPlanetsTest : public DisplayTest {
 protected:
  // Canvas 2000 x 2 n: S = n; the centre shifted as DrawWheel leaves it.
  platform::RecordingCanvas Draw(int n, int width = 2000) {
    platform::RecordingCanvas canvas(width, 2 * n);
    display::ComputeGeometry(canvas.Width(), canvas.Height(), false, false);
    display::ShiftWheelCentre(false, false);
    display::DrawPlanets(canvas);
    return canvas;
  }
  // Printed on a page 2000 wide and 2 n high with Display Wheel Only: S = n.
  platform::RecordingCanvas DrawPrinted(int n) {
    display::PrintState.printing = true;
    display::PrintState.pageWidth = 2000;
    display::PrintState.pageHeight = 2 * n;
    platform::RecordingCanvas canvas(2000, 2 * n);
    display::ComputeGeometry(0, 0, false, true);
    display::ShiftWheelCentre(true, false);
    display::DrawPlanets(canvas);
    return canvas;
  }
  static std::vector<Primitive> Dots(const platform::RecordingCanvas& canvas) {
    std::vector<Primitive> dots;
    for (const Primitive& p : OfKind(canvas, Primitive::Kind::Line))
      if (p.x2 == p.x1 + 1 && p.y2 == p.y1 + 1) dots.push_back(p);
    return dots;
  }
};

// A point at 0.7 degrees is drawn and slotted as if at 0.5 degrees.
TEST_F(WheelPlanetsTest, APointAtPointSevenIsDrawnAtPointFive) {
  OnlyPoints({chart::kSun});
  chart::Current.Longitude[chart::kSun] = 0.7;
  platform::RecordingCanvas canvas = Draw(300);
  double S480 = 2 * 300 / 480.0, half = 19 / 2.0;   // 300 / 204 x 13.2 = 19.4
  int rd = static_cast<int>(0.685 * 300);
  double R0 = rd - static_cast<int>((10 + 6.5) * S480);
  display::PixelPoint dot = display::PolarToScreen(display::WheelChart::kCurrent, 0.5, rd);
  display::PixelPoint glyph = display::PolarToScreen(display::WheelChart::kCurrent, 0.5, R0);
  ASSERT_EQ(Dots(canvas).size(), 1u);
  EXPECT_EQ(Dots(canvas)[0].x1, dot.x);
  EXPECT_EQ(Dots(canvas)[0].y1, dot.y);
  Primitive g = OfKind(canvas, Primitive::Kind::StrokePath).at(0);
  EXPECT_EQ(g.x1, display::ToPixel(glyph.x - half));
  EXPECT_EQ(g.y1, display::ToPixel(glyph.y - half));
  EXPECT_EQ(display::GlyphSlots[0][1], true);
}

// The second point of a slot moves one row step (c S480 1.2) inward.
TEST_F(WheelPlanetsTest, ALaterPointOfTheSameSlotMovesInward) {
  OnlyPoints({chart::kSun, chart::kMoon});
  chart::Current.Longitude[chart::kSun] = 100;
  chart::Current.Longitude[chart::kMoon] = 101;
  platform::RecordingCanvas canvas = Draw(300);
  double S480 = 1.25, half = 19 / 2.0, step = 13 * S480 * 1.2;
  double R0 = 205 - 20;   // r_d - trunc(16.5 S480)
  std::vector<Primitive> glyphs = OfKind(canvas, Primitive::Kind::StrokePath);
  ASSERT_EQ(glyphs.size(), 2u);
  display::PixelPoint moon = display::PolarToScreen(display::WheelChart::kCurrent, 101, R0 - step);
  EXPECT_EQ(glyphs[1].x1, display::ToPixel(moon.x - half));
  EXPECT_EQ(glyphs[1].y1, display::ToPixel(moon.y - half));
}

// On screen every class draws the master drawing at GlyphSize x 1.1 =
// S / 204 x 13.2, truncated to an odd number of pixels and never under 11:
// the side grows with the wheel and does not jump back where the classes
// change; the dot pen still follows the classes.
TEST_F(WheelPlanetsTest, OnScreenGlyphsGrowWithTheWheelAcrossTheClasses) {
  struct Row { int n; int side; int pen; const char* why; } rows[] = {
      {99, 11, 1, "6.4: the smallest side"}, {154, 11, 1, "9.96"},  {155, 11, 2, "10.03"}, {180, 11, 2, "11.65"},
      {250, 15, 2, "16.18"},                 {251, 15, 2, "16.24"}, {260, 15, 2, "16.82"}, {261, 15, 2, "16.89"},
      {360, 23, 2, "23.29"},                 {361, 23, 2, "23.36"}, {384, 23, 2, "24.85: 1024 x 768"},
      {540, 33, 2, "34.94: 1920 x 1080"},
  };
  OnlyPoints({chart::kMercury});
  for (const Row& r : rows) {
    platform::RecordingCanvas canvas = Draw(r.n);
    std::string id = "S " + std::to_string(r.n) + " (" + r.why + ")";
    EXPECT_TRUE(OfKind(canvas, Primitive::Kind::MonoBitmap).empty()) << id << ": no bitmap on screen";
    Primitive g = OfKind(canvas, Primitive::Kind::StrokePath).at(0);
    EXPECT_EQ(g.path, &display::GlyphPath(display::GlyphKind::kPlanet, chart::kMercury)) << id;
    EXPECT_EQ(g.x2 - g.x1, r.side) << id;
    EXPECT_EQ(g.y2 - g.y1, r.side) << id;
    EXPECT_DOUBLE_EQ(g.penWidth, display::GlyphPenWidth(r.side)) << id;
    EXPECT_EQ(g.background, display::ItemColour(display::kMainScreen)) << id;
    ASSERT_EQ(Dots(canvas).size(), 1u) << id;
    EXPECT_EQ(Dots(canvas)[0].pen.width, r.pen) << id;
  }
}

// Larger wheels never get smaller point glyphs, across every class.
TEST_F(WheelPlanetsTest, OnScreenGlyphsNeverShrinkAsTheWheelGrows) {
  OnlyPoints({chart::kMercury});
  int previous = 0;
  for (int n = 40; n <= 1200; n += 3) {
    platform::RecordingCanvas canvas = Draw(n, 2500);
    const Primitive g = OfKind(canvas, Primitive::Kind::StrokePath).at(0);
    EXPECT_GE(g.x2 - g.x1, previous) << "S " << n;
    previous = g.x2 - g.x1;
  }
  EXPECT_GE(previous, 77) << "1198 / 204 x 13.2";
}

// Printed, every class stretches the bitmap of its column to its side:
// GlyphSize = S / 204 x 12, x 1.3 in the 251..260 class (never x 1.1 on
// paper), its corner half a cell (c / 2 S480) up and left of its ring point.
TEST_F(WheelPlanetsTest, PrintedGlyphsAreTheBitmapsOfTheSizeClasses) {
  struct Row { int n; double side; double cell; const char* why; } rows[] = {
      {99, 99 / 17.0, 14, "P6"},           {200, 200 / 17.0, 14, "P12"},
      {255, 255 / 17.0 * 1.3, 11, "P12 x 1.3"}, {300, 300 / 17.0, 13, "P20"},
  };
  OnlyPoints({chart::kSun});
  for (const Row& r : rows) {
    platform::RecordingCanvas canvas = DrawPrinted(r.n);
    std::string id = "S " + std::to_string(r.n) + " (" + r.why + ")";
    EXPECT_TRUE(OfKind(canvas, Primitive::Kind::StrokePath).empty()) << id;
    Primitive g = OfKind(canvas, Primitive::Kind::MonoBitmap).at(0);
    EXPECT_EQ(g.x2 - g.x1, static_cast<int>(r.side)) << id;
    double S480 = 2.0 * r.n / 480, hc = r.cell / 2 * S480;
    int rd = static_cast<int>(0.685 * r.n);
    display::PixelPoint p = display::PolarToScreen(display::WheelChart::kCurrent, 23, rd - static_cast<int>((10 + r.cell / 2) * S480));
    EXPECT_EQ(g.x1, display::ToPixel(p.x - hc)) << id;
    EXPECT_EQ(g.y1, display::ToPixel(p.y - hc)) << id;
  }
}

// The North Node and Fortuna are smaller (x 0.85, x 0.75), still centred
// on their ring points. S 361: c 13, r_d 247, R0 = 247 - trunc(16.5 S480) =
// 223; sides 23.36, 19.86 and 17.52, each truncated to odd.
TEST_F(WheelPlanetsTest, NodeAndFortunaAreSmallerAndCentred) {
  OnlyPoints({chart::kSun, chart::kNorthNode, chart::kFortuna});
  platform::RecordingCanvas canvas = Draw(361);
  std::vector<Primitive> glyphs = OfKind(canvas, Primitive::Kind::StrokePath);
  ASSERT_EQ(glyphs.size(), 3u);
  struct Row { const char* id; double lambda, side; } rows[] = {
      {"Sun", 23, 23}, {"North Node", 223, 19}, {"Fortuna", 283, 17}};
  for (int k = 0; k < 3; ++k) {
    const Row& r = rows[k];
    display::PixelPoint p = display::PolarToScreen(display::WheelChart::kCurrent, r.lambda, 223);
    EXPECT_EQ(glyphs[k].x2 - glyphs[k].x1, static_cast<int>(r.side)) << r.id;
    EXPECT_EQ(glyphs[k].x1, display::ToPixel(p.x - r.side / 2)) << r.id;
    EXPECT_EQ(glyphs[k].y1, display::ToPixel(p.y - r.side / 2)) << r.id;
  }
}

// "As" and "Mc" are always written; a dot is added where the angle is not a
// cusp of the house system: the Ascendant for Morinus and Meridian, the Mid
// Heaven for Equal House and Morinus.
TEST_F(WheelPlanetsTest, AngleDotsDependOnTheHouseSystem) {
  struct Row { int system; bool ascDot, mcDot; } rows[] = {
      {engine::kEqualHouse, false, true}, {engine::kPlacidus, false, false}, {engine::kMorinus, true, true},
      {engine::kMeridian, true, false},   {engine::kRegiomontanus, false, false}};
  OnlyPoints({chart::kAscendant, chart::kMidHeaven});
  PlaceEqualCusps(40);
  for (const Row& r : rows) {
    model::Cast.HouseSystem = r.system;
    platform::RecordingCanvas canvas = Draw(300);
    EXPECT_NE(TextPrimitive(canvas, "As"), nullptr) << "system " << r.system;
    EXPECT_NE(TextPrimitive(canvas, "Mc"), nullptr) << "system " << r.system;
    int rd = static_cast<int>(0.685 * 300);
    display::PixelPoint asc = display::PolarToScreen(display::WheelChart::kCurrent, 40, rd), mc = display::PolarToScreen(display::WheelChart::kCurrent, 310, rd);
    bool ascDot = false, mcDot = false;
    for (const Primitive& d : Dots(canvas)) {
      EXPECT_EQ(d.pen.colour, display::ItemColour(display::kAscMc));
      ascDot = ascDot || (d.x1 == asc.x && d.y1 == asc.y);
      mcDot = mcDot || (d.x1 == mc.x && d.y1 == mc.y);
    }
    EXPECT_EQ(ascDot, r.ascDot) << "system " << r.system;
    EXPECT_EQ(mcDot, r.mcDot) << "system " << r.system;
    EXPECT_TRUE(AnyGlyphs(canvas).empty()) << "angles have no glyph";
  }
}

TEST_F(WheelPlanetsTest, VertexAndEastPointAreLettersJustOutsideTheWheel) {
  OnlyPoints({chart::kVertex, chart::kEastPoint});
  platform::RecordingCanvas canvas = Draw(300, 800);
  for (const char* letter : {"V", "E"}) {
    const Primitive* t = TextPrimitive(canvas, letter);
    ASSERT_NE(t, nullptr) << letter;
    EXPECT_EQ(t->textColour, display::ItemColour(display::kWheelSpokes)) << letter;
    EXPECT_EQ(t->font.width, static_cast<int>(800 / 75.0 / 1.5)) << letter;
  }
  EXPECT_EQ(Dots(canvas).size(), 2u);
  EXPECT_TRUE(AnyGlyphs(canvas).empty());
}

// The eclipse check needs a Sun-Moon conjunction or opposition and the Sun
// within the widened orb of the node; then the Sun and Moon are red.
TEST_F(WheelPlanetsTest, EclipseColoursTheLightsRed) {
  struct Row { int sunMoon, sunNode; bool eclipse; } rows[] = {
      {1, 1, true}, {2, 2, true}, {1, 2, true}, {1, 0, false}, {3, 1, false}, {0, 1, false}, {2, 4, false}};
  OnlyPoints({chart::kSun, chart::kMoon, chart::kMercury});
  for (const Row& r : rows) {
    display::AspectReadings readings;
    readings.sunMoon = r.sunMoon;
    readings.sunNode = r.sunNode;
    display::SetAspectReadings(readings);
    platform::RecordingCanvas canvas = Draw(300, 1000);
    EXPECT_EQ(display::EclipseFlag, r.eclipse) << "Sun-Moon " << r.sunMoon << ", Sun-Node " << r.sunNode;
    platform::Colour lights = r.eclipse ? display::kRed : display::ItemColour(display::kPlanets);
    std::vector<Primitive> glyphs = OfKind(canvas, Primitive::Kind::StrokePath);
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_EQ(glyphs[0].fill, lights) << "Sun, row " << r.sunMoon << "/" << r.sunNode;
    EXPECT_EQ(glyphs[1].fill, lights) << "Moon";
    EXPECT_EQ(glyphs[2].fill, display::ItemColour(display::kPlanets)) << "Mercury";
    EXPECT_EQ(Dots(canvas)[0].pen.colour, lights) << "the Sun's dot";
    EXPECT_EQ(aspects::CurrentOrbs[1], 8) << "the orbs are put back";
    EXPECT_EQ(aspects::CurrentOrbs[2], 8);
  }
}

TEST_F(WheelPlanetsTest, MonochromeDisplayDrawsEveryPointInThePlanetColour) {
  platform::SetColourCountOverride(2);
  OnlyPoints({chart::kSun, chart::kMidHeaven});
  model::Cast.HouseSystem = engine::kEqualHouse;
  PlaceEqualCusps(40);
  platform::RecordingCanvas canvas = Draw(300);
  for (const Primitive& d : Dots(canvas)) EXPECT_EQ(d.pen.colour, display::ItemColour(display::kPlanets));
  EXPECT_EQ(Dots(canvas).size(), 2u);
}

TEST_F(WheelPlanetsTest, InactivePointsAreNotDrawn) {
  OnlyPoints({});
  platform::RecordingCanvas canvas = Draw(300);
  EXPECT_TRUE(AnyGlyphs(canvas).empty());
  EXPECT_TRUE(Dots(canvas).empty());
  EXPECT_TRUE(Texts(canvas).empty());
}

}  // namespace
