// Canvas.h: the drawing surface every picture of the program is drawn on.
//
// Exports Canvas (pen, brush, text colour and background, fonts, lines,
// ellipses, rectangles, fills, text, monochrome and colour bitmaps, stroke
// paths, rectangle inversion, copying an area) and RecordingCanvas, which lists every
// primitive with its coordinates and colours for tests of the drawing code.
// Coordinates are logical pixels of the surface, integers, top-left origin;
// right and bottom edges of rectangles are exclusive.
#pragma once

#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/StrokePath.h"

namespace platform {

enum class PenStyle { Solid, Dot, DashDot, Dash, None };
enum class DrawMode { Copy, Xor };

struct Pen {
  Colour colour;
  PenStyle style = PenStyle::Solid;
  int width = 1;
  friend bool operator==(const Pen&, const Pen&) = default;
};

struct FontSpec {
  int height = 13;      // pixel size (the em); the line a font fills is taller
  int width = 0;        // average character width in pixels; 0 = natural
  int weight = 400;     // 400 normal, 700 bold
  bool fixedPitch = false;
  std::string face;     // empty = the platform's default face for the pitch
  bool italic = false, underline = false, strikeOut = false;
  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;

  virtual void SetPen(const Pen& pen) = 0;
  virtual void SetDrawMode(DrawMode mode) = 0;
  virtual void SetBrush(Colour colour) = 0;   // solid fill of closed shapes
  virtual void SetNullBrush() = 0;            // closed shapes not filled
  virtual void SetTextColour(Colour colour) = 0;
  // Opaque text paints its cell in the background colour first.
  virtual void SetTextBackground(Colour colour, bool opaque) = 0;
  virtual void SetFont(const FontSpec& font) = 0;

  virtual void Line(int x1, int y1, int x2, int y2) = 0;
  virtual void Ellipse(int left, int top, int right, int bottom) = 0;
  virtual void Rectangle(int left, int top, int right, int bottom) = 0;
  virtual void FillRect(int left, int top, int right, int bottom, Colour colour) = 0;
  // Text with its cell's top-left corner at (x, y).
  virtual void Text(int x, int y, const std::string& text) = 0;
  virtual int TextWidth(const std::string& text) = 0;
  // A monochrome bitmap: black pixels in fg, all others in bg; stretched to
  // width x height (the bitmap's own size when either is 0).
  virtual void DrawMonoBitmap(const Bitmap& bitmap, int x, int y, int width, int height,
                              Colour fg, Colour bg) = 0;
  virtual void DrawBitmap(const Bitmap& bitmap, int x, int y, int width, int height) = 0;
  // A stroke path in fg over its box in bg: the box (x, y, width x height)
  // is filled with bg, then the path's 100 x 100 design box, inset by half
  // the pen, is stretched over it and stroked anti-aliased with a round pen
  // of penWidth pixels (a fraction allowed), its discs filled in fg. Drawn
  // at the surface's full resolution (every device pixel on a HiDPI
  // surface); the pen and draw mode in force are not used.
  virtual void DrawStrokePath(const StrokePath& path, int x, int y, int width, int height, double penWidth,
                              Colour fg, Colour bg) = 0;
  virtual void InvertRect(int left, int top, int right, int bottom) = 0;
  virtual Bitmap CopyArea(int left, int top, int right, int bottom) = 0;
};

// The drawing state a canvas keeps between primitives.
struct DrawState {
  Pen pen;
  DrawMode mode = DrawMode::Copy;
  Colour brush;
  bool filled = false;                  // a brush is in force
  Colour textColour;
  Colour background{255, 255, 255};     // text background
  bool opaque = true;                   // opaque text background
  FontSpec font;
};

// A canvas of a fixed size that keeps its drawing state; the
// implementations draw each primitive with State().
class StatefulCanvas : public Canvas {
 public:
  StatefulCanvas(int width, int height) : width_(width), height_(height) {}

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void SetPen(const Pen& pen) override { state_.pen = pen; }
  void SetDrawMode(DrawMode mode) override { state_.mode = mode; }
  void SetBrush(Colour colour) override { state_.brush = colour; state_.filled = true; }
  void SetNullBrush() override { state_.filled = false; }
  void SetTextColour(Colour colour) override { state_.textColour = colour; }
  void SetTextBackground(Colour colour, bool opaque) override {
    state_.background = colour;
    state_.opaque = opaque;
  }
  void SetFont(const FontSpec& font) override { state_.font = font; }

 protected:
  const DrawState& State() const { return state_; }
  void SetSize(int width, int height) { width_ = width; height_ = height; }

 private:
  int width_, height_;
  DrawState state_;
};

// One recorded primitive.
struct Primitive {
  enum class Kind { Line, Ellipse, Rectangle, FillRect, Text, MonoBitmap, Bitmap, StrokePath, Invert };
  Kind kind = Kind::Line;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;   // line ends, or left, top, right, bottom
  Pen pen;                              // pen in force
  DrawMode mode = DrawMode::Copy;
  bool filled = false;                  // a brush was in force
  Colour fill;                          // brush colour, fill colour or bitmap fg
  Colour background;                    // text background or bitmap bg
  bool opaque = false;                  // opaque text background
  Colour textColour;
  FontSpec font;
  std::string text;
  const StrokePath* path = nullptr;     // the stroke path drawn (its fg in fill)
  double penWidth = 0;                  // the stroke path's pen
};

// A canvas that draws nothing and records every primitive in order.
class RecordingCanvas : public StatefulCanvas {
 public:
  RecordingCanvas(int width, int height) : StatefulCanvas(width, height) {}

  const std::vector<Primitive>& Primitives() const { return primitives_; }
  void Clear() { primitives_.clear(); }

  void Line(int x1, int y1, int x2, int y2) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void FillRect(int left, int top, int right, int bottom, Colour colour) override;
  void Text(int x, int y, const std::string& text) override;
  // Fixed advance: the font's width, or half its height when it has none.
  int TextWidth(const std::string& text) override;
  void DrawMonoBitmap(const Bitmap& bitmap, int x, int y, int width, int height,
                      Colour fg, Colour bg) override;
  void DrawBitmap(const Bitmap& bitmap, int x, int y, int width, int height) override;
  // Records the address of path: the caller keeps it alive while the
  // record is read.
  void DrawStrokePath(const StrokePath& path, int x, int y, int width, int height, double penWidth,
                      Colour fg, Colour bg) override;
  void InvertRect(int left, int top, int right, int bottom) override;
  Bitmap CopyArea(int left, int top, int right, int bottom) override;

 private:
  Primitive Make(Primitive::Kind kind, int x1, int y1, int x2, int y2) const;

  std::vector<Primitive> primitives_;
};

}  // namespace platform
