// CommandSupport.cpp: the program folder and the start of the verbs, the
// JSON text forms and the Planetary Data lines.
#include "cli/CommandSupport.h"

#include <cmath>
#include <cstdio>
#include <iostream>

#include "model/ChartHeaderTexts.h"
#include "model/PlanetaryDataLines.h"

namespace cli {

bool StartVerb(const std::string& programDir, model::StartProgram program, const std::string& verb) {
  model::FixProgramDirectory(programDir);
  const model::DataFileError error = model::StartProgramTables({program, false});
  if (error) std::cerr << "orrery " << verb << ": " << *error << "\n";
  return !error;
}

std::string JsonNumber(double value) {
  // JSON has no token for infinity or NaN, and "%.17g" would print "inf" or "nan", which a JSON
  // parser rejects.
  if (!std::isfinite(value)) return "null";
  char buffer[40];
  // Seventeen significant digits let a reader recover the same double. The longest form, such as
  // -1.7976931348623157e+308, has 24 characters, so 40 bytes leave room.
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      // The cast keeps bytes of 0x80 and above out of this branch where char is signed; they are
      // copied through unchanged.
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
      out += buffer;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

void PrintPlanetaryDataLines(std::ostream& out) {
  display::ZoneText = display::FormZoneText();
  display::BuildPlanetaryData();
  for (int line = 1; line <= 22; ++line) {
    std::string text = display::ListingLines[line];
    // For a line of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // whole line is erased and an empty one is printed.
    text.erase(text.find_last_not_of(' ') + 1);
    out << text << "\n";
  }
}

}  // namespace cli
