// ProgressBox.cpp: drawing the progress box (see ProgressBox.h).
#include "installer/ProgressBox.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace installer {

namespace {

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
  const int innerWidth = std::max(0, right - left);
  // Frame: face on top and left, shadow on bottom and right.
  canvas.FillRect(left - kInset, top - kInset, right + kInset, top - kInset + kFrame, kButtonFace);
  canvas.FillRect(left - kInset, top - kInset, left - kInset + kFrame, bottom + kInset, kButtonFace);
  canvas.FillRect(left - kInset, bottom + kInset - kFrame, right + kInset, bottom + kInset, kButtonShadow);
  canvas.FillRect(right + kInset - kFrame, top - kInset, right + kInset, bottom + kInset, kButtonShadow);
  canvas.FillRect(left, top, right, bottom, kWhite);

  const int filled = innerWidth * perMille / 1000;
  if (perMille > 0) {
    canvas.SetDrawMode(platform::DrawMode::Xor);
    platform::Pen pen;
    pen.colour = kXorPen;
    canvas.SetPen(pen);
    for (int x = left; x < left + filled; ++x) canvas.Line(x, top, x, bottom);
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
  int textWidth = canvas.TextWidth(text);
  canvas.Text(left + (innerWidth - textWidth) / 2, top + (bottom - top) / 6, text);
}

}  // namespace installer
