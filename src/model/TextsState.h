// TextsState.h: the program-wide tables of the interpretation texts.
//
// Exports texts::TextsTables: the profile aspect grid, a 15 x 15 table of
// aspect numbers (0 = none) over chart indices 0..14 (0 is the profile's
// copy of the Ascendant), with the orb distance in degrees of each aspect
// found beside it. The character profile fills both before it writes; they
// stay after the report and no other report reads them.
// The compatibility profile's options (SynastryOptions, kept through the
// run: at the start all five are 1 and "Include Orb Information" is ticked)
// and its synastry grid: aspect numbers over (point of the first chart,
// point of the second chart), 1..13 each, with the orb of each beside it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace texts {

constexpr int kProfileGridSize = 15;  // chart indices 0..14
constexpr int kSynastryGridSize = 14;  // chart points 1..13 (0 unused)

// SynastryOptions indexes: 1 the first person's sex (1 male, 0 female),
// 2 the first person's "Birth Time Correct" (1 ticked), 3 and 4 the same
// for the second person, 5 the display choice (1 "Default", 2 "User",
// 3 "Strong Aspects Only").
enum SynastryOption : int {
  kFirstMale = 1, kFirstTimeCorrect = 2, kSecondMale = 3, kSecondTimeCorrect = 4, kDisplayChoice = 5
};
enum SynastryDisplay : int { kDisplayDefault = 1, kDisplayUser = 2, kDisplayStrongOnly = 3 };

struct SynastryState {
  std::array<std::int16_t, 6> Options{0, 1, 1, 1, 1, 1};  // 1..5
  std::string FirstName, SecondName;  // the script names of the last report
  bool IncludeOrbInformation = true;
  std::array<std::array<std::int16_t, kSynastryGridSize>, kSynastryGridSize> Grid{};
  std::array<std::array<double, kSynastryGridSize>, kSynastryGridSize> Orbs{};

  bool operator==(const SynastryState&) const = default;
};

struct TextsTables {
  std::array<std::array<std::int16_t, kProfileGridSize>, kProfileGridSize> ProfileAspectGrid{};
  std::array<std::array<double, kProfileGridSize>, kProfileGridSize> ProfileAspectOrbs{};
  SynastryState Synastry;

  bool operator==(const TextsTables&) const = default;
};

}  // namespace texts
