// StrokePath.h: a drawing made of pen strokes, and the text form it is
// written in.
//
// Exports StrokePath (polylines and filled discs in a box of 100 x 100
// design units, x to the right, y downward) and ParseStrokePath, the reader
// of the stroke text. A canvas draws a StrokePath scaled into a box with a
// round pen (Canvas::DrawStrokePath); the glyph generator renders the same
// paths into bitmaps. The text is a list of strokes separated by ";":
//   L x1 y1 x2 y2             a straight line
//   P x1 y1 x2 y2 ...         a polyline
//   A cx cy r a0 a1           a circular arc from angle a0 to a1 (degrees,
//                             0 to the right, 90 upward; a1 < a0 turns
//                             clockwise)
//   E cx cy rx ry a0 a1       an elliptical arc, angles as for A
//   O cx cy r                 a circle
//   D cx cy r                 a filled disc
//   C x0 y0 x1 y1 x2 y2 x3 y3 a cubic Bezier curve (C x0 y0 x1 y1 x2 y2:
//                             a quadratic one)
// Arcs and curves become polylines here: an arc one point per 3.75 degrees
// (at least 8 steps), a curve 48 steps.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct StrokePoint {
  double x = 0, y = 0;
  friend bool operator==(const StrokePoint&, const StrokePoint&) = default;
};

struct StrokeDisc {
  StrokePoint centre;
  double radius = 0;
  friend bool operator==(const StrokeDisc&, const StrokeDisc&) = default;
};

struct StrokePath {
  std::vector<std::vector<StrokePoint>> lines;   // each at least two points
  std::vector<StrokeDisc> discs;
  bool Empty() const { return lines.empty() && discs.empty(); }
  friend bool operator==(const StrokePath&, const StrokePath&) = default;
};

// The path of a stroke text; nothing when a stroke is not one of the forms
// above or has the wrong count of numbers (error, when given, names it).
std::optional<StrokePath> ParseStrokePath(std::string_view text, std::string* error = nullptr);

}  // namespace platform
