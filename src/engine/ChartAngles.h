// ChartAngles.h: the Ascendant, Mid Heaven, Vertex and East Point.
//
// From RAMC, the chart obliquity and the birth latitude (radians); the Mid
// Heaven and Ascendant through Atan2Degrees (ten-digit factor), the Vertex
// and East Point converted with the exact factor. Results in degrees 0..360.
#pragma once

#include "engine/CastFrame.h"

namespace engine {

struct ChartAngleSet {
  double midHeavenDeg;
  double vertexDeg;
  double ascendantDeg;
  double eastPointDeg;
};

// The four angles for RAMC, obliquity and latitude in radians.
ChartAngleSet AnglesFor(double ramcRad, double obliquityRad, double latitudeRad);

// The four angles of a calculation's frame, from the sine and cosine of the
// obliquity it holds.
ChartAngleSet AnglesOf(const CastFrame& frame);

}  // namespace engine
