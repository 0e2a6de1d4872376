// EngineBench.cpp: timings of the chart calculation.
//
// BM_Cast: a full chart (every point, the house cusps) in 1990 (main
// planetary method) and in 2020 (second method for Jupiter to Pluto).
// BM_SearchStepMoonFast: a search-style step, the Moon alone in the point
// mask with fast mode on, the moment advanced by an hour each time and the
// positions carried from one step to the next.
// BM_YearOfDailyCharts: 365 full charts a day apart.
// Each casts through engine::Cast directly, with the element table from the
// figures of the element file.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "ElementFigures.h"
#include "engine/Calendar.h"
#include "engine/Cast.h"
#include "engine/Elements.h"
#include "engine/LocalTime.h"

namespace {

const engine::PlanetElementTable& Elements() {
  static const engine::PlanetElementTable table = [] {
    engine::PlanetElementTable t{};
    for (int i = 0; i < engine::kElementFileCount; ++i) t[i] = elements::kElementFigures[i].value;
    return t;
  }();
  return table;
}

// 14:30 local time on 15 October of the year, 51 32N 0 05W, zone 0, one
// hour of daylight saving.
engine::Moment MomentIn(int year) {
  engine::LocalMoment local;
  local.hour = 14;
  local.minute = 30;
  local.day = 15;
  local.month = 10;
  local.year = year;
  local.lonSide = -1;
  local.daylightSaving = 1;
  return engine::LocalToUniversal(local, engine::kCommonYearMonths);
}

const engine::Site kSite{51, 32, 1, 0, 5, -1};

void BM_Cast(benchmark::State& state) {
  const engine::Moment moment = MomentIn(static_cast<int>(state.range(0)));
  const engine::CastOptions options{Elements()};
  for (auto _ : state) {
    engine::ChartPositions p = engine::Cast(moment, kSite, options);
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(BM_Cast)->Arg(1990)->Arg(2020);

void BM_SearchStepMoonFast(benchmark::State& state) {
  engine::Moment moment = MomentIn(static_cast<int>(state.range(0)));
  engine::CastOptions options{Elements()};
  options.points.fill(0);
  options.points[engine::kMoon] = 1;
  options.fastMode = true;
  engine::ChartPositions positions = engine::Cast(moment, kSite, engine::CastOptions{Elements()});
  for (auto _ : state) {
    moment.hour = static_cast<std::int16_t>(moment.hour + 1);
    moment = engine::NormalizeUtDate(moment, engine::kCommonYearMonths);
    positions = engine::Cast(moment, kSite, options, positions);
    benchmark::DoNotOptimize(positions.longitude[engine::kMoon]);
  }
}
BENCHMARK(BM_SearchStepMoonFast)->Arg(1990)->Arg(2020);

void BM_YearOfDailyCharts(benchmark::State& state) {
  const int year = static_cast<int>(state.range(0));
  const engine::CastOptions options{Elements()};
  engine::Moment moment = MomentIn(year);
  for (auto _ : state) {
    moment.day = 1;
    moment.month = 1;
    moment.year = static_cast<std::int16_t>(year);
    for (int day = 0; day < 365; ++day) {
      engine::ChartPositions p = engine::Cast(moment, kSite, options);
      benchmark::DoNotOptimize(p);
      moment.day = static_cast<std::int16_t>(moment.day + 1);
      moment = engine::NormalizeUtDate(moment, engine::kCommonYearMonths);
    }
  }
  state.SetItemsProcessed(state.iterations() * 365);
}
BENCHMARK(BM_YearOfDailyCharts)->Arg(1990)->Arg(2020)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
