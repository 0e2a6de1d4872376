// GlyphDrawingTest.cpp: DrawGlyph, the one glyph-drawing call, on the
// recording canvas: the vector master on screen, the bitmaps when printing;
// and the master drawings themselves.
#include <gtest/gtest.h>

#include "model/GlyphDesigns.h"
#include "model/GlyphDrawing.h"
#include "model/ProgramState.h"
#include "platform/Files.h"

namespace {

using display::GlyphKind;
using platform::Primitive;

constexpr platform::Colour kInk{200, 0, 0};
constexpr platform::Colour kPaper{0, 0, 80};

// The state is reset on both sides of a test, because the drawing test ends with printing switched
// on. The program directory must be set before LoadGlyphs, which reads from it.
class GlyphDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ProgramDirectory = KESTREL_STAGE_DIR;
    model::ResetProgramState();
    display::LoadGlyphs();
  }
  void TearDown() override { model::ResetProgramState(); }
};

// Every sign, point and aspect has a master drawing; signs 13 and 14 (and
// rows outside the tables) have none.
TEST_F(GlyphDrawingTest, EveryGlyphOfTheTablesHasItsMaster) {
  struct Row { const char* id; GlyphKind kind; int first, last; bool drawn; } rows[] = {
      {"signs", GlyphKind::kSign, 1, 12, true},     {"no sign 13, 14", GlyphKind::kSign, 13, 14, false},
      {"points", GlyphKind::kPlanet, 1, 14, true},  {"aspects", GlyphKind::kAspect, 1, 16, true},
      {"row 0", GlyphKind::kPlanet, 0, 0, false},   {"past the tables", GlyphKind::kAspect, 17, 40, false},
      {"negative", GlyphKind::kSign, -3, -1, false},
  };
  // Rows below 1 and past the tables are asked for on purpose: the lookup must give an empty path
  // for them instead of indexing outside its table.
  for (const Row& r : rows)
    for (int row = r.first; row <= r.last; ++row)
      EXPECT_EQ(!display::GlyphPath(r.kind, row).Empty(), r.drawn) << r.id << ", row " << row;
  // Glyph rows count from 1 and the design table from 0, so row 1 is design 0.
  EXPECT_EQ(display::GlyphPath(GlyphKind::kPlanet, 1), *platform::ParseStrokePath(display::kPointDesigns[0].strokes))
      << "the Sun is the first point design";
}

TEST_F(GlyphDrawingTest, ScreenDrawsTheMasterAndPrintingTheBitmaps) {
  struct Row {
    const char* id;
    bool printing;
    GlyphKind kind;
    int row, column, width, height;
    Primitive::Kind drawn;
    int boxWidth, boxHeight;   // 0: nothing drawn
  } rows[] = {
      {"1 screen, asked size", false, GlyphKind::kPlanet, 3, 1, 30, 30, Primitive::Kind::StrokePath, 30, 30},
      {"2 screen, a stretched aspect box", false, GlyphKind::kAspect, 5, 1, 19, 22, Primitive::Kind::StrokePath, 19, 22},
      {"3 screen, width 0: the column's size", false, GlyphKind::kSign, 1, 1, 0, 0, Primitive::Kind::StrokePath, 15, 15},
      {"4 screen, no sign 13", false, GlyphKind::kSign, 13, 0, 20, 20, Primitive::Kind::StrokePath, 0, 0},
      {"5 printed, stretched", true, GlyphKind::kPlanet, 3, 0, 30, 30, Primitive::Kind::MonoBitmap, 30, 30},
      {"6 printed, unscaled column", true, GlyphKind::kPlanet, 3, 3, 0, 0, Primitive::Kind::MonoBitmap, 9, 9},
      {"7 printed aspect", true, GlyphKind::kAspect, 16, 1, 0, 0, Primitive::Kind::MonoBitmap, 11, 12},
  };
  for (const Row& r : rows) {
    // Set for each row, since the flag stays as the row before left it.
    model::Program.display.PrintState.printing = r.printing;
    platform::RecordingCanvas canvas(200, 200);
    // The corner (40, 50) is the same for all rows. A width of 0 asks for the column's own size:
    // 15 for column 1 of the signs, 9 for column 3 of the points.
    display::DrawGlyph(canvas, r.kind, r.row, r.column, 40, 50, r.width, r.height, kInk, kPaper);
    if (r.boxWidth == 0) {
      EXPECT_TRUE(canvas.Primitives().empty()) << r.id;
      continue;
    }
    ASSERT_EQ(canvas.Primitives().size(), 1u) << r.id;
    const Primitive& p = canvas.Primitives()[0];
    EXPECT_EQ(p.kind, r.drawn) << r.id;
    EXPECT_EQ(p.x1, 40) << r.id;
    EXPECT_EQ(p.y1, 50) << r.id;
    EXPECT_EQ(p.x2 - p.x1, r.boxWidth) << r.id;
    EXPECT_EQ(p.y2 - p.y1, r.boxHeight) << r.id;
    EXPECT_EQ(p.fill, kInk) << r.id;
    EXPECT_EQ(p.background, kPaper) << r.id;
    if (r.drawn != Primitive::Kind::StrokePath) continue;
    // Compares addresses, not contents: the canvas must be handed the table's own path, so
    // GlyphPath has to return a reference to lasting storage.
    EXPECT_EQ(p.path, &display::GlyphPath(r.kind, r.row)) << r.id;
    // The shorter side decides the pen: the 19 x 22 aspect box gets the pen for 19, about 2
    // pixels.
    EXPECT_DOUBLE_EQ(p.penWidth, display::GlyphPenWidth(std::min(r.boxWidth, r.boxHeight))) << r.id;
  }
}

TEST(ScreenGlyphSideTest, WholeOddPixelsNeverUnderEleven) {
  // The side is cut to a whole number, lowered by one if even, and held at 11 or more: 24.85
  // becomes 24 and then 23, while 12.99 becomes 12 and then 11.
  struct Row { double side; int pixels; } rows[] = {
      {0, 11}, {10.9, 11}, {11, 11}, {12.99, 11}, {13, 13}, {14.5, 13}, {24.85, 23}, {40.5, 39}};
  for (const Row& r : rows) EXPECT_EQ(display::ScreenGlyphSide(r.side), r.pixels) << "side " << r.side;
}

// A tenth of the side (as the glyph files are drawn), at least one pixel.
TEST(GlyphPenWidthTest, ATenthOfTheSideNeverUnderOnePixel) {
  // The exact factor is 0.105: a side of 20 gives 2.1, and 9.5 would give 0.9975, which is raised
  // to 1.
  struct Row { double side, pen; } rows[] = {{5, 1}, {9.5, 1}, {10, 1.05}, {20, 2.1}, {40, 4.2}};
  for (const Row& r : rows) EXPECT_DOUBLE_EQ(display::GlyphPenWidth(r.side), r.pen) << "side " << r.side;
}

}  // namespace
