// AngleMathTest.cpp: the angle helpers of the engine.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/AngleMath.h"

namespace engine {
namespace {

// One argument and the exact result expected for it; id names the row when a check fails.
struct UnaryRow {
  const char* id;
  double x;
  double expected;
};

// Expected values: the definitions of the helpers (exact arithmetic).
TEST(AngleMath, HalfFloorRows) {
  const UnaryRow rows[] = {
      {"HF1", -2.0, -3.0}, {"HF2", -2.5, -3.0}, {"HF3", 2.5, 2.0},
      {"HF4", 0.0, 0.0},   {"HF5", 3.0, 3.0},   {"HF6", -0.2, -1.0},
  };
  // Zero and positive input round down as usual, but a negative whole number drops one further:
  // -2.0 gives -3.0, where Floor would give -2.0.
  for (const auto& r : rows) EXPECT_EQ(HalfFloor(r.x), r.expected) << r.id << " x=" << r.x;
  EXPECT_EQ(Fix(-2.0), -2.0);
  EXPECT_EQ(Fix(-2.7), -2.0);
  EXPECT_EQ(Floor(-2.7), -3.0);
}

TEST(AngleMath, NormalizeAndFoldRows) {
  const UnaryRow normalize[] = {
      {"ND1", 720.0, 360.0}, {"ND2", -360.0, 0.0}, {"ND3", 360.0, 360.0},
      {"ND4", 725.5, 5.5},   {"ND5", -1.0, 359.0},
  };
  // Both ends of the range can come back: 720 and 360 give 360, while -360 gives 0, so a caller
  // can't assume a result below 360.
  for (const auto& r : normalize) EXPECT_EQ(NormalizeDegrees(r.x), r.expected) << r.id;
  EXPECT_EQ(FoldDegreesOnce(-10.0), 350.0);
  EXPECT_EQ(FoldDegreesOnce(370.0), 10.0);
  EXPECT_EQ(FoldDegreesOnce(-370.0), -10.0);  // once only
  EXPECT_DOUBLE_EQ(FoldTwoPi(-1.0), kTwoPiChart - 1.0);
  EXPECT_DOUBLE_EQ(FoldTwoPi(7.0), 7.0 - kTwoPiChart);
  EXPECT_DOUBLE_EQ(ReduceModulo(-30.0, 360.0), 330.0);
  EXPECT_DOUBLE_EQ(ReduceTwoPi(-1.0), kTwoPiChart - 1.0);
  EXPECT_EQ(NormalizeHours(-1.0), 23.0);
  EXPECT_EQ(NormalizeHours(49.0), 1.0);
}

TEST(AngleMath, DegreesToTurnRadiansKeepsTheSign) {
  // Whole turns are dropped toward zero, so -370 becomes -10 and not 350.
  EXPECT_DOUBLE_EQ(DegreesToTurnRadians(370.0), 10.0 * kDegreeFactor);
  EXPECT_DOUBLE_EQ(DegreesToTurnRadians(-370.0), -10.0 * kDegreeFactor);
  EXPECT_DOUBLE_EQ(DegreesToTurnRadians(725.0), 5.0 * kDegreeFactor);
}

TEST(AngleMath, TwoFactorSetsStayApart) {
  EXPECT_EQ(ToRadians(1.0), 0.01745329252);
  EXPECT_EQ(ToDegrees(1.0), 57.29577951);
  EXPECT_EQ(ToRadiansExact(180.0), 3.14159265358979323846);
  // 180 times the rounded factor is 3.1415926536, about 1e-11 above pi, so swapping the two sets
  // would shift results.
  EXPECT_NE(ToRadians(180.0), ToRadiansExact(180.0));
}

// Expected: the quadrant of (x, y); the 1e-6 guard leaves 270 to 6e-5 deg.
TEST(AngleMath, Atan2DegreesQuadrants) {
  struct Row { const char* id; double y, x, expected, tolDeg; };
  const Row rows[] = {
      {"AT1", 0.0, -1.0, 180.0, 0.0},     {"AT2", -1.0, 0.0, 270.0, 1e-4},
      {"AT3", 1.0, 1.0, 45.0, 1e-7},      {"AT4", 1.0, -1.0, 135.0, 1e-7},
      {"AT5", -1.0, -1.0, 225.0, 1e-7},   {"AT6", -1.0, 1.0, 315.0, 1e-7},
      {"AT7", 1.0, 0.0, 90.0, 1e-4},      {"AT8", 0.0, 1.0, 0.0, 0.0},
  };
  for (const auto& r : rows) {
    // A tolerance of 0 makes AT1 and AT8 exact checks.
    EXPECT_NEAR(Atan2Degrees(r.y, r.x), r.expected, r.tolDeg) << r.id;
  }
}

TEST(AngleMath, ArcSineIsFiniteAtOne) {
  EXPECT_TRUE(std::isfinite(ArcSine(1.0)));
  EXPECT_NEAR(ArcSine(1.0), kPiExact / 2, 1e-12);
  EXPECT_NEAR(ArcSine(-0.5), -kPiExact / 6, 1e-12);
  EXPECT_NEAR(ArcCosineRaw(0.5), kPiExact / 3, 1e-12);
  // Only the sign is checked here; adding pi to -pi/3 gives 2 pi/3, the true arc cosine of -0.5.
  EXPECT_LT(ArcCosineRaw(-0.5), 0.0);  // callers add pi
}

TEST(AngleMath, ShorterArcAcrossZeroAries) {
  // Starts true so that the first EXPECT_FALSE proves the call writes the flag even for forward
  // motion.
  bool retro = true;
  EXPECT_NEAR(ShorterArc(kTwoPiChart - 0.001, 0.001, &retro), 0.002, 1e-12);
  EXPECT_FALSE(retro);
  EXPECT_NEAR(ShorterArc(0.001, kTwoPiChart - 0.001, &retro), -0.002, 1e-12);
  EXPECT_TRUE(retro);
  // No movement counts as forward: the flag left true by the call before must be cleared.
  EXPECT_EQ(ShorterArc(1.0, 1.0, &retro), 0.0);
  EXPECT_FALSE(retro);
}

TEST(AngleMath, MidpointTakesTheShorterArc) {
  struct Row { double a, b, expected; };
  const Row rows[] = {
      {350.0, 10.0, 0.0}, {10.0, 350.0, 0.0}, {0.0, 180.0, 90.0},
      {300.0, 100.0, 20.0}, {100.0, 300.0, 20.0}, {20.0, 40.0, 30.0},
      {170.0, 359.0, 84.5}, {170.0, 340.0, 255.0},
  };
  // Where the two lie more than 180 apart, the plain mean is on the far side and moves by 180: 170
  // and 359 average 264.5, giving 84.5. At exactly 180 apart the mean stands, so 0 and 180 give
  // 90.
  for (const auto& r : rows) EXPECT_DOUBLE_EQ(Midpoint(r.a, r.b), r.expected) << r.a << "/" << r.b;
}

}  // namespace
}  // namespace engine
