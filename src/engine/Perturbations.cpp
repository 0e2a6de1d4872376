// Perturbations.cpp: the perturbation terms of Jupiter to Neptune and their sums.
//
// Each row: id, amplitude c0 + c1 nu + c2 nu^2 (nu = t/5 + 0.1), and two
// factors (a sine or cosine of a whole multiple of an argument, or 1). The
// rows are those of the planet-theory reference, section B, in its order,
// with Saturn's SAT.L.01 c2 = +0.016714 (the Meeus value) and SAT.B.13 with
// sin 2Q. Arguments in radians: P, Q, S, G the mean longitudes of Jupiter,
// Saturn, Uranus and Neptune; V = 5Q - 2P, W = 2P - 6Q + 3S, H = 2G - S;
// zeta, eta, theta, psi per planet as section B.1 of the reference gives.
#include "engine/Perturbations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/AngleMath.h"
#include "engine/AngleMultiples.h"
#include "engine/Elements.h"

namespace engine {

namespace {

// The argument names as the tables write them. One name can mean a different angle for each
// planet: kZeta is Q - P for Jupiter and Saturn, S - P for Uranus and G - P for Neptune. AngleOf
// translates them, so a new entry needs a case there for each planet whose tables use it.
enum class A : unsigned char {
  kNone, kV, kW, kZeta, kQ, kPsi, kH, kS, kEta, kTheta, kG, kSPlusEta,
  kTwoSPlusEta, kSPlus3Theta
};

// A sine or cosine of a whole multiple n = 1..5 of an argument, as its
// place in the argument's values (PerturbationArguments::AngleValues), or 1.
struct Factor {
  // Sines of n = 0..kM fill places 0..kM and cosines the next kM + 1 places. With five multiples,
  // sin 3x is at 3 and cos 3x at 9. SetAngle writes this layout and LargestMultiple decodes it, so
  // the three must change together.
  int slot;
  A arg;
};

constexpr int kM = kPerturbationMultiples;
// A multiple outside 1..5 stops the compilation of the table that has it.
constexpr int Multiple(int n) { return n >= 1 && n <= kM ? n : throw "multiple out of range"; }
constexpr Factor Sin(int n, A arg) { return {Multiple(n), arg}; }
constexpr Factor Cos(int n, A arg) { return {kM + 1 + Multiple(n), arg}; }
// TermValue sees kNone and leaves the multiplication out, so slot 0, which holds sin 0 for a real
// angle, is not read for this factor.
constexpr Factor kOne{0, A::kNone};

// One row of a table; the id only labels it. The unit of the coefficients belongs to the table:
// degrees for longitudes, latitudes and perihelion, 1e-7 for eccentricity, 1e-6 astronomical units
// for semi-major axis and radius vector. TermValue passes the factors as template arguments, so
// Factor has to remain a plain type with public members.
struct Term {
  const char* id;
  double c0, c1, c2;
  Factor f1, f2;
};

// The size is written out and must equal the number of rows. A row too many does not compile; a
// row too few leaves a zero-filled entry at the end, which the static_assert in TermValue rejects.
// Rows are added in table order, so moving one can change the last bits of the sum.
constexpr std::array<Term, 23> kJupiterMeanLongitude{{
    {"JUP.L.01", 0.331364, -0.010281, -0.004692, Sin(1, A::kV), kOne},
    {"JUP.L.02", 0.003228, -0.064436, 0.002075, Cos(1, A::kV), kOne},
    {"JUP.L.03", -0.003083, -0.000275, 0.000489, Sin(2, A::kV), kOne},
    {"JUP.L.04", 0.002472, 0, 0, Sin(1, A::kW), kOne},
    {"JUP.L.05", 0.013619, 0, 0, Sin(1, A::kZeta), kOne},
    {"JUP.L.06", 0.018472, 0, 0, Sin(2, A::kZeta), kOne},
    {"JUP.L.07", 0.006717, 0, 0, Sin(3, A::kZeta), kOne},
    {"JUP.L.08", 0.002775, 0, 0, Sin(4, A::kZeta), kOne},
    {"JUP.L.09", 0.007275, -0.001253, 0, Sin(1, A::kZeta), Sin(1, A::kQ)},
    {"JUP.L.10", 0.006417, 0, 0, Sin(2, A::kZeta), Sin(1, A::kQ)},
    {"JUP.L.11", 0.002439, 0, 0, Sin(3, A::kZeta), Sin(1, A::kQ)},
    {"JUP.L.12", -0.033839, -0.001125, 0, Cos(1, A::kZeta), Sin(1, A::kQ)},
    {"JUP.L.13", -0.003767, 0, 0, Cos(2, A::kZeta), Sin(1, A::kQ)},
    {"JUP.L.14", -0.035681, -0.001208, 0, Sin(1, A::kZeta), Cos(1, A::kQ)},
    {"JUP.L.15", -0.004261, 0, 0, Sin(2, A::kZeta), Cos(1, A::kQ)},
    {"JUP.L.16", 0.002178, 0, 0, Cos(1, A::kQ), kOne},
    {"JUP.L.17", -0.006333, 0.001161, 0, Cos(1, A::kZeta), Cos(1, A::kQ)},
    {"JUP.L.18", -0.006675, 0, 0, Cos(2, A::kZeta), Cos(1, A::kQ)},
    {"JUP.L.19", -0.002664, 0, 0, Cos(3, A::kZeta), Cos(1, A::kQ)},
    {"JUP.L.20", -0.002572, 0, 0, Sin(1, A::kZeta), Sin(2, A::kQ)},
    {"JUP.L.21", -0.003567, 0, 0, Sin(2, A::kZeta), Sin(2, A::kQ)},
    {"JUP.L.22", 0.002094, 0, 0, Cos(1, A::kZeta), Cos(2, A::kQ)},
    {"JUP.L.23", 0.003342, 0, 0, Cos(2, A::kZeta), Cos(2, A::kQ)},
}};

// Units of 1e-7, which OrbitOf scales back: the coefficient -6764 of JUP.E.03 is -0.0006764 in
// eccentricity. JUP.E.16 takes cos 5 zeta, so Q - P needs every multiple the layout allows.
constexpr std::array<Term, 29> kJupiterEccentricity{{
    {"JUP.E.01", 3606, 130, -43, Sin(1, A::kV), kOne},
    {"JUP.E.02", 1289, -580, 0, Cos(1, A::kV), kOne},
    {"JUP.E.03", -6764, 0, 0, Sin(1, A::kZeta), Sin(1, A::kQ)},
    {"JUP.E.04", -1110, 0, 0, Sin(2, A::kZeta), Sin(1, A::kQ)},
    {"JUP.E.05", -224, 0, 0, Sin(3, A::kZeta), Sin(1, A::kQ)},
    {"JUP.E.06", -204, 0, 0, Sin(1, A::kQ), kOne},
    {"JUP.E.07", 1284, 116, 0, Cos(1, A::kZeta), Sin(1, A::kQ)},
    {"JUP.E.08", 188, 0, 0, Cos(2, A::kZeta), Sin(1, A::kQ)},
    {"JUP.E.09", 1460, 130, 0, Sin(1, A::kZeta), Cos(1, A::kQ)},
    {"JUP.E.10", 224, 0, 0, Sin(2, A::kZeta), Cos(1, A::kQ)},
    {"JUP.E.11", -817, 0, 0, Cos(1, A::kQ), kOne},
    {"JUP.E.12", 6074, 0, 0, Cos(1, A::kZeta), Cos(1, A::kQ)},
    {"JUP.E.13", 992, 0, 0, Cos(2, A::kZeta), Cos(1, A::kQ)},
    {"JUP.E.14", 508, 0, 0, Cos(3, A::kZeta), Cos(1, A::kQ)},
    {"JUP.E.15", 230, 0, 0, Cos(4, A::kZeta), Cos(1, A::kQ)},
    {"JUP.E.16", 108, 0, 0, Cos(5, A::kZeta), Cos(1, A::kQ)},
    {"JUP.E.17", -956, -73, 0, Sin(1, A::kZeta), Sin(2, A::kQ)},
    {"JUP.E.18", 448, 0, 0, Sin(2, A::kZeta), Sin(2, A::kQ)},
    {"JUP.E.19", 137, 0, 0, Sin(3, A::kZeta), Sin(2, A::kQ)},
    {"JUP.E.20", -997, 108, 0, Cos(1, A::kZeta), Sin(2, A::kQ)},
    {"JUP.E.21", 480, 0, 0, Cos(2, A::kZeta), Sin(2, A::kQ)},
    {"JUP.E.22", 148, 0, 0, Cos(3, A::kZeta), Sin(2, A::kQ)},
    {"JUP.E.23", -956, 99, 0, Sin(1, A::kZeta), Cos(2, A::kQ)},
    {"JUP.E.24", 490, 0, 0, Sin(2, A::kZeta), Cos(2, A::kQ)},
    {"JUP.E.25", 158, 0, 0, Sin(3, A::kZeta), Cos(2, A::kQ)},
    {"JUP.E.26", 179, 0, 0, Cos(2, A::kQ), kOne},
    {"JUP.E.27", 1024, 75, 0, Cos(1, A::kZeta), Cos(2, A::kQ)},
    {"JUP.E.28", -437, 0, 0, Cos(2, A::kZeta), Cos(2, A::kQ)},
    {"JUP.E.29", -132, 0, 0, Cos(3, A::kZeta), Cos(2, A::kQ)},
}};

// These degrees are not yet a shift of the perihelion. OrbitOf divides the sum by the unperturbed
// eccentricity, adds the quotient to the perihelion and takes it from the mean anomaly. For an
// eccentricity near 0.048, the 0.034036 of JUP.B.05 becomes about 0.7 degrees.
constexpr std::array<Term, 18> kJupiterPerihelion{{
    {"JUP.B.01", 0.007192, -0.003147, 0, Sin(1, A::kV), kOne},
    {"JUP.B.02", -0.020428, -0.000675, 0.000197, Cos(1, A::kV), kOne},
    {"JUP.B.03", 0.007269, 0.000672, 0, Sin(1, A::kZeta), Sin(1, A::kQ)},
    {"JUP.B.04", -0.004344, 0, 0, Sin(1, A::kQ), kOne},
    {"JUP.B.05", 0.034036, 0, 0, Cos(1, A::kZeta), Sin(1, A::kQ)},
    {"JUP.B.06", 0.005614, 0, 0, Cos(2, A::kZeta), Sin(1, A::kQ)},
    {"JUP.B.07", 0.002964, 0, 0, Cos(3, A::kZeta), Sin(1, A::kQ)},
    {"JUP.B.08", 0.037761, 0, 0, Sin(1, A::kZeta), Cos(1, A::kQ)},
    {"JUP.B.09", 0.006158, 0, 0, Sin(2, A::kZeta), Cos(1, A::kQ)},
    {"JUP.B.10", -0.006603, 0, 0, Cos(1, A::kZeta), Cos(1, A::kQ)},
    {"JUP.B.11", -0.005356, 0, 0, Sin(1, A::kZeta), Sin(2, A::kQ)},
    {"JUP.B.12", 0.002722, 0, 0, Sin(2, A::kZeta), Sin(2, A::kQ)},
    {"JUP.B.13", 0.004483, 0, 0, Cos(1, A::kZeta), Sin(2, A::kQ)},
    {"JUP.B.14", -0.002642, 0, 0, Cos(2, A::kZeta), Sin(2, A::kQ)},
    {"JUP.B.15", 0.004403, 0, 0, Sin(1, A::kZeta), Cos(2, A::kQ)},
    {"JUP.B.16", -0.002536, 0, 0, Sin(2, A::kZeta), Cos(2, A::kQ)},
    {"JUP.B.17", 0.005547, 0, 0, Cos(1, A::kZeta), Cos(2, A::kQ)},
    {"JUP.B.18", -0.002689, 0, 0, Cos(2, A::kZeta), Cos(2, A::kQ)},
}};

// Units of 1e-6 astronomical units: 693 in JUP.A.03 means 0.000693.
constexpr std::array<Term, 11> kJupiterSemiMajorAxis{{
    {"JUP.A.01", -263, 0, 0, Cos(1, A::kV), kOne},
    {"JUP.A.02", 205, 0, 0, Cos(1, A::kZeta), kOne},
    {"JUP.A.03", 693, 0, 0, Cos(2, A::kZeta), kOne},
    {"JUP.A.04", 312, 0, 0, Cos(3, A::kZeta), kOne},
    {"JUP.A.05", 147, 0, 0, Cos(4, A::kZeta), kOne},
    {"JUP.A.06", 299, 0, 0, Sin(1, A::kZeta), Sin(1, A::kQ)},
    {"JUP.A.07", 181, 0, 0, Cos(2, A::kZeta), Sin(1, A::kQ)},
    {"JUP.A.08", 204, 0, 0, Sin(2, A::kZeta), Cos(1, A::kQ)},
    {"JUP.A.09", 111, 0, 0, Sin(3, A::kZeta), Cos(1, A::kQ)},
    {"JUP.A.10", -337, 0, 0, Cos(1, A::kZeta), Cos(1, A::kQ)},
    {"JUP.A.11", -111, 0, 0, Cos(2, A::kZeta), Cos(1, A::kQ)},
}};

// Rows 21 and 24 take psi (S - Q), while their neighbours take zeta (Q - P). In SAT.L.02 the part
// growing with nu outweighs the constant, so the amplitude changes sign: it is -0.010497 at nu = 0
// and about +0.0374 at nu = 0.3.
constexpr std::array<Term, 24> kSaturnMeanLongitude{{
    {"SAT.L.01", -0.814181, 0.01815, 0.016714, Sin(1, A::kV), kOne},
    {"SAT.L.02", -0.010497, 0.160906, -0.0041, Cos(1, A::kV), kOne},
    {"SAT.L.03", 0.007581, 0, 0, Sin(2, A::kV), kOne},
    {"SAT.L.04", -0.007986, 0, 0, Sin(1, A::kW), kOne},
    {"SAT.L.05", -0.148811, 0, 0, Sin(1, A::kZeta), kOne},
    {"SAT.L.06", -0.040786, 0, 0, Sin(2, A::kZeta), kOne},
    {"SAT.L.07", -0.015208, 0, 0, Sin(3, A::kZeta), kOne},
    {"SAT.L.08", -0.006339, 0, 0, Sin(4, A::kZeta), kOne},
    {"SAT.L.09", -0.006244, 0, 0, Sin(1, A::kQ), kOne},
    {"SAT.L.10", 0.008931, 0.002728, 0, Sin(1, A::kZeta), Sin(1, A::kQ)},
    {"SAT.L.11", -0.0165, 0, 0, Sin(2, A::kZeta), Sin(1, A::kQ)},
    {"SAT.L.12", -0.005775, 0, 0, Sin(3, A::kZeta), Sin(1, A::kQ)},
    {"SAT.L.13", 0.081344, 0.003206, 0, Cos(1, A::kZeta), Sin(1, A::kQ)},
    {"SAT.L.14", 0.015019, 0, 0, Cos(2, A::kZeta), Sin(1, A::kQ)},
    {"SAT.L.15", 0.085581, 0.002494, 0, Sin(1, A::kZeta), Cos(1, A::kQ)},
    {"SAT.L.16", 0.025328, -0.003117, 0, Cos(1, A::kZeta), Cos(1, A::kQ)},
    {"SAT.L.17", 0.014394, 0, 0, Cos(2, A::kZeta), Cos(1, A::kQ)},
    {"SAT.L.18", 0.006319, 0, 0, Cos(3, A::kZeta), Cos(1, A::kQ)},
    {"SAT.L.19", 0.006369, 0, 0, Sin(1, A::kZeta), Sin(2, A::kQ)},
    {"SAT.L.20", 0.009156, 0, 0, Sin(2, A::kZeta), Sin(2, A::kQ)},
    {"SAT.L.21", 0.007525, 0, 0, Sin(3, A::kPsi), Sin(2, A::kQ)},
    {"SAT.L.22", -0.005236, 0, 0, Cos(1, A::kZeta), Cos(2, A::kQ)},
    {"SAT.L.23", -0.007736, 0, 0, Cos(2, A::kZeta), Cos(2, A::kQ)},
    {"SAT.L.24", -0.007528, 0, 0, Cos(3, A::kPsi), Cos(2, A::kQ)},
}};

// The last two rows take sin 4Q and cos 4Q, the highest multiples of Q in the tables. They alone
// make SetAngle carry Q as far as 4; the other rows stop at 3.
constexpr std::array<Term, 49> kSaturnEccentricity{{
    {"SAT.E.01", -7927, 2548, 91, Sin(1, A::kV), kOne},
    {"SAT.E.02", 13381, 1226, -253, Cos(1, A::kV), kOne},
    {"SAT.E.03", 248, -121, 0, Sin(2, A::kV), kOne},
    {"SAT.E.04", -305, -91, 0, Cos(2, A::kV), kOne},
    {"SAT.E.05", 412, 0, 0, Sin(2, A::kZeta), kOne},
    {"SAT.E.06", 12415, 0, 0, Sin(1, A::kQ), kOne},
    {"SAT.E.07", 390, -617, 0, Sin(1, A::kZeta), Sin(1, A::kQ)},
    {"SAT.E.08", 165, -204, 0, Sin(2, A::kZeta), Sin(1, A::kQ)},
    {"SAT.E.09", 26599, 0, 0, Cos(1, A::kZeta), Sin(1, A::kQ)},
    {"SAT.E.10", -4687, 0, 0, Cos(2, A::kZeta), Sin(1, A::kQ)},
    {"SAT.E.11", -1870, 0, 0, Cos(3, A::kZeta), Sin(1, A::kQ)},
    {"SAT.E.12", -821, 0, 0, Cos(4, A::kZeta), Sin(1, A::kQ)},
    {"SAT.E.13", -377, 0, 0, Cos(5, A::kZeta), Sin(1, A::kQ)},
    {"SAT.E.14", 497, 0, 0, Cos(2, A::kPsi), Sin(1, A::kQ)},
    {"SAT.E.15", 163, -611, 0, Cos(1, A::kQ), kOne},
    {"SAT.E.16", -12696, 0, 0, Sin(1, A::kZeta), Cos(1, A::kQ)},
    {"SAT.E.17", -4200, 0, 0, Sin(2, A::kZeta), Cos(1, A::kQ)},
    {"SAT.E.18", -1503, 0, 0, Sin(3, A::kZeta), Cos(1, A::kQ)},
    {"SAT.E.19", -619, 0, 0, Sin(4, A::kZeta), Cos(1, A::kQ)},
    {"SAT.E.20", -268, 0, 0, Sin(5, A::kZeta), Cos(1, A::kQ)},
    {"SAT.E.21", -282, -1306, 0, Cos(1, A::kZeta), Cos(1, A::kQ)},
    {"SAT.E.22", -86, 230, 0, Cos(2, A::kZeta), Cos(1, A::kQ)},
    {"SAT.E.23", 461, 0, 0, Sin(2, A::kPsi), Cos(1, A::kQ)},
    {"SAT.E.24", -350, 0, 0, Sin(2, A::kQ), kOne},
    {"SAT.E.25", 2211, -286, 0, Sin(1, A::kZeta), Sin(2, A::kQ)},
    {"SAT.E.26", -2208, 0, 0, Sin(2, A::kZeta), Sin(2, A::kQ)},
    {"SAT.E.27", -568, 0, 0, Sin(3, A::kZeta), Sin(2, A::kQ)},
    {"SAT.E.28", -346, 0, 0, Sin(4, A::kZeta), Sin(2, A::kQ)},
    {"SAT.E.29", -2780, -222, 0, Cos(1, A::kZeta), Sin(2, A::kQ)},
    {"SAT.E.30", 2022, 263, 0, Cos(2, A::kZeta), Sin(2, A::kQ)},
    {"SAT.E.31", 248, 0, 0, Cos(3, A::kZeta), Sin(2, A::kQ)},
    {"SAT.E.32", 242, 0, 0, Sin(3, A::kPsi), Sin(2, A::kQ)},
    {"SAT.E.33", 467, 0, 0, Cos(3, A::kPsi), Sin(2, A::kQ)},
    {"SAT.E.34", -490, 0, 0, Cos(2, A::kQ), kOne},
    {"SAT.E.35", -2842, -279, 0, Sin(1, A::kZeta), Cos(2, A::kQ)},
    {"SAT.E.36", 128, 226, 0, Sin(2, A::kZeta), Cos(2, A::kQ)},
    {"SAT.E.37", 224, 0, 0, Sin(3, A::kZeta), Cos(2, A::kQ)},
    {"SAT.E.38", -1594, 282, 0, Cos(1, A::kZeta), Cos(2, A::kQ)},
    {"SAT.E.39", 2162, -207, 0, Cos(2, A::kZeta), Cos(2, A::kQ)},
    {"SAT.E.40", 561, 0, 0, Cos(3, A::kZeta), Cos(2, A::kQ)},
    {"SAT.E.41", 343, 0, 0, Cos(4, A::kZeta), Cos(2, A::kQ)},
    {"SAT.E.42", 469, 0, 0, Sin(3, A::kPsi), Cos(2, A::kQ)},
    {"SAT.E.43", -242, 0, 0, Cos(3, A::kPsi), Cos(2, A::kQ)},
    {"SAT.E.44", -205, 0, 0, Sin(1, A::kZeta), Sin(3, A::kQ)},
    {"SAT.E.45", 262, 0, 0, Sin(3, A::kZeta), Sin(3, A::kQ)},
    {"SAT.E.46", 208, 0, 0, Cos(1, A::kZeta), Cos(3, A::kQ)},
    {"SAT.E.47", -271, 0, 0, Cos(3, A::kZeta), Cos(3, A::kQ)},
    {"SAT.E.48", -382, 0, 0, Cos(3, A::kZeta), Sin(4, A::kQ)},
    {"SAT.E.49", -376, 0, 0, Sin(3, A::kZeta), Cos(4, A::kQ)},
}};

// As for Jupiter, the sum is divided by the eccentricity before it is used as an angle.
constexpr std::array<Term, 17> kSaturnPerihelion{{
    {"SAT.B.01", 0.077108, 0.007186, -0.001533, Sin(1, A::kV), kOne},
    {"SAT.B.02", 0.045803, -0.014766, -0.000536, Cos(1, A::kV), kOne},
    {"SAT.B.03", -0.007075, 0, 0, Sin(1, A::kZeta), kOne},
    {"SAT.B.04", -0.075825, 0, 0, Sin(1, A::kZeta), Sin(1, A::kQ)},
    {"SAT.B.05", -0.024839, 0, 0, Sin(2, A::kZeta), Sin(1, A::kQ)},
    {"SAT.B.06", -0.008631, 0, 0, Sin(3, A::kZeta), Sin(1, A::kQ)},
    {"SAT.B.07", -0.072586, 0, 0, Cos(1, A::kQ), kOne},
    {"SAT.B.08", -0.150383, 0, 0, Cos(1, A::kZeta), Cos(1, A::kQ)},
    {"SAT.B.09", 0.026897, 0, 0, Cos(2, A::kZeta), Cos(1, A::kQ)},
    {"SAT.B.10", 0.010053, 0, 0, Cos(3, A::kZeta), Cos(1, A::kQ)},
    {"SAT.B.11", -0.013597, -0.001719, 0, Sin(1, A::kZeta), Sin(2, A::kQ)},
    {"SAT.B.12", -0.007742, 0.001517, 0, Cos(1, A::kZeta), Sin(2, A::kQ)},
    {"SAT.B.13", 0.013586, -0.001375, 0, Cos(2, A::kZeta), Sin(2, A::kQ)},
    {"SAT.B.14", -0.013667, 0.001239, 0, Sin(1, A::kZeta), Cos(2, A::kQ)},
    {"SAT.B.15", 0.011981, 0, 0, Sin(2, A::kZeta), Cos(2, A::kQ)},
    {"SAT.B.16", 0.014861, 0.001136, 0, Cos(1, A::kZeta), Cos(2, A::kQ)},
    {"SAT.B.17", -0.013064, -0.001628, 0, Cos(2, A::kZeta), Cos(2, A::kQ)},
}};

// SAT.A.03 outweighs the other rows: 33629 is 0.033629 astronomical units. SAT.A.23 alone has an
// amplitude that varies with nu; the other rows compile to a constant times their factors.
constexpr std::array<Term, 36> kSaturnSemiMajorAxis{{
    {"SAT.A.01", 572, 0, 0, Sin(1, A::kV), kOne},
    {"SAT.A.02", 2933, 0, 0, Cos(1, A::kV), kOne},
    {"SAT.A.03", 33629, 0, 0, Cos(1, A::kZeta), kOne},
    {"SAT.A.04", -3081, 0, 0, Cos(2, A::kZeta), kOne},
    {"SAT.A.05", -1423, 0, 0, Cos(3, A::kZeta), kOne},
    {"SAT.A.06", -671, 0, 0, Cos(4, A::kZeta), kOne},
    {"SAT.A.07", -320, 0, 0, Cos(5, A::kZeta), kOne},
    {"SAT.A.08", 1098, 0, 0, Sin(1, A::kQ), kOne},
    {"SAT.A.09", -2812, 0, 0, Sin(1, A::kZeta), Sin(1, A::kQ)},
    {"SAT.A.10", 688, 0, 0, Sin(2, A::kZeta), Sin(1, A::kQ)},
    {"SAT.A.11", -393, 0, 0, Sin(3, A::kZeta), Sin(1, A::kQ)},
    {"SAT.A.12", -228, 0, 0, Sin(4, A::kZeta), Sin(1, A::kQ)},
    {"SAT.A.13", 2138, 0, 0, Cos(1, A::kZeta), Sin(1, A::kQ)},
    {"SAT.A.14", -999, 0, 0, Cos(2, A::kZeta), Sin(1, A::kQ)},
    {"SAT.A.15", -642, 0, 0, Cos(3, A::kZeta), Sin(1, A::kQ)},
    {"SAT.A.16", -325, 0, 0, Cos(4, A::kZeta), Sin(1, A::kQ)},
    {"SAT.A.17", -890, 0, 0, Cos(1, A::kQ), kOne},
    {"SAT.A.18", 2206, 0, 0, Sin(1, A::kZeta), Cos(1, A::kQ)},
    {"SAT.A.19", -1590, 0, 0, Sin(2, A::kZeta), Cos(1, A::kQ)},
    {"SAT.A.20", -647, 0, 0, Sin(3, A::kZeta), Cos(1, A::kQ)},
    {"SAT.A.21", -344, 0, 0, Sin(4, A::kZeta), Cos(1, A::kQ)},
    {"SAT.A.22", 2885, 0, 0, Cos(1, A::kZeta), Cos(1, A::kQ)},
    {"SAT.A.23", 2172, 102, 0, Cos(2, A::kZeta), Cos(1, A::kQ)},
    {"SAT.A.24", 296, 0, 0, Cos(3, A::kZeta), Cos(1, A::kQ)},
    {"SAT.A.25", -267, 0, 0, Sin(2, A::kZeta), Sin(2, A::kQ)},
    {"SAT.A.26", -778, 0, 0, Cos(1, A::kZeta), Sin(2, A::kQ)},
    {"SAT.A.27", 495, 0, 0, Cos(2, A::kZeta), Sin(2, A::kQ)},
    {"SAT.A.28", 250, 0, 0, Cos(3, A::kZeta), Sin(2, A::kQ)},
    {"SAT.A.29", -856, 0, 0, Sin(1, A::kZeta), Cos(2, A::kQ)},
    {"SAT.A.30", 441, 0, 0, Sin(2, A::kZeta), Cos(2, A::kQ)},
    {"SAT.A.31", 296, 0, 0, Cos(2, A::kZeta), Cos(2, A::kQ)},
    {"SAT.A.32", 211, 0, 0, Cos(3, A::kZeta), Cos(2, A::kQ)},
    {"SAT.A.33", -427, 0, 0, Sin(1, A::kZeta), Sin(3, A::kQ)},
    {"SAT.A.34", 398, 0, 0, Sin(3, A::kZeta), Sin(3, A::kQ)},
    {"SAT.A.35", 344, 0, 0, Cos(1, A::kZeta), Cos(3, A::kQ)},
    {"SAT.A.36", -427, 0, 0, Cos(3, A::kZeta), Cos(3, A::kQ)},
}};

// Degrees added straight to the heliocentric latitude after Kepler's equation is solved, so they
// do not alter the orbit itself. Jupiter has no such table.
constexpr std::array<Term, 6> kSaturnHelioLatitude{{
    {"SAT.HB.01", 0.000747, 0, 0, Cos(1, A::kZeta), Sin(1, A::kQ)},
    {"SAT.HB.02", 0.001069, 0, 0, Cos(1, A::kZeta), Cos(1, A::kQ)},
    {"SAT.HB.03", 0.002108, 0, 0, Sin(2, A::kZeta), Sin(2, A::kQ)},
    {"SAT.HB.04", 0.001261, 0, 0, Cos(2, A::kZeta), Sin(2, A::kQ)},
    {"SAT.HB.05", 0.001236, 0, 0, Sin(2, A::kZeta), Cos(2, A::kQ)},
    {"SAT.HB.06", -0.002075, 0, 0, Cos(2, A::kZeta), Cos(2, A::kQ)},
}};

// From here on zeta, eta and theta take their Uranus meanings. The main argument is H = 2G - S,
// which stands here where V stands for Jupiter and Saturn.
constexpr std::array<Term, 5> kUranusMeanLongitude{{
    {"URA.L.01", 0.864319, -0.001583, 0, Sin(1, A::kH), kOne},
    {"URA.L.02", 0.082222, -0.006833, 0, Cos(1, A::kH), kOne},
    {"URA.L.03", 0.036017, 0, 0, Sin(2, A::kH), kOne},
    {"URA.L.04", -0.003019, 0, 0, Cos(2, A::kH), kOne},
    {"URA.L.05", 0.008122, 0, 0, Sin(1, A::kW), kOne},
}};

// URA.E.02 amounts to 0.0020981 in eccentricity, the largest part of this sum.
constexpr std::array<Term, 3> kUranusEccentricity{{
    {"URA.E.01", -3349, 163, 0, Sin(1, A::kH), kOne},
    {"URA.E.02", 20981, 0, 0, Cos(1, A::kH), kOne},
    {"URA.E.03", 1311, 0, 0, Cos(2, A::kH), kOne},
}};

constexpr std::array<Term, 3> kUranusPerihelion{{
    {"URA.B.01", 0.120303, 0, 0, Sin(1, A::kH), kOne},
    {"URA.B.02", 0.019472, -0.000947, 0, Cos(1, A::kH), kOne},
    {"URA.B.03", 0.006197, 0, 0, Sin(2, A::kH), kOne},
}};

// A table of one row still goes through Sum, whose fold then has a single term.
constexpr std::array<Term, 1> kUranusSemiMajorAxis{{
    {"URA.A.01", -3825, 0, 0, Cos(1, A::kH), kOne},
}};

// Added to the longitude after the orbit is solved, in degrees. S + eta, 2S + eta and S + 3 theta
// are angles of their own with their own stored values, so each row needs one factor rather than a
// product expanded by the addition formulas.
constexpr std::array<Term, 10> kUranusHelioLongitude{{
    {"URA.HL.01", 0.010122, -0.000988, 0, Sin(1, A::kSPlusEta), kOne},
    {"URA.HL.02", -0.038581, 0.002031, -0.00191, Cos(1, A::kSPlusEta), kOne},
    {"URA.HL.03", 0.034964, -0.001038, 0.000868, Cos(1, A::kTwoSPlusEta), kOne},
    {"URA.HL.04", 0.005594, 0, 0, Sin(1, A::kSPlus3Theta), kOne},
    {"URA.HL.05", -0.014808, 0, 0, Sin(1, A::kZeta), kOne},
    {"URA.HL.06", -0.005794, 0, 0, Sin(1, A::kEta), kOne},
    {"URA.HL.07", 0.002347, 0, 0, Cos(1, A::kEta), kOne},
    {"URA.HL.08", 0.009872, 0, 0, Sin(1, A::kTheta), kOne},
    {"URA.HL.09", 0.008803, 0, 0, Sin(2, A::kTheta), kOne},
    {"URA.HL.10", -0.004308, 0, 0, Sin(3, A::kTheta), kOne},
}};

// URA.HB.03 takes cos 4 theta, so G - S is carried to its fourth multiple, also when only Neptune
// is asked for.
constexpr std::array<Term, 8> kUranusHelioLatitude{{
    {"URA.HB.01", 0.000458, 0, 0, Sin(1, A::kEta), Sin(1, A::kS)},
    {"URA.HB.02", -0.000642, 0, 0, Cos(1, A::kEta), Sin(1, A::kS)},
    {"URA.HB.03", -0.000517, 0, 0, Cos(4, A::kTheta), Sin(1, A::kS)},
    {"URA.HB.04", -0.000347, 0, 0, Sin(1, A::kEta), Cos(1, A::kS)},
    {"URA.HB.05", -0.000853, 0, 0, Cos(1, A::kEta), Cos(1, A::kS)},
    {"URA.HB.06", -0.000517, 0, 0, Sin(4, A::kEta), Cos(1, A::kS)},
    {"URA.HB.07", 0.000403, 0, 0, Cos(2, A::kTheta), Sin(2, A::kS)},
    {"URA.HB.08", 0.000403, 0, 0, Sin(2, A::kTheta), Cos(2, A::kS)},
}};

constexpr std::array<Term, 13> kUranusRadiusVector{{
    {"URA.R.01", -25948, 0, 0, kOne, kOne},
    {"URA.R.02", 4985, 0, 0, Cos(1, A::kZeta), kOne},
    {"URA.R.03", -1230, 0, 0, Cos(1, A::kS), kOne},
    {"URA.R.04", 3354, 0, 0, Cos(1, A::kEta), kOne},
    {"URA.R.05", 5795, 0, 0, Cos(1, A::kS), Sin(1, A::kEta)},
    {"URA.R.06", -1165, 0, 0, Sin(1, A::kS), Sin(1, A::kEta)},
    {"URA.R.07", 1388, 0, 0, Cos(2, A::kS), Sin(1, A::kEta)},
    {"URA.R.08", 1351, 0, 0, Cos(1, A::kS), Cos(1, A::kEta)},
    {"URA.R.09", 5702, 0, 0, Sin(1, A::kS), Cos(1, A::kEta)},
    {"URA.R.10", 1388, 0, 0, Sin(2, A::kS), Cos(1, A::kEta)},
    {"URA.R.11", 904, 0, 0, Cos(2, A::kTheta), kOne},
    {"URA.R.12", 894, 0, 0, Cos(1, A::kTheta), kOne},
    {"URA.R.13", -894, 0, 0, Cos(3, A::kTheta), kOne},
}};

// The H terms have the opposite sign to those of Uranus: -0.589833 here against 0.864319 there for
// sin H.
constexpr std::array<Term, 3> kNeptuneMeanLongitude{{
    {"NEP.L.01", -0.589833, 0.001089, 0, Sin(1, A::kH), kOne},
    {"NEP.L.02", -0.056094, 0.004658, 0, Cos(1, A::kH), kOne},
    {"NEP.L.03", -0.024286, 0, 0, Sin(2, A::kH), kOne},
}};

constexpr std::array<Term, 4> kNeptuneEccentricity{{
    {"NEP.E.01", 4389, 0, 0, Sin(1, A::kH), kOne},
    {"NEP.E.02", 4262, 0, 0, Cos(1, A::kH), kOne},
    {"NEP.E.03", 1129, 0, 0, Sin(2, A::kH), kOne},
    {"NEP.E.04", 1089, 0, 0, Cos(2, A::kH), kOne},
}};

// The division by the eccentricity counts most here because Neptune's is so small: at about 0.009,
// the 0.025303 of NEP.B.02 turns into some 2.8 degrees of perihelion, with the same amount taken
// from the mean anomaly.
constexpr std::array<Term, 4> kNeptunePerihelion{{
    {"NEP.B.01", 0.024039, 0, 0, Sin(1, A::kH), kOne},
    {"NEP.B.02", -0.025303, 0, 0, Cos(1, A::kH), kOne},
    {"NEP.B.03", 0.006206, 0, 0, Sin(2, A::kH), kOne},
    {"NEP.B.04", -0.005992, 0, 0, Cos(2, A::kH), kOne},
}};

// NEP.A.02 moves the semi-major axis by up to 0.008189 astronomical units.
constexpr std::array<Term, 3> kNeptuneSemiMajorAxis{{
    {"NEP.A.01", -817, 0, 0, Sin(1, A::kH), kOne},
    {"NEP.A.02", 8189, 0, 0, Cos(1, A::kH), kOne},
    {"NEP.A.03", 781, 0, 0, Cos(2, A::kH), kOne},
}};

// G itself, as opposed to its differences from other longitudes, is an argument only in this table
// and the next, so it is computed for Neptune alone.
constexpr std::array<Term, 5> kNeptuneHelioLongitude{{
    {"NEP.HL.01", -0.009556, 0, 0, Sin(1, A::kZeta), kOne},
    {"NEP.HL.02", -0.005178, 0, 0, Sin(1, A::kEta), kOne},
    {"NEP.HL.03", 0.002572, 0, 0, Sin(2, A::kTheta), kOne},
    {"NEP.HL.04", -0.002972, 0, 0, Cos(2, A::kTheta), Sin(1, A::kG)},
    {"NEP.HL.05", -0.002833, 0, 0, Sin(2, A::kTheta), Cos(1, A::kG)},
}};

constexpr std::array<Term, 2> kNeptuneHelioLatitude{{
    {"NEP.HB.01", 0.000336, 0, 0, Cos(2, A::kTheta), Sin(1, A::kG)},
    {"NEP.HB.02", 0.000364, 0, 0, Sin(2, A::kTheta), Cos(1, A::kG)},
}};

// As for Uranus, the first row is a constant, here -0.040596 astronomical units, added to the
// radius after the orbit is solved.
constexpr std::array<Term, 5> kNeptuneRadiusVector{{
    {"NEP.R.01", -40596, 0, 0, kOne, kOne},
    {"NEP.R.02", 4992, 0, 0, Cos(1, A::kZeta), kOne},
    {"NEP.R.03", 2744, 0, 0, Cos(1, A::kEta), kOne},
    {"NEP.R.04", 2044, 0, 0, Cos(1, A::kTheta), kOne},
    {"NEP.R.05", 1051, 0, 0, Cos(2, A::kTheta), kOne},
}};

using P = PerturbationArguments;

// The moment's angle that is entry `id` of A for planet block `planet`.
constexpr P::Angle AngleOf(int planet, A id) {
  // Jupiter and Saturn share one set of meanings, since their tables are built on the same
  // differences of mean longitude.
  if (planet == kElJupiter || planet == kElSaturn) {
    switch (id) {
      case A::kV: return P::kV;
      case A::kW: return P::kW;
      case A::kZeta: return P::kQMinusP;
      case A::kQ: return P::kQ;
      // The same stored angle as eta of Uranus. Mapping both names to it lets one evaluation serve
      // Saturn and Uranus at the same moment.
      case A::kPsi: return P::kSMinusQ;
      default: break;
    }
  } else if (planet == kElUranus) {
    switch (id) {
      case A::kH: return P::kH;
      case A::kW: return P::kW;
      case A::kZeta: return P::kSMinusP;
      case A::kEta: return P::kSMinusQ;
      // Theta is G - S for Neptune too, so the two planets read the same stored values, as they do
      // for H.
      case A::kTheta: return P::kGMinusS;
      case A::kS: return P::kS;
      case A::kSPlusEta: return P::kSPlusEtaUranus;
      case A::kTwoSPlusEta: return P::kTwoSPlusEtaUranus;
      case A::kSPlus3Theta: return P::kSPlus3Theta;
      default: break;
    }
  } else if (planet == kElNeptune) {
    switch (id) {
      case A::kH: return P::kH;
      case A::kZeta: return P::kGMinusP;
      case A::kEta: return P::kGMinusQ;
      case A::kTheta: return P::kGMinusS;
      case A::kG: return P::kG;
      default: break;
    }
  }
  throw "no such argument for this planet";  // rejected while compiling the tables
}

// The factor's value at the moment, for a factor other than 1.
template <Factor kFactor, int kPlanet>
double FactorValue(const PerturbationArguments& m) {
  // Being constexpr, this forces the lookup at compile time: a table row with an argument its
  // planet lacks does not build, and what remains at run time is one array read.
  constexpr P::Angle kAngle = AngleOf(kPlanet, kFactor.arg);
  return m.angles[kAngle][kFactor.slot];
}

// (c0 + nu (c1 + nu c2)) f1 f2 of one term, each term's operations fixed
// while compiling. Where c2 is 0, c1 + nu c2 is c1 to the bit (nu is finite
// for every moment, so nu 0 is a zero, and a zero added to c1, which is not
// zero, leaves it); where c1 and c2 are both 0 the amplitude is c0 so, and
// a factor of 1 leaves a product as it is. So each term has the value of
// the whole formula, with only the operations that could change it.
template <const auto& kTerms, std::size_t kIndex, int kPlanet>
double TermValue(const PerturbationArguments& m) {
  // A constexpr copy, so that the coefficients can choose the branch below and the factors can
  // serve as template arguments.
  constexpr Term t = kTerms[kIndex];
  double value;
  if constexpr (t.c1 == 0.0 && t.c2 == 0.0) {
    // This also catches the zero-filled entry left when a table's declared size exceeds its rows.
    static_assert(t.c0 != 0.0, "a constant term is not zero");
    value = t.c0;
  } else if constexpr (t.c2 == 0.0) {
    value = t.c0 + m.nu * t.c1;
  } else {
    // Taken also by a row with c1 = 0 and c2 not 0. For JUP.L.01 at t = 1, nu is 0.3 and the
    // amplitude is 0.331364 + 0.3 (-0.010281 + 0.3 x -0.004692), about 0.327857.
    value = t.c0 + m.nu * (t.c1 + m.nu * t.c2);
  }
  // The test is needed and not just a saving: FactorValue for kNone would reach the throw in
  // AngleOf and stop the build. The factors are multiplied in one after the other, f1 before f2,
  // which fixes the rounding.
  if constexpr (t.f1.arg != A::kNone) value *= FactorValue<t.f1, kPlanet>(m);
  if constexpr (t.f2.arg != A::kNone) value *= FactorValue<t.f2, kPlanet>(m);
  return value;
}

// The sum of a table's terms in table order, from 0, without a loop over
// the table: its terms' arguments and coefficients are known while compiling.
template <const auto& kTerms, int kPlanet>
double Sum(const PerturbationArguments& m) {
  // The lambda exists to name the indexes 0..size - 1 as a pack. The comma fold below evaluates
  // them from left to right, so the additions happen in row order, as a plain loop would do them.
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    double sum = 0.0;
    ((sum += TermValue<kTerms, I, kPlanet>(m)), ...);
    return sum;
  }(std::make_index_sequence<kTerms.size()>{});
}

// The largest multiple of the moment's angle `angle` in the terms of planet
// block `planet`'s table.
template <std::size_t N>
constexpr int LargestMultiple(const std::array<Term, N>& terms, int planet, P::Angle angle) {
  // Stays 0 when the table has no term in this angle, which drops the table out of the maximum
  // taken over all tables.
  int largest = 0;
  for (const Term& t : terms) {
    for (const Factor& f : {t.f1, t.f2}) {
      // kNone has to be tested first: AngleOf has no case for it, and its throw would end the
      // constant evaluation.
      if (f.arg == A::kNone || AngleOf(planet, f.arg) != angle) continue;
      // Undoes the layout made by Sin and Cos. With kM = 5, slot 3 is sin 3x and gives 3, and slot
      // 9 is cos 3x and gives 9 - 6 = 3.
      const int n = f.slot <= kM ? f.slot : f.slot - (kM + 1);
      if (n > largest) largest = n;
    }
  }
  return largest;
}

// The same over every table of every planet.
constexpr int LargestMultiple(P::Angle angle) {
  // Every table that Sum is used with must be listed in this function. If one is left out,
  // SetAngle may stop at too low a multiple, and that table's terms would read entries that were
  // never filled, with no error from the compiler.
  const int jupiter = std::max({LargestMultiple(kJupiterMeanLongitude, kElJupiter, angle),
                                LargestMultiple(kJupiterEccentricity, kElJupiter, angle),
                                LargestMultiple(kJupiterPerihelion, kElJupiter, angle),
                                LargestMultiple(kJupiterSemiMajorAxis, kElJupiter, angle)});
  const int saturn = std::max({LargestMultiple(kSaturnMeanLongitude, kElSaturn, angle),
                               LargestMultiple(kSaturnEccentricity, kElSaturn, angle),
                               LargestMultiple(kSaturnPerihelion, kElSaturn, angle),
                               LargestMultiple(kSaturnSemiMajorAxis, kElSaturn, angle),
                               LargestMultiple(kSaturnHelioLatitude, kElSaturn, angle)});
  const int uranus = std::max({LargestMultiple(kUranusMeanLongitude, kElUranus, angle),
                               LargestMultiple(kUranusEccentricity, kElUranus, angle),
                               LargestMultiple(kUranusPerihelion, kElUranus, angle),
                               LargestMultiple(kUranusSemiMajorAxis, kElUranus, angle),
                               LargestMultiple(kUranusHelioLongitude, kElUranus, angle),
                               LargestMultiple(kUranusHelioLatitude, kElUranus, angle),
                               LargestMultiple(kUranusRadiusVector, kElUranus, angle)});
  const int neptune = std::max({LargestMultiple(kNeptuneMeanLongitude, kElNeptune, angle),
                                LargestMultiple(kNeptuneEccentricity, kElNeptune, angle),
                                LargestMultiple(kNeptunePerihelion, kElNeptune, angle),
                                LargestMultiple(kNeptuneSemiMajorAxis, kElNeptune, angle),
                                LargestMultiple(kNeptuneHelioLongitude, kElNeptune, angle),
                                LargestMultiple(kNeptuneHelioLatitude, kElNeptune, angle),
                                LargestMultiple(kNeptuneRadiusVector, kElNeptune, angle)});
  // The maximum runs over all the planets because an angle is stored once for those that share it.
  // G - S goes to 4 for Uranus and to 2 for Neptune, so it is carried to 4 for both.
  return std::max({jupiter, saturn, uranus, neptune});
}

// sin(n x) and cos(n x) of angle `kAngle` for n = 0 up to the largest
// multiple the terms take of it; the recurrence gives each multiple the
// same value whatever the largest one is.
template <P::Angle kAngle>
void SetAngle(PerturbationArguments& m, double x) {
  // Worked out while compiling, so the tables alone decide how far the recurrence runs; adding a
  // row with a higher multiple needs no change here.
  constexpr int kLargest = LargestMultiple(kAngle);
  static_assert(kLargest >= 1, "every angle of the moment is some term's argument");
  AngleMultiples<kLargest> multiples;
  multiples.Set(x);
  P::AngleValues& v = m.angles[kAngle];
  // Entries above kLargest keep their initial values. No term reads them, since kLargest covers
  // every factor in the tables. The entries for n = 0 are filled but not pointed at by a factor,
  // because Multiple refuses 0.
  for (int n = 0; n <= kLargest; ++n) {
    v[n] = multiples.sinN[n];
    v[kM + 1 + n] = multiples.cosN[n];
  }
}

}  // namespace

