// ProgressBoxTest.cpp: the progress box picture on the recording canvas:
// the percentage text, the XOR-inverted filled part and the frame colours.
#include <gtest/gtest.h>

#include <algorithm>

#include "installer/ProgressBox.h"
#include "platform/Canvas.h"

namespace {

using platform::Primitive;

TEST(ProgressBox, TextFilledLinesAndFrame) {
  // The filled area keeps 4 pixels clear on both sides, so 200 of the 208 columns can be filled.
  constexpr int kWidth = 208, kHeight = 32, kInner = kWidth - 8;
  // The text is rounded to the nearest percent, while the bar drops fractions of a column. At 6
  // per mille the text is 0.6%, shown as 1%, and the bar is 6 * 200 / 1000 = 1.2, drawn as one
  // line. Values outside 0 to 1000 are clamped for both.
  struct Row {
    const char* id;
    int perMille;
    const char* text;
    int xorLines;
  } rows[] = {
      {"zero", 0, "0%", 0},  {"half", 500, "50%", kInner / 2}, {"rounding", 6, "1%", 1},
      {"full", 1000, "100%", kInner}, {"clamped", 1500, "100%", kInner}, {"negative", -5, "0%", 0},
  };
  for (const Row& row : rows) {
    platform::RecordingCanvas canvas(kWidth, kHeight);
    installer::PaintProgressBox(canvas, row.perMille);
    const auto& p = canvas.Primitives();
    auto text = std::find_if(p.begin(), p.end(), [](const Primitive& q) { return q.kind == Primitive::Kind::Text; });
    ASSERT_NE(text, p.end()) << row.id;
    EXPECT_EQ(text->text, row.text) << row.id;
    EXPECT_EQ(text->textColour, (platform::Colour{0, 0, 255})) << row.id;
    // The text must not paint a background of its own.
    EXPECT_FALSE(text->opaque) << row.id;
    // One line is drawn for each filled column, so the count is the width of the bar.
    int lines = 0;
    for (const Primitive& q : p) {
      if (q.kind != Primitive::Kind::Line) continue;
      ++lines;
      EXPECT_EQ(q.mode, platform::DrawMode::Xor) << row.id;
      EXPECT_EQ(q.pen.colour, (platform::Colour{127, 127, 0})) << row.id;
      EXPECT_EQ(q.y1, 4) << row.id;
      EXPECT_EQ(q.y2, kHeight - 4) << row.id;
    }
    EXPECT_EQ(lines, row.xorLines) << row.id;
    // Two fills in each of the two greys are expected; fills in other colours are not counted.
    int shadow = 0, face = 0;
    for (const Primitive& q : p) {
      if (q.kind != Primitive::Kind::FillRect) continue;
      if (q.fill == platform::Colour{128, 128, 128}) ++shadow;
      if (q.fill == platform::Colour{192, 192, 192}) ++face;
    }
    EXPECT_EQ(shadow, 2) << row.id;
    EXPECT_EQ(face, 2) << row.id;
  }
}

}  // namespace
