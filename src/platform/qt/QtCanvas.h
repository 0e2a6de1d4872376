// QtCanvas.h: the Canvas over a QImage (windows, off-screen pictures), any
// other QPaintDevice, or a painter held open on the printer's page.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPaintDevice>

#include "platform/Canvas.h"

namespace platform::qt {

class QtCanvas : public StatefulCanvas {
 public:
  // Draws on device; width and height are its logical size.
  QtCanvas(QPaintDevice* device, int width, int height) : StatefulCanvas(width, height), device_(device) {}
  // Draws through a painter kept open by its owner (a printer's page, where
  // ending a painter would end the document).
  QtCanvas(QPainter* painter, int width, int height)
      : StatefulCanvas(width, height), device_(painter->device()), painter_(painter) {}

  void Line(int x1, int y1, int x2, int y2) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void FillRect(int left, int top, int right, int bottom, Colour colour) override;
  void Text(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) override;
  void DrawMonoBitmap(const Bitmap& bitmap, int x, int y, int width, int height,
                      Colour fg, Colour bg) override;
  void DrawBitmap(const Bitmap& bitmap, int x, int y, int width, int height) override;
  void DrawStrokePath(const StrokePath& path, int x, int y, int width, int height, double penWidth,
                      Colour fg, Colour bg) override;
  void InvertRect(int left, int top, int right, int bottom) override;
  Bitmap CopyArea(int left, int top, int right, int bottom) override;

  void SetDevice(QPaintDevice* device, int width, int height) {
    device_ = device;
    SetSize(width, height);
  }

 private:
  void ApplyShapeState(QPainter& painter) const;

  QPaintDevice* device_;
  QPainter* painter_ = nullptr;
};

// The QFont a FontSpec names.
QFont MakeFont(const FontSpec& spec);

}  // namespace platform::qt
