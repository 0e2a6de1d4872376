// Wheel.cpp: DrawWheel and DrawHouseSpokes.
#include "display/Wheel.h"

#include <cmath>

#include "model/ChartRecord.h"
#include "model/Colours.h"
#include "display/Geometry.h"
#include "model/GlyphDrawing.h"
#include "engine/AngleMath.h"
#include "model/Modes.h"

namespace display {

namespace {

using platform::Canvas;
using platform::PenStyle;

// On screen the whole canvas is cleared. In print only a block 639 x SX wide and twice CY high is
// cleared, and with fullPresentation on nothing is, so what the page already holds stays.
void PrepareArea(Canvas& canvas) {
  platform::Colour screen = ItemColour(kMainScreen);
  if (!PrintState.printing) {
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height(), screen);
  } else if (!PrintState.fullPresentation) {
    canvas.FillRect(0, 0, ToPixel(639 * Wheel.SX), 2 * ToPixel(Wheel.CY), screen);
  }
}

void FillDisc(Canvas& canvas, double radiusFraction, int item) {
  platform::Colour colour = ItemColour(item);
  canvas.SetPen({colour, PenStyle::Solid, 1});
  canvas.SetBrush(colour);
  DrawCentredCircle(canvas, radiusFraction * Wheel.S);
}

// The discs go from largest to smallest, each painting over the middle of the one before, so only
// rings stay visible: 0.90 to 0.93, 0.75 to 0.90 and 0.70 to 0.75. In another order a larger disc
// would hide the smaller ones.
void FillBands(Canvas& canvas) {
  if (FillsSuppressed()) return;
  FillDisc(canvas, 0.93, kOuterWheelFlash);
  FillDisc(canvas, 0.90, kWheelFill);
  FillDisc(canvas, 0.75, kScaleSegment);
  FillDisc(canvas, 0.70, kMainScreen);
}

void OutlineCircles(Canvas& canvas) {
  // Ellipse fills with the brush in force, so without the null brush each circle would paint over
  // the bands inside it.
  canvas.SetNullBrush();
  canvas.SetPen({ItemColour(kScaleLines), PenStyle::Solid, ThinPenWidth()});
  // With the fills left out no disc marks the outer edge, so it gets a line of its own.
  if (FillsSuppressed()) DrawCentredCircle(canvas, 0.93 * Wheel.S);
  DrawCentredCircle(canvas, 0.70 * Wheel.S);
  // The middle ring needs S above 95; at that size it lies only about 2.4 pixels from the rings on
  // either side.
  if (2 * Wheel.S > 190) DrawCentredCircle(canvas, 0.725 * Wheel.S);
  DrawCentredCircle(canvas, 0.75 * Wheel.S);
  canvas.SetPen({ItemColour(kZodiacCusps), PenStyle::Solid, ThinPenWidth()});
  DrawCentredCircle(canvas, 0.90 * Wheel.S);
}

// The sign glyph column for n = trunc(S): the first matching range wins.
int SignColumn(int n) {
  if (n >= 251) return 0;
  if (n >= 160) return 1;
  if (n >= 130) return 2;
  return 3;
}

// On screen a sign glyph is the square of side 2 o centred on its point
// (its top-left corner o up and left of it), so it fills half the zodiac
// band at any size of wheel. Printed, the column-0 bitmap at GlyphSize with
// its corner at the same place.
void DrawSignGlyph(Canvas& canvas, int k, int column, double o, platform::Colour fg, platform::Colour bg) {
  // Sign k covers 30(k - 1) to 30k degrees, so its middle is 30k - 15: sign 1 sits at 15, sign 12
  // at 345.
  PixelPoint p = PolarToScreen(WheelChart::kCurrent, 30.0 * k - 15, 0.82 * Wheel.S);
  if (PrintState.printing) {
    int side = ToPixel(Wheel.GlyphSize);
    DrawGlyph(canvas, GlyphKind::kSign, k, 0, ToPixel(p.x - o), ToPixel(p.y - o), side, side, fg, bg);
    return;
  }
  // The corner is worked out from the side ScreenGlyphSide returns, not from o, so the glyph stays
  // centred if that side differs from 2 o.
  int side = ScreenGlyphSide(2 * o);
  int x = ToPixel(p.x - side / 2.0), y = ToPixel(p.y - side / 2.0);
  DrawGlyph(canvas, GlyphKind::kSign, k, column, x, y, side, side, fg, bg);
}

void DrawSignGlyphs(Canvas& canvas) {
  int n = ToPixel(Wheel.S);
  int column = SignColumn(n);
  // This writes to the shared geometry, and the new value stays in force after the signs are
  // drawn; ChooseSizeClass in WheelPlanets.cpp reads it later.
  if (column == 1 && !PrintState.printing) Wheel.GlyphSize = Wheel.S480 * 16;
  platform::Colour fg = ItemColour(kZodiacGlyphs);
  platform::Colour bg = ItemColour(FillsSuppressed() ? kMainScreen : kWheelFill);
  // A quarter of the band's width: with S = 200 the band is 30 pixels, o is 7.5 and the glyph side
  // asked for is 15.
  double o = (0.90 - 0.75) * Wheel.S / 4;
  for (int k = 1; k <= 12; ++k) DrawSignGlyph(canvas, k, column, o, fg, bg);
}

void DrawDegreeScale(Canvas& canvas) {
  canvas.SetPen({ItemColour(kScaleLines), PenStyle::Solid, ThinPenWidth()});
  bool fine = PrintState.printing || Wheel.maximised || Wheel.width >= 801;
  int step = fine ? 1 : 5;
  int longStep = fine ? 5 : 10;
  for (int lambda = 0; lambda < 360; lambda += step) {
    // In coarse steps longitude 20 gets a long tick and 15 a short one; in fine steps 15 is long
    // and 16 short.
    double outer = lambda % longStep == 0 ? 0.75 : 0.725;
    DrawRadialLine(canvas, WheelChart::kCurrent, lambda, 0.70 * Wheel.S, outer * Wheel.S);
  }
}

void DrawSignBoundaries(Canvas& canvas) {
  canvas.SetPen({ItemColour(kZodiacCusps), PenStyle::Solid, ThinPenWidth()});
  for (int lambda = 0; lambda < 360; lambda += 30)
    DrawRadialLine(canvas, WheelChart::kCurrent, lambda, 0.75 * Wheel.S, 0.90 * Wheel.S);
}

bool IsAngle(int house) { return house == 1 || house == 4 || house == 7 || house == 10; }

}  // namespace

