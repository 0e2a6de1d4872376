// AngleMultiples.h: the sines and cosines of the whole multiples of an angle
// (engine-internal).
//
// A series of periodic terms needs sin(n x) and cos(n x) for small n; one
// sine and cosine and the angle-addition recurrence give them all, so each
// term costs a few multiplications instead of a call of its own. Radians.
#pragma once

#include <array>
#include <cmath>

namespace engine {

template <int N>
struct AngleMultiples {
  std::array<double, N + 1> sinN{};
  std::array<double, N + 1> cosN{};

  void Set(double x) {
    sinN[0] = 0.0;
    cosN[0] = 1.0;
    if constexpr (N >= 1) {
      sinN[1] = std::sin(x);
      cosN[1] = std::cos(x);
      for (int n = 1; n < N; ++n) {
        sinN[n + 1] = sinN[n] * cosN[1] + cosN[n] * sinN[1];
        cosN[n + 1] = cosN[n] * cosN[1] - sinN[n] * sinN[1];
      }
    }
  }

  // sin(n x) and cos(n x) for n = -N..N.
  double Sin(int n) const { return n >= 0 ? sinN[n] : -sinN[-n]; }
  double Cos(int n) const { return cosN[n >= 0 ? n : -n]; }
};

}  // namespace engine
