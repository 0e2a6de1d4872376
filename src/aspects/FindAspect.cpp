// FindAspect.cpp: the aspect test, the nature of an aspect and whether it
// is applying.
#include "aspects/FindAspect.h"

#include <algorithm>
#include <cmath>

#include "model/AspectSet.h"
#include "model/OrbTables.h"
#include "model/ChartRecord.h"
#include "model/ProgramData.h"
#include "output/CaptureFile.h"

namespace aspects {

namespace {

// Folds the distance between two longitudes into a half circle, matches it against the switched-on
// aspects, and derives a nature and an applying mark. ApplyingMark reads the aspect and separation
// that FindAspect stored, so both must be given the same longitudes. Angles, orbs, switches and
// speeds are shared state that is read afresh at each call and not changed here.
constexpr double kHalfCircleDeg = 180;
constexpr double kFullCircleDeg = 360;
constexpr int kLastTextPoint = 14;
constexpr int kMotionRow = 1;   // the row the chart calculation fills

// An index outside the row counts as a point at rest.
double MotionOf(int point) {
  if (point < 0 || point >= static_cast<int>(chart::Current.Motion[kMotionRow].size())) return 0;
  return chart::Current.Motion[kMotionRow][static_cast<std::size_t>(point)];
}

}  // namespace

AspectResult FindAspect(double lon1, double lon2) {
  AspectResult r;
  r.rawSeparation = std::fabs(lon1 - lon2);
  // Longitudes 350 and 10 differ by 340, which folds to 360 - 340 = 20.
  r.separation = r.rawSeparation > kHalfCircleDeg ? kFullCircleDeg - r.rawSeparation : r.rawSeparation;
  int last = std::clamp<int>(AspectTestCount, 0, kAspectCount);
  for (int a = 1; a <= last; ++a) {
    if (ActiveAspects[a] == 0) continue;
    r.orbDistance = std::fabs(model::AspectAngles[a] - r.separation);
    if (CurrentOrbs[a] >= r.orbDistance) {
      r.aspect = static_cast<std::int16_t>(a);
      r.angle = static_cast<std::int16_t>(std::trunc(model::AspectAngles[a]));
      break;
    }
  }
  return r;
}

int AspectNature(int i, int j, int aspect) {
  switch (aspect) {
    case kOpposition: case kSquare: case kInconjunct: case kSemiSquare: case kSesqiquadrate:
      return model::kStressful;
    case kTrine: case kSextile: case kSemiSextile: case kQuintile: case kSemiQuintile:
    case kBiQuintile: case kTridectile: case kSeptile: case kNonagon: case kVigintile:
      return model::kHarmonious;
    default: break;
  }
  bool inTable = i >= 1 && i <= kLastTextPoint && j >= 1 && j <= kLastTextPoint;
  return inTable ? model::ConjunctionNature[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] : 0;
}

std::string ApplyingMark(int mode, int i, int j, double lon1, double lon2, const AspectResult& result) {
  double diff = std::fabs(lon1 - lon2);
  // The second half covers a pair lying across 0: 5 counts as ahead of 355, since their difference
  // is 350.
  bool ahead = (lon1 > lon2 && diff < kHalfCircleDeg) || (lon1 < lon2 && diff > kHalfCircleDeg);
  bool secondFixed = mode == 2 || mode == 4 || mode == 6;
  double firstSpeed = MotionOf(mode == 6 ? chart::kSun : i);
  double secondSpeed = secondFixed ? 0 : MotionOf(j);
  bool faster = firstSpeed > secondSpeed;
  int aspect = std::clamp<int>(result.aspect, 0, kAspectCount);
  bool inside = model::AspectAngles[aspect] > result.separation;
  // For a 60-degree aspect with the first point faster, 98 against 40 is 58 apart: ahead, faster
  // and inside are true, the XOR is 1 and the gap is growing towards 60. At 102 against 40 inside
  // is false, the XOR is 0 and the gap is moving away.
  if ((ahead ^ faster ^ inside) == 0) return " ";
  return output::CaptureOpen || output::PrinterOutputActive ? "+" : "~";
}

}  // namespace aspects
