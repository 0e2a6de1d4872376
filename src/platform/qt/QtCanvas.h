// QtCanvas.h: the Canvas over a QImage (windows, off-screen pictures) or any
// other QPaintDevice (the printer).
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPaintDevice>

#include "platform/Canvas.h"

namespace platform::qt {

class QtCanvas : public Canvas {
 public:
  // Draws on device; width and height are its logical size.
  QtCanvas(QPaintDevice* device, int width, int height) : device_(device), width_(width), height_(height) {}

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void SetPen(const Pen& pen) override { pen_ = pen; }
  void SetDrawMode(DrawMode mode) override { mode_ = mode; }
  void SetBrush(Colour colour) override { brush_ = colour; filled_ = true; }
  void SetNullBrush() override { filled_ = false; }
  void SetTextColour(Colour colour) override { textColour_ = colour; }
  void SetTextBackground(Colour colour, bool opaque) override { background_ = colour; opaque_ = opaque; }
  void SetFont(const FontSpec& font) override { font_ = font; }
  void Line(int x1, int y1, int x2, int y2) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void FillRect(int left, int top, int right, int bottom, Colour colour) override;
  void Text(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) override;
  void DrawMonoBitmap(const Bitmap& bitmap, int x, int y, int width, int height,
                      Colour fg, Colour bg) override;
  void DrawBitmap(const Bitmap& bitmap, int x, int y, int width, int height) override;
  void InvertRect(int left, int top, int right, int bottom) override;
  Bitmap CopyArea(int left, int top, int right, int bottom) override;

  void SetDevice(QPaintDevice* device, int width, int height) {
    device_ = device; width_ = width; height_ = height;
  }

 private:
  void ApplyShapeState(QPainter& painter) const;

  QPaintDevice* device_;
  int width_, height_;
  Pen pen_;
  DrawMode mode_ = DrawMode::Copy;
  Colour brush_;
  bool filled_ = false;
  Colour textColour_;
  Colour background_{255, 255, 255};
  bool opaque_ = true;
  FontSpec font_;
};

// The QFont a FontSpec names.
QFont MakeFont(const FontSpec& spec);

}  // namespace platform::qt
