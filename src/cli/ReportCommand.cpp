// ReportCommand.cpp: the `orrery report` command-line verb.
//
// The report goes through the report file, exactly as the desktop writes
// it, and is then copied to standard output and deleted.
#include "cli/ReportCommand.h"

#include <iostream>
#include <optional>
#include <sstream>

#include "aspects/FindAspect.h"
#include "cli/ChartCommand.h"
#include "cli/CommandSupport.h"
#include "model/Modes.h"
#include "model/ProgramData.h"
#include "output/ReportFile.h"
#include "platform/Files.h"
#include "texts/CharacterProfile.h"

namespace cli {

namespace {

constexpr int kLastScopeIndex = 12;
constexpr int kLowestCpl = 30;
constexpr int kHighestCpl = 250;

int Usage(const std::string& why) {
  std::cerr << "orrery report: " << why << "\n"
            << "usage: orrery report profile <chart options> [--scope 0..12]"
               " [--exclude houses,angles,moon,headers] [--cpl 30..250]\n";
  return kUsageError;
}

struct ReportOptions {
  texts::ProfileOptions profile;
  std::optional<int> cpl;
  std::vector<std::string> chartArgs;
};

// A whole number in low..high, or nothing.
std::optional<int> NumberIn(const std::string& text, int low, int high) {
  if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  int value = std::stoi(text);
  if (value < low || value > high) return std::nullopt;
  return value;
}

// Ticks the boxes named in a comma-separated list; false on an unknown name.
bool ReadExclusions(const std::string& list, texts::ProfileOptions& options) {
  std::stringstream names(list);
  for (std::string name; std::getline(names, name, ',');) {
    if (name == "houses") options.excludeHouses = true;
    else if (name == "angles") options.excludeAngles = true;
    else if (name == "moon") options.excludeMoon = true;
    else if (name == "headers") options.excludeHeaderLines = true;
    else return false;
  }
  return true;
}

// Parses the report's own options; the rest are chart options. Returns the
// usage message on a bad option.
std::optional<std::string> ParseOptions(const std::vector<std::string>& args, ReportOptions& o) {
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    bool hasValue = i + 1 < args.size();
    if (arg == "--scope") {
      std::optional<int> scope = hasValue ? NumberIn(args[++i], 0, kLastScopeIndex) : std::nullopt;
      if (!scope) return "--scope takes a scope list index 0..12";
      texts::SetScopeFromIndex(o.profile, *scope);
    } else if (arg == "--exclude") {
      if (!hasValue || !ReadExclusions(args[++i], o.profile))
        return "--exclude takes a comma-separated list of houses, angles, moon and headers";
    } else if (arg == "--cpl") {
      o.cpl = hasValue ? NumberIn(args[++i], kLowestCpl, kHighestCpl) : std::nullopt;
      if (!o.cpl) return " 30 to 250 CPL";
    } else {
      o.chartArgs.push_back(arg);
    }
  }
  return std::nullopt;
}

texts::ProfileAspectHit ProfileAspectTest(double lon1, double lon2) {
  aspects::AspectResult r = aspects::FindAspect(lon1, lon2);
  return {r.aspect, r.orbDistance};
}

int PrintProfile(const ReportOptions& o) {
  if (o.cpl) model::CPL = static_cast<std::int16_t>(*o.cpl);
  if (model::DataFileError error = model::LoadHeaderLines()) {
    std::cerr << "orrery report: " << *error << "\n";
    return kDataError;
  }
  texts::WriteCharacterProfile(o.profile, ProfileAspectTest);
  std::string path = output::ReportPath();
  std::optional<std::string> report = platform::ReadFileBytes(path);
  platform::RemoveFile(path);
  if (!report || !output::ReportFileWhole()) {
    std::cerr << "orrery report: cannot write the report file " << path << "\n";
    return kDataError;
  }
  std::cout << *report;
  return 0;
}

}  // namespace

int RunReportCommand(const std::vector<std::string>& args) {
  if (args.empty() || args[0] != "profile") return Usage("the report to write is missing (profile)");
  ReportOptions options;
  if (std::optional<std::string> why = ParseOptions(args, options)) return Usage(*why);
  if (const int status = CastChartFromOptions(options.chartArgs, model::kAspectsVerb, "report"); status != 0)
    return status;
  return PrintProfile(options);
}

}  // namespace cli
