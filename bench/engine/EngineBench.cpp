// EngineBench.cpp: timings of the chart calculation.
//
// BM_CastChart: a full chart (every point, the house cusps) in 1990 (main
// planetary method) and in 2020 (second method for Jupiter to Pluto).
// BM_SearchStepMoonFast: a search-style step, the Moon alone in PlanetMask
// with FastMode on, the moment advanced by an hour each time.
// BM_YearOfDailyCharts: 365 full charts a day apart.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "ElementFigures.h"
#include "model/ChartRecord.h"
#include "model/ProgramState.h"
#include "engine/CastChart.h"
#include "engine/Elements.h"
#include "engine/EngineState.h"
#include "engine/LocalTime.h"

namespace {

void SetUp(int year) {
  model::ResetProgramState();
  engine::ResetEngineState();
  for (int i = 0; i < engine::kElementFileCount; ++i) {
    engine::ElementTable[i] = elements::kElementFigures[i].value;
  }
  auto& b = chart::Current.BirthFields;
  b = {0, 14, 30, 15, 10, static_cast<double>(year), 51, 32, 1, 0, 5, -1, 0, 1, 0};
  for (int i = 1; i <= 14; ++i) chart::Current.UtFields[i] = static_cast<std::int16_t>(b[i]);
  engine::LocalToUniversal();
}

void BM_CastChart(benchmark::State& state) {
  SetUp(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    engine::CastChart();
    benchmark::DoNotOptimize(chart::Current.Longitude);
  }
}
BENCHMARK(BM_CastChart)->Arg(1990)->Arg(2020);

void BM_SearchStepMoonFast(benchmark::State& state) {
  SetUp(static_cast<int>(state.range(0)));
  engine::PlanetMask.fill(0);
  engine::PlanetMask[chart::kMoon] = 1;
  engine::FastMode = true;
  auto& ut = chart::Current.UtFields;
  for (auto _ : state) {
    ut[chart::kHour] = static_cast<std::int16_t>(ut[chart::kHour] + 1);
    engine::NormalizeUtDate();
    engine::CastChart();
    benchmark::DoNotOptimize(chart::Current.Longitude[chart::kMoon]);
  }
  engine::FastMode = false;
}
BENCHMARK(BM_SearchStepMoonFast)->Arg(1990)->Arg(2020);

void BM_YearOfDailyCharts(benchmark::State& state) {
  const int year = static_cast<int>(state.range(0));
  SetUp(year);
  auto& ut = chart::Current.UtFields;
  for (auto _ : state) {
    ut[chart::kDay] = 1;
    ut[chart::kMonth] = 1;
    ut[chart::kYear] = static_cast<std::int16_t>(year);
    for (int day = 0; day < 365; ++day) {
      engine::CastChart();
      benchmark::DoNotOptimize(chart::Current.Longitude);
      ut[chart::kDay] = static_cast<std::int16_t>(ut[chart::kDay] + 1);
      engine::NormalizeUtDate();
    }
  }
  state.SetItemsProcessed(state.iterations() * 365);
}
BENCHMARK(BM_YearOfDailyCharts)->Arg(1990)->Arg(2020)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
