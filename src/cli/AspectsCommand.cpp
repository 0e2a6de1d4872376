// AspectsCommand.cpp: the `orrery aspects` command-line verb.
//
// The listing comes from the aspect subsystem's own code (AspectListingLines
// for the capture form, ListAspects into the report file in text mode), so
// the verb prints exactly what the desktop program writes.
#include "cli/AspectsCommand.h"

#include <iostream>
#include <optional>

#include "cli/ChartCommand.h"
#include "cli/CommandSupport.h"
#include "aspects/AspectListing.h"
#include "model/OrbSettings.h"
#include "model/ChartRecord.h"
#include "model/ChartSlots.h"
#include "model/Modes.h"
#include "output/ReportFile.h"
#include "platform/Files.h"

namespace cli {

namespace {

constexpr char kResidentPrefix[] = "--resident-";

struct AspectsOptions {
  int mode = 0;
  bool text = false;
  std::vector<std::string> chartArgs, residentArgs;
};

int Usage(const std::string& why) {
  std::cerr << "orrery aspects: " << why << "\n"
            << "usage: orrery aspects --mode 1..5 <chart options> [--resident-<chart option> TEXT ...] [--text]\n";
  return kUsageError;
}

// Splits the arguments; --resident-X goes to the Resident chart as --X.
std::optional<AspectsOptions> ParseOptions(const std::vector<std::string>& args) {
  AspectsOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--text") {
      o.text = true;
    } else if (arg == "--mode" && i + 1 < args.size()) {
      const std::string& mode = args[++i];
      o.mode = (mode.size() == 1 && mode[0] >= '1' && mode[0] <= '5') ? mode[0] - '0' : -1;
    } else if (arg.starts_with(kResidentPrefix)) {
      o.residentArgs.push_back("--" + arg.substr(sizeof(kResidentPrefix) - 1));
      if (i + 1 < args.size()) o.residentArgs.push_back(args[++i]);
    } else {
      o.chartArgs.push_back(arg);
    }
  }
  if (o.mode < 1) return std::nullopt;
  return o;
}

// The program folder option applies to both charts.
void ShareProgramDirectory(AspectsOptions& o) {
  if (o.residentArgs.empty()) return;
  for (std::size_t i = 0; i + 1 < o.chartArgs.size(); ++i)
    if (o.chartArgs[i] == "--program-dir") {
      o.residentArgs.push_back("--program-dir");
      o.residentArgs.push_back(o.chartArgs[i + 1]);
    }
}

// Casts the Resident chart (when given) and then the chart itself.
int CastBothCharts(const AspectsOptions& o) {
  if (!o.residentArgs.empty()) {
    if (const int status = CastChartFromOptions(o.residentArgs, model::kAspectsVerb, "aspects"); status != 0) return status;
    chart::MakeCurrentResident();
  }
  const chart::ResidentRecord resident = chart::Resident;
  const std::string name = chart::ChartLabels[chart::kResidentName];
  const std::string place = chart::ChartLabels[chart::kResidentPlace];
  if (const int status = CastChartFromOptions(o.chartArgs, model::kAspectsVerb, "aspects"); status != 0) return status;
  if (o.residentArgs.empty()) {
    chart::MakeCurrentResident();   // compare modes then compare the chart with itself
  } else {
    chart::Resident = resident;
    chart::ChartLabels[chart::kResidentName] = name;
    chart::ChartLabels[chart::kResidentPlace] = place;
  }
  return 0;
}

int PrintCaptureForm() {
  for (const std::string& line : aspects::AspectListingLines()) std::cout << line << "\n";
  return 0;
}

// The text-mode report goes through the report file, which is then copied
// to standard output and deleted.
int PrintTextReport() {
  model::TextMode = true;
  if (!output::OpenReportFile()) {
    std::cerr << "orrery aspects: cannot write the report file " << output::ReportPath() << "\n";
    return kDataError;
  }
  aspects::ListAspects();
  output::CloseReportFile();
  std::string path = output::ReportPath();
  std::optional<std::string> report = platform::ReadFileBytes(path);
  platform::RemoveFile(path);
  if (!report || !output::ReportFileWhole()) {
    std::cerr << "orrery aspects: cannot write the report file " << path << "\n";
    return kDataError;
  }
  std::cout << *report;
  return 0;
}

}  // namespace

int RunAspectsCommand(const std::vector<std::string>& args) {
  std::optional<AspectsOptions> options = ParseOptions(args);
  if (!options) return Usage("--mode takes an aspect mode 1..5");
  ShareProgramDirectory(*options);
  if (const int status = CastBothCharts(*options); status != 0) return status;
  aspects::SetAspectMode(options->mode);
  return options->text ? PrintTextReport() : PrintCaptureForm();
}

}  // namespace cli
