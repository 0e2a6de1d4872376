// EphemerisState.h: what the ephemeris keeps between runs, with its start-up
// values.
//
// Exports search::EphemerisTables (model::Program.ephemeris), named in
// search/Ephemeris.h: the option bits of the search dialog that the
// ephemeris reads (bit 1 "User Settings", bit 6 set for noon: clear while
// "Midnight Ephemeris" is ticked), the step in days, and the two date texts
// last typed. The run's own tables (the sign last shown in each column,
// the screen line) live only while it runs. Data types only.
#pragma once

#include <cstdint>
#include <string>

namespace search {

constexpr std::uint16_t kUserSettingsBit = 1u << 0;   // bit 1
constexpr std::uint16_t kNoonBit = 1u << 5;           // bit 6

struct EphemerisTables {
  std::uint16_t SearchOptions = 0;   // Default Settings, midnight
  int StepDays = 1;
  std::string StartDateText;
  std::string EndDateText;

  bool operator==(const EphemerisTables&) const = default;
};

}  // namespace search
