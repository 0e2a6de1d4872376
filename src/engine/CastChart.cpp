// CastChart.cpp: the chart calculation and the engine's program-wide values.
#include "engine/CastChart.h"

#include <cmath>

#include "model/OrbTables.h"
#include "model/ChartRecord.h"
#include "engine/AngleMath.h"
#include "engine/Calendar.h"
#include "engine/ChartAngles.h"
#include "engine/ChartDate.h"
#include "engine/EngineState.h"
#include "engine/Houses.h"
#include "engine/Obliquity.h"
#include "engine/OuterPlanets.h"
#include "engine/Planets.h"
#include "engine/SiderealTime.h"

namespace engine {

// Recalculates chart::Current in place, with the working values held in program-wide variables.
// SetMoment must run before the angles, cusps and planets, because those steps are called without
// the time, obliquity or latitude as arguments. Two calculations therefore cannot overlap.
// ResetEngineState puts the variables back to their starting values and leaves the chart record
// alone.
double T = 0.0;
double T0 = 0.0;
double d = 0.0;
double T2 = 0.0;
double T3 = 0.0;
double T4 = 0.0;
double RamcDeg = 0.0;
double RamcRad = 0.0;
double ObliquityDeg = 0.0;
double ObliquityRad = 0.0;
double SinObliquity = 0.0;
double CosObliquity = 1.0;
double LatitudeDeg = 0.0;
double LatitudeRad = 0.0;
std::string LatitudeLetter = "N";
std::string LongitudeLetter = "E";
int ChartKind = 1;
std::array<int, 4> ModeValues{};
double CuspOffset = 0.0;
namespace {
std::array<std::int32_t, 17> AllPointsOn() {
  std::array<std::int32_t, 17> mask;
  mask.fill(1);
  return mask;
}
}  // namespace
// Filled through a function because an empty initializer would give zeros, and CastChart computes
// only points whose entry is exactly 1.
std::array<std::int32_t, 17> PlanetMask = AllPointsOn();
bool FastMode = false;

namespace {

constexpr double kZeroGuard = 0.000000000000000005;
constexpr int kFirstAlternativeYearAfter = 2010;
constexpr int kLastAlternativeYearBefore = 1860;

// Runs at the start of each cast, so a chart kind, mode value or cusp offset set beforehand does
// not survive it.
void ResetModes() {
  ChartKind = 1;
  ModeValues.fill(0);
  CuspOffset = 0.0;
  aspects::RestoreCurrentOrbs();
}

// The moment: time argument, letters, sidereal angle, obliquity, latitude,
// guards and the polar-circle turn.
void SetMoment() {
  const auto& ut = chart::Current.UtFields;
  const double hour = ut[chart::kHour];
  const double minutes = ut[chart::kMinute] + ut[chart::kUtSeconds] / 60.0;
  double year = ut[chart::kYear];
  if (year <= 0) year += 1;  // astronomical numbering: 1 BC is year 0
  const double hours = hour + minutes / 60.0;
  const ChartTime time = ChartCenturies(ut[chart::kDay], ut[chart::kMonth], year, hours);
  T0 = time.T0;
  T = time.T;
  d = 36525.0 * T;
  T2 = T * T;
  T3 = T2 * T;
  T4 = T3 * T;

  LatitudeLetter = ut[chart::kLatHemisphere] == 1 ? "N" : "S";
  LongitudeLetter = ut[chart::kLonSide] == -1 ? "W" : "E";

  // West is negative: 10 degrees 30 minutes west passes -630 arc minutes. T0 and the hours go in
  // separately, since T may carry the clock correction.
  RamcDeg = ChartSiderealAngle(
      T0, hours, ut[chart::kLonSide] * (ut[chart::kLonDegrees] * 60.0 + ut[chart::kLonMinutes]));
  ObliquityDeg = ChartObliquity(T);
  ObliquityRad = ToRadians(ObliquityDeg);
  SinObliquity = std::sin(ObliquityRad);
  CosObliquity = std::cos(ObliquityRad);
  const double hemisphere = ut[chart::kLatHemisphere] == 1 ? 1.0 : -1.0;
  LatitudeDeg = hemisphere * (ut[chart::kLatDegrees] + ut[chart::kLatMinutes] / 60.0);
  LatitudeRad = ToRadiansExact(LatitudeDeg);

  // Only the radian value is replaced; LatitudeDeg stays 0 for the polar test below.
  if (LatitudeDeg == 0.0) LatitudeRad = kZeroGuard;
  if (RamcDeg == 0.0) RamcDeg = kZeroGuard;
  // With an obliquity of 23.44 the turn applies beyond 66.56 degrees north or south: RAMC 200
  // becomes 380, folded to 20.
  if (std::fabs(LatitudeDeg) > 90.0 - ObliquityDeg) {
    RamcDeg = FoldDegreesOnce(RamcDeg + 180.0);
  }
  // The tangent has no finite value at these angles. The nudge follows the turn, which can itself
  // move 270 to 90, and precedes the radian conversion so both forms agree.
  if (RamcDeg == 90.0 || RamcDeg == 270.0) RamcDeg += 0.000001;
  RamcRad = ToRadiansExact(RamcDeg);
}

bool UsesSecondMethod() {
  const int year = chart::Current.UtFields[chart::kYear];
  return year < kLastAlternativeYearBefore || year > kFirstAlternativeYearAfter;
}

}  // namespace

void CastChart() {
  auto& lon = chart::Current.Longitude;
  ResetModes();
  SetMoment();
  ComputeAngles();
  if (!FastMode) ComputeHouseCusps();

  ComputeSun();
  ComputeDeclination(chart::kSun);
  const int last = UsesSecondMethod() ? chart::kMars : chart::kPluto;
  for (int k = chart::kMoon; k <= last; ++k) {
    // A point left out keeps the longitude already in the record, and Fortuna below reads the
    // Moon's entry either way.
    if (PlanetMask[k] != 1) continue;
    lon[k] = ComputePoint(k);
    ComputeDeclination(k);
  }
  lon[chart::kAlwaysZero] = 0.0;
  // Ascendant 10, Moon 20 and Sun 300 give -270, folded to 90.
  lon[chart::kFortuna] =
      NormalizeDegrees(lon[chart::kAscendant] + lon[chart::kMoon] - lon[chart::kSun]);
  FormatChartDate();
  if (last == chart::kMars) ComputeOuterPlanetsAlternative();
  // Folding comes last so that it also covers longitudes written by the second method; entries
  // above 14 are not folded here.
  for (int k = 1; k <= 14; ++k) lon[k] = NormalizeDegrees(lon[k]);
}

void ResetEngineState() {
  T = T0 = d = T2 = T3 = T4 = 0.0;
  RamcDeg = RamcRad = 0.0;
  ObliquityDeg = ObliquityRad = SinObliquity = 0.0;
  CosObliquity = 1.0;
  LatitudeDeg = LatitudeRad = 0.0;
  LatitudeLetter = "N";
  LongitudeLetter = "E";
  ChartKind = 1;
  ModeValues.fill(0);
  CuspOffset = 0.0;
  PlanetMask.fill(1);
  FastMode = false;
  MonthLengths = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  HouseSystem = kPlacidus;
  HouseSystemUsed = kPlacidus;
  PointsPerHouse.fill(0);
  for (auto& q : HouseQuality) q.fill(0);
  DateFormat = kDayFirst;
  TimeText.clear();
}

}  // namespace engine
