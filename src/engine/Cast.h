// Cast.h: the chart calculation, values in and values out.
//
// Cast computes the positions of a chart from its universal-time moment and
// birth place in the fixed order: the working values (time argument,
// hemisphere letters, sidereal angle and obliquity, the guards and the
// polar-circle turn), the angles, the house cusps (unless fast mode), the
// Sun, the Moon and planets the point mask allows, Fortuna, the second
// planetary method for Jupiter to Pluto outside 1860..2010, and the final
// folding of Longitude 1..14 into 0..360. It keeps no state: everything it
// reads comes in through its arguments, so casts of different moments may
// run side by side. Units as in Points.h; the working values as in
// CastFrame.h.
#pragma once

#include "engine/CastFrame.h"
#include "engine/Elements.h"
#include "engine/Houses.h"
#include "engine/Moment.h"
#include "engine/Points.h"

namespace engine {

// What a calculation computes and the tables it needs.
struct CastOptions {
  // The element table of the second planetary method, loaded by the program.
  const PlanetElementTable& elements;
  // The house system code, 0..8 (HouseCode).
  int houseSystem = kPlacidus;
  // The Moon and planets computed (PointMask); the Sun always is.
  PointMask points = AllPoints();
  // Fast mode: the house cusps are not computed and the second planetary
  // method skips nutation, aberration, declination and motion.
  bool fastMode = false;
  // Added to every house cusp.
  double cuspOffset = 0.0;
};

// The positions of a chart and the working values that produced them.
struct ChartPositions {
  LongitudeArray longitude{};      // 0..20, degrees
  CuspArray cusp{};                // 1..12, degrees
  DeclinationArray declination{};  // 1..10, degrees
  MotionArray motion{};            // motion in three hours, radians (row 1)
  RetrogradeArray retrograde{};    // 1 retrograde, 0 direct (row 1)
  CastFrame frame;                 // the working values of the calculation
  int houseSystemUsed = kPlacidus; // the system the cusps were found with
};

// The chart of the moment at the site. The result starts as `previous` and
// every entry the calculation writes is replaced: what the options leave
// out (the points off in the mask; the cusps and houseSystemUsed in fast
// mode; declination and motion of the second method in fast mode) and what
// no method computes (the Moon's motion, Longitude 0, 17 and 18) keep the
// values of `previous`.
ChartPositions Cast(const Moment& moment, const Site& site, const CastOptions& options,
                    ChartPositions previous = {});

}  // namespace engine
