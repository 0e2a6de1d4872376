// CastAhead.cpp: the charts of many moments cast side by side.
#include "search/CastAhead.h"

#include <algorithm>
#include <system_error>
#include <thread>

#include "model/CastCurrentChart.h"
#include "model/ProgramState.h"

namespace search {

namespace {

constexpr std::size_t kFewestMomentsPerCore = 256;

}  // namespace

int CastCoresFor(std::size_t moments) {
  if (model::Program.cast.FastMode) return 1;
  const int threads = model::Program.search.CastThreads;
  // hardware_concurrency may return 0 when the count is unknown; the clamp below needs an upper
  // bound of at least 1.
  const int wanted = threads > 0 ? threads : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  // Only full lots of 256 count: with 8 cores wanted, 300 moments give 1, 1000 give 3 and 4096
  // give 8.
  return static_cast<int>(std::clamp<std::size_t>(moments / kFewestMomentsPerCore, 1, static_cast<std::size_t>(wanted)));
}

std::vector<engine::ChartPositions> CastAhead(const std::vector<chart::UtTable>& moments, int cores) {
  std::vector<engine::ChartPositions> positions(moments.size());
  const engine::ChartPositions before = chart::CurrentPositions();
  // Each part writes its own range of a vector already at full size, so no two threads write the
  // same entry.
  auto castPart = [&](std::size_t from, std::size_t to) {
    engine::ChartPositions previous = before;
    for (std::size_t k = from; k < to; ++k) previous = positions[k] = chart::CastPositions(moments[k], previous);
  };
  cores = std::max(1, cores);
  // Rounded up so that no moment is left over: 1000 moments on 3 cores make parts of 334, 334 and
  // 332.
  const std::size_t part = (moments.size() + static_cast<std::size_t>(cores) - 1) / static_cast<std::size_t>(cores);
  std::vector<std::thread> others;
  for (int c = 1; c < cores; ++c) {
    const std::size_t from = std::min(moments.size(), part * static_cast<std::size_t>(c));
    const std::size_t to = std::min(moments.size(), part * static_cast<std::size_t>(c + 1));
    try {
      others.emplace_back(castPart, from, to);
    } catch (const std::system_error&) {
      castPart(from, to);   // no thread to be had: this core casts the part
    }
  }
  castPart(0, std::min(moments.size(), part));
  // The threads work through references to this function's locals, so they must end before it
  // returns.
  for (std::thread& other : others) other.join();
  return positions;
}

}  // namespace search
