// AspectsCommand.cpp: the `orrery aspects` command-line verb.
//
// The listing comes from the aspect subsystem's own code (AspectListingLines
// for the capture form, ListAspects into the report file in text mode), so
// the verb prints exactly what the desktop program writes.
#include "cli/AspectsCommand.h"

#include <iostream>
#include <optional>

#include "cli/CommandSupport.h"
#include "cli/ReportOutput.h"
#include "aspects/AspectListing.h"
#include "model/OrbSettings.h"
#include "model/Modes.h"
#include "output/ReportFile.h"
#include "platform/Files.h"

namespace cli {

namespace {

struct AspectsOptions {
  int mode = 0;
  bool text = false;
  std::vector<std::string> rest;   // the options of the two charts
};

int Usage(const std::string& why) {
  std::cerr << "orrery aspects: " << why << "\n"
            << "usage: orrery aspects --mode 1..5 <chart options> [--resident-<chart option> TEXT ...] [--text]\n";
  return kUsageError;
}

std::optional<AspectsOptions> ParseOptions(const std::vector<std::string>& args) {
  AspectsOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--text") {
      o.text = true;
    } else if (arg == "--mode" && i + 1 < args.size()) {
      const std::string& mode = args[++i];
      o.mode = (mode.size() == 1 && mode[0] >= '1' && mode[0] <= '5') ? mode[0] - '0' : -1;
    } else {
      o.rest.push_back(arg);
    }
  }
  if (o.mode < 1) return std::nullopt;
  return o;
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
  return PrintReportFile("aspects");
}

}  // namespace

int RunAspectsCommand(const std::vector<std::string>& args) {
  std::optional<AspectsOptions> options = ParseOptions(args);
  if (!options) return Usage("--mode takes an aspect mode 1..5");
  if (const int status = CastBothCharts(SplitResidentArgs(options->rest), model::kAspectsVerb, "aspects");
      status != 0)
    return status;
  aspects::SetAspectMode(options->mode);
  return options->text ? PrintTextReport() : PrintCaptureForm();
}

}  // namespace cli
