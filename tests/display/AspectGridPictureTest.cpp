// AspectGridPictureTest.cpp: the GRID picture on the recording canvas: the
// frames, which cells hold glyphs, parallels and numbers in each mode, the
// colours of close aspects, the glyph sizes by window size, and the frame
// of the printed full presentation page.
//
// Charts are set by hand (the aspect angles and names of the staged
// "\data\kes8.dat", every orb 8 degrees): the Sun at 10 degrees and a second
// point placed for the aspect a row needs; every other point is switched
// off unless a row says otherwise.
#include <gtest/gtest.h>

#include <cmath>

#include "DisplayTestSupport.h"
#include "aspects/AspectGrid.h"
#include "aspects/AspectListing.h"
#include "display/AspectGridPicture.h"

namespace {

using namespace display_test;
using display::GridFrame;
using display::GridPoint;
using platform::Primitive;

class AspectGridPictureTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    Switch({1, 2});
    chart::Current.Longitude[1] = 10;
    chart::Resident = {};
  }
  // Only these points are rows and columns of the grid.
  static void Switch(std::initializer_list<int> points) {
    aspects::ActivePlanets.fill(0);
    aspects::AspectedPlanets.fill(0);
    for (int p : points) aspects::ActivePlanets[p] = aspects::AspectedPlanets[p] = 1;
  }
  // The glyph (its master drawing on screen, its bitmap on paper) drawn
  // with its corner at the cell's text position.
  static const Primitive* GlyphIn(const platform::RecordingCanvas& canvas, const GridFrame& f, int column, int row) {
    GridPoint at = display::CellText(f, column, row);
    for (const Primitive& p : canvas.Primitives())
      if (IsGlyph(p) && p.x1 == at.x && p.y1 == at.y) return &p;
    return nullptr;
  }
  static bool IsGlyph(const Primitive& p) {
    return p.kind == Primitive::Kind::MonoBitmap || p.kind == Primitive::Kind::StrokePath;
  }
  static const Primitive* TextAt(const platform::RecordingCanvas& canvas, int x, int y) {
    for (const Primitive& p : canvas.Primitives())
      if (p.kind == Primitive::Kind::Text && p.x1 == x && p.y1 == y && p.text != " ") return &p;
    return nullptr;
  }
  static platform::Colour Item(int item) { return display::ItemColour(item); }
};

// The frames at 640 x 480 (SX = SY = 1) and 1280 x 960 (SX = SY = 2), by
// hand from the frame table; the summary sits 22 SY below the closeness
// grid.
TEST_F(AspectGridPictureTest, FramesFollowTheVirtualScreen) {
  struct Row {
    int width, height;
    GridFrame aspect, closeness, summary;
  } rows[] = {
      {640, 480, {5, 28, 18, 25, 15, 15, 275, 403, 3, 6}, {280, 28, 23, 25, 15, 15, 625, 403, 6, 6},
       {5, 425, 39, 25, 16, 2, 629, 475, 14, 6}},
      {1280, 960, {10, 56, 36, 50, 15, 15, 550, 806, 6, 13}, {560, 56, 47, 50, 15, 15, 1265, 806, 13, 13},
       {10, 850, 78, 50, 16, 2, 1258, 950, 29, 13}},
  };
  for (const Row& r : rows) {
    display::ComputeGeometry(r.width, r.height, false, false);
    GridFrame closeness = display::ClosenessGridFrame();
    EXPECT_EQ(display::AspectGridFrame(), r.aspect) << r.width;
    EXPECT_EQ(closeness, r.closeness) << r.width;
    EXPECT_EQ(display::SummaryFrame(closeness.y1), r.summary) << r.width;
  }
}

// Mode 1: the Trine above the diagonal in cell (Moon, Sun), the parallel
// below it as "P" in cell (Sun, Moon), the diagonal a 1-pixel line in
// STRESSFUL Aspect Lines. Mode 5: the Trine in both halves, no diagonal and
// no parallel letters; its count shows once.
TEST_F(AspectGridPictureTest, ModeOneSplitsTheGridAtTheDiagonalAndModeFiveMirrorsIt) {
  chart::Current.Longitude[2] = 130;
  chart::Current.Declination[1] = 5;
  chart::Current.Declination[2] = 5.5;
  for (int mode : {1, 5}) {
    platform::RecordingCanvas canvas(640, 480);
    display::DrawAspectGrid(canvas, mode);
    GridFrame f = display::AspectGridFrame();
    EXPECT_TRUE(GlyphIn(canvas, f, 2, 1)) << mode << ": above the diagonal";
    EXPECT_EQ(GlyphIn(canvas, f, 1, 2) != nullptr, mode == 5) << mode << ": below the diagonal";
    GridPoint below = display::CellText(f, 1, 2);
    const Primitive* letter = TextAt(canvas, below.x, below.y);
    EXPECT_EQ(letter && letter->text == "P", mode == 1) << mode << ": the parallel";
    bool diagonal = false;
    for (const Primitive& p : LinesIn(canvas, Item(display::kStressfulLines)))
      diagonal |= p.x1 == f.x0 && p.y1 == f.y0 && p.x2 == f.x1 && p.y2 == f.y1 && p.pen.width == 1;
    EXPECT_EQ(diagonal, mode == 1) << mode;
    EXPECT_EQ(aspects::AspectCounts[aspects::kTrine], 1) << mode;
  }
}

