// Cast.cpp: the chart calculation, values in and values out.
#include "engine/Cast.h"

#include "engine/AngleMath.h"
#include "engine/ChartAngles.h"
#include "engine/OuterPlanets.h"
#include "engine/Planets.h"

namespace engine {

namespace {

constexpr int kFirstAlternativeYearAfter = 2010;
constexpr int kLastAlternativeYearBefore = 1860;

// Jupiter to Pluto come from the second method outside 1860..2010 (the
// universal-time year).
bool UsesSecondMethod(const Moment& moment) {
  const int year = moment.year;
  return year < kLastAlternativeYearBefore || year > kFirstAlternativeYearAfter;
}

// Longitude 13, 15, 12 and 16, then (unless fast mode) the cusps from the
// Ascendant and Mid Heaven just found.
void SetAnglesAndCusps(const CastOptions& options, ChartPositions& out) {
  const ChartAngleSet a = AnglesOf(out.frame);
  auto& lon = out.longitude;
  lon[kMidHeaven] = a.midHeavenDeg;
  lon[kVertex] = a.vertexDeg;
  lon[kAscendant] = a.ascendantDeg;
  lon[kEastPoint] = a.eastPointDeg;
  if (options.fastMode) return;
  const HouseCusps houses = ComputeHouseCusps(out.frame, lon[kAscendant], lon[kMidHeaven],
                                              options.houseSystem, options.cuspOffset);
  out.cusp = houses.cusp;
  out.houseSystemUsed = houses.systemUsed;
}

// The Sun with its declination; returns its working state for the others.
SunWorkingState SetSun(ChartPositions& out) {
  const SunPosition sun = ComputeSun(out.frame);
  out.longitude[kSun] = sun.longitudeDeg;
  out.motion[kSun] = sun.motionRad;
  out.declination[kSun] = DeclinationOf(sun.ecliptic, out.frame);
  return sun.state;
}

// Longitude 2, 11 and 19 and Declination 2.
void SetMoon(const SunWorkingState& sun, ChartPositions& out) {
  const MoonPosition moon = ComputeMoon(out.frame, sun);
  out.longitude[kNorthNode] = moon.nodeDeg;
  out.longitude[kNodeWithTerm] = moon.nodeWithTermDeg;
  out.longitude[kMoon] = moon.longitudeDeg;
  out.declination[kMoon] = DeclinationOf(moon.ecliptic, out.frame);
}

// Longitude, declination, motion and retrograde flag of planet K = 3..10.
void SetPlanet(int k, const SunWorkingState& sun, ChartPositions& out) {
  const PlanetPosition planet = ComputePlanet(k, out.frame, sun);
  out.motion[k] = planet.motionRad;
  out.retrograde[k] = planet.retrograde ? 1 : 0;
  out.longitude[k] = planet.longitudeDeg;
  out.declination[k] = DeclinationOf(planet.ecliptic, out.frame);
}

}  // namespace

// `out` starts as the previous positions the caller passed.
ChartPositions Cast(const Moment& moment, const Site& site, const CastOptions& options,
                    ChartPositions out) {
  auto& lon = out.longitude;
  out.frame = FrameOf(moment, site);
  SetAnglesAndCusps(options, out);

  const SunWorkingState sun = SetSun(out);
  const int last = UsesSecondMethod(moment) ? kMars : kPluto;
  for (int k = kMoon; k <= last; ++k) {
    if (options.points[k] != 1) continue;
    if (k == kMoon) {
      SetMoon(sun, out);
    } else {
      SetPlanet(k, sun, out);
    }
  }
  lon[kAlwaysZero] = 0.0;
  lon[kFortuna] = NormalizeDegrees(lon[kAscendant] + lon[kMoon] - lon[kSun]);
  if (last == kMars) SecondMethodPlanets(moment, options, out);
  for (int k = 1; k <= 14; ++k) lon[k] = NormalizeDegrees(lon[k]);
  return out;
}

}  // namespace engine
