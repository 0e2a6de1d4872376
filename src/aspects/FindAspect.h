// FindAspect.h: the aspect test every part of the program uses, the nature
// of a found aspect and the applying mark.
//
// Exports AspectResult, FindAspect (the first aspect in index order whose
// orb covers the separation wins; the scan does not look for the closest),
// AspectNature and ApplyingMark. Longitudes and angles in degrees,
// 0..360; orbs are aspects::CurrentOrbs; the test scans aspects
// 1..aspects::AspectTestCount whose aspects::ActiveAspects switch is on, at
// the angles of model::AspectAngles. Points are PointIndex values.
#pragma once

#include <cstdint>
#include <string>

namespace aspects {

struct AspectResult {
  std::int16_t aspect = 0;     // AspectIndex found, 0 when none
  std::int16_t angle = 0;      // whole degrees of the aspect's angle (truncated)
  double rawSeparation = 0;    // |lon1 - lon2|, 0..360
  double separation = 0;       // folded into 0..180
  double orbDistance = 0;      // |angle - separation| of the aspect found (of
                               // the last one examined when none was found)
};

// The aspect test of two longitudes.
AspectResult FindAspect(double lon1, double lon2);

// The nature of an aspect between points i and j (1..14): 1 stressful for
// the Opposition, Square, Inconjunct, Semi-square and Sesqiquadrate, 0
// harmonious for the Trine, Sextile, Semi-sextile and aspects 10..16, and
// for the Conjunct (or any other number) the pair's model::ConjunctionNature
// (0, 1 or 2 mixed). Points outside 1..14 read the conjunction nature 0.
int AspectNature(int i, int j, int aspect);

// Whether the orb of the aspect found between lon1 (point i) and lon2
// (point j) is shrinking: " " when separating; "~" when applying, or "+"
// while output goes to the printer or the Disk Capture File is open. Point
// speeds are the Current chart's Motion; in modes 2 and 4 (compared charts)
// the second point is fixed, in mode 6 (solar arc) the first point moves
// at the Sun's speed and the second is fixed. Call it right after
// FindAspect on the same pair, with a result that found an aspect.
std::string ApplyingMark(int mode, int i, int j, double lon1, double lon2, const AspectResult& result);

}  // namespace aspects
