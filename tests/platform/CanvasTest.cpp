// CanvasTest.cpp: the Qt canvas on an off-screen image, read back pixel by
// pixel, and the recording canvas's record of the drawing state.
#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "platform/Windows.h"

namespace {

using platform::Colour;

// Draws on small canvases and checks the outcome in two ways. The QtCanvas tests paint on an
// in-memory image and read single pixels back, which pins down edges, XOR drawing, bitmap colours
// and area copies. The RecordingCanvas test keeps no pixels: it checks that a drawn shape or text
// carries the pen, brush and font set before it.
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kRed{200, 0, 0};

TEST(QtCanvas, FillsLinesAndInversionLandOnTheirPixels) {
  auto canvas = platform::CreateImageCanvas(40, 30, kWhite);
  canvas->FillRect(10, 10, 20, 20, kRed);
  canvas->SetPen({kBlack, platform::PenStyle::Solid, 1});
  canvas->Line(0, 5, 39, 5);
  // Covers x 30 to 39 and y 0 to 9, so it also crosses the line's right end; the line is therefore
  // checked at x 25, outside the inverted part.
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
  canvas->SetPen({kWhite, platform::PenStyle::Solid, 1});
  canvas->SetDrawMode(platform::DrawMode::Xor);
  // XOR with white turns (200, 0, 0) into (55, 255, 255); the second pass gives (200, 0, 0) back.
  canvas->Line(0, 10, 19, 10);
  EXPECT_NE(platform::CanvasImage(*canvas).Pixel(5, 10), kRed);
  canvas->Line(0, 10, 19, 10);
  EXPECT_EQ(platform::CanvasImage(*canvas).Pixel(5, 10), kRed);
}

TEST(QtCanvas, MonochromeBitmapsTakeTheGivenColours) {
  platform::Bitmap glyph(2, 1, kWhite, true);
  glyph.SetPixel(0, 0, kBlack);
  auto canvas = platform::CreateImageCanvas(8, 4, kWhite);
  // The two pixels are stretched to 8 by 4, so each covers four columns: x 1 falls in the black
  // one, x 6 in the white one.
  canvas->DrawMonoBitmap(glyph, 0, 0, 8, 4, kRed, Colour{0, 0, 255});
  platform::Bitmap image = platform::CanvasImage(*canvas);
  EXPECT_EQ(image.Pixel(1, 1), kRed) << "black pixels draw in the foreground";
  EXPECT_EQ(image.Pixel(6, 1), (Colour{0, 0, 255})) << "other pixels draw in the background";
}

TEST(QtCanvas, CopyAreaReturnsThatPart) {
  auto canvas = platform::CreateImageCanvas(10, 10, kWhite);
  canvas->FillRect(4, 4, 6, 6, kRed);
  // Right and bottom are exclusive: 7 - 3 gives 4 pixels, and canvas point (4, 4) becomes (1, 1)
  // of the part.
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
  // Comes after the ellipse, which must stay recorded as filled; only the later text is unfilled.
  canvas.SetNullBrush();
  canvas.SetFont({10, 6, 700, true, ""});
  canvas.SetTextBackground(kWhite, false);
  canvas.Text(100, 200, "Sun");
  const auto& p = canvas.Primitives();
  // Setting pens, brushes and fonts adds no entries, so just the ellipse and the text count.
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].kind, platform::Primitive::Kind::Ellipse);
  EXPECT_EQ(p[0].pen, (platform::Pen{kRed, platform::PenStyle::Dot, 2}));
  EXPECT_TRUE(p[0].filled);
  EXPECT_EQ(p[1].text, "Sun");
  EXPECT_FALSE(p[1].filled);
  EXPECT_FALSE(p[1].opaque);
  EXPECT_EQ(p[1].x2, 100 + 3 * 6) << "fixed advance of the font's width";
}

}  // namespace
