// Houses.cpp: the nine house systems, house positions and house qualities.
//
// Sections: common helpers; the systems in code order (Equal, Placidus,
// Koch, Morinus, Topocentric, Meridian, Regiomontanus, Porphyry, Campanus);
// the dispatcher; house positions.
#include "engine/Houses.h"

#include <cmath>

#include "engine/AngleMath.h"

namespace engine {

namespace {

using Cusps = CuspArray;

constexpr std::array<const char*, 9> kHouseSystemNames = {
    "Equal House", "Placidus", "Koch",     "Morinus",  "Topocentric",
    "Meridian",    "Regiomontanus", "Porphry", "Campanus"};

// The program's quality list "1,1,2,2,3,3,1,4,2,1,3,2,1,3,2,4,3,1,1,2,2,3,3,4"
// read as pairs in house order.
constexpr std::array<int, 24> kHouseQualityList = {1, 1, 2, 2, 3, 3, 1, 4, 2, 1, 3, 2,
                                                   1, 3, 2, 4, 3, 1, 1, 2, 2, 3, 3, 4};

// The inputs every system reads.
struct HouseInputs {
  double ramcRad, ramcDeg;
  double cosE, sinE, tanE;
  double phiRad, tanPhi;
  double ascendantDeg, midHeavenDeg;
};

double Mod360(double deg) { return ReduceModulo(deg, 360.0); }

// The arctangent with quadrant of the house systems, in degrees 0..360.
double QuadrantDeg(double y, double x) {
  double a = std::atan(y / x);
  if (a < 0.0) a += kPiExact;
  if (y < 0.0) a += kPiExact;
  return Mod360(ToDegreesExact(a));
}

// H(k): the hour angle step of house k, 30 k + 60 degrees, in radians.
double HouseAngleRad(int k) { return ToRadiansExact(30.0 * k + 60.0); }

// Cusps 7..12 opposite 1..6.
void MirrorCusps(Cusps& c) {
  for (int k = 7; k <= 12; ++k) c[k] = Mod360(c[k - 6] + 180.0);
}

bool AllFinite(const Cusps& c) {
  for (int k = 1; k <= 12; ++k) {
    if (!std::isfinite(c[k])) return false;
  }
  return true;
}

// --- 0 Equal House ---
void EqualHouse(const HouseInputs& in, Cusps& c) {
  for (int k = 1; k <= 12; ++k) c[k] = in.ascendantDeg + 30.0 * (k - 1);
}

// --- 1 Placidus ---
// The four intermediate cusps 11, 12, 2 and 3: the start of the semi-arc
// iteration, its divisor and whether the cusp is above the horizon.
struct PlacidusStart {
  double offsetDeg;
  double f;
  bool upper;
};
constexpr std::array<PlacidusStart, 4> kPlacidusStarts = {
    {{30.0, 3.0, true}, {60.0, 1.5, true}, {120.0, 1.5, false}, {150.0, 3.0, false}}};

// Ten passes of the semi-arc iteration, always ten, for the four cusps at
// once: each cusp sees the same operations in the same order as alone, but
// the four chains of dependent arc functions run side by side. Then the
// longitude of each resulting right ascension, not reduced; NaN where the
// semi-arc does not exist.
std::array<double, 4> PlacidusCusps(const HouseInputs& in) {
  std::array<double, 4> a{};
  for (std::size_t i = 0; i < 4; ++i) a[i] = in.ramcRad + ToRadiansExact(kPlacidusStarts[i].offsetDeg);
  for (int pass = 0; pass < 10; ++pass) {
    for (std::size_t i = 0; i < 4; ++i) {
      const PlacidusStart& start = kPlacidusStarts[i];
      const double s = start.upper ? -1.0 : 1.0;
      double x = ArcCosineRaw(s * std::sin(a[i]) * in.tanE * in.tanPhi);
      if (x < 0.0) x += kPiExact;
      a[i] = start.upper ? in.ramcRad + x / start.f : in.ramcRad + kPiExact - x / start.f;
    }
  }
  std::array<double, 4> lambdaDeg{};
  for (std::size_t i = 0; i < 4; ++i) {
    double lambda = std::atan(std::tan(a[i]) / in.cosE);
    if (lambda < 0.0) lambda += kPiExact;
    if (std::sin(a[i]) < 0.0) lambda += kPiExact;
    lambdaDeg[i] = ToDegreesExact(lambda);
  }
  return lambdaDeg;
}

void Placidus(const HouseInputs& in, Cusps& c) {
  c[4] = Mod360(in.midHeavenDeg + 180.0);
  c[1] = Mod360(in.ascendantDeg);
  const auto [c11, c12, c2, c3] = PlacidusCusps(in);
  c[2] = Mod360(c2);
  c[3] = Mod360(c3);
  c[5] = Mod360(c11 + 180.0);
  c[6] = Mod360(c12 + 180.0);
  MirrorCusps(c);
}

// --- 2 Koch ---
void Koch(const HouseInputs& in, Cusps& c) {
  const double dDeg = ToDegreesExact(ArcSineRaw(std::sin(in.ramcRad) * in.tanPhi * in.tanE));
  for (int k = 1; k <= 12; ++k) {
    const double h = Mod360(30.0 * k + 60.0);
    const double s = h < 180.0 ? 1.0 : -1.0;
    const double f = h < 180.0 ? h / 90.0 - 1.0 : h / 90.0 - 3.0;
    const double a = ToRadiansExact(Mod360(in.ramcDeg + h + f * dDeg));
    c[k] = QuadrantDeg(std::sin(a), std::cos(a) * in.cosE - s * in.tanPhi * in.sinE);
  }
}

// --- 3 Morinus ---
void Morinus(const HouseInputs& in, Cusps& c) {
  for (int k = 1; k <= 12; ++k) {
    const double a = in.ramcRad + HouseAngleRad(k);
    c[k] = QuadrantDeg(std::sin(a) * in.cosE, std::cos(a));
  }
}

// --- 4 Topocentric ---
// The longitude whose oblique ascension under pole `pole` is `a`, radians.
// The program's form, arctan(cos X tan A / cos(X + e)) with X =
// arctan(tan P / cos A), is the same angle as the one below but loses all
// precision when A is a quarter turn (cos A and tan A both degenerate), which
// happens whenever RAMC + 30 n is 90 or 270; this form is exact there.
double PoleAscendant(const HouseInputs& in, double pole, double a) {
  const double y = std::sin(a);
  const double x = std::cos(a) * in.cosE - std::tan(pole) * in.sinE;
  double lambda = std::atan(y / x);
  if (lambda < 0.0) lambda += kPiExact;
  if (y < 0.0) lambda += kPiExact;
  return lambda;
}

void Topocentric(const HouseInputs& in, Cusps& c) {
  c[4] = Mod360(in.midHeavenDeg + 180.0);
  const double p1 = std::atan(in.tanPhi / 3.0);
  const double p2 = std::atan(2.0 * in.tanPhi / 3.0);
  auto step = [&](int n) { return ReduceModulo(in.ramcRad + ToRadiansExact(30.0 * n), kTwoPiExact); };
  c[5] = Mod360(ToDegreesExact(PoleAscendant(in, p1, step(1)) + kPiExact));
  c[6] = Mod360(ToDegreesExact(PoleAscendant(in, p2, step(2)) + kPiExact));
  c[1] = Mod360(ToDegreesExact(PoleAscendant(in, in.phiRad, step(3))));
  c[2] = Mod360(ToDegreesExact(PoleAscendant(in, p2, step(4))));
  c[3] = Mod360(ToDegreesExact(PoleAscendant(in, p1, step(5))));
  MirrorCusps(c);
}

// --- 5 Meridian ---
void Meridian(const HouseInputs& in, Cusps& c) {
  for (int k = 1; k <= 12; ++k) {
    const double a = in.ramcRad + HouseAngleRad(k);
    c[k] = QuadrantDeg(std::sin(a), std::cos(a) * in.cosE);
  }
}

// --- 6 Regiomontanus ---
void Regiomontanus(const HouseInputs& in, Cusps& c) {
  for (int k = 1; k <= 12; ++k) {
    const double h = HouseAngleRad(k);
    const double a = in.ramcRad + h;
    c[k] = QuadrantDeg(std::sin(a), std::cos(a) * in.cosE - std::sin(h) * in.tanPhi * in.sinE);
  }
}

// --- 7 Porphyry ---
void Porphyry(const HouseInputs& in, Cusps& c) {
  const double asc = in.ascendantDeg, mc = in.midHeavenDeg;
  double q = asc - mc;
  if (q < 0.0) q += 360.0;
  c[5] = Mod360(180.0 + mc + q / 3.0);
  c[6] = Mod360(180.0 + mc + 2.0 * q / 3.0);
  double q2 = Mod360(180.0 + mc) - asc;
  if (q2 < 0.0) q2 += 360.0;
  c[1] = asc;
  for (int n = 1; n <= 3; ++n) c[1 + n] = Mod360(asc + n * q2 / 3.0);
  MirrorCusps(c);
}

// --- 8 Campanus ---
void Campanus(const HouseInputs& in, Cusps& c) {
  const double cosPhi = std::cos(in.phiRad);
  for (int k = 1; k <= 12; ++k) {
    // The millionth of a degree keeps the tangent finite on the cardinal points.
    const double h = ToRadiansExact(30.0 * k + 60.000001);
    double p = std::atan(std::tan(h) * cosPhi);
    if (p < 0.0) p += kPiExact;
    if (std::sin(h) < 0.0) p += kPiExact;
    const double a = in.ramcRad + p;
    c[k] = QuadrantDeg(std::sin(a), std::cos(a) * in.cosE - std::sin(p) * in.tanPhi * in.sinE);
  }
}

// What every system reads, from a frame and the two angles found in it.
HouseInputs InputsOf(const CastFrame& f, double ascendantDeg, double midHeavenDeg) {
  HouseInputs in{};
  in.ramcRad = f.ramcRad;
  in.ramcDeg = f.ramcDeg;
  in.cosE = f.cosObliquity;
  in.sinE = f.sinObliquity;
  in.tanE = f.sinObliquity / f.cosObliquity;
  in.phiRad = f.latitudeRad;
  in.tanPhi = std::tan(f.latitudeRad);
  in.ascendantDeg = ascendantDeg;
  in.midHeavenDeg = midHeavenDeg;
  return in;
}

// The house of longitude l among the cusps (l already at least Cusp 1).
int HouseOf(double l, const CuspArray& cusp, int houseSystem) {
  const double c1 = cusp[1];
  if (houseSystem == kEqualHouse) {
    int house = static_cast<int>(Floor((l - c1) / 30.0)) + 1;
    // A longitude of exactly 360 with Cusp 1 at 0 is 0 Aries: house 1.
    if (house > 12) house -= 12;
    return house;
  }
  for (int h = 2; h <= 12; ++h) {
    if (cusp[h - 1] <= l && l < cusp[h]) return h - 1;
  }
  return 12;
}

// Runs one system; false when it has no solution for this chart.
bool RunSystem(int code, const HouseInputs& in, Cusps& c) {
  switch (code) {
    case kEqualHouse: EqualHouse(in, c); return true;
    case kPlacidus: Placidus(in, c); break;
    case kKoch: Koch(in, c); break;
    case kMorinus: Morinus(in, c); break;
    case kTopocentric: Topocentric(in, c); break;
    case kMeridian: Meridian(in, c); break;
    case kRegiomontanus: Regiomontanus(in, c); break;
    case kPorphyry: Porphyry(in, c); break;
    case kCampanus: Campanus(in, c); break;
    default: return true;
  }
  return AllFinite(c);
}

}  // namespace

std::string HouseSystemName(int code) {
  if (code < 0 || code > 8) return std::string();
  return kHouseSystemNames[static_cast<std::size_t>(code)];
}

CuspArray UnwrapCusps(CuspArray c) {
  for (int k = 2; k <= 12; ++k) {
    if (c[k] < c[1]) c[k] += 360.0;
  }
  return c;
}

HouseCusps ComputeHouseCusps(const CastFrame& frame, double ascendantDeg, double midHeavenDeg,
                             int houseSystem, double cuspOffset) {
  HouseCusps out;
  auto& c = out.cusp;
  c.fill(0.0);
  const HouseInputs in = InputsOf(frame, ascendantDeg, midHeavenDeg);
  out.systemUsed = houseSystem;
  if (!RunSystem(houseSystem, in, c)) {
    c.fill(0.0);
    out.systemUsed = kPorphyry;
    RunSystem(kPorphyry, in, c);
  }
  if (out.systemUsed >= 1 && out.systemUsed <= 8) c = UnwrapCusps(c);
  for (int k = 1; k <= 12; ++k) c[k] += cuspOffset;
  return out;
}

HousePlacement FindHousePositions(const LongitudeArray& longitude, const CuspArray& cusp,
                                  int houseSystem) {
  HousePlacement out;
  const double c1 = cusp[1];
  for (int k = 1; k <= 14; ++k) {
    double l = longitude[k];
    if (l < c1) l += 360.0;
    const int house = HouseOf(l, cusp, houseSystem);
    out.housePosition[k] = static_cast<std::int16_t>(house);
    if (house >= 1 && house <= 12) out.pointsPerHouse[house] += 1;
  }
  for (int h = 1; h <= 12; ++h) {
    out.houseQuality[h][1] = kHouseQualityList[2 * (h - 1)];
    out.houseQuality[h][2] = kHouseQualityList[2 * (h - 1) + 1];
  }
  return out;
}

}  // namespace engine
