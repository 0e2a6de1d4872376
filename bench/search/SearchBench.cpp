// SearchBench.cpp: timings of the event searches.
//
// BM_HundredYearTransitSearch: the transit search of one natal chart
// (London, 15 October 1990 14:30, daylight saving 1) from 1 January 1950
// to 1 January 2050, a step a day, with "Default Settings" (Mars to Pluto
// against the 14 natal points, the five major aspects), written to the
// report file as the desktop writes it: 36,525 casts of the chart.
// Each on one core (argument 1) and on every core of the machine (0).
// BM_YearLunarSearch: a year of the lunar search, ten steps a day.
// BM_HundredYearEphemeris: the daily midnight ephemeris at Greenwich from
// 1 January 1950 to 1 January 2050 into the report file (36,525 rows).
// The program's tables come from the staged program folder, as the
// command-line verbs load them.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>

#include "model/CastCurrentChart.h"
#include "model/ChartRecord.h"
#include "model/ChartSlots.h"
#include "model/StartSteps.h"
#include "model/UniversalTime.h"
#include "output/ReportFile.h"
#include "platform/Files.h"
#include "search/Ephemeris.h"
#include "search/SearchDialog.h"
#include "search/SearchKinds.h"

namespace {

void StartWithNatalChart() {
  model::FixProgramDirectory(KESTREL_STAGE_DIR);
  if (model::DataFileError error = model::StartProgramTables({model::kAspectsVerb})) std::abort();
  chart::Current.BirthFields = {0, 14, 30, 15, 10, 1990, 51, 32, 1, 0, 5, -1, 0, 1, 0};
  chart::CopyBirthToUt(6, 14);
  chart::LocalToUniversal();
  chart::CastChart();
  chart::MakeCurrentResident();
}

void RunKind(benchmark::State& state, int command, const char* from, const char* to) {
  StartWithNatalChart();
  const std::optional<search::SearchRequest> request = search::ReadPeriod(from, to);
  const search::SearchKind* kind = search::FindSearchKind(command);
  if (!request || kind == nullptr) std::abort();
  search::Search.CastThreads = static_cast<int>(state.range(0));
  for (auto _ : state) {
    search::Search.SearchOptions = 0;
    benchmark::DoNotOptimize(search::RunSearch(*kind, *request));
  }
  platform::RemoveFile(output::ReportPath());
}

void BM_HundredYearTransitSearch(benchmark::State& state) { RunKind(state, 401, "01 01 1950", "01 01 2050"); }
BENCHMARK(BM_HundredYearTransitSearch)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_YearLunarSearch(benchmark::State& state) { RunKind(state, 404, "01 01 2027", "01 01 2028"); }
BENCHMARK(BM_YearLunarSearch)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HundredYearEphemeris(benchmark::State& state) {
  StartWithNatalChart();
  search::Search.CastThreads = static_cast<int>(state.range(0));
  for (auto _ : state) {
    search::Search.StepDays = 1;
    search::Search.SearchOptions = 0;
    benchmark::DoNotOptimize(search::WriteEphemeris({1, 1, 1950}, {1, 1, 2050}, std::nullopt));
  }
  platform::RemoveFile(output::ReportPath());
}
BENCHMARK(BM_HundredYearEphemeris)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
