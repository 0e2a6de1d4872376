// EngineBench.cpp: timings of the chart calculation.
//
// BM_Cast: a full chart (every point, the house cusps) in 1990 (main
// planetary method) and in 2020 (second method for Jupiter to Pluto).
// BM_SearchStepMoonFast: a search-style step, the Moon alone in the point
// mask with fast mode on, the moment advanced by an hour each time and the
// positions carried from one step to the next.
// BM_YearOfDailyCharts: 365 full charts a day apart.
// BM_RandomCharts and BM_RandomMoonSteps: a full chart, and a Moon-only
// fast-mode step, for each of the same 20,000 moments of 1600..2200 at
// places between 66S and 66N, drawn from a fixed seed so that the figures
// compare from session to session; reported per chart (items per second).
// Each casts through engine::Cast directly, with the element table from the
// figures of the element file.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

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

// One moment and place of the fixed random set.
struct RandomChart {
  engine::Moment moment;
  engine::Site site;
};

constexpr int kRandomChartCount = 20000;
constexpr std::uint64_t kRandomChartSeed = 20260103;

// mt19937_64's output is fixed by the standard; the reduction below is ours,
// so the set is the same with every compiler and library.
const std::vector<RandomChart>& RandomCharts() {
  static const std::vector<RandomChart> charts = [] {
    std::mt19937_64 random(kRandomChartSeed);
    auto pick = [&](int low, int high) {
      return static_cast<std::int16_t>(low + static_cast<int>(random() % static_cast<std::uint64_t>(high - low + 1)));
    };
    std::vector<RandomChart> out(kRandomChartCount);
    for (RandomChart& c : out) {
      c.moment = {pick(0, 23), pick(0, 59), pick(0, 59), pick(1, 28), pick(1, 12), pick(1600, 2200)};
      c.site = {pick(0, 65), pick(0, 59), pick(0, 1), pick(0, 179), pick(0, 59), static_cast<std::int16_t>(pick(0, 1) * 2 - 1)};
    }
    return out;
  }();
  return charts;
}

void CastEveryRandomChart(benchmark::State& state, const engine::CastOptions& options) {
  const std::vector<RandomChart>& charts = RandomCharts();
  for (auto _ : state) {
    for (const RandomChart& c : charts) {
      engine::ChartPositions p = engine::Cast(c.moment, c.site, options);
      benchmark::DoNotOptimize(p);
    }
  }
  state.SetItemsProcessed(state.iterations() * kRandomChartCount);
}

void BM_RandomCharts(benchmark::State& state) { CastEveryRandomChart(state, engine::CastOptions{Elements()}); }
BENCHMARK(BM_RandomCharts)->Unit(benchmark::kMillisecond);

void BM_RandomMoonSteps(benchmark::State& state) {
  engine::CastOptions options{Elements()};
  options.points.fill(0);
  options.points[engine::kMoon] = 1;
  options.fastMode = true;
  CastEveryRandomChart(state, options);
}
BENCHMARK(BM_RandomMoonSteps)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
