// CommonState.h: the state of the model's own tables, which every subsystem
// reads, with their start-up values.
//
// Exports CommonTables (model::Program.common): the command in hand, the
// mode flags of the menu bar and the report file path (named in
// model/Modes.h), and the installed program data of "\data\kes8.dat" and
// "\data\header.txt" (named in model/ProgramData.h, which describes each
// table), empty until start-up loads them; with the row types ConjunctionTable
// and ZoneRow. Data types only.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Elements.h"

namespace model {

// ConjunctionNature[p][q], points 1..14 (model/ProgramData.h).
using ConjunctionTable = std::array<std::array<std::int16_t, 15>, 15>;

// One band of longitude of the zone table: the unsigned bounds in degrees,
// the zone offset in hours for the band, and the zone's name.
struct ZoneRow {
  double lowerBound = 0;
  double upperBound = 0;
  double offsetHours = 0;
  std::string name;

  bool operator==(const ZoneRow&) const = default;
};

struct CommonTables {
  // The command in hand and the mode flags (model/Modes.h).
  std::int16_t CurrentCommand = 0;
  std::int16_t LastDisplayCommand = 0;
  bool ProgressionCommand = false;
  bool TextMode = false;
  std::int16_t CPL = 74;
  bool OverlayCusps = false;
  bool RealTimeProgression = false;
  bool ConverseProgression = false;
  bool DailyAngles = false;
  bool ProgressedToNatal = false;
  bool DisplayWheelOnly = false;
  bool UseNotepad = true;
  bool DstAsked = false;
  std::string ReportFilePath;

  // The installed program data (model/ProgramData.h).
  ConjunctionTable ConjunctionNature{};
  std::array<double, 17> AspectAngles{};
  std::array<std::string, 9> TraitNames;
  std::array<std::string, 13> DignityCodes;
  std::array<std::string, 7> DignityNames;
  std::array<std::string, 17> PlanetNames;
  std::array<std::string, 17> AspectNames;
  std::array<std::string, 14> SignNames;
  std::array<ZoneRow, 34> ZoneTable;
  std::array<std::string, 19> ProfileHeaderLines;
  engine::PlanetElementTable ElementTable{};

  bool operator==(const CommonTables&) const = default;
};

}  // namespace model
