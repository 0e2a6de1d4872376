// QtCanvas.cpp: drawing primitives on a QPainter.
//
// Every primitive opens its own QPainter on the device and closes it, so the
// backing image can be shown between any two primitives; on a printer's page
// the owner's painter is used instead, its state saved and restored around
// each primitive. The painter works in logical pixels; on an image with a
// device pixel ratio (a HiDPI window's backing image) it lays every stroke
// path out at the device's pixels.
#include "platform/qt/QtCanvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/qt/QtHost.h"

namespace platform::qt {

namespace {

QColor ToQColour(Colour c) { return QColor(c.r, c.g, c.b); }

// Solid leaves the switch by its break and shares the final return, so a value outside the listed
// styles also draws a solid line.
Qt::PenStyle ToQStyle(PenStyle style) {
  switch (style) {
    case PenStyle::Dot: return Qt::DotLine;
    case PenStyle::DashDot: return Qt::DashDotLine;
    case PenStyle::Dash: return Qt::DashLine;
    case PenStyle::None: return Qt::NoPen;
    case PenStyle::Solid: break;
  }
  return Qt::SolidLine;
}

// Format_RGB32 expects the top byte of each pixel to be 0xff. The conversions into an image set it
// with this mask, and FromQImage strips it again.
constexpr std::uint32_t kOpaque = 0xff000000u;

// The pixels of row y of a bitmap, and of a 32-bit image.
const std::uint32_t* BitmapRow(const Bitmap& bitmap, int y) {
  // Rows lie end to end without padding: in a bitmap 10 pixels wide, row 3 starts at index 30.
  // Both factors are widened before multiplying, so the product is not limited to the range of
  // int.
  return bitmap.Pixels().data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.Width());
}
std::uint32_t* BitmapRow(Bitmap& bitmap, int y) {
  return bitmap.Pixels().data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.Width());
}
// The row address comes from the image itself, whose line length is its own affair. The cast holds
// only for 32-bit formats, so callers must pass Format_RGB32 images. The const overload uses
// constScanLine, which never detaches shared pixel data.
std::uint32_t* ImageRow(QImage& image, int y) { return reinterpret_cast<std::uint32_t*>(image.scanLine(y)); }
const std::uint32_t* ImageRow(const QImage& image, int y) {
  return reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
}

// Black pixels in the foreground colour, every other in the background.
QImage MonoToImage(const Bitmap& bitmap, Colour fg, Colour bg) {
  QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_RGB32);
  if (bitmap.Empty()) return image;
  const std::uint32_t ink = fg.Rgb() | kOpaque, paper = bg.Rgb() | kOpaque;
  for (int y = 0; y < bitmap.Height(); ++y)
    std::transform(BitmapRow(bitmap, y), BitmapRow(bitmap, y) + bitmap.Width(), ImageRow(image, y),
                   [=](std::uint32_t rgb) { return rgb == 0 ? ink : paper; });
  return image;
}

// The 100 x 100 design box of a stroke path stretched over a box inset by
// half the pen, so the ink stays inside the box.
class DesignBox {
 public:
  // With a box 32 wide at x 0 and a pen of 2, the inner box runs from 1 to 31. Design x 50 then
  // maps to 1 + 50 * 30 / 100 = 16, the middle of the box.
  DesignBox(const QRectF& box, double penWidth)
      : inner_(box.adjusted(penWidth / 2, penWidth / 2, -penWidth / 2, -penWidth / 2)) {}
  QPointF Map(const StrokePoint& p) const {
    return {inner_.left() + p.x * inner_.width() / 100, inner_.top() + p.y * inner_.height() / 100};
  }
  QPainterPath Lines(const StrokePath& path) const {
    QPainterPath out;
    for (const std::vector<StrokePoint>& line : path.lines) {
      // Each line starts a subpath of its own, so separate strokes are not joined. A line must
      // hold at least one point, because front() is taken unchecked.
      out.moveTo(Map(line.front()));
      for (std::size_t i = 1; i < line.size(); ++i) out.lineTo(Map(line[i]));
    }
    return out;
  }
  // The radius is scaled separately in each direction, so a disc becomes an ellipse in a box that
  // is not square. The caller sets the pen and brush beforehand.
  void FillDisc(QPainter& painter, const StrokeDisc& d) const {
    painter.drawEllipse(Map(d.centre), d.radius * inner_.width() / 100, d.radius * inner_.height() / 100);
  }

 private:
  QRectF inner_;
};

