// CastFrame.cpp: the working values of one chart calculation.
#include "engine/CastFrame.h"

#include <cmath>

#include "engine/AngleMath.h"
#include "engine/Calendar.h"
#include "engine/Obliquity.h"
#include "engine/SiderealTime.h"

namespace engine {

namespace {

// Builds the working values of one chart calculation in a CastFrame returned to the caller, with
// no shared state. FrameOf runs SetTime first, because SetSky needs its T0, T and returned hours.
constexpr double kZeroGuard = 0.000000000000000005;

// The time arguments and the letters; returns the hours of the day.
double SetTime(const Moment& moment, const Site& site, CastFrame& f) {
  const double hour = moment.hour;
  const double minutes = moment.minute + moment.seconds / 60.0;
  const double year = AstronomicalYear(moment.year);
  const double hours = hour + minutes / 60.0;
  const ChartTime time = ChartCenturies(moment.day, moment.month, year, hours);
  f.T0 = time.T0;
  f.T = time.T;
  // Centuries turned into days, including any clock correction in T.
  f.d = 36525.0 * f.T;
  f.T2 = f.T * f.T;
  f.T3 = f.T2 * f.T;
  f.T4 = f.T3 * f.T;
  f.latitudeLetter = site.latHemisphere == 1 ? 'N' : 'S';
  f.longitudeLetter = site.lonSide == -1 ? 'W' : 'E';
  return hours;
}

// RAMC, obliquity and latitude with the guards and the polar-circle turn.
void SetSky(const Site& site, double hours, CastFrame& f) {
  f.ramcDeg = ChartSiderealAngle(
      f.T0, hours, site.lonSide * (site.lonDegrees * 60.0 + site.lonMinutes));
  f.obliquityDeg = ChartObliquity(f.T);
  f.obliquityRad = ToRadians(f.obliquityDeg);
  f.sinObliquity = std::sin(f.obliquityRad);
  f.cosObliquity = std::cos(f.obliquityRad);
  const double hemisphere = site.latHemisphere == 1 ? 1.0 : -1.0;
  f.latitudeDeg = hemisphere * (site.latDegrees + site.latMinutes / 60.0);
  f.latitudeRad = ToRadiansExact(f.latitudeDeg);

  // The degree value stays 0, so the polar test still sees the true latitude.
  if (f.latitudeDeg == 0.0) f.latitudeRad = kZeroGuard;
  if (f.ramcDeg == 0.0) f.ramcDeg = kZeroGuard;
  // At latitude -70 and obliquity 23.44 the limit is 66.56, so RAMC 100 becomes 280.
  if (std::fabs(f.latitudeDeg) > 90.0 - f.obliquityDeg) {
    f.ramcDeg = FoldDegreesOnce(f.ramcDeg + 180.0);
  }
  // Checked after the turn, which can produce 90 from 270, and before the radians are taken from
  // the final degrees.
  if (f.ramcDeg == 90.0 || f.ramcDeg == 270.0) f.ramcDeg += 0.000001;
  f.ramcRad = ToRadiansExact(f.ramcDeg);
}

}  // namespace

CastFrame FrameOf(const Moment& moment, const Site& site) {
  CastFrame f;
  const double hours = SetTime(moment, site, f);
  SetSky(site, hours, f);
  return f;
}

}  // namespace engine
