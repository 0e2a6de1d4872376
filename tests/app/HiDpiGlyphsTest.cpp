// HiDpiGlyphsTest.cpp: the desktop program on a 2x screen (QT_SCALE_FACTOR
// 2, set before the host starts; every test case runs in a process of its
// own): the glyphs of the User chart window are drawn at the device's
// pixels and anti-aliased, not a 1x picture enlarged, and stay so when the
// window is redrawn from its snapshot.
#include <gtest/gtest.h>

#include <stdlib.h>

#include "Harness.h"
#include "display/Geometry.h"
#include "model/Colours.h"
#include "platform/Windows.h"
#include "services/WindowTable.h"

namespace {

using namespace kestrel_test;
using platform::Colour;

// What the device pixels of a glyph's box hold.
struct BoxReading {
  int ink = 0;      // the glyph colour
  int grey = 0;     // between the glyph colour and the background
  int uneven = 0;   // 2 x 2 blocks of device pixels that are not one colour
};

BoxReading ReadBox(const platform::Bitmap& device, int left, int top, int side, Colour ink, Colour paper) {
  BoxReading r;
  for (int y = 2 * top; y < 2 * (top + side); y += 2)
    for (int x = 2 * left; x < 2 * (left + side); x += 2) {
      Colour block[] = {device.Pixel(x, y), device.Pixel(x + 1, y), device.Pixel(x, y + 1), device.Pixel(x + 1, y + 1)};
      for (Colour c : block) {
        r.ink += c == ink;
        r.grey += c != ink && c != paper;
      }
      r.uneven += !(block[0] == block[1] && block[0] == block[2] && block[0] == block[3]);
    }
  return r;
}

TEST(HiDpiGlyphs, SignGlyphsAreAntiAliasedAtTheDevicePixels) {
  setenv("QT_SCALE_FACTOR", "2", 1);
  ProgramFolder folder(false, true);
  ScriptedUser user;
  ASSERT_TRUE(StartProgram(folder));
  RunUntilIdle();
  int n = platform::TopWindow();
  ASSERT_GT(n, 0) << "the User chart window";
  services::RedrawWindow(n, services::WindowKind[n]);   // Wheel now holds its geometry
  platform::Bitmap device = platform::WindowDeviceImage(n);
  platform::Size client = platform::ClientSize(n);
  ASSERT_EQ(device.Width(), 2 * client.width) << "a 2x backing image";
  ASSERT_EQ(device.Height(), 2 * client.height);
  const display::ChartGeometry& g = display::Wheel;
  const double side = 0.075 * g.S;
  for (int k = 1; k <= 12; ++k) {
    display::PixelPoint p = display::PolarToScreen(display::WheelChart::kCurrent, 30.0 * k - 15, 0.82 * g.S);
    BoxReading r = ReadBox(device, display::ToPixel(p.x - side / 2), display::ToPixel(p.y - side / 2),
                           display::ToPixel(side), display::ItemColour(display::kZodiacGlyphs),
                           display::ItemColour(display::kWheelFill));
    EXPECT_GT(r.ink, 0) << "sign " << k << ": strokes in the glyph colour";
    EXPECT_GT(r.grey, r.ink / 4) << "sign " << k << ": grey levels at the edges of the strokes";
    EXPECT_GT(r.uneven, 0) << "sign " << k << ": drawn at the device's pixels, not enlarged";
  }
  StopProgram();
}

// An older window redrawn from its snapshot (a paint, a resize back to its
// size) shows exactly the picture it had, at the device's pixels.
TEST(HiDpiGlyphs, AnOlderWindowRedrawnFromItsSnapshotKeepsItsPixels) {
  setenv("QT_SCALE_FACTOR", "2", 1);
  ProgramFolder folder(false, true);
  ScriptedUser user;
  ASSERT_TRUE(StartProgram(folder));
  RunUntilIdle();
  const int older = services::NewestWindow;
  ASSERT_GE(older, 2) << "the User chart window";
  const platform::Bitmap drawn = platform::WindowDeviceImage(older);
  ASSERT_EQ(drawn.Width(), 2 * platform::ClientSize(older).width) << "a 2x backing image";
  services::OpenWindow("newer", 111);
  ASSERT_NE(services::NewestWindow, older);
  platform::WindowCanvas(older).FillRect(0, 0, 40, 40, Colour{1, 2, 3});
  services::RedrawWindow(older, services::WindowKind[older]);
  EXPECT_TRUE(platform::WindowDeviceImage(older) == drawn) << "the snapshot, pixel for pixel";
  StopProgram();
}

}  // namespace