// A contra-parallel reads "C", in the stressful colour of an Opposition.
TEST_F(AspectGridPictureTest, AContraParallelIsAStressfulC) {
  chart::Current.Longitude[2] = 200;
  chart::Current.Declination[1] = 5;
  chart::Current.Declination[2] = -5.5;
  platform::RecordingCanvas canvas(640, 480);
  display::DrawAspectGrid(canvas, 1);
  GridPoint below = display::CellText(display::AspectGridFrame(), 1, 2);
  const Primitive* letter = TextAt(canvas, below.x, below.y);
  ASSERT_TRUE(letter);
  EXPECT_EQ(letter->text, "C");
  EXPECT_EQ(letter->textColour, Item(display::kStressfulLines));
}

// The compare modes put the Current chart's points in the rows and the
// Resident chart's in the columns, so the diagonal cells hold aspects too.
TEST_F(AspectGridPictureTest, CompareModesUseTheDiagonalCells) {
  chart::Current.Longitude[2] = 200;
  chart::Resident.Longitude[1] = 10.5;
  chart::Resident.Longitude[2] = 100;
  for (int mode : {2, 4}) {
    platform::RecordingCanvas canvas(640, 480);
    display::DrawAspectGrid(canvas, mode);
    GridFrame f = display::AspectGridFrame();
    EXPECT_EQ(aspects::AspectGrid[1][1], aspects::kConjunct) << mode;
    EXPECT_TRUE(GlyphIn(canvas, f, 1, 1)) << mode << ": Current Sun to Resident Sun";
    EXPECT_EQ(aspects::AspectGrid[1][2], aspects::kSquare) << mode << ": Current Sun to Resident Moon";
    EXPECT_TRUE(GlyphIn(canvas, f, 2, 1)) << mode;
    EXPECT_EQ(aspects::AspectGrid[2][1], 0) << mode << ": 189.5 degrees apart is no aspect";
    EXPECT_FALSE(GlyphIn(canvas, f, 1, 2)) << mode;
  }
}

// Close aspects take their nature's colour (under 1 degree, or at most 16
// minutes in the one-degree modes), glyph and number alike; others and
// aspects beyond the major five stay in PLANETS. The closeness is the orb
// rounded down (degrees) or in whole minutes.
TEST_F(AspectGridPictureTest, CloseAspectsTakeTheirNaturesColour) {
  struct Row {
    const char* id;
    int mode;
    double moon;
    int aspect;
    int item;
    const char* closeness;
  } rows[] = {
      {"trine 0.8 degrees", 1, 130.8, aspects::kTrine, display::kHarmoniousLines, " 0"},
      {"trine 1.2 degrees", 1, 131.2, aspects::kTrine, display::kPlanets, " 1"},
      {"trine 3.9 degrees", 1, 133.9, aspects::kTrine, display::kPlanets, " 3"},
      {"quintile exact", 1, 82, aspects::kQuintile, display::kPlanets, " 0"},
      {"square 14 minutes", 3, 100 + 14 / 60.0, aspects::kSquare, display::kStressfulLines, "14"},
      {"square 17 minutes", 3, 100 + 17 / 60.0, aspects::kSquare, display::kPlanets, "17"},
  };
  for (const Row& r : rows) {
    chart::Current.Longitude[2] = r.moon;
    platform::RecordingCanvas canvas(640, 480);
    display::DrawAspectGrid(canvas, r.mode);
    EXPECT_EQ(aspects::AspectGrid[1][2], r.aspect) << r.id;
    const Primitive* glyph = GlyphIn(canvas, display::AspectGridFrame(), 2, 1);
    ASSERT_TRUE(glyph) << r.id;
    EXPECT_EQ(glyph->fill, Item(r.item)) << r.id << ": " << Describe(glyph->fill);
    GridPoint cell = display::CellText(display::ClosenessGridFrame(), 2, 1);
    const Primitive* number = TextAt(canvas, cell.x - 4, cell.y);
    ASSERT_TRUE(number) << r.id;
    EXPECT_EQ(number->text, r.closeness) << r.id;
    EXPECT_EQ(number->textColour, Item(r.item)) << r.id;
  }
}

