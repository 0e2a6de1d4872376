// AspectPicturesBench.cpp: timings of the aspect pictures, which a GRID or
// GRAPHIC window draws again on every repaint as the newest window.
//
// BM_AspectGrid and BM_GraphicAspects: the whole picture of a mode (1 the
// grid of one chart, 4 the compared charts) drawn on an image canvas of
// 1024 x 768 and 1920 x 1080 pixels, the staged User chart compared with
// itself, in the default colour scheme, Qt offscreen.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "cli/CommandSupport.h"
#include "display/AspectGridPicture.h"
#include "display/GraphicAspects.h"
#include "model/Colours.h"
#include "platform/Export.h"
#include "platform/Windows.h"

namespace {

bool StartOnce() {
  static const bool started = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    cli::TwoChartArgs args{{"--user", "--program-dir", KESTREL_STAGE_DIR}, {}};
    if (cli::CastBothCharts(args, model::kRenderVerb, "bench") != 0) return false;
    platform::InitHost();
    return true;
  }();
  return started;
}

template <typename Draw>
void DrawRepeatedly(benchmark::State& state, Draw draw) {
  if (!StartOnce()) {
    state.SkipWithError("the staged program folder cannot be read");
    return;
  }
  const auto width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  std::unique_ptr<platform::Canvas> canvas =
      platform::CreateImageCanvas(width, height, display::ItemColour(display::kMainScreen));
  for (auto _ : state) draw(*canvas, static_cast<int>(state.range(2)));
}

void BM_AspectGrid(benchmark::State& state) {
  DrawRepeatedly(state, [](platform::Canvas& canvas, int mode) { display::DrawAspectGrid(canvas, mode); });
}

void BM_GraphicAspects(benchmark::State& state) {
  DrawRepeatedly(state, [](platform::Canvas& canvas, int mode) { display::DrawGraphicAspects(canvas, mode); });
}

}  // namespace

BENCHMARK(BM_AspectGrid)->Args({1024, 768, 1})->Args({1920, 1080, 1})->Args({1024, 768, 4})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphicAspects)
    ->Args({1024, 768, 1})
    ->Args({1920, 1080, 1})
    ->Args({1024, 768, 4})
    ->Args({1920, 1080, 4})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
