// CommandSupport.cpp: the program folder and the start of the verbs, the
// JSON text forms, the Planetary Data lines and the casting of a chart with
// a Resident chart.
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
  if (!std::isfinite(value)) return "null";
  char buffer[40];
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
    text.erase(text.find_last_not_of(' ') + 1);
    out << text << "\n";
  }
}

namespace {

constexpr char kResidentPrefix[] = "--resident-";

}  // namespace

ChartPairOptions SplitResidentOptions(const std::vector<std::string>& args) {
  ChartPairOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.starts_with(kResidentPrefix)) {
      o.resident.push_back("--" + arg.substr(sizeof(kResidentPrefix) - 1));
      if (i + 1 < args.size()) o.resident.push_back(args[++i]);
    } else {
      o.chart.push_back(arg);
    }
  }
  if (o.resident.empty()) return o;
  for (std::size_t i = 0; i + 1 < o.chart.size(); ++i)
    if (o.chart[i] == "--program-dir") {
      o.resident.push_back("--program-dir");
      o.resident.push_back(o.chart[i + 1]);
    }
  return o;
}

int CastChartAndResident(const ChartPairOptions& o, model::StartProgram program, const std::string& verb) {
  if (!o.resident.empty()) {
    if (const int status = CastChartFromOptions(o.resident, program, verb); status != 0) return status;
    chart::MakeCurrentResident();
  }
  const chart::ResidentRecord resident = chart::Resident;
  const std::string name = chart::ChartLabels[chart::kResidentName];
  const std::string place = chart::ChartLabels[chart::kResidentPlace];
  // Casting the chart starts the tables afresh, so the Resident chart is put back after it.
  if (const int status = CastChartFromOptions(o.chart, program, verb); status != 0) return status;
  if (o.resident.empty()) {
    chart::MakeCurrentResident();
  } else {
    chart::Resident = resident;
    chart::ChartLabels[chart::kResidentName] = name;
    chart::ChartLabels[chart::kResidentPlace] = place;
  }
  return 0;
}

}  // namespace cli
