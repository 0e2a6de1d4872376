// OuterPlanets.cpp: the second planetary method for Jupiter to Pluto.
//
// Sources: J. Meeus, Astronomical Formulae for Calculators, ch. 23 (the
// perturbed 1900 elements); P. Duffett-Smith, Astronomy with your Personal
// Computer (the companion Sun and the light-time loop); the planet-theory
// reference of the project for the figures. Aberration in latitude uses
// -kappa sin x sin beta, the usual form. A planet's position at the moment
// and a day before (for its motion) are found side by side, each chain of
// Kepler solutions and light-time passes with the operations it has alone.
#include "engine/OuterPlanets.h"

#include <cmath>

#include "engine/AngleMath.h"
#include "engine/Calendar.h"
#include "engine/Kepler.h"
#include "engine/Obliquity.h"
#include "engine/Perturbations.h"

namespace engine {

namespace {

constexpr double kKeplerToleranceRad = 1e-6;
constexpr double kLightDaysPerAu = 0.005775518;
// Re-evaluations of the light-time loop after the geometric position: a
// second one changes no longitude by more than 3e-8 degrees in 1600..2200.
constexpr int kLightTimePasses = 1;
constexpr double kAberrationRad = 0.00009387;
constexpr double kDaysPerCentury = 36525.0;


// The perturbed orbit of one planet at t, solved at a retarded mean anomaly.
struct PerturbedOrbit {
  double meanAnomalyDeg;  // M'
  double dailyMotionDeg;  // n
  double e;               // e'
  double a;               // a'
  double perihelionDeg;   // perihelion'
  double nodeDeg;
  double inclinationDeg;
  double sinInclination;
  double cosInclination;
  double trueAnomalyFactor;  // of e', for every Kepler solution of the orbit
  PerturbationSums sums;
};

PerturbedOrbit OrbitOf(const PlanetElementTable& elements, int planet, double t,
                       const PerturbationArguments& arguments) {
  const PlanetElements el = EvaluateElements(elements, planet, t);
  PerturbedOrbit o{};
  o.sums = OuterPerturbations(planet, arguments);
  const double bOverE = o.sums.perihelionDeg / el.eccentricity;
  o.meanAnomalyDeg = el.meanLongitudeDeg - el.perihelionDeg + o.sums.meanLongitudeDeg - bOverE;
  o.dailyMotionDeg = el.dailyMotionDeg;
  o.e = el.eccentricity + o.sums.eccentricity1e7 * 1e-7;
  o.a = el.semiMajorAxisAu + o.sums.semiMajorAxis1e6 * 1e-6;
  o.perihelionDeg = el.perihelionDeg + bOverE;
  o.nodeDeg = el.nodeDeg;
  o.inclinationDeg = el.inclinationDeg;
  const double i = ToRadiansExact(o.inclinationDeg);
  o.sinInclination = std::sin(i);
  o.cosInclination = std::cos(i);
  o.trueAnomalyFactor = TrueAnomalyFactor(o.e);
  return o;
}

struct Helio {
  double lDeg, bDeg, r;
};

// The mean anomaly of the orbit lightTimeDays before the moment, radians.
double MeanAnomalyRad(const PerturbedOrbit& o, double lightTimeDays) {
  return ReduceTwoPiExact(ToRadiansExact(o.meanAnomalyDeg - o.dailyMotionDeg * lightTimeDays));
}

// The heliocentric place on the orbit at Kepler's solution k.
Helio HelioOf(const PerturbedOrbit& o, const KeplerSolution& k) {
  const double r = o.a * (1.0 - o.e * o.e) / (1.0 + o.e * std::cos(k.trueAnomaly)) +
                   o.sums.radiusVector1e6 * 1e-6;
  const double u = k.trueAnomaly + ToRadiansExact(o.perihelionDeg - o.nodeDeg);
  const double sinU = std::sin(u), cosU = std::cos(u);
  const double bDeg = ToDegreesExact(std::asin(sinU * o.sinInclination)) + o.sums.helioLatitudeDeg;
  const double lDeg = ToDegreesExact(std::atan2(sinU * o.cosInclination, cosU)) + o.nodeDeg +
                      o.sums.helioLongitudeDeg;
  return {NormalizeDegrees(lDeg), bDeg, r};
}

Helio HelioAt(const PerturbedOrbit& o, double lightTimeDays) {
  return HelioOf(o, SolveKepler(MeanAnomalyRad(o, lightTimeDays), o.e, kKeplerToleranceRad,
                                o.trueAnomalyFactor));
}

// HelioAt of two orbits, their Kepler iterations side by side.
using OrbitPair = std::array<const PerturbedOrbit*, 2>;
std::array<Helio, 2> HelioPairAt(const OrbitPair& o, const KeplerPair& lightTimeDays) {
  const std::array<KeplerSolution, 2> k = SolveKeplerPair(
      {MeanAnomalyRad(*o[0], lightTimeDays[0]), MeanAnomalyRad(*o[1], lightTimeDays[1])}, {o[0]->e, o[1]->e},
      kKeplerToleranceRad, {o[0]->trueAnomalyFactor, o[1]->trueAnomalyFactor});
  return {HelioOf(*o[0], k[0]), HelioOf(*o[1], k[1])};
}

// The companion Sun's quantities besides Kepler's equation.
struct SunElements {
  double meanLongitudeDeg;
  double meanAnomalyDeg;
  double e;
  double dLongitudeDeg;
  double dRadiusAu;
};

SunElements SunElementsAt(double t) {
  const double t2 = t * t;
  const double meanLongitudeDeg = 279.69668 + TurnsToDegrees(100.0021359 * t) + 0.0003025 * t2;
  const double meanAnomalyDeg =
      358.47583 + TurnsToDegrees(99.99736042 * t) - (0.00015 + 0.0000033 * t) * t2;
  const double e = 0.01675104 - 0.0000418 * t - 0.000000126 * t2;
  const double a1 = ToRadiansExact(153.23 + TurnsToDegrees(62.55209472 * t));
  const double b1 = ToRadiansExact(216.57 + TurnsToDegrees(125.1041894 * t));
  const double c1 = ToRadiansExact(312.69 + TurnsToDegrees(91.56766028 * t));
  const double d1 = ToRadiansExact(350.74 - 0.00144 * t2 + TurnsToDegrees(1236.853095 * t));
  const double e1 = ToRadiansExact(231.19 + 20.2 * t);
  const double h1 = ToRadiansExact(353.4 + TurnsToDegrees(183.1353208 * t));
  const double dLongitudeDeg = 0.00134 * std::cos(a1) + 0.00154 * std::cos(b1) +
                               0.002 * std::cos(c1) + 0.00179 * std::sin(d1) +
                               0.00178 * std::sin(e1);
  const double dRadiusAu = 5.43e-6 * std::sin(a1) + 1.575e-5 * std::sin(b1) +
                           1.627e-5 * std::sin(c1) + 3.076e-5 * std::cos(d1) +
                           9.27e-6 * std::sin(h1);
  return {meanLongitudeDeg, meanAnomalyDeg, e, dLongitudeDeg, dRadiusAu};
}

double SunMeanAnomalyRad(const SunElements& s) {
  return ReduceTwoPiExact(ToRadiansExact(s.meanAnomalyDeg));
}

// The Sun at the solution k of its Kepler equation.
CompanionSun SunAt(const SunElements& s, const KeplerSolution& k) {
  CompanionSun sun{};
  sun.longitudeDeg = NormalizeDegrees(ToDegreesExact(k.trueAnomaly) + s.meanLongitudeDeg -
                                      s.meanAnomalyDeg + s.dLongitudeDeg);
  sun.radiusAu = 1.0000002 * (1.0 - s.e * std::cos(k.eccentricAnomaly)) + s.dRadiusAu;
  return sun;
}

// The Sun of a moment with the sine and cosine of its longitude, which every
// planet's geocentric position takes.
struct EpochSun {
  CompanionSun sun;
  double cosLongitude;
  double sinLongitude;
};

EpochSun EpochSunOf(const CompanionSun& sun) {
  EpochSun e{sun, 0.0, 0.0};
  const double ls = ToRadiansExact(e.sun.longitudeDeg);
  e.cosLongitude = std::cos(ls);
  e.sinLongitude = std::sin(ls);
  return e;
}

EpochSun EpochSunAt(double t) { return EpochSunOf(SecondMethodSun(t)); }

// EpochSunAt of two moments, their Kepler iterations side by side.
std::array<EpochSun, 2> EpochSunPairAt(double t0, double t1) {
  const std::array<SunElements, 2> s = {SunElementsAt(t0), SunElementsAt(t1)};
  const std::array<KeplerSolution, 2> k =
      SolveKeplerPair({SunMeanAnomalyRad(s[0]), SunMeanAnomalyRad(s[1])}, {s[0].e, s[1].e},
                      kKeplerToleranceRad, {TrueAnomalyFactor(s[0].e), TrueAnomalyFactor(s[1].e)});
  return {EpochSunOf(SunAt(s[0], k[0])), EpochSunOf(SunAt(s[1], k[1]))};
}

// The planet's place seen from the Earth, rectangular, astronomical units.
struct Rectangular {
  double x, y, z;
};

Rectangular RectangularOf(const Helio& h, const EpochSun& es) {
  const CompanionSun& sun = es.sun;
  const double l = ToRadiansExact(h.lDeg), b = ToRadiansExact(h.bDeg);
  const double cosB = std::cos(b);
  return {h.r * cosB * std::cos(l) + sun.radiusAu * es.cosLongitude,
          h.r * cosB * std::sin(l) + sun.radiusAu * es.sinLongitude, h.r * std::sin(b)};
}

double DistanceOf(const Rectangular& g) { return std::sqrt(g.x * g.x + g.y * g.y + g.z * g.z); }

// The Earth-planet distance alone: all that a light-time pass takes of the
// place before it, without the arctangents of its longitude and latitude.
double DistanceAu(const Helio& h, const EpochSun& es) { return DistanceOf(RectangularOf(h, es)); }

// The geocentric longitude, degrees 0..360.
double LongitudeDegOf(const Rectangular& g) {
  return NormalizeDegrees(ToDegreesExact(std::atan2(g.y, g.x)));
}

SecondMethodPosition Geocentric(const Helio& h, const EpochSun& es) {
  const auto [x, y, z] = RectangularOf(h, es);
  SecondMethodPosition p{};
  p.helioLongitudeDeg = h.lDeg;
  p.helioLatitudeDeg = h.bDeg;
  p.helioRadiusAu = h.r;
  p.longitudeDeg = LongitudeDegOf({x, y, z});
  p.latitudeDeg = ToDegreesExact(std::atan2(z, std::hypot(x, y)));
  p.distanceAu = DistanceOf({x, y, z});
  return p;
}

}  // namespace

CompanionSun SecondMethodSun(double t) {
  const SunElements s = SunElementsAt(t);
  return SunAt(s, SolveKepler(SunMeanAnomalyRad(s), s.e, kKeplerToleranceRad));
}

double PlutoOffsetDeg(double year) {
  const double n = std::fabs(1984.0 - year);
  if (year >= 1560 && year <= 1859) return -0.02642954 * n;
  if (year >= 1360 && year <= 1559) return -(0.02642954 * n + 2.0);
  if (year >= -4000 && year <= 1359) return -(0.02642954 * n + 8.0);
  if (year >= 2011 && year <= 2200) return 0.0243772 * n;
  if (year >= 2201 && year <= 9999) return 0.0488 * n - 2.0;
  return 0.0;
}

namespace {

// What every planet of one moment shares: the Sun, the perturbation
// arguments, and for the apparent place the nutation in longitude and the
// true obliquity.
struct Epoch {
  double t;
  EpochSun sun;
  PerturbationArguments perturbations;
  double nutationRad = 0.0;
  double cosObliquity = 1.0;
  double sinObliquity = 0.0;
};

int ElementBlock(int k) { return kElJupiter + (k - kJupiter); }

// The epoch at t for the planets K whose bits (PlanetBit of their element
// blocks) are in `planets`.
// The nutation in longitude and the true obliquity of the epoch, for the
// apparent place.
void SetApparentFrame(Epoch& e) {
  const NutationAngles n = Nutation(e.t);
  e.nutationRad = ToRadiansExact(n.deltaPsiDeg);
  const double obliquityRad =
      ToRadiansExact(MeanObliquity(e.t * kDaysPerCentury) + n.deltaEpsilonDeg);
  e.cosObliquity = std::cos(obliquityRad);
  e.sinObliquity = std::sin(obliquityRad);
}

Epoch EpochAt(double t, bool apparent, unsigned planets) {
  Epoch e{t, EpochSunAt(t), PerturbationArgumentsAt(t, planets)};
  if (apparent) SetApparentFrame(e);
  return e;
}

// EpochAt of two moments for the apparent place, their Suns found side by side.
std::array<Epoch, 2> ApparentEpochPairAt(double t0, double t1, unsigned planets) {
  const std::array<EpochSun, 2> suns = EpochSunPairAt(t0, t1);
  std::array<Epoch, 2> e = {Epoch{t0, suns[0], PerturbationArgumentsAt(t0, planets)},
                            Epoch{t1, suns[1], PerturbationArgumentsAt(t1, planets)}};
  SetApparentFrame(e[0]);
  SetApparentFrame(e[1]);
  return e;
}

// The declination of an ecliptic position: the latitude EclipticToEquatorial
// gives, without its right ascension.
double DeclinationRad(double lambda, double beta, const Epoch& epoch) {
  return ArcSine(epoch.cosObliquity * std::sin(beta) +
                 epoch.sinObliquity * std::cos(beta) * std::sin(lambda));
}

// The heliocentric place at the time the light left the planet, after
// `lightTimePasses` passes (0: at the epoch itself).
Helio RetardedHelioAt(const PlanetElementTable& elements, int k, const Epoch& epoch,
                      int lightTimePasses) {
  const int planet = ElementBlock(k);
  const PerturbedOrbit orbit = OrbitOf(elements, planet, epoch.t, epoch.perturbations);
  Helio h = HelioAt(orbit, 0.0);
  for (int pass = 0; pass < lightTimePasses; ++pass) {
    h = HelioAt(orbit, kLightDaysPerAu * DistanceAu(h, epoch.sun));
  }
  return h;
}

SecondMethodPosition GeometricAt(const PlanetElementTable& elements, int k, const Epoch& epoch,
                                 int lightTimePasses) {
  return Geocentric(RetardedHelioAt(elements, k, epoch, lightTimePasses), epoch.sun);
}

// GeometricAt of one planet at two epochs (the moment and the day before),
// the two chains of light-time passes run side by side, each as alone.
using EpochPair = std::array<const Epoch*, 2>;
std::array<SecondMethodPosition, 2> GeometricPairAt(const PlanetElementTable& elements, int k,
                                                    const EpochPair& epochs) {
  const int planet = ElementBlock(k);
  const std::array<PerturbedOrbit, 2> orbit = {OrbitOf(elements, planet, epochs[0]->t, epochs[0]->perturbations),
                                               OrbitOf(elements, planet, epochs[1]->t, epochs[1]->perturbations)};
  const OrbitPair orbits = {&orbit[0], &orbit[1]};
  std::array<Helio, 2> h = HelioPairAt(orbits, {0.0, 0.0});
  for (int pass = 0; pass < kLightTimePasses; ++pass) {
    h = HelioPairAt(orbits, {kLightDaysPerAu * DistanceAu(h[0], epochs[0]->sun),
                             kLightDaysPerAu * DistanceAu(h[1], epochs[1]->sun)});
  }
  return {Geocentric(h[0], epochs[0]->sun), Geocentric(h[1], epochs[1]->sun)};
}

// A longitude of planet K with Pluto's offset for the year, 0..360.
double WithPlutoOffset(int k, double longitudeDeg, double year) {
  if (k == kPluto) longitudeDeg += PlutoOffsetDeg(year);
  return NormalizeDegrees(longitudeDeg);
}

// The geometric place in radians, and the Sun's longitude less the planet's
// (x) for the aberration.
struct GeometricRad {
  double lambda, beta, x;
};

GeometricRad GeometricRadOf(const SecondMethodPosition& p, const Epoch& epoch) {
  const double lambda = ToRadiansExact(p.longitudeDeg);
  const double sunLongitude = ToRadiansExact(epoch.sun.sun.longitudeDeg);
  return {lambda, ToRadiansExact(p.latitudeDeg), sunLongitude - lambda};
}

// The longitude with nutation and aberration, radians.
double ApparentLongitudeRad(const GeometricRad& g, const Epoch& epoch) {
  double lambda = g.lambda;
  lambda += epoch.nutationRad;
  lambda -= kAberrationRad * std::cos(g.x) / std::cos(g.beta);
  return lambda;
}

// The apparent place (when asked) of a geometric one, with Pluto's offset.
ApparentPosition ApparentOf(const SecondMethodPosition& p, int k, const Epoch& epoch, double year,
                            bool apparent) {
  ApparentPosition out{p.longitudeDeg, 0.0};
  if (apparent) {
    const GeometricRad g = GeometricRadOf(p, epoch);
    const double lambda = ApparentLongitudeRad(g, epoch);
    const double beta = g.beta - kAberrationRad * std::sin(g.x) * std::sin(g.beta);
    out.declinationDeg = ToDegreesExact(DeclinationRad(lambda, beta, epoch));
    out.longitudeDeg = ToDegreesExact(lambda);
  }
  out.longitudeDeg = WithPlutoOffset(k, out.longitudeDeg, year);
  return out;
}

// The apparent longitude alone, with Pluto's offset, degrees: the day before
// serves the motion, which takes no declination, so neither the aberration
// in latitude nor the sines it needs are worked out.
double ApparentLongitudeDeg(const SecondMethodPosition& p, int k, const Epoch& epoch, double year) {
  const double lambda = ApparentLongitudeRad(GeometricRadOf(p, epoch), epoch);
  return WithPlutoOffset(k, ToDegreesExact(lambda), year);
}

ApparentPosition LongitudeAt(const PlanetElementTable& elements, int k, const Epoch& epoch,
                             double year, bool apparent) {
  return ApparentOf(GeometricAt(elements, k, epoch, kLightTimePasses), k, epoch, year, apparent);
}

// LongitudeAt without the apparent place (fast mode): the longitude alone,
// without the latitude that the geometric place would work out.
double GeometricLongitudeDeg(const PlanetElementTable& elements, int k, const Epoch& epoch,
                             double year) {
  const Helio h = RetardedHelioAt(elements, k, epoch, kLightTimePasses);
  return WithPlutoOffset(k, LongitudeDegOf(RectangularOf(h, epoch.sun)), year);
}

// The planets' bits of the mask, as PerturbationArgumentsAt takes them.
unsigned MaskedPlanets(const PointMask& points) {
  unsigned planets = 0;
  for (int k = kJupiter; k <= kPluto; ++k) {
    if (points[k] == 1) planets |= PlanetBit(ElementBlock(k));
  }
  return planets;
}

// Longitude, declination, motion and retrograde flag of planet K from its
// apparent places at the moment and the day before.
void SetApparentPlanet(const PlanetElementTable& elements, int k,
                       const std::array<Epoch, 2>& epochs, double year, ChartPositions& out) {
  const auto [geometricNow, geometricBefore] =
      GeometricPairAt(elements, k, {&epochs[0], &epochs[1]});
  const ApparentPosition now = ApparentOf(geometricNow, k, epochs[0], year, true);
  out.longitude[k] = now.longitudeDeg;
  out.declination[k] = now.declinationDeg;
  // One day earlier, with the same year's Pluto offset, so that a year
  // boundary of the offset table does not show up as motion.
  const double beforeDeg = ApparentLongitudeDeg(geometricBefore, k, epochs[1], year);
  double diff = now.longitudeDeg - beforeDeg;
  if (diff > 180.0) diff -= 360.0;
  if (diff <= -180.0) diff += 360.0;
  out.motion[k] = diff * kPiExact / 1440.0;
  out.retrograde[k] = diff < 0.0 ? 1 : 0;
}

}  // namespace

SecondMethodPosition SecondMethodGeometric(const PlanetElementTable& elements, int k, double t,
                                           int lightTimePasses) {
  return GeometricAt(elements, k, EpochAt(t, false, PlanetBit(ElementBlock(k))), lightTimePasses);
}

ApparentPosition SecondMethodLongitude(const PlanetElementTable& elements, int k, double t,
                                       double year, bool apparent) {
  return LongitudeAt(elements, k, EpochAt(t, apparent, PlanetBit(ElementBlock(k))), year,
                     apparent);
}

void SecondMethodPlanets(const Moment& moment, const CastOptions& options, ChartPositions& out) {
  const double hours = moment.hour + moment.minute / 60.0 + moment.seconds / 3600.0;
  const double t = DayNumber(moment.day, moment.month, moment.year) / kDaysPerCentury +
                   hours / 876600.0;
  const double year = moment.year;
  const unsigned planets = MaskedPlanets(options.points);
  if (options.fastMode) {
    const Epoch epoch = EpochAt(t, false, planets);
    for (int k = kJupiter; k <= kPluto; ++k) {
      if (options.points[k] != 1) continue;
      out.longitude[k] = GeometricLongitudeDeg(options.elements, k, epoch, year);
    }
    return;
  }
  // The day before serves the motion only.
  const std::array<Epoch, 2> epochs = ApparentEpochPairAt(t, t - 1.0 / kDaysPerCentury, planets);
  for (int k = kJupiter; k <= kPluto; ++k) {
    if (options.points[k] == 1) SetApparentPlanet(options.elements, k, epochs, year, out);
  }
}

}  // namespace engine
