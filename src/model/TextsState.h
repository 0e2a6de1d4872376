// TextsState.h: the program-wide tables of the interpretation texts.
//
// Exports texts::TextsTables: the profile aspect grid, a 15 x 15 table of
// aspect numbers (0 = none) over chart indices 0..14 (0 is the profile's
// copy of the Ascendant), with the orb distance in degrees of each aspect
// found beside it. The character profile fills both before it writes; they
// stay after the report and no other report reads them.
#pragma once

#include <array>
#include <cstdint>

namespace texts {

constexpr int kProfileGridSize = 15;  // chart indices 0..14

struct TextsTables {
  std::array<std::array<std::int16_t, kProfileGridSize>, kProfileGridSize> ProfileAspectGrid{};
  std::array<std::array<double, kProfileGridSize>, kProfileGridSize> ProfileAspectOrbs{};

  bool operator==(const TextsTables&) const = default;
};

}  // namespace texts
