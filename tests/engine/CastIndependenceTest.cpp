// CastIndependenceTest.cpp: casts of different moments do not influence one
// another.
//
// The searches run casts on several threads, so a cast may depend on
// nothing but its arguments. Each row is cast once on its own; the expected
// result of every other cast of the row, in any order, interleaved with the
// other rows or on other threads at the same time, is that result bit for
// bit (tolerance 0).
#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/Cast.h"
#include "engine/Houses.h"

namespace engine {
namespace {

using enginetest::BirthAt;

struct CastRow {
  const char* id;
  enginetest::Birth birth;
  int houseSystem;
  bool fastMode;
  bool moonOnly;
};

// Both planetary methods, both hemispheres and sides, a polar latitude
// (Placidus falls back to Porphyry), fast mode and a limited mask.
const CastRow kRows[] = {
    {"CI1", BirthAt(14, 30, 15, 10, 1990, 51, 32, 1, 0, 5, -1, 0, 0), kPlacidus, false, false},
    {"CI2", BirthAt(3, 5, 1, 1, 1700, 33, 52, -1, 151, 13, 1, 0, 10), kKoch, false, false},
    {"CI3", BirthAt(23, 59, 31, 12, 2100, 40, 43, 1, 74, 0, -1, 1, 5), kCampanus, false, false},
    {"CI4", BirthAt(12, 0, 21, 6, 1975, 75, 0, 1, 18, 57, 1, 0, 1), kPlacidus, false, false},
    {"CI5", BirthAt(6, 45, 29, 2, 2000, 1, 17, -1, 36, 49, 1, 0, 3), kRegiomontanus, true, false},
    {"CI6", BirthAt(20, 10, 4, 7, 1776, 39, 57, 1, 75, 10, -1, 0, 5), kEqualHouse, false, true},
    {"CI7", BirthAt(0, 0, 1, 1, -44, 41, 54, 1, 12, 30, 1, 0, 1), kTopocentric, true, true},
};
constexpr int kRowCount = sizeof kRows / sizeof kRows[0];

CastOptions OptionsOf(const CastRow& r) {
  CastOptions o = enginetest::FullCast();
  o.houseSystem = r.houseSystem;
  o.fastMode = r.fastMode;
  if (r.moonOnly) {
    o.points.fill(0);
    o.points[kMoon] = 1;
  }
  return o;
}

ChartPositions CastRowAt(int i) {
  return enginetest::CastAt(kRows[i].birth, OptionsOf(kRows[i]));
}

template <typename Array>
bool SameBits(const Array& a, const Array& b) {
  return std::memcmp(a.data(), b.data(), sizeof a) == 0;
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Every array and every working value, bit for bit.
bool SamePositions(const ChartPositions& a, const ChartPositions& b) {
  const CastFrame& f = a.frame;
  const CastFrame& g = b.frame;
  return SameBits(a.longitude, b.longitude) && SameBits(a.cusp, b.cusp) &&
         SameBits(a.declination, b.declination) && SameBits(a.motion, b.motion) &&
         SameBits(a.retrograde, b.retrograde) && a.houseSystemUsed == b.houseSystemUsed &&
         SameBits(f.T, g.T) && SameBits(f.T0, g.T0) && SameBits(f.d, g.d) &&
         SameBits(f.T2, g.T2) && SameBits(f.T3, g.T3) && SameBits(f.T4, g.T4) &&
         SameBits(f.ramcDeg, g.ramcDeg) && SameBits(f.ramcRad, g.ramcRad) &&
         SameBits(f.obliquityDeg, g.obliquityDeg) && SameBits(f.obliquityRad, g.obliquityRad) &&
         SameBits(f.sinObliquity, g.sinObliquity) && SameBits(f.cosObliquity, g.cosObliquity) &&
         SameBits(f.latitudeDeg, g.latitudeDeg) && SameBits(f.latitudeRad, g.latitudeRad) &&
         f.latitudeLetter == g.latitudeLetter && f.longitudeLetter == g.longitudeLetter;
}

std::vector<ChartPositions> EachAlone() {
  std::vector<ChartPositions> alone;
  for (int i = 0; i < kRowCount; ++i) alone.push_back(CastRowAt(i));
  return alone;
}

// The rows are different charts: a cast that returned another row's
// result would otherwise go unnoticed.
TEST(CastIndependence, TheRowsAreDifferentCharts) {
  const std::vector<ChartPositions> alone = EachAlone();
  for (int i = 0; i < kRowCount; ++i) {
    for (int j = i + 1; j < kRowCount; ++j) {
      EXPECT_NE(alone[i].longitude[kMoon], alone[j].longitude[kMoon]) << kRows[i].id << kRows[j].id;
    }
  }
}

TEST(CastIndependence, InterleavedCastsMatchSeparateOnes) {
  const std::vector<ChartPositions> alone = EachAlone();
  for (int pass = 0; pass < 3; ++pass) {
    for (int step = 0; step < kRowCount; ++step) {
      // Forward, backward, and every other row first.
      const int i = pass == 0 ? step : pass == 1 ? kRowCount - 1 - step : (2 * step) % kRowCount;
      EXPECT_TRUE(SamePositions(CastRowAt(i), alone[i])) << kRows[i].id << " pass " << pass;
    }
  }
}

TEST(CastIndependence, CastsOnSeveralThreadsMatchSeparateOnes) {
  const std::vector<ChartPositions> alone = EachAlone();
  constexpr int kThreads = 4;
  constexpr int kRounds = 40;
  std::vector<int> mismatches(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &alone, &mismatches] {
      for (int round = 0; round < kRounds; ++round) {
        for (int step = 0; step < kRowCount; ++step) {
          const int i = (step + t + round) % kRowCount;
          if (!SamePositions(CastRowAt(i), alone[i])) ++mismatches[t];
        }
      }
    });
  }
  for (auto& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(mismatches[t], 0) << "thread " << t;
}

// A full cast takes nothing from the positions it is given but the entries
// no method writes: junk in every other entry changes no result.
TEST(CastIndependence, AFullCastIgnoresThePreviousPositions) {
  ChartPositions junk;
  junk.longitude.fill(1234.5);
  junk.cusp.fill(-77.0);
  junk.declination.fill(99.0);
  junk.motion.fill(3.0);
  junk.retrograde.fill(5);
  junk.frame.T = junk.frame.ramcRad = junk.frame.cosObliquity = 42.0;
  junk.houseSystemUsed = 8;
  for (int i = 0; i < kRowCount; ++i) {
    if (kRows[i].fastMode || kRows[i].moonOnly) continue;
    const ChartPositions clean = CastRowAt(i);
    const ChartPositions fromJunk = enginetest::CastAt(kRows[i].birth, OptionsOf(kRows[i]), junk);
    for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 19, 20}) {
      EXPECT_TRUE(SameBits(fromJunk.longitude[k], clean.longitude[k])) << kRows[i].id << " K=" << k;
    }
    EXPECT_TRUE(SameBits(fromJunk.cusp, clean.cusp)) << kRows[i].id;
    for (int k = 1; k <= 10; ++k) {
      EXPECT_TRUE(SameBits(fromJunk.declination[k], clean.declination[k])) << kRows[i].id << " K=" << k;
      if (k != kMoon) {
        EXPECT_TRUE(SameBits(fromJunk.motion[k], clean.motion[k])) << kRows[i].id << " K=" << k;
      }
      if (k >= kMercury) {
        EXPECT_EQ(fromJunk.retrograde[k], clean.retrograde[k]) << kRows[i].id << " K=" << k;
      }
    }
    EXPECT_EQ(fromJunk.houseSystemUsed, clean.houseSystemUsed) << kRows[i].id;
    EXPECT_TRUE(SameBits(fromJunk.frame.T, clean.frame.T)) << kRows[i].id;
    EXPECT_TRUE(SameBits(fromJunk.frame.ramcRad, clean.frame.ramcRad)) << kRows[i].id;
  }
}

}  // namespace
}  // namespace engine
