// OrbSettings.cpp: reading and writing "\data\kestrel.dat", the one-degree
// orbs.
#include "model/OrbSettings.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "model/AspectSet.h"
#include "model/OrbTables.h"
#include "platform/Files.h"

namespace aspects {

namespace {

constexpr char kOrbPath[] = "\\data\\kestrel.dat";
constexpr char kOrbWhat[] = "orb settings file";
constexpr int kOrbValues = 17;  // the date-format flag and 16 orbs

// The step start-up connects: a link between layers, kept over a reset of
// the program state.
ColourReloadStep colourReload = nullptr;

// The 17 values of the file in order, or the message that names the fault.
struct OrbFileValues {
  std::array<std::int16_t, kOrbValues> values{};
  std::string error;
};

// Stops at the first fault and leaves the values read before it in the result, so a caller must
// test error before using values. Lines after the seventeenth are not looked at.
OrbFileValues ReadOrbFile() {
  OrbFileValues result;
  std::optional<model::FieldInput> in =
      model::OpenFieldInput(platform::ProgramPath(kOrbPath));
  if (!in) {
    result.error = model::MissingFileMessage(kOrbWhat, kOrbPath);
    return result;
  }
  for (int k = 0; k < kOrbValues; ++k) {
    std::optional<std::string> field = model::ReadField(*in);
    if (!field) {
      // k is also the number of lines already read: a file that ends after 5 lines fails at k = 5
      // and is reported as 5 of 17.
      result.error = model::DamagedFileMessage(
          kOrbWhat, kOrbPath,
          "is too short: it ends after " + std::to_string(k) + " of its " +
              std::to_string(kOrbValues) + " lines");
      return result;
    }
    std::optional<std::int16_t> value = model::ParseInt16Field(*field);
    if (!value) {
      result.error = model::DamagedFileMessage(
          kOrbWhat, kOrbPath,
          "is damaged: line " + std::to_string(k + 1) + " (" +
              model::QuoteField(*field) + ") is not a whole number");
      return result;
    }
    result.values[k] = *value;
  }
  return result;
}

std::string OrbFileText() {
  std::string text;
  for (int k = 0; k < kOrbValues; ++k) {
    // trunc returns a floating value; the cast to long keeps to_string from adding decimals, so 7
    // is written as "7" and not "7.000000".
    text += std::to_string(static_cast<long>(std::trunc(DefaultOrbs[k])));
    text += "\r\n";
  }
  return text;
}

}  // namespace

model::DataFileError LoadOrbs() {
  OrbFileValues file = ReadOrbFile();
  if (!file.error.empty()) return file.error;
  // Reached only when all 17 values are valid, so a bad file leaves the old orbs whole. The copy
  // must precede RestoreCurrentOrbs, which takes CurrentOrbs from DefaultOrbs[1..16]; the date
  // flag in index 0 stays out of it.
  for (int k = 0; k < kOrbValues; ++k) DefaultOrbs[k] = file.values[k];
  RestoreCurrentOrbs();
  SetAllSwitches();
  if (colourReload) colourReload();
  return std::nullopt;
}

model::DataFileError SaveOrbs() {
  std::string why;
  if (!platform::WriteFileAtomic(platform::ProgramPath(kOrbPath),
                                 OrbFileText(), &why)) {
    return model::DamagedFileMessage(
        kOrbWhat, kOrbPath,
        "could not be saved (" + why + "); the file on disk is unchanged");
  }
  return std::nullopt;
}

void SetOneDegreeOrbs() {
  // Only the orbs in force change. DefaultOrbs keeps the saved ones, so RestoreCurrentOrbs undoes
  // this and SaveOrbs does not write the 1s.
  for (int k = 1; k <= kAspectCount; ++k) CurrentOrbs[k] = 1;
}

void ConnectDefaultColourReload(ColourReloadStep step) { colourReload = step; }

}  // namespace aspects