// The painter of one primitive: the canvas's own open painter, or a new one
// on the device.
class PainterScope {
 public:
  // Saving the shared painter's state keeps a primitive's pen, hints and composition mode from
  // reaching the next one. A painter of our own starts from Qt's defaults and needs no saving.
  PainterScope(QPaintDevice* device, QPainter* shared) : shared_(shared) {
    if (shared_) shared_->save();
    else own_.emplace(device);
  }
  ~PainterScope() {
    // A painter of our own is ended when own_ is destroyed, right after this body. The shared one
    // is only restored and stays open.
    if (shared_) shared_->restore();
  }
  PainterScope(const PainterScope&) = delete;
  PainterScope& operator=(const PainterScope&) = delete;
  QPainter& operator*() { return shared_ ? *shared_ : *own_; }
  QPainter* operator->() { return &**this; }

 private:
  QPainter* shared_;
  std::optional<QPainter> own_;
};

}  // namespace

QFont MakeFont(const FontSpec& spec) {
  QFont font(QString::fromStdString(spec.face.empty() ? (spec.fixedPitch ? "DejaVu Sans Mono" : "DejaVu Sans")
                                                      : spec.face));
  if (spec.fixedPitch) font.setStyleHint(QFont::Monospace);
  // Qt accepts only a positive pixel size, so a height of zero or less becomes 1.
  font.setPixelSize(std::max(1, spec.height));
  // Weights from 600 up are bold, 450 to 599 medium and the rest normal: 500 gives medium, 400
  // normal.
  font.setWeight(spec.weight >= 600 ? QFont::Bold : spec.weight >= 450 ? QFont::Medium : QFont::Normal);
  font.setItalic(spec.italic);
  font.setUnderline(spec.underline);
  font.setStrikeOut(spec.strikeOut);
  // The natural width is measured after weight and slant are set, since both can change it. The
  // stretch is a percentage: a wanted width of 6 against a natural 8 gives 75. A width of 0 keeps
  // the font's own proportions.
  if (spec.width > 0) {
    QFontMetrics metrics(font);
    int natural = std::max(1, metrics.horizontalAdvance(QLatin1Char('M')));
    font.setStretch(std::clamp(spec.width * 100 / natural, 1, 4000));
  }
  return font;
}

void QtCanvas::ApplyShapeState(QPainter& painter) const {
  const DrawState& s = State();
  QPen pen(ToQColour(s.pen.colour));
  pen.setStyle(ToQStyle(s.pen.style));
  // Qt draws a pen of width 0 one device pixel wide whatever the scale; at least 1 keeps the line
  // a logical pixel wide on a HiDPI image.
  pen.setWidth(std::max(1, s.pen.width));
  painter.setPen(pen);
  painter.setBrush(s.filled ? QBrush(ToQColour(s.brush)) : QBrush(Qt::NoBrush));
  // Drawing the same shape a second time in this mode brings back the pixels below it.
  if (s.mode == DrawMode::Xor) painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
}

void QtCanvas::Line(int x1, int y1, int x2, int y2) {
  PainterScope scope(device_, painter_);
  QPainter& painter = *scope;
  ApplyShapeState(painter);
  painter.drawLine(x1, y1, x2, y2);
}

