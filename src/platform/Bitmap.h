// Bitmap.h: a plain pixel image.
//
// Exports Bitmap, an image of 32-bit RGB pixels (0xRRGGBB, top-left origin)
// with an optional monochrome flag; two bitmaps are equal when their sizes,
// flags and pixels are. Used for glyphs, the toolbar picture,
// window snapshots and test inspection; the Qt side converts it when drawing.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

struct Colour {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Colour&, const Colour&) = default;
  std::uint32_t Rgb() const { return (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b; }
  static Colour FromRgb(std::uint32_t rgb) {
    return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)};
  }
};

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Colour fill = {}, bool monochrome = false)
      : width_(width), height_(height), monochrome_(monochrome),
        pixels_(static_cast<std::size_t>(width > 0 && height > 0 ? width * height : 0), fill.Rgb()) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return pixels_.empty(); }
  bool Monochrome() const { return monochrome_; }

  // Pixels outside the image read as black and ignore writes.
  Colour Pixel(int x, int y) const {
    return Inside(x, y) ? Colour::FromRgb(pixels_[Index(x, y)]) : Colour{};
  }
  void SetPixel(int x, int y, Colour c) {
    if (Inside(x, y)) pixels_[Index(x, y)] = c.Rgb();
  }
  const std::vector<std::uint32_t>& Pixels() const { return pixels_; }
  std::vector<std::uint32_t>& Pixels() { return pixels_; }

  friend bool operator==(const Bitmap&, const Bitmap&) = default;

 private:
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }

  int width_ = 0;
  int height_ = 0;
  bool monochrome_ = false;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace platform
