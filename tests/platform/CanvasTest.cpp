// CanvasTest.cpp: the Qt canvas on an off-screen image, read back pixel by
// pixel, and the recording canvas's record of the drawing state.
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "platform/Canvas.h"
#include "platform/Windows.h"

namespace {

using platform::Colour;

constexpr Colour kWhite{255, 255, 255};
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kRed{200, 0, 0};

TEST(QtCanvas, FillsLinesAndInversionLandOnTheirPixels) {
  auto canvas = platform::CreateImageCanvas(40, 30, kWhite);
  canvas->FillRect(10, 10, 20, 20, kRed);
  // FillRect takes corners, not a size: 10..20 paints columns and rows 10 to 19, so the sample at
  // x = 20 must still be white.
  canvas->SetPen({kBlack, platform::PenStyle::Solid, 1});
  canvas->Line(0, 5, 39, 5);
  // The inversion has to follow the line, because it acts on what is already drawn. It also
  // crosses the line, so the samples avoid the overlap: (25, 5) lies left of the inverted area and
  // (35, 8) below the line.
  canvas->InvertRect(30, 0, 40, 10);
  platform::Bitmap image = platform::CanvasImage(*canvas);
  struct Row { const char* id; int x, y; Colour expected; } rows[] = {
      {"inside the fill", 15, 15, kRed},     {"right edge is exclusive", 20, 15, kWhite},
      {"on the line", 25, 5, kBlack},        {"inverted white", 35, 8, kBlack},
      {"untouched", 2, 25, kWhite},
  };
  for (const Row& row : rows) EXPECT_EQ(image.Pixel(row.x, row.y), row.expected) << row.id;
}

TEST(QtCanvas, XorDrawnTwiceLeavesThePicture) {
  auto canvas = platform::CreateImageCanvas(20, 20, kRed);
  // The pen must not be black here, since xor with zero changes nothing. White flips every bit:
  // 200, 0, 0 becomes 55, 255, 255, and a second pass flips it back.
  canvas->SetPen({kWhite, platform::PenStyle::Solid, 1});
  canvas->SetDrawMode(platform::DrawMode::Xor);
  canvas->Line(0, 10, 19, 10);
  EXPECT_NE(platform::CanvasImage(*canvas).Pixel(5, 10), kRed);
  canvas->Line(0, 10, 19, 10);
  EXPECT_EQ(platform::CanvasImage(*canvas).Pixel(5, 10), kRed);
}

TEST(QtCanvas, MonochromeBitmapsTakeTheGivenColours) {
  // The bitmap starts all white, so only pixel 0 becomes black and the two columns differ.
  platform::Bitmap glyph(2, 1, kWhite, true);
  glyph.SetPixel(0, 0, kBlack);
  auto canvas = platform::CreateImageCanvas(8, 4, kWhite);
  // Two source pixels stretched over 8 columns take 4 each: 0 to 3 red, 4 to 7 blue. The samples
  // at x = 1 and x = 6 stay clear of the seam.
  canvas->DrawMonoBitmap(glyph, 0, 0, 8, 4, kRed, Colour{0, 0, 255});
  platform::Bitmap image = platform::CanvasImage(*canvas);
  EXPECT_EQ(image.Pixel(1, 1), kRed) << "black pixels draw in the foreground";
  EXPECT_EQ(image.Pixel(6, 1), (Colour{0, 0, 255})) << "other pixels draw in the background";
}

// A stroke path: its box in the background, ink in the foreground only
// inside the box, and grey levels between the two along the strokes.
TEST(QtCanvas, StrokePathsAreAntiAliasedInsideTheirBox) {
  const Colour kBlue{0, 0, 255};
  std::optional<platform::StrokePath> cross = platform::ParseStrokePath("L 0 0 100 100; L 100 0 0 100; D 50 50 8");
  ASSERT_TRUE(cross.has_value());
  auto canvas = platform::CreateImageCanvas(60, 60, kWhite);
  // Here the last two box numbers are width and height, so the box covers pixels 10 to 49 on both
  // axes. Path coordinates run from 0 to 100 across it: 50 lands at 10 + 50 * 40 / 100 = 30, the
  // pixel read for the disc.
  canvas->DrawStrokePath(*cross, 10, 10, 40, 40, 3.0, kRed, kBlue);
  platform::Bitmap image = platform::CanvasImage(*canvas);
  int ink = 0, grey = 0, outsideChanged = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) {
      Colour c = image.Pixel(x, y);
      bool inBox = x >= 10 && x < 50 && y >= 10 && y < 50;
      if (!inBox) outsideChanged += c != kWhite;
      else if (c == kRed) ++ink;
      else if (c != kBlue) ++grey;
    }
  EXPECT_EQ(outsideChanged, 0) << "the pen stays inside the box";
  // Both counts are lower bounds, which leaves room for differences in how edge pixels are shaded.
  EXPECT_GT(ink, 100) << "two diagonals 3 pixels wide and a disc";
  EXPECT_GT(grey, 40) << "anti-aliased edges along the diagonals";
  // At y = 30 both diagonals pass near x = 30, so x = 12 is far from any ink.
  EXPECT_EQ(image.Pixel(12, 30), kBlue) << "the box is filled in the background";
  EXPECT_EQ(image.Pixel(30, 30), kRed) << "the disc is filled";
}

