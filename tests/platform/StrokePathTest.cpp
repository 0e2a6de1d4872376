// StrokePathTest.cpp: the reader of the stroke text, row by row.
//
// Point counts follow the reader's steps: an arc one point per 3.75 degrees
// with at least 8 steps, a circle 96 steps, a curve 48 steps (each plus the
// closing point); coordinates worked out by hand.
#include <gtest/gtest.h>

#include "platform/StrokePath.h"

namespace {

using platform::ParseStrokePath;
using platform::StrokePoint;

// Feeds stroke texts to ParseStrokePath and checks the polylines and discs that come back. Good
// rows pin the point count and both end points of the first line, a separate test pins one inner
// point of a curve, and malformed rows must give no path but an error text. The tolerance covers
// rounding in computed points: a circle's closing point, for one, need not equal its start bit for
// bit.
constexpr double kDesignUnitTolerance = 1e-9;

TEST(StrokePath, EachStrokeBecomesItsPolylineOrDisc) {
  struct Row {
    const char* id;
    const char* text;
    std::size_t points;        // points of the first line (0: no line)
    StrokePoint first, last;   // of the first line
    std::size_t discs;
  } rows[] = {
      {"1 line", "L 10 20 30 40", 2, {10, 20}, {30, 40}, 0},
      {"2 polyline", "P 0 0 10 0 10 10", 3, {0, 0}, {10, 10}, 0},
      {"3 quarter arc, 24 steps", "A 50 50 10 0 90", 25, {60, 50}, {50, 40}, 0},
      {"4 short arc, 8 steps at least", "A 50 50 10 0 10", 9, {60, 50}, {50 + 10 * 0.984807753012208, 50 - 1.73648177666930}, 0},
      {"5 clockwise arc", "A 50 50 10 90 0", 25, {50, 40}, {60, 50}, 0},
      {"6 ellipse arc", "E 50 50 20 10 0 180", 49, {70, 50}, {30, 50}, 0},
      {"7 circle closes", "O 50 50 10", 97, {60, 50}, {60, 50}, 0},
      {"8 cubic", "C 0 0 0 10 10 10 10 0", 49, {0, 0}, {10, 0}, 0},
      {"9 quadratic", "C 0 0 5 10 10 0", 49, {0, 0}, {10, 0}, 0},
      {"10 disc only", "D 50 50 11", 0, {}, {}, 1},
      {"11 blank strokes skipped", " ; L 1 2 3 4 ;  ", 2, {1, 2}, {3, 4}, 0},
      {"12 fractions", "L 46.76 50 38.24 0.5", 2, {46.76, 50}, {38.24, 0.5}, 0},
  };
  // In row 4, 10 degrees at 3.75 a step would need only 3 steps, so the minimum of 8 applies and
  // gives 9 points. Row 3 runs from (60, 50) to (50, 40): growing angles lead towards smaller y.
  for (const Row& r : rows) {
    std::optional<platform::StrokePath> path = ParseStrokePath(r.text);
    ASSERT_TRUE(path.has_value()) << r.id << ": " << r.text;
    EXPECT_EQ(path->discs.size(), r.discs) << r.id;
    // A disc adds no line, so the row must end here, before lines[0] is read.
    if (r.points == 0) {
      EXPECT_TRUE(path->lines.empty()) << r.id;
      continue;
    }
    ASSERT_EQ(path->lines.size(), 1u) << r.id;
    const std::vector<StrokePoint>& line = path->lines[0];
    ASSERT_EQ(line.size(), r.points) << r.id;
    EXPECT_NEAR(line.front().x, r.first.x, kDesignUnitTolerance) << r.id;
    EXPECT_NEAR(line.front().y, r.first.y, kDesignUnitTolerance) << r.id;
    EXPECT_NEAR(line.back().x, r.last.x, kDesignUnitTolerance) << r.id;
    EXPECT_NEAR(line.back().y, r.last.y, kDesignUnitTolerance) << r.id;
  }
}

TEST(StrokePath, TheQuadraticCurvePassesItsMidpointAtHalfTheControl) {
  // B(1/2) of (0,0) (5,10) (10,0) is (5, 5).
  std::optional<platform::StrokePath> path = ParseStrokePath("C 0 0 5 10 10 0");
  ASSERT_TRUE(path.has_value());
  // A curve of 48 steps has 49 points, so index 24 is t = 24/48 = 1/2.
  EXPECT_NEAR(path->lines[0][24].x, 5, kDesignUnitTolerance);
  EXPECT_NEAR(path->lines[0][24].y, 5, kDesignUnitTolerance);
}

// Row 7 shows that one bad stroke refuses the whole text, even after a good one; no partial path
// comes back.
TEST(StrokePath, AMalformedStrokeIsRefusedAndNamed) {
  struct Row { const char* id; const char* text; } rows[] = {
      {"1 line short of a number", "L 1 2 3"},   {"2 unknown stroke", "X 1 2"},
      {"3 odd polyline", "P 1 2 3 4 5"},         {"4 one-point polyline", "P 1 2"},
      {"5 not a number", "L 1 2 3 a"},           {"6 curve of five numbers", "C 1 2 3 4 5"},
      {"7 bad stroke after good", "O 5 5 2; D 1"},
  };
  for (const Row& r : rows) {
    std::string error;
    EXPECT_FALSE(ParseStrokePath(r.text, &error).has_value()) << r.id << ": " << r.text;
    EXPECT_NE(error.find("cannot read the stroke"), std::string::npos) << r.id << ": " << error;
  }
}

// Empty text succeeds with nothing to draw, unlike a refused text, which yields no path at all.
TEST(StrokePath, AnEmptyTextIsAnEmptyPath) {
  std::optional<platform::StrokePath> path = ParseStrokePath("");
  ASSERT_TRUE(path.has_value());
  EXPECT_TRUE(path->Empty());
}

}  // namespace