// t is in centuries from 1899 December 31, 12h. `planets` is a set of PlanetBit values of element
// blocks, and only the angles for those planets are filled. Passing the result to
// OuterPerturbations for a planet outside the set gives wrong sums without any error. A set
// holding only Pluto fills nu and no angle.
PerturbationArguments PerturbationArgumentsAt(double t, unsigned planets) {
  // The mean longitudes are cut to one turn before they are combined. This costs nothing but
  // rounding, because each argument below takes them in whole multiples, so a dropped turn does
  // not change its sine or cosine. The rates are radians per century: 52.9691 is about 8.43 turns,
  // a period near 11.9 years.
  const double p = ReduceTwoPi(4.14473 + 52.9691 * t);
  const double q = ReduceTwoPi(4.641118 + 21.32991 * t);
  const double s = ReduceTwoPi(4.250177 + 7.478172 * t);
  const double g = ReduceTwoPi(1.46205 + 3.81337 * t);
  PerturbationArguments m{};
  // nu is 0 at t = -0.5 and 0.3 at t = 1, so within a few centuries of the epoch it is small and
  // the c2 parts stay slight.
  m.nu = t / 5.0 + 0.1;
  // Either planet asks for the whole group, since AngleOf gives the two the same angles.
  const bool jupiterSaturn = (planets & (PlanetBit(kElJupiter) | PlanetBit(kElSaturn))) != 0;
  const bool uranus = (planets & PlanetBit(kElUranus)) != 0;
  const bool neptune = (planets & PlanetBit(kElNeptune)) != 0;
  // Only the angles the planets' terms use.
  if (jupiterSaturn || uranus) {
    // W and S - Q are wanted by both groups: S - Q is psi for Saturn and eta for Uranus. They are
    // set under the joint condition so that a moment with both groups evaluates them once.
    SetAngle<P::kW>(m, 2 * p - 6 * q + 3 * s);
    SetAngle<P::kSMinusQ>(m, s - q);
  }
  if (jupiterSaturn) {
    // The two motions nearly cancel: 5 x 21.32991 - 2 x 52.9691 is 0.71135 radians a century, a
    // period of about 880 years. That is why V carries the slow, large terms of Jupiter and
    // Saturn.
    SetAngle<P::kV>(m, 5 * q - 2 * p);
    SetAngle<P::kQMinusP>(m, q - p);
    SetAngle<P::kQ>(m, q);
  }
  if (uranus || neptune) {
    // Slower still than V: 2 x 3.81337 - 7.478172 is 0.148568 radians a century, a period of some
    // 4200 years.
    SetAngle<P::kH>(m, 2 * g - s);
    SetAngle<P::kGMinusS>(m, g - s);
  }
  if (uranus) {
    // The same differences that were stored above as S - Q and G - S, formed again here to build
    // the compound arguments.
    const double eta = s - q, theta = g - s;
    SetAngle<P::kSMinusP>(m, s - p);
    SetAngle<P::kS>(m, s);
    // S + eta comes to 2S - Q, the next one to 3S - Q, and S + 3 theta to 3G - 2S. Each is passed
    // whole to SetAngle, so its sine and cosine come directly from the one angle.
    SetAngle<P::kSPlusEtaUranus>(m, s + eta);
    SetAngle<P::kTwoSPlusEtaUranus>(m, 2 * s + eta);
    SetAngle<P::kSPlus3Theta>(m, s + 3 * theta);
  }
  if (neptune) {
    // Zeta and eta of Neptune, as AngleOf maps them; theta and H were set in the group shared with
    // Uranus.
    SetAngle<P::kGMinusP>(m, g - p);
    SetAngle<P::kGMinusQ>(m, g - q);
    SetAngle<P::kG>(m, g);
  }
  return m;
}