void QtCanvas::Ellipse(int left, int top, int right, int bottom) {
  PainterScope scope(device_, painter_);
  QPainter& painter = *scope;
  // Smoothed edge pixels are blended, and a second Xor drawing would not restore them exactly, so
  // only Copy mode is smoothed.
  painter.setRenderHint(QPainter::Antialiasing, State().mode == DrawMode::Copy);
  ApplyShapeState(painter);
  painter.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

void QtCanvas::Rectangle(int left, int top, int right, int bottom) {
  PainterScope scope(device_, painter_);
  QPainter& painter = *scope;
  ApplyShapeState(painter);
  // Qt's outline reaches one pixel past the rectangle's width and height. With left 10, right 20
  // and a pen of 1, the width passed is 9 and the ink covers columns 10 to 19, leaving right and
  // bottom exclusive.
  painter.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
}

void QtCanvas::FillRect(int left, int top, int right, int bottom, Colour colour) {
  PainterScope scope(device_, painter_);
  QPainter& painter = *scope;
  painter.fillRect(QRect(left, top, right - left, bottom - top), ToQColour(colour));
}

void QtCanvas::Text(int x, int y, const std::string& text) {
  const DrawState& s = State();
  PainterScope scope(device_, painter_);
  QPainter& painter = *scope;
  // The font must be set before fontMetrics() is read below, which measures the painter's current
  // font.
  painter.setFont(MakeFont(s.font));
  painter.setPen(ToQColour(s.textColour));
  QString q = ToQ(text);
  QFontMetrics metrics = painter.fontMetrics();
  QRect cell(x, y, metrics.horizontalAdvance(q), std::max(s.font.height, metrics.height()));
  if (s.opaque) painter.fillRect(cell, ToQColour(s.background));
  painter.drawText(cell, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, q);
}

int QtCanvas::TextWidth(const std::string& text) {
  // On a page the font is measured for the page's device, to agree with the metrics Text gets from
  // the painter there.
  if (painter_) return QFontMetrics(MakeFont(State().font), device_).horizontalAdvance(ToQ(text));
  return QFontMetrics(MakeFont(State().font)).horizontalAdvance(ToQ(text));
}

void QtCanvas::DrawMonoBitmap(const Bitmap& bitmap, int x, int y, int width, int height,
                              Colour fg, Colour bg) {
  if (bitmap.Empty()) return;
  PainterScope scope(device_, painter_);
  QPainter& painter = *scope;
  QImage image = MonoToImage(bitmap, fg, bg);
  // Width and height fall back to the bitmap's own size independently: a 16 x 16 bitmap with width
  // 32 and height 0 is drawn 32 x 16.
  QRect target(x, y, width > 0 ? width : bitmap.Width(), height > 0 ? height : bitmap.Height());
  painter.drawImage(target, image);
}

void QtCanvas::DrawBitmap(const Bitmap& bitmap, int x, int y, int width, int height) {
  if (bitmap.Empty()) return;
  PainterScope scope(device_, painter_);
  QPainter& painter = *scope;
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  QRect target(x, y, width > 0 ? width : bitmap.Width(), height > 0 ? height : bitmap.Height());
  painter.drawImage(target, ToQImage(bitmap));
}

void QtCanvas::DrawStrokePath(const StrokePath& path, int x, int y, int width, int height, double penWidth,
                              Colour fg, Colour bg) {
  if (width <= 0 || height <= 0) return;
  PainterScope scope(device_, painter_);
  QPainter& painter = *scope;
  QRectF box(x, y, width, height);
  painter.fillRect(box, ToQColour(bg));
  painter.setRenderHint(QPainter::Antialiasing);
  DesignBox design(box, penWidth);
  painter.setPen(QPen(ToQColour(fg), penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // A shared painter may arrive with its owner's brush, which would fill the shapes the strokes
  // enclose.
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(design.Lines(path));
  // Without a pen the discs keep their exact radius instead of growing by half the pen width.
  painter.setPen(Qt::NoPen);
  painter.setBrush(ToQColour(fg));
  for (const StrokeDisc& d : path.discs) design.FillDisc(painter, d);
}

void QtCanvas::InvertRect(int left, int top, int right, int bottom) {
  PainterScope scope(device_, painter_);
  QPainter& painter = *scope;
  // This mode inverts what is already there and ignores the source colour, so black merely marks
  // the area. A second call undoes the first.
  painter.setCompositionMode(QPainter::RasterOp_NotDestination);
  painter.fillRect(QRect(left, top, right - left, bottom - top), Qt::black);
}

Bitmap QtCanvas::CopyArea(int left, int top, int right, int bottom) {
  // Only an image can be read back; for another device the result is a bitmap of the requested
  // size with nothing copied into it.
  auto* image = dynamic_cast<QImage*>(device_);
  if (!image) return Bitmap(right - left, bottom - top);
  qreal ratio = image->devicePixelRatio();
  // The corners are inclusive, hence the - 1. At ratio 2, left 10 and right 20 select device
  // columns 20 to 39, which the scaling below brings back to 10 logical pixels.
  QImage part = image->copy(QRect(QPoint(int(left * ratio), int(top * ratio)),
                                  QPoint(int(right * ratio) - 1, int(bottom * ratio) - 1)));
  if (ratio != 1.0) part = part.scaled(right - left, bottom - top);
  return FromQImage(part);
}

// Both convert a row at a time: the bitmap's 0xRRGGBB is the image's
// 0xffRRGGBB without its opaque alpha byte.
QImage ToQImage(const Bitmap& bitmap) {
  QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_RGB32);
  if (bitmap.Empty()) return image;
  for (int y = 0; y < bitmap.Height(); ++y)
    std::transform(BitmapRow(bitmap, y), BitmapRow(bitmap, y) + bitmap.Width(), ImageRow(image, y),
                   [](std::uint32_t rgb) { return rgb | kOpaque; });
  return image;
}

Bitmap FromQImage(const QImage& source) {
  // Whatever the source format, the pixels are 32-bit from here on, as ImageRow requires.
  const QImage image = source.convertToFormat(QImage::Format_RGB32);
  Bitmap bitmap(image.width(), image.height());
  if (bitmap.Empty()) return bitmap;
  for (int y = 0; y < image.height(); ++y)
    std::transform(ImageRow(image, y), ImageRow(image, y) + image.width(), BitmapRow(bitmap, y),
                   [](std::uint32_t argb) { return argb & ~kOpaque; });
  return bitmap;
}

}  // namespace platform::qt
