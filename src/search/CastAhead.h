// CastAhead.h: the charts of many moments cast side by side on the
// machine's cores, for the runs that step through a long period (the
// searches and the ephemeris).
//
// Exports CastCoresFor (how many cores a block of moments is split over:
// Search.CastThreads, 0 meaning every core, never fewer than 256 moments a
// core, one in fast mode) and CastAhead (the positions of each moment).
#pragma once

#include <cstddef>
#include <vector>

#include "engine/Cast.h"
#include "model/ChartState.h"

namespace search {

// The cores a block of `moments` moments is cast on, at least 1. In fast
// mode one: its casts leave the outer planets' motion and retrograde flags
// out in the years of the second method, so a cast there carries them from
// the cast before, which only one core casting in order reproduces.
int CastCoresFor(std::size_t moments);

// The positions chart::CastPositions finds for each moment, the block split
// into `cores` consecutive parts. Each part casts its moments in order,
// starting from the positions the Current chart holds now, so an entry a
// cast leaves out keeps that value: the result is that of one core casting
// every moment after the other whenever the casts of the block all write
// the same entries, which CastCoresFor's number of cores ensures. Changes
// no table.
std::vector<engine::ChartPositions> CastAhead(const std::vector<chart::UtTable>& moments, int cores);

}  // namespace search
