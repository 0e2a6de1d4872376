// Moon.cpp: the Moon series of the main planetary method and the node.
//
// Mean arguments of E. W. Brown's lunar theory as given for 1900 (mean
// longitude 270.434164 + 13.1763965 d, perigee 334.3295556 + 0.1114040803 d,
// node 259.183275 - 0.05295392 d), with 38 longitude terms and 11 latitude
// terms in seconds of arc.
#include <array>
#include <cmath>
#include <utility>

#include "engine/AngleMath.h"
#include "engine/AngleMultiples.h"
#include "engine/Planets.h"

namespace engine {

namespace {

// One periodic term: coefficient (seconds of arc) times the sine of
// mMoon M' + mSun M + nF F + nD D.
struct MoonTerm {
  double arcsec;
  int mMoon;
  int mSun;
  int nF;
  int nD;
};

// Longitude terms, in the order of the theory's table.
constexpr std::array<MoonTerm, 38> kLongitudeTerms{{
    {22639.6, 1, 0, 0, 0},   {-4586.5, 1, 0, 0, -2}, {2369.9, 0, 0, 0, 2},
    {769.0, 2, 0, 0, 0},     {-668.1, 0, 1, 0, 0},   {-411.6, 0, 0, 2, 0},
    {-211.7, 2, 0, 0, -2},   {-206.0, 1, 1, 0, -2},  {192.0, 1, 0, 0, 2},
    {-165.1, 0, 1, 0, -2},   {147.0, 1, -1, 0, 0},   {-125.0, 0, 0, 0, 1},
    {-109.7, 1, 1, 0, 0},    {-55.2, 0, 0, 2, -2},   {-45.1, 1, 0, 2, 0},
    {-7.5, 0, 2, 0, 0},      {-8.1, 0, 2, 0, -2},    {39.5, 1, 0, -2, 0},
    {-38.4, 1, 0, 0, -4},    {36.1, 3, 0, 0, 0},     {-30.8, 2, 0, 0, -4},
    {28.5, 1, -1, 0, -2},    {-24.4, 0, 1, 0, 2},    {18.6, 0, 1, 0, -1},
    {18.0, 0, 1, 0, 1},      {14.6, 1, -1, 0, 2},    {14.4, 2, 0, 0, 2},
    {14.0, 0, 0, 0, 4},      {-13.2, 3, 0, 0, -2},   {9.7, 2, -1, 0, 0},
    {9.4, 1, 0, -2, -2},     {-8.6, 2, 1, 0, -2},    {-8.5, 1, 0, 0, 1},
    {-4.0, 2, 0, 2, 0},      {-7.6, 2, 1, 0, 0},     {-7.4, 1, 2, 0, 0},
    {-6.4, 1, 0, -2, 2},     {-4.4, 1, 1, 0, -4},
}};

// Latitude terms.
constexpr std::array<MoonTerm, 11> kLatitudeTerms{{
    {18461.0, 0, 0, 1, 0}, {1010.0, 1, 0, 1, 0},  {-999.0, -1, 0, 1, 0},
    {-624.0, 0, 0, 1, -2}, {199.0, -1, 0, 1, 2},  {-167.0, 1, 0, 1, -2},
    {117.0, 0, 0, 1, 2},   {62.0, 2, 0, 1, 0},    {-33.0, -1, 0, 1, -2},
    {-32.0, 0, 0, 1, 0},   {-30.0, 0, 1, 1, -2},
}};

struct MoonArguments {
  double mMoon, mSun, f, dElong;
};

// The largest multiple in the tables.
constexpr int kMaxMultiple = 4;

struct MoonMultiples {
  AngleMultiples<kMaxMultiple> mMoon, mSun, f, dElong;
  explicit MoonMultiples(const MoonArguments& a) {
    mMoon.Set(a.mMoon);
    mSun.Set(a.mSun);
    f.Set(a.f);
    dElong.Set(a.dElong);
  }
};

// The sine of mMoon M' + mSun M + nF F + nD D: the imaginary part of the
// product of the four arguments' e^(i n x). The term is a constant, so the
// places of its multiples are fixed while compiling.
template <MoonTerm kTerm>
double TermSine(const MoonMultiples& m) {
  const double c1 = m.mMoon.Cos(kTerm.mMoon), s1 = m.mMoon.Sin(kTerm.mMoon);
  const double c2 = m.mSun.Cos(kTerm.mSun), s2 = m.mSun.Sin(kTerm.mSun);
  const double c3 = m.f.Cos(kTerm.nF), s3 = m.f.Sin(kTerm.nF);
  const double c4 = m.dElong.Cos(kTerm.nD), s4 = m.dElong.Sin(kTerm.nD);
  const double re12 = c1 * c2 - s1 * s2, im12 = s1 * c2 + c1 * s2;
  const double re34 = c3 * c4 - s3 * s4, im34 = s3 * c4 + c3 * s4;
  return im12 * re34 + re12 * im34;
}

// The table's terms summed in table order from 0, as straight-line code.
template <const auto& kTerms>
double SumTerms(const MoonMultiples& m) {
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    double sum = 0.0;
    ((sum += kTerms[I].arcsec * TermSine<kTerms[I]>(m)), ...);
    return sum;
  }(std::make_index_sequence<kTerms.size()>{});
}

}  // namespace

// The Moon: longitude, latitude, the mean node (11) and the node with its
// main periodic term (19).
MoonPosition ComputeMoon(const CastFrame& frame, const SunWorkingState& sun) {
  const double d = frame.d;
  const double T2 = frame.T2;
  const double T3 = frame.T3;
  const double s = sun.nutationTermDeg;
  const double meanLongitude =
      DegreesToTurnRadians(270.434164 + 13.1763965 * d - 0.001133 * T2 + 0.00000000316 * T3);
  const double perigee =
      DegreesToTurnRadians(334.3295556 + 0.1114040803 * d - 0.010325 * T2 - 0.000012 * T3);
  const double node = FoldTwoPi(DegreesToTurnRadians(259.183275 - 0.05295392 * d +
                                                     0.002078 * T2 + 0.0000000349 * T3 - s));
  MoonArguments a{};
  a.mMoon = meanLongitude - perigee;
  a.mSun = sun.meanAnomalyRad;
  a.f = meanLongitude - node;
  a.dElong = meanLongitude - sun.meanLongitudeRad;

  MoonPosition out;
  out.nodeDeg = node / kDegreeFactor;
  out.nodeWithTermDeg = FoldDegreesOnce(
      (node + 0.028507 * std::sin(2.0 * (sun.trueLongitudeRad - node))) / kDegreeFactor);

  const MoonMultiples multiples(a);
  const double sumArcsec = SumTerms<kLongitudeTerms>(multiples);
  double longitude = meanLongitude + sumArcsec * kDegreeFactor / 3600.0;
  longitude = FoldTwoPi(FoldTwoPi(longitude));
  out.ecliptic.longitudeRad = longitude;
  out.ecliptic.latitudeRad = SumTerms<kLatitudeTerms>(multiples) * kDegreeFactor / 3600.0;
  out.longitudeDeg = longitude / kDegreeFactor;
  return out;
}

}  // namespace engine
