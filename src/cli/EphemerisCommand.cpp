// EphemerisCommand.cpp: the `orrery ephemeris` command-line verb.
#include "cli/EphemerisCommand.h"

#include <iostream>
#include <optional>

#include "cli/ChartCommand.h"
#include "cli/CommandSupport.h"
#include "cli/ReportOutput.h"
#include "engine/ChartDate.h"
#include "model/BirthDataReader.h"
#include "model/CastState.h"
#include "output/ReportFile.h"
#include "platform/Files.h"
#include "search/Ephemeris.h"
#include "search/SearchDialog.h"
#include "search/SearchEngine.h"

namespace cli {

namespace {

constexpr char kUsage[] =
    "usage: orrery ephemeris --from TEXT --to TEXT [--step N] [--noon] [--date-format dmy|mdy]\n"
    "                        [--program-dir DIR]\n"
    "       orrery ephemeris ... --user-settings <the chart options of orrery chart>\n";

struct EphemerisOptions {
  // The step default is text so that it passes through the same reader as a typed step.
  std::string from, to, step = "1";
  bool noon = false, userSettings = false;
  std::string programDir, dateFormat;
  // Arguments that ParseOptions does not know are collected here in their order, either for the
  // chart cast or for the short check made without a chart.
  std::vector<std::string> chartArgs;
};

int Usage(const std::string& why) {
  std::cerr << "orrery ephemeris: " << why << "\n" << kUsage;
  return kUsageError;
}

std::optional<std::string> ParseOptions(const std::vector<std::string>& args, EphemerisOptions& o) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A non-null pointer marks an option that takes a value and says where it goes: "--step 5"
    // puts "5" in o.step. As a last argument it finds no value and is refused.
    std::string* value = arg == "--from" ? &o.from : arg == "--to" ? &o.to : arg == "--step" ? &o.step : nullptr;
    if (arg == "--noon") o.noon = true;
    else if (arg == "--user-settings") o.userSettings = true;
    else if (value && i + 1 < args.size()) *value = args[++i];
    else if (value) return arg + " needs a value";
    else o.chartArgs.push_back(arg);
  }
  if (o.from.empty() || o.to.empty()) return "--from and --to are required";
  // With --user-settings the remaining arguments are not examined here; CastChartFromOptions
  // receives them whole, the program folder and date order included.
  if (o.userSettings) return std::nullopt;
  // Without a chart only the program folder and the date order may be given.
  for (std::size_t i = 0; i < o.chartArgs.size(); i += 2) {
    // Arguments are taken in pairs of name and value, so a lone name at the end is refused with
    // the same message as a foreign option.
    const std::string& arg = o.chartArgs[i];
    if ((arg != "--program-dir" && arg != "--date-format") || i + 1 >= o.chartArgs.size())
      return "chart options (" + arg + ") go with --user-settings";
    (arg == "--program-dir" ? o.programDir : o.dateFormat) = o.chartArgs[i + 1];
  }
  if (!o.dateFormat.empty() && o.dateFormat != "dmy" && o.dateFormat != "mdy")
    return "--date-format takes dmy or mdy";
  return std::nullopt;
}

int StartTables(const EphemerisOptions& o) {
  if (o.userSettings) return CastChartFromOptions(o.chartArgs, model::kAspectsVerb, "ephemeris");
  if (!StartVerb(o.programDir, model::kAspectsVerb, "ephemeris")) return kDataError;
  // This has to follow StartVerb, whose start-up would put the setting back to its start value.
  // Without the option the program's own date order stays.
  if (!o.dateFormat.empty()) model::Cast.DateFormat = o.dateFormat == "mdy" ? engine::kMonthFirst : engine::kDayFirst;
  return 0;
}

std::optional<search::EphemerisDate> ReadDate(const std::string& text) {
  // The date order is read from model::Cast, so StartTables must have run: 3/4 is 3 April day
  // first and 4 March month first.
  const chart::DateInput date = chart::CheckDateInput(text, model::Cast.DateFormat);
  if (!date.valid) return std::nullopt;
  return search::EphemerisDate{static_cast<int>(date.day), static_cast<int>(date.month), static_cast<int>(date.year)};
}

}  // namespace

int RunEphemerisCommand(const std::vector<std::string>& args) {
  EphemerisOptions o;
  if (std::optional<std::string> why = ParseOptions(args, o)) return Usage(*why);
  if (const int status = StartTables(o); status != 0) return status;
  const std::optional<search::EphemerisDate> start = ReadDate(o.from), end = ReadDate(o.to);
  // The message quotes the first text that failed: the --to text if the start date was good,
  // otherwise the --from text.
  if (!start || !end) return Usage("Date Error? (" + (start ? o.to : o.from) + ")");
  const std::optional<int> step = search::ReadStepDays(o.step);
  if (!step) return Usage("Step-Days Error? --step takes a whole number of days other than 0");
  search::Search.StepDays = *step;
  // The two settings are separate bits, so either, both or neither can be on. They and the step
  // are stored before WriteEphemeris runs, since they are not among its arguments.
  search::Search.SearchOptions = (o.userSettings ? search::kUserSettings : 0) | (o.noon ? search::kNoonEphemeris : 0);
  search::WriteEphemeris(*start, *end, std::nullopt);
  return PrintReportFile("ephemeris");
}

}  // namespace cli
