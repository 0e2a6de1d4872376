// UniversalTime.cpp: the Current chart's universal time through the
// engine's calendar.
#include "model/UniversalTime.h"

#include "engine/Calendar.h"
#include "engine/LocalTime.h"
#include "model/CastState.h"

namespace chart {

namespace {


// UtFields 1..5 := the moment's date and time; February of the month
// lengths in force follows its year.
void StoreUtDate(const engine::Moment& moment) {
  PutMoment(Current.UtFields, moment);
  model::Cast.MonthLengths = engine::MonthLengthsOf(moment.year, model::Cast.MonthLengths);
}

}  // namespace

engine::LocalMoment LocalMomentOf(const BirthTable& b) {
  engine::LocalMoment local;
  local.hour = b[kHour];
  local.minute = b[kMinute];
  local.day = b[kDay];
  local.month = b[kMonth];
  local.year = b[kYear];
  local.lonSide = b[kLonSide];
  local.daylightSaving = b[kDaylightSaving];
  local.zoneHours = b[kZoneHours];
  return local;
}

engine::Moment MomentOf(const UtTable& ut) {
  engine::Moment moment;
  moment.hour = ut[kHour];
  moment.minute = ut[kMinute];
  moment.seconds = ut[kUtSeconds];
  moment.day = ut[kDay];
  moment.month = ut[kMonth];
  moment.year = ut[kYear];
  return moment;
}

void PutMoment(UtTable& ut, const engine::Moment& moment) {
  ut[kHour] = moment.hour;
  ut[kMinute] = moment.minute;
  ut[kDay] = moment.day;
  ut[kMonth] = moment.month;
  ut[kYear] = moment.year;
}

void LocalToUniversal() {
  StoreUtDate(engine::LocalToUniversal(LocalMomentOf(Current.BirthFields), model::Cast.MonthLengths));
}

void NormalizeUtDate() {
  StoreUtDate(engine::NormalizeUtDate(MomentOf(Current.UtFields), model::Cast.MonthLengths));
}

}  // namespace chart
