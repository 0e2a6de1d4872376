// GlyphKeyTest.cpp: the "Astrological Glyphs" window, on the recording
// canvas (positions, texts, colours) and through its menu command.
#include <gtest/gtest.h>

#include <algorithm>

#include "Harness.h"
#include "model/Colours.h"
#include "display/Geometry.h"
#include "model/GlyphDrawing.h"
#include "app/Dispatch.h"
#include "app/GlyphKey.h"
#include "services/WindowTable.h"
#include "platform/Canvas.h"
#include "platform/Windows.h"
#include "model/Modes.h"

namespace {

using namespace kestrel_test;
using platform::Primitive;

// Every test runs against a program started in its own folder and stopped afterwards. googletest
// builds a new fixture object for each test, so the folder and the scripted user are never shared
// between tests.
class GlyphKeyTest : public ::testing::Test {
 protected:
  // A failed start is fatal here: googletest then skips the test body but still runs TearDown.
  void SetUp() override { ASSERT_TRUE(StartProgram(folder)); }
  void TearDown() override { StopProgram(); }

  // The texts drawn at virtual x (the canvas is 640 x 480: one pixel a unit).
  std::vector<Primitive> TextsAt(const platform::RecordingCanvas& canvas, int x) {
    std::vector<Primitive> texts;
    // Drawing order is kept and x must match exactly, so index 0 is the first text drawn in that
    // column.
    for (const Primitive& p : canvas.Primitives())
      if (p.kind == Primitive::Kind::Text && p.x1 == x) texts.push_back(p);
    return texts;
  }

  // Declared before the user and destroyed after TearDown, so the folder is still there while the
  // program stops.
  ProgramFolder folder;
  ScriptedUser user;
};

TEST_F(GlyphKeyTest, FourteenPointsTwelveSignsAndSixteenAspectsInTheirRows) {
  platform::RecordingCanvas canvas(640, 480);
  app::DrawGlyphKey(canvas, false);
  std::vector<Primitive> points = TextsAt(canvas, 35), signs = TextsAt(canvas, 230), aspects = TextsAt(canvas, 410);
  ASSERT_EQ(points.size(), 14u);
  ASSERT_EQ(signs.size(), 12u) << "rows 13 and 14 have no sign";
  ASSERT_EQ(aspects.size(), 16u);
  EXPECT_EQ(points[0].text, "Sun");
  EXPECT_EQ(points[0].y1, 50);
  // Row n has its text at y = 30 + 20 * n, counted from 1: row 1 is at 50, row 14 at 310.
  EXPECT_EQ(points[13].y1, 30 + 20 * 14);
  EXPECT_EQ(signs[11].text, "Pisces");
  EXPECT_EQ(aspects[2].text, "Trine            Tri   120") << "a whole angle has no decimal point";
  // 360 / 7 does not end, so this row shows where the digits are cut: two before the point and
  // thirteen after it.
  EXPECT_EQ(aspects[13].text, "Septile          Sep   51.4285714285714") << "15 significant digits";
  EXPECT_EQ(aspects[8].text, "Sesqiquadrate    Ses   135");
  platform::Colour header = display::ItemColour(display::kTextHeaderLines);
  for (const Primitive& p : aspects) EXPECT_EQ(p.textColour, header) << p.text;
}

// On screen each glyph is its master drawing in its box (points and signs
// 16 x 16 units, aspects 12 x 14, at 1.6 pixels a unit on a 1024 x 768
// window), in Text-HEADER Lines over Main SCREEN; printed, the bitmaps.
TEST_F(GlyphKeyTest, TheGlyphsAreTheirMastersOnScreenAndBitmapsInPrint) {
  platform::RecordingCanvas canvas(1024, 768);
  app::DrawGlyphKey(canvas, false);
  struct Row { const char* id; display::GlyphKind kind; int rows, x, width, height; } rows[] = {
      {"points", display::GlyphKind::kPlanet, 14, 10, 16, 16},
      {"signs", display::GlyphKind::kSign, 12, 200, 16, 16},
      {"aspects", display::GlyphKind::kAspect, 16, 380, 12, 14},
  };
  for (const Row& r : rows) {
    int found = 0;
    for (const Primitive& p : canvas.Primitives()) {
      // The scaled left edge tells the columns apart: 10, 200 and 380 units become 16, 320 and 608
      // pixels.
      if (p.kind != Primitive::Kind::StrokePath || p.x1 != static_cast<int>(r.x * 1.6)) continue;
      ++found;
      // The row is the count of matches so far, so glyphs must be drawn from the top row down.
      int row = found;
      EXPECT_EQ(p.path, &display::GlyphPath(r.kind, row)) << r.id << " row " << row;
      EXPECT_EQ(p.y1, static_cast<int>((30 + 20 * row) * 1.6)) << r.id << " row " << row;
      // Sizes are cut to whole pixels: 16 units give 25 (from 25.6), 12 give 19 and 14 give 22.
      EXPECT_EQ(p.x2 - p.x1, static_cast<int>(r.width * 1.6)) << r.id << " row " << row;
      EXPECT_EQ(p.y2 - p.y1, static_cast<int>(r.height * 1.6)) << r.id << " row " << row;
      EXPECT_EQ(p.fill, display::ItemColour(display::kTextHeaderLines)) << r.id;
      EXPECT_EQ(p.background, display::ItemColour(display::kMainScreen)) << r.id;
    }
    // Without this count a column with no strokes would pass, as the checks above would never run.
    EXPECT_EQ(found, r.rows) << r.id;
  }
  display::PrintState.printing = true;
  display::PrintState.pageWidth = 1024;
  display::PrintState.pageHeight = 768;
  platform::RecordingCanvas printed(1024, 768);
  app::DrawGlyphKey(printed, false);
  auto count = [&](Primitive::Kind kind) {
    return std::count_if(printed.Primitives().begin(), printed.Primitives().end(),
                         [&](const Primitive& p) { return p.kind == kind; });
  };
  EXPECT_EQ(count(Primitive::Kind::MonoBitmap), 14 + 12 + 16);
  EXPECT_EQ(count(Primitive::Kind::StrokePath), 0);
  // The print state is global and outlives the fixture, so it is cleared for later tests in the
  // same process.
  display::PrintState = {};
}

TEST_F(GlyphKeyTest, TheCommandOpensTheKeyAndRepaintsItAsTheNewestWindow) {
  app::DispatchCommand(240);
  ASSERT_EQ(services::InUse[2], 1);
  EXPECT_EQ(platform::WindowCaption(2), "Win.1 Astrological Glyphs");
  EXPECT_EQ(services::WindowKind[2], 240);
  EXPECT_EQ(model::LastDisplayCommand, 240);
  // Fatal, because the next check dereferences the optional.
  ASSERT_TRUE(services::Snapshot[2].has_value());
  platform::Colour screen = display::ItemColour(display::kMainScreen);
  EXPECT_EQ(services::Snapshot[2]->Pixel(2, 2), screen) << "the key fills its window in Main SCREEN";
  // Spoils the corner that holds pixel (2, 2); otherwise the first drawing would satisfy the last
  // check even if the redraw did nothing.
  platform::WindowCanvas(2).FillRect(0, 0, 50, 50, platform::Colour{1, 2, 3});
  services::RedrawWindow(2, 240);
  EXPECT_EQ(platform::WindowImage(2).Pixel(2, 2), screen) << "redrawn as the glyph key";
}

}  // namespace
