// OrbSettings.cpp: reading and writing "\data\kestrel.dat", the one-degree
// orbs.
#include "aspects/OrbSettings.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "aspects/AspectSet.h"
#include "aspects/OrbTables.h"
#include "platform/Files.h"

namespace aspects {

namespace {

// Moves the default orbs between memory and a text file of one whole number per line. Loading
// parses the complete file into a local array first and copies it to DefaultOrbs only when no
// error was found, then runs the steps that depend on the new defaults. Saving goes the other way,
// from DefaultOrbs and not from CurrentOrbs.
constexpr char kOrbPath[] = "\\data\\kestrel.dat";
constexpr char kOrbWhat[] = "orb settings file";
constexpr int kOrbValues = 17;  // the date-format flag and 16 orbs

// Stays null until ConnectDefaultColourReload is called; LoadOrbs skips the step while it is null.
ColourReloadStep colourReload = nullptr;

// The 17 values of the file in order, or the message that names the fault.
struct OrbFileValues {
  std::array<std::int16_t, kOrbValues> values{};
  std::string error;
};

OrbFileValues ReadOrbFile() {
  OrbFileValues result;
  std::optional<frame::FieldInput> in =
      frame::OpenFieldInput(platform::ProgramPath(kOrbPath));
  if (!in) {
    result.error = frame::MissingFileMessage(kOrbWhat, kOrbPath);
    return result;
  }
  for (int k = 0; k < kOrbValues; ++k) {
    std::optional<std::string> field = frame::ReadField(*in);
    // At this point k fields have been read, so k is the count for the message, while a bad value
    // below is on line k + 1.
    if (!field) {
      result.error = frame::DamagedFileMessage(
          kOrbWhat, kOrbPath,
          "is too short: it ends after " + std::to_string(k) + " of its " +
              std::to_string(kOrbValues) + " lines");
      return result;
    }
    std::optional<std::int16_t> value = frame::ParseInt16Field(*field);
    if (!value) {
      result.error = frame::DamagedFileMessage(
          kOrbWhat, kOrbPath,
          "is damaged: line " + std::to_string(k + 1) + " (" +
              frame::QuoteField(*field) + ") is not a whole number");
      return result;
    }
    result.values[k] = *value;
  }
  return result;
}

std::string OrbFileText() {
  std::string text;
  for (int k = 0; k < kOrbValues; ++k) {
    // The reader takes whole numbers only, so a fraction is cut off: 7.5 is written as 7.
    text += std::to_string(static_cast<long>(std::trunc(DefaultOrbs[k])));
    text += "\r\n";
  }
  return text;
}

}  // namespace

frame::DataFileError LoadOrbs() {
  OrbFileValues file = ReadOrbFile();
  // Returning before the copy keeps the old orbs in force when the file is refused.
  if (!file.error.empty()) return file.error;
  for (int k = 0; k < kOrbValues; ++k) DefaultOrbs[k] = file.values[k];
  RestoreCurrentOrbs();
  SetAllSwitches();
  if (colourReload) colourReload();
  return std::nullopt;
}

frame::DataFileError SaveOrbs() {
  std::string why;
  if (!platform::WriteFileAtomic(platform::ProgramPath(kOrbPath),
                                 OrbFileText(), &why)) {
    return frame::DamagedFileMessage(
        kOrbWhat, kOrbPath,
        "could not be saved (" + why + "); the file on disk is unchanged");
  }
  return std::nullopt;
}

void SetOneDegreeOrbs() {
  // Changes the working orbs alone, so a following SaveOrbs does not write these ones.
  for (int k = 1; k <= kAspectCount; ++k) CurrentOrbs[k] = 1;
}

void ConnectDefaultColourReload(ColourReloadStep step) { colourReload = step; }

}  // namespace aspects
