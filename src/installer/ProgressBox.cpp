// ProgressBox.cpp: drawing the progress box and the installer's icon (see
// ProgressBox.h).
#include "installer/ProgressBox.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace installer {

namespace {

// Paints the progress box and the icon with plain canvas calls, scaling both to the canvas they
// are given. The progress box is built in layers whose order matters: frame, white interior, XOR
// fill, then text. No state is kept between calls, so the caller passes a fresh canvas and the
// current value.
constexpr int kInset = 4;
constexpr int kFrame = 5;
constexpr platform::Colour kWhite{255, 255, 255};
constexpr platform::Colour kBlue{0, 0, 255};
constexpr platform::Colour kButtonShadow{128, 128, 128};
constexpr platform::Colour kButtonFace{192, 192, 192};
constexpr platform::Colour kXorPen{127, 127, 0};

}  // namespace

void PaintProgressBox(platform::Canvas& canvas, int perMille) {
  perMille = std::clamp(perMille, 0, 1000);
  const int w = canvas.Width(), h = canvas.Height();
  const int left = kInset, top = kInset, right = w - kInset, bottom = h - kInset;
  // For the 436 by 32 box, left is 4 and right 432, so the inner width is 428.
  const int innerWidth = std::max(0, right - left);
  // Frame: face on top and left, shadow on bottom and right.
  canvas.FillRect(left - kInset, top - kInset, right + kInset, top - kInset + kFrame, kButtonFace);
  canvas.FillRect(left - kInset, top - kInset, left - kInset + kFrame, bottom + kInset, kButtonFace);
  // The shadow strips come after the face strips and so own the two corners where they meet.
  canvas.FillRect(left - kInset, bottom + kInset - kFrame, right + kInset, bottom + kInset, kButtonShadow);
  canvas.FillRect(right + kInset - kFrame, top - kInset, right + kInset, bottom + kInset, kButtonShadow);
  // The interior starts inside the 5-pixel strips and covers their innermost pixel. It must be
  // white before the fill, because XOR depends on what lies beneath.
  canvas.FillRect(left, top, right, bottom, kWhite);

  // 375 per mille of 428 gives 160 columns; 1000 gives all 428.
  const int filled = innerWidth * perMille / 1000;
  if (perMille > 0) {
    canvas.SetDrawMode(platform::DrawMode::Xor);
    platform::Pen pen;
    // On white, 255 XOR 127 is 128 and 255 XOR 0 is 255, so the fill appears as light blue 128,
    // 128, 255.
    pen.colour = kXorPen;
    canvas.SetPen(pen);
    for (int x = left; x < left + filled; ++x) canvas.Line(x, top, x, bottom);
    // Copy mode is restored so that the text is not inverted too.
    canvas.SetDrawMode(platform::DrawMode::Copy);
  }
  // The text goes on last: inverted with the fill it would fade into the
  // filled part's colour.
  std::string text = std::to_string(static_cast<int>(std::lround(perMille / 10.0))) + "%";
  platform::FontSpec font;
  font.height = std::max(8, (bottom - top) * 2 / 3);
  canvas.SetFont(font);
  canvas.SetTextColour(kBlue);
  canvas.SetTextBackground(kWhite, false);
  // Measured after SetFont, as the width depends on the font.
  int textWidth = canvas.TextWidth(text);
  canvas.Text(left + (innerWidth - textWidth) / 2, top + (bottom - top) / 6, text);
}

void PaintInstallerIcon(platform::Canvas& canvas) {
  constexpr platform::Colour kNavy{0, 0, 128};
  constexpr platform::Colour kGold{230, 180, 40};
  const int w = canvas.Width(), h = canvas.Height();
  const int size = std::min(w, h);
  // A 32-pixel canvas gives an outer radius of 15 and an inner one of about 9.3.
  const double cx = w / 2.0, cy = h / 2.0, outer = size / 2.0 - 1, inner = outer * 0.62;
  canvas.SetNullBrush();
  platform::Pen pen;
  pen.colour = kGold;
  pen.width = std::max(1, size / 16);
  canvas.SetBrush(kNavy);
  canvas.SetPen(pen);
  canvas.Ellipse(static_cast<int>(cx - outer), static_cast<int>(cy - outer), static_cast<int>(cx + outer),
                 static_cast<int>(cy + outer));
  // Without a brush the inner circle is an outline and leaves the navy disc as it is.
  canvas.SetNullBrush();
  canvas.Ellipse(static_cast<int>(cx - inner), static_cast<int>(cy - inner), static_cast<int>(cx + inner),
                 static_cast<int>(cy + inner));
  for (int i = 0; i < 12; ++i) {
    // Twelve steps of pi / 6, or 30 degrees, make a full turn.
    double a = i * std::numbers::pi / 6;
    canvas.Line(static_cast<int>(cx + inner * std::cos(a)), static_cast<int>(cy + inner * std::sin(a)),
                static_cast<int>(cx + outer * std::cos(a)), static_cast<int>(cy + outer * std::sin(a)));
  }
}

}  // namespace installer
