// CommandSupport.cpp: the program folder and the start of the verbs, the
// JSON text forms, the Planetary Data lines and the two charts of the verbs
// that compare charts.
#include "cli/CommandSupport.h"

#include <cmath>
#include <cstdio>
#include <iostream>

#include "cli/ChartCommand.h"
#include "model/ChartHeaderTexts.h"
#include "model/ChartRecord.h"
#include "model/ChartSlots.h"
#include "model/PlanetaryDataLines.h"

namespace cli {

bool StartVerb(const std::string& programDir, model::StartProgram program, const std::string& verb) {
  model::FixProgramDirectory(programDir);
  const model::DataFileError error = model::StartProgramTables({program, false});
  if (error) std::cerr << "orrery " << verb << ": " << *error << "\n";
  return !error;
}

std::string JsonNumber(double value) {
  // JSON has no literal for infinity or NaN, so null stands in for them and the array or object
  // around the number still parses.
  if (!std::isfinite(value)) return "null";
  char buffer[40];
  // Seventeen significant digits let a double read back as exactly the same value. The longest
  // result, such as -1.7976931348623157e+308, has 24 characters and fits the buffer.
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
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
    // On an all-blank line the search gives npos, and npos + 1 wraps to 0, so everything is erased
    // and an empty line is printed.
    text.erase(text.find_last_not_of(' ') + 1);
    out << text << "\n";
  }
}

namespace {

constexpr char kResidentPrefix[] = "--resident-";

}  // namespace

TwoChartArgs SplitResidentArgs(const std::vector<std::string>& args) {
  TwoChartArgs split;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!arg.starts_with(kResidentPrefix)) {
      split.chart.push_back(arg);
      continue;
    }
    // sizeof counts the closing null, so 11 characters are cut: "--resident-lat" leaves "lat" and
    // becomes "--lat".
    const std::string option = "--" + arg.substr(sizeof(kResidentPrefix) - 1);
    split.resident.push_back(option);
    if (option != "--user" && i + 1 < args.size()) split.resident.push_back(args[++i]);
  }
  // An empty resident list tells CastBothCharts to compare the chart with itself, so the program
  // folder must not be added to it here.
  if (split.resident.empty()) return split;
  for (std::size_t i = 0; i + 1 < split.chart.size(); ++i)
    if (split.chart[i] == "--program-dir") split.resident.insert(split.resident.end(), {"--program-dir", split.chart[i + 1]});
  return split;
}

int CastBothCharts(const TwoChartArgs& args, model::StartProgram program, const std::string& verb) {
  if (!args.resident.empty()) {
    if (const int status = CastChartFromOptions(args.resident, program, verb); status != 0) return status;
    chart::MakeCurrentResident();
  }
  // Casting the chart starts the program's tables again, the Resident slot
  // with them: it is kept across.
  const chart::ResidentRecord resident = chart::Resident;
  // The name and place are kept in ChartLabels, outside the record, so they need copies of their
  // own.
  const std::string name = chart::ChartLabels[chart::kResidentName];
  const std::string place = chart::ChartLabels[chart::kResidentPlace];
  if (const int status = CastChartFromOptions(args.chart, program, verb); status != 0) return status;
  if (args.resident.empty()) {
    chart::MakeCurrentResident();
  } else {
    chart::Resident = resident;
    chart::ChartLabels[chart::kResidentName] = name;
    chart::ChartLabels[chart::kResidentPlace] = place;
  }
  return 0;
}

}  // namespace cli