PerturbationSums OuterPerturbations(int planet, double t) {
  // Checked before PlanetBit is formed from the number. Pluto and the inner planets have no tables
  // here, so they get the starting value of the sums.
  if (planet < kElJupiter || planet > kElNeptune) return PerturbationSums{};
  // The angles are worked out for this planet alone. For several planets at one moment it is
  // cheaper to call PerturbationArgumentsAt once with all their bits and use the other overload
  // for each.
  return OuterPerturbations(planet, PerturbationArgumentsAt(t, PlanetBit(planet)));
}

// `m` must have been made with this planet's bit in its set. The function reads nothing else, so
// one set of arguments serves each planet in turn, in any order.
PerturbationSums OuterPerturbations(int planet, const PerturbationArguments& m) {
  PerturbationSums out;
  // The planet is known only at run time, while Sum needs it as a template argument; the switch
  // joins the two. A new table needs a line in its case here as well as a place in
  // LargestMultiple.
  switch (planet) {
    case kElJupiter:
      out.meanLongitudeDeg = Sum<kJupiterMeanLongitude, kElJupiter>(m);
      out.eccentricity1e7 = Sum<kJupiterEccentricity, kElJupiter>(m);
      out.perihelionDeg = Sum<kJupiterPerihelion, kElJupiter>(m);
      out.semiMajorAxis1e6 = Sum<kJupiterSemiMajorAxis, kElJupiter>(m);
      break;
    // Saturn adds the latitude terms to the four corrections of the elements. Its heliocentric
    // longitude and radius keep the starting values, as for Jupiter, whose latitude does too.
    case kElSaturn:
      out.meanLongitudeDeg = Sum<kSaturnMeanLongitude, kElSaturn>(m);
      out.eccentricity1e7 = Sum<kSaturnEccentricity, kElSaturn>(m);
      out.perihelionDeg = Sum<kSaturnPerihelion, kElSaturn>(m);
      out.semiMajorAxis1e6 = Sum<kSaturnSemiMajorAxis, kElSaturn>(m);
      out.helioLatitudeDeg = Sum<kSaturnHelioLatitude, kElSaturn>(m);
      break;
    // Uranus and Neptune fill all seven sums: four that OrbitOf applies to the elements and three
    // that HelioOf adds to the finished longitude, latitude and radius.
    case kElUranus:
      out.meanLongitudeDeg = Sum<kUranusMeanLongitude, kElUranus>(m);
      out.eccentricity1e7 = Sum<kUranusEccentricity, kElUranus>(m);
      out.perihelionDeg = Sum<kUranusPerihelion, kElUranus>(m);
      out.semiMajorAxis1e6 = Sum<kUranusSemiMajorAxis, kElUranus>(m);
      out.helioLongitudeDeg = Sum<kUranusHelioLongitude, kElUranus>(m);
      out.helioLatitudeDeg = Sum<kUranusHelioLatitude, kElUranus>(m);
      out.radiusVector1e6 = Sum<kUranusRadiusVector, kElUranus>(m);
      break;
    case kElNeptune:
      out.meanLongitudeDeg = Sum<kNeptuneMeanLongitude, kElNeptune>(m);
      out.eccentricity1e7 = Sum<kNeptuneEccentricity, kElNeptune>(m);
      out.perihelionDeg = Sum<kNeptunePerihelion, kElNeptune>(m);
      out.semiMajorAxis1e6 = Sum<kNeptuneSemiMajorAxis, kElNeptune>(m);
      out.helioLongitudeDeg = Sum<kNeptuneHelioLongitude, kElNeptune>(m);
      out.helioLatitudeDeg = Sum<kNeptuneHelioLatitude, kElNeptune>(m);
      out.radiusVector1e6 = Sum<kNeptuneRadiusVector, kElNeptune>(m);
      break;
    // OrbitOf calls this for Pluto too, which has no terms here and gets the starting sums.
    default:
      break;
  }
  return out;
}

}  // namespace engine
