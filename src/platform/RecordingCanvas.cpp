// RecordingCanvas.cpp: the canvas that records primitives for tests.
#include "platform/Canvas.h"
#include "platform/HostBackEnd.h"

namespace platform {

// Turns drawing calls into a list of primitives in call order, without rasterising anything. Each
// primitive takes a copy of the pen, brush, font and other settings from State() at the moment of
// the call, so later state changes do not alter what was recorded. The drawing methods go through
// here and then override the fields their own arguments decide.
Primitive RecordingCanvas::Make(Primitive::Kind kind, int x1, int y1, int x2, int y2) const {
  Primitive p;
  p.kind = kind;
  p.x1 = x1; p.y1 = y1; p.x2 = x2; p.y2 = y2;
  const DrawState& s = State();
  p.pen = s.pen;
  p.mode = s.mode;
  p.filled = s.filled;
  p.fill = s.brush;
  p.background = s.background;
  p.opaque = s.opaque;
  p.textColour = s.textColour;
  p.font = s.font;
  return p;
}

void RecordingCanvas::Line(int x1, int y1, int x2, int y2) {
  primitives_.push_back(Make(Primitive::Kind::Line, x1, y1, x2, y2));
}

void RecordingCanvas::Ellipse(int left, int top, int right, int bottom) {
  primitives_.push_back(Make(Primitive::Kind::Ellipse, left, top, right, bottom));
}

void RecordingCanvas::Rectangle(int left, int top, int right, int bottom) {
  primitives_.push_back(Make(Primitive::Kind::Rectangle, left, top, right, bottom));
}

void RecordingCanvas::FillRect(int left, int top, int right, int bottom, Colour colour) {
  Primitive p = Make(Primitive::Kind::FillRect, left, top, right, bottom);
  // The colour argument takes the place of the current brush, and the area counts as filled
  // whatever the state says.
  p.filled = true;
  p.fill = colour;
  primitives_.push_back(p);
}

void RecordingCanvas::Text(int x, int y, const std::string& text) {
  // The second corner is computed, not given: the text's estimated width to the right and one font
  // height down.
  Primitive p = Make(Primitive::Kind::Text, x, y, x + TextWidth(text), y + State().font.height);
  p.text = text;
  primitives_.push_back(p);
}

int RecordingCanvas::TextWidth(const std::string& text) {
  const FontSpec& font = State().font;
  // A width of 0 stands for half the height, so "abc" at height 16 measures 3 * 8 = 24. Bytes are
  // counted, not characters, and no real font is consulted, which keeps results equal on every
  // machine.
  int advance = font.width > 0 ? font.width : font.height / 2;
  return advance * static_cast<int>(text.size());
}

void RecordingCanvas::DrawMonoBitmap(const Bitmap& bitmap, int x, int y, int width, int height,
                                     Colour fg, Colour bg) {
  // A width or height of zero or less means the bitmap's own; each is decided separately.
  int w = width > 0 ? width : bitmap.Width();
  int h = height > 0 ? height : bitmap.Height();
  Primitive p = Make(Primitive::Kind::MonoBitmap, x, y, x + w, y + h);
  p.fill = fg;
  p.background = bg;
  primitives_.push_back(p);
}

void RecordingCanvas::DrawBitmap(const Bitmap& bitmap, int x, int y, int width, int height) {
  int w = width > 0 ? width : bitmap.Width();
  int h = height > 0 ? height : bitmap.Height();
  primitives_.push_back(Make(Primitive::Kind::Bitmap, x, y, x + w, y + h));
}

void RecordingCanvas::DrawStrokePath(const StrokePath& path, int x, int y, int width, int height,
                                     double penWidth, Colour fg, Colour bg) {
  Primitive p = Make(Primitive::Kind::StrokePath, x, y, x + width, y + height);
  p.path = &path;
  p.penWidth = penWidth;
  p.fill = fg;
  p.background = bg;
  primitives_.push_back(p);
}

void RecordingCanvas::InvertRect(int left, int top, int right, int bottom) {
  primitives_.push_back(Make(Primitive::Kind::Invert, left, top, right, bottom));
}

Bitmap RecordingCanvas::CopyArea(int left, int top, int right, int bottom) {
  // Gives a bitmap of the area's size without the recorded drawing, since there are no pixels to
  // copy.
  return Bitmap(right - left, bottom - top);
}

}  // namespace platform

namespace platform {

// Cleared at every call, so that drawing into windows that do not exist
// never piles up.
Canvas& NullCanvas() {
  static RecordingCanvas canvas(0, 0);
  canvas.Clear();
  return canvas;
}

}  // namespace platform