bool FillsSuppressed() { return PrintState.printing && PrintState.suppressHardFill; }

void DrawCentredCircle(Canvas& canvas, double R) {
  canvas.Ellipse(ToPixel(Wheel.CX - R), ToPixel(Wheel.CY - R), ToPixel(Wheel.CX + R), ToPixel(Wheel.CY + R));
}

void DrawRadialLine(Canvas& canvas, WheelChart turnedTo, double lambda, double r1, double r2) {
  PixelPoint a = PolarToScreen(turnedTo, lambda, r1);
  PixelPoint b = PolarToScreen(turnedTo, lambda, r2);
  canvas.Line(a.x, a.y, b.x, b.y);
}

void DrawWheel(Canvas& canvas, bool glyphKeyLayout) {
  // The centre moves first because everything below is placed from it. The fills come before the
  // lines and glyphs, which they would otherwise cover.
  ShiftWheelCentre(model::DisplayWheelOnly, glyphKeyLayout);
  canvas.SetDrawMode(platform::DrawMode::Copy);
  canvas.SetBrush(ItemColour(kMainScreen));
  if (!glyphKeyLayout) PrepareArea(canvas);
  FillBands(canvas);
  OutlineCircles(canvas);
  DrawSignGlyphs(canvas);
  DrawDegreeScale(canvas);
  DrawSignBoundaries(canvas);
}

// Call this after DrawWheel, whose inner disc would paint over the spokes, and with the Current
// chart's cusps 1 to 12 already set.
void DrawHouseSpokes(Canvas& canvas, bool withHub) {
  canvas.SetDrawMode(platform::DrawMode::Copy);
  platform::Colour spokes = ItemColour(kWheelSpokes);
  int axisWidth = static_cast<int>(std::floor(Wheel.SX + 2));
  // The width grows with SX but stops at 5: SX 1 gives 3, SX 2.5 gives 4, and SX 3 or more gives
  // 5.
  if (axisWidth > 4) axisWidth = 5;
  for (int house = 1; house <= 12; ++house) {
    double lambda = engine::NormalizeDegrees(chart::Current.Cusp[house]);
    bool angle = IsAngle(house);
    canvas.SetPen({spokes, PenStyle::Solid, angle ? axisWidth : ThinPenWidth()});
    // Angle axes cross the scale and zodiac bands and end just beyond the outer edge at 0.93; the
    // other cusps stop at the scale's inner edge.
    DrawRadialLine(canvas, WheelChart::kCurrent, lambda, 0.30 * Wheel.S, (angle ? 0.99 * 0.97 : 0.70) * Wheel.S);
  }
  if (!withHub) return;
  canvas.SetPen({spokes, PenStyle::Solid, ThinPenWidth()});
  canvas.SetNullBrush();
  DrawCentredCircle(canvas, 0.30 * Wheel.S);
  DrawCentredCircle(canvas, 0.26 * Wheel.S);
}

}  // namespace display
