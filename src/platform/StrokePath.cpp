// StrokePath.cpp: reading the stroke text into polylines and discs.
#include "platform/StrokePath.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace platform {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kCurveSteps = 48;
constexpr double kArcStepsPerTurn = 96;
constexpr int kFewestArcSteps = 8;

using Points = std::vector<StrokePoint>;

Points ArcPoints(double cx, double cy, double rx, double ry, double a0Deg, double a1Deg) {
  Points points;
  int steps = std::max(kFewestArcSteps, static_cast<int>(std::fabs(a1Deg - a0Deg) / 360 * kArcStepsPerTurn));
  for (int i = 0; i <= steps; ++i) {
    double aRad = (a0Deg + (a1Deg - a0Deg) * i / steps) * kPi / 180;
    points.push_back({cx + rx * std::cos(aRad), cy - ry * std::sin(aRad)});
  }
  return points;
}

// A cubic curve (four control points) or a quadratic one (three), raised
// to a cubic first.
Points BezierPoints(std::vector<double> v) {
  if (v.size() == 6) {
    v = {v[0], v[1], v[0] + 2.0 / 3 * (v[2] - v[0]), v[1] + 2.0 / 3 * (v[3] - v[1]),
         v[4] + 2.0 / 3 * (v[2] - v[4]), v[5] + 2.0 / 3 * (v[3] - v[5]), v[4], v[5]};
  }
  Points points;
  for (int i = 0; i <= kCurveSteps; ++i) {
    double t = double(i) / kCurveSteps, u = 1 - t;
    double b0 = u * u * u, b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
    points.push_back({b0 * v[0] + b1 * v[2] + b2 * v[4] + b3 * v[6], b0 * v[1] + b1 * v[3] + b2 * v[5] + b3 * v[7]});
  }
  return points;
}

Points PairsToPoints(const std::vector<double>& v) {
  Points points;
  for (std::size_t i = 0; i + 1 < v.size(); i += 2) points.push_back({v[i], v[i + 1]});
  return points;
}

bool AddStroke(StrokePath& path, const std::string& stroke) {
  std::istringstream in(stroke);
  std::string op;
  in >> op;
  std::vector<double> v;
  for (double x; in >> x;) v.push_back(x);
  if (!in.eof()) return false;
  std::size_t n = v.size();
  if (op == "L" && n == 4) path.lines.push_back(PairsToPoints(v));
  else if (op == "P" && n >= 4 && n % 2 == 0) path.lines.push_back(PairsToPoints(v));
  else if (op == "A" && n == 5) path.lines.push_back(ArcPoints(v[0], v[1], v[2], v[2], v[3], v[4]));
  else if (op == "E" && n == 6) path.lines.push_back(ArcPoints(v[0], v[1], v[2], v[3], v[4], v[5]));
  else if (op == "O" && n == 3) path.lines.push_back(ArcPoints(v[0], v[1], v[2], v[2], 0, 360));
  else if (op == "D" && n == 3) path.discs.push_back({{v[0], v[1]}, v[2]});
  else if (op == "C" && (n == 6 || n == 8)) path.lines.push_back(BezierPoints(v));
  else return false;
  return true;
}

}  // namespace

std::optional<StrokePath> ParseStrokePath(std::string_view text, std::string* error) {
  StrokePath path;
  std::istringstream in{std::string(text)};
  for (std::string stroke; std::getline(in, stroke, ';');) {
    if (stroke.find_first_not_of(' ') == std::string::npos) continue;
    if (AddStroke(path, stroke)) continue;
    if (error) *error = "cannot read the stroke \"" + stroke + "\"";
    return std::nullopt;
  }
  return path;
}

}  // namespace platform
