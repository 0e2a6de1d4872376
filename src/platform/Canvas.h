// Canvas.h: the drawing surface every picture of the program is drawn on.
//
// Exports Canvas (pen, brush, text colour and background, fonts, lines,
// ellipses, rectangles, fills, text, monochrome and colour bitmaps, rectangle
// inversion, copying an area) and RecordingCanvas, which lists every
// primitive with its coordinates and colours for tests of the drawing code.
// Coordinates are logical pixels of the surface, integers, top-left origin;
// right and bottom edges of rectangles are exclusive.
#pragma once

#include <string>
#include <vector>

#include "platform/Bitmap.h"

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
  int height = 13;      // cell height in pixels
  int width = 0;        // average character width in pixels; 0 = natural
  int weight = 400;     // 400 normal, 700 bold
  bool fixedPitch = false;
  std::string face;     // empty = the platform's default face for the pitch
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
  virtual void InvertRect(int left, int top, int right, int bottom) = 0;
  virtual Bitmap CopyArea(int left, int top, int right, int bottom) = 0;
};

// One recorded primitive.
struct Primitive {
  enum class Kind { Line, Ellipse, Rectangle, FillRect, Text, MonoBitmap, Bitmap, Invert };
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
};

// A canvas that draws nothing and records every primitive in order.
class RecordingCanvas : public Canvas {
 public:
  RecordingCanvas(int width, int height) : width_(width), height_(height) {}

  const std::vector<Primitive>& Primitives() const { return primitives_; }
  void Clear() { primitives_.clear(); }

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
  // Fixed advance: the font's width, or half its height when it has none.
  int TextWidth(const std::string& text) override;
  void DrawMonoBitmap(const Bitmap& bitmap, int x, int y, int width, int height,
                      Colour fg, Colour bg) override;
  void DrawBitmap(const Bitmap& bitmap, int x, int y, int width, int height) override;
  void InvertRect(int left, int top, int right, int bottom) override;
  Bitmap CopyArea(int left, int top, int right, int bottom) override;

 private:
  Primitive Make(Primitive::Kind kind, int x1, int y1, int x2, int y2) const;

  int width_, height_;
  Pen pen_;
  DrawMode mode_ = DrawMode::Copy;
  Colour brush_;
  bool filled_ = false;
  Colour textColour_;
  Colour background_{255, 255, 255};
  bool opaque_ = true;
  FontSpec font_;
  std::vector<Primitive> primitives_;
};

}  // namespace platform
