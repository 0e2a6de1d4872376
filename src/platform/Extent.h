// Extent.h: sizes and points in logical pixels.
//
// Exports Size and Point, the plain values the window layer and the program
// tables share (a window's client size, a pointer position).
#pragma once

namespace platform {

struct Size {
  int width = 0, height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};
struct Point {
  int x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

}  // namespace platform