// The text listing rounds the same 3.9 degrees to 4 where the grid shows 3.
TEST_F(AspectGridPictureTest, TheListingRoundsWhereTheGridRoundsDown) {
  chart::Current.Longitude[2] = 133.9;
  aspects::SetAspectMode(1);
  std::vector<std::string> lines = aspects::AspectListingLines();
  bool found = false;
  for (const std::string& line : lines) found |= line.find("Tri Moo 4:") != std::string::npos;
  EXPECT_TRUE(found);
}

// By the window's width (480 high): at 500 the "P8" labels and the aspect
// glyphs are stretched, at 600 both are drawn at their own size ("P10" row
// labels, "P8" column labels), at 700 the "P12" labels and the aspect
// glyphs are stretched again.
TEST_F(AspectGridPictureTest, LabelsAndGlyphsScaleWithTheWindow) {
  chart::Current.Longitude[2] = 130;
  auto size = [](const platform::Bitmap& b) { return std::pair{b.Width(), b.Height()}; };
  const std::pair<int, int> p10 = size(display::PlanetGlyphs[1][2]), p8 = size(display::PlanetGlyphs[1][3]);
  const std::pair<int, int> trine = size(display::AspectGlyphs[aspects::kTrine][1]);
  struct Row {
    int width;
    std::pair<int, int> rowLabel, columnLabel, glyph;
  } rows[] = {
      {500, {10, 16}, {10, 16}, {7, 12}},   // SX 0.78125: 14 SX = 10.9, 10 SX = 7.8
      {600, p10, p8, trine},
      {700, {15, 14}, {15, 14}, {10, 12}},  // SX 1.09375: 14 SX = 15.3, 10 SX = 10.9
  };
  for (const Row& r : rows) {
    platform::RecordingCanvas canvas(r.width, 480);
    display::DrawAspectGrid(canvas, 1);
    GridFrame f = display::AspectGridFrame();
    auto sizeIn = [&](int column, int row) {
      const Primitive* p = GlyphIn(canvas, f, column, row);
      return p ? std::pair{p->x2 - p->x1, p->y2 - p->y1} : std::pair{-1, -1};
    };
    EXPECT_EQ(sizeIn(0, 1), r.rowLabel) << r.width << ": the Sun's row label";
    EXPECT_EQ(sizeIn(1, 0), r.columnLabel) << r.width << ": the Sun's column label";
    EXPECT_EQ(sizeIn(2, 1), r.glyph) << r.width << ": the Trine";
  }
}

// Points 11..14 take part in the grid but not in the counts.
TEST_F(AspectGridPictureTest, TheAnglesTakePartButAreNotCounted) {
  Switch({1, 12});
  chart::Current.Longitude[12] = 100;
  platform::RecordingCanvas canvas(640, 480);
  display::DrawAspectGrid(canvas, 1);
  EXPECT_EQ(aspects::AspectGrid[1][12], aspects::kSquare);
  EXPECT_TRUE(GlyphIn(canvas, display::AspectGridFrame(), 12, 1));
  EXPECT_EQ(aspects::AspectCounts[aspects::kSquare], 0);
}

// The printed full presentation page: the grid's top at 0.49 of the page,
// 25 SX wide cells, no title, no closeness grid, the page not cleared,
// and the grid mode off again afterwards.
TEST_F(AspectGridPictureTest, TheFullPresentationGridSitsInTheLowerHalfOfThePage) {
  chart::Current.Longitude[2] = 130;
  display::PrintState = {.printing = true, .pageWidth = 1280, .pageHeight = 1800, .fullPresentation = true};
  platform::RecordingCanvas page(1280, 1800);
  display::DrawFullPresentationGrid(page);
  GridFrame f = display::FullPresentationGridFrame();
  EXPECT_EQ(f.y0, 882);   // 0.49 x 1800
  EXPECT_EQ(f.cw, 50);    // 25 SX, SX = 1280 / 640
  EXPECT_TRUE(GlyphIn(page, f, 2, 1));
  EXPECT_TRUE(OfKind(page, Primitive::Kind::FillRect).empty());
  for (const std::string& text : Texts(page)) {
    EXPECT_EQ(text.find("Aspects.."), std::string::npos) << text;
    EXPECT_EQ(text.find("Closeness"), std::string::npos) << text;
  }
  EXPECT_FALSE(aspects::GridMode);
}

}  // namespace
