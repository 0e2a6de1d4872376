// CastCurrentChart.cpp: the calculation of the Current chart.
#include "model/CastCurrentChart.h"

#include "model/CurrentDateText.h"
#include "engine/Calendar.h"
#include "engine/Cast.h"
#include "model/CastState.h"
#include "model/ChartRecord.h"
#include "model/OrbTables.h"
#include "model/ProgramData.h"
#include "model/UniversalTime.h"

namespace chart {

namespace {

// What every calculation starts from: an ordinary chart, no modes, no
// cusp offset, the orbs of the settings.
void ResetModes(model::CastState& cast) {
  cast.ChartKind = 1;
  cast.ModeValues.fill(0);
  cast.CuspOffset = 0.0;
  aspects::RestoreCurrentOrbs();
}

// UtFields 6..11 as the engine's birth place.
engine::Site SiteOf(const UtTable& ut) {
  engine::Site site;
  site.latDegrees = ut[kLatDegrees];
  site.latMinutes = ut[kLatMinutes];
  site.latHemisphere = ut[kLatHemisphere];
  site.lonDegrees = ut[kLonDegrees];
  site.lonMinutes = ut[kLonMinutes];
  site.lonSide = ut[kLonSide];
  return site;
}

// The settings in force and the loaded element table.
engine::CastOptions OptionsOf(const model::CastState& cast) {
  return {.elements = model::ElementTable,
          .houseSystem = cast.HouseSystem,
          .points = cast.PlanetMask,
          .fastMode = cast.FastMode,
          .cuspOffset = cast.CuspOffset};
}

// The Current chart's positions as the last calculation left them.
engine::ChartPositions PositionsOf(const ChartRecord& rec, const model::CastState& cast) {
  engine::ChartPositions p;
  p.longitude = rec.Longitude;
  p.cusp = rec.Cusp;
  p.declination = rec.Declination;
  p.motion = rec.Motion[1];
  p.retrograde = rec.Retrograde[1];
  p.frame = cast.Frame;
  p.houseSystemUsed = cast.HouseSystemUsed;
  return p;
}

// The positions into the Current chart, the working values into the
// program's table.
void StorePositions(const engine::ChartPositions& p, ChartRecord& rec, model::CastState& cast) {
  rec.Longitude = p.longitude;
  rec.Cusp = p.cusp;
  rec.Declination = p.declination;
  rec.Motion[1] = p.motion;
  rec.Retrograde[1] = p.retrograde;
  cast.Frame = p.frame;
  cast.HouseSystemUsed = p.houseSystemUsed;
}

// The positions into the tables, then the month lengths and date texts.
void StoreAndDate(const engine::ChartPositions& positions) {
  model::CastState& cast = model::Cast;
  StorePositions(positions, Current, cast);
  // The time argument took February of the astronomical year; the month
  // lengths in force follow it, as every calendar step leaves them.
  cast.MonthLengths =
      engine::MonthLengthsOf(engine::AstronomicalYear(Current.UtFields[kYear]), cast.MonthLengths);
  FormatChartDate();
}

}  // namespace

void CastChart() {
  ResetModes(model::Cast);
  StoreAndDate(CastPositions(Current.UtFields, CurrentPositions()));
}

engine::ChartPositions CastPositions(const UtTable& ut, const engine::ChartPositions& previous) {
  engine::CastOptions options = OptionsOf(model::Cast);
  options.cuspOffset = 0.0;
  return engine::Cast(MomentOf(ut), SiteOf(ut), options, previous);
}

engine::ChartPositions CurrentPositions() { return PositionsOf(Current, model::Cast); }

void StoreCastPositions(const engine::ChartPositions& positions) {
  ResetModes(model::Cast);
  StoreAndDate(positions);
}

}  // namespace chart