TEST(QtCanvas, CopyAreaReturnsThatPart) {
  auto canvas = platform::CreateImageCanvas(10, 10, kWhite);
  canvas->FillRect(4, 4, 6, 6, kRed);
  // Corners again, with the end exclusive: 3..7 gives 4 columns, and canvas pixel (4, 4) becomes
  // (1, 1) in the copy.
  platform::Bitmap part = canvas->CopyArea(3, 3, 7, 7);
  ASSERT_EQ(part.Width(), 4);
  EXPECT_EQ(part.Pixel(1, 1), kRed);
  EXPECT_EQ(part.Pixel(0, 0), kWhite);
}

TEST(RecordingCanvas, RecordsEachPrimitiveWithTheStateInForce) {
  platform::RecordingCanvas canvas(640, 480);
  canvas.SetPen({kRed, platform::PenStyle::Dot, 2});
  canvas.SetBrush(kBlack);
  canvas.Ellipse(10, 10, 50, 50);
  // Changing the brush after the ellipse must not alter its record; p[0] is still expected to be
  // filled.
  canvas.SetNullBrush();
  canvas.SetFont({10, 6, 700, true, ""});
  canvas.SetTextBackground(kWhite, false);
  canvas.Text(100, 200, "Sun");
  const auto& p = canvas.Primitives();
  // Only the two drawing calls count; the setters add no entry. The assertion also guards the
  // indexing below.
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].kind, platform::Primitive::Kind::Ellipse);
  EXPECT_EQ(p[0].pen, (platform::Pen{kRed, platform::PenStyle::Dot, 2}));
  EXPECT_TRUE(p[0].filled);
  EXPECT_EQ(p[1].text, "Sun");
  EXPECT_FALSE(p[1].filled);
  EXPECT_FALSE(p[1].opaque);
  EXPECT_EQ(p[1].x2, 100 + 3 * 6) << "fixed advance of the font's width";
}

TEST(RecordingCanvas, RecordsAStrokePathWithItsBoxPenAndColours) {
  platform::StrokePath path = platform::ParseStrokePath("O 50 50 40").value();
  platform::RecordingCanvas canvas(640, 480);
  canvas.DrawStrokePath(path, 100, 50, 24, 20, 2.5, kRed, kWhite);
  ASSERT_EQ(canvas.Primitives().size(), 1u);
  const platform::Primitive& p = canvas.Primitives()[0];
  EXPECT_EQ(p.kind, platform::Primitive::Kind::StrokePath);
  // The record holds the address of the caller's path, so the path must outlive any use of the
  // record.
  EXPECT_EQ(p.path, &path);
  // The size is stored as a far corner: 100 + 24 = 124 and 50 + 20 = 70.
  EXPECT_EQ((std::array{p.x1, p.y1, p.x2, p.y2}), (std::array{100, 50, 124, 70}));
  EXPECT_DOUBLE_EQ(p.penWidth, 2.5);
  EXPECT_EQ(p.fill, kRed);
  EXPECT_EQ(p.background, kWhite);
}

}  // namespace
